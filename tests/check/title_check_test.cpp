/*
 * Tests the title checker, which reads a title folder and returns findings of three severities,
 * each tied to a file and line. writeBrokenTitle builds one title with a fault of each kind, and
 * the full text report is compared word for word. checkDocument runs checkTitle on a single
 * document for the smaller cases. Further tests cover the page table's limit, the demo title in
 * the source tree, the JSON report, the tag vocabulary against the builders, and the command-line
 * switches for the check.
 */
#include "check/title_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/command_table.h"
#include "app/player_entry_points.h"
#include "app/title_check_report.h"
#include "check/tag_vocabulary.h"
#include "media/scrambling.h"
#include "page/element_builder.h"
#include "platform/font.h"
#include "platform/text_encoding.h"
#include "tests/support/fixture_title.h"
#include "tests/support/json.h"

namespace vd {
namespace {

using testing::FixtureTitle;

// A small title with one fault of each kind the check finds.
constexpr std::string_view brokenDocument = R"(<page pagename="start" src="obr/pozadi.bmp">
<img name="chybi" src="obr/chybi.bmp">
<img name="velky" src="obr/Velky.bmp">
<img name="rozbity" src="obr/rozbity.bmp">
<text name="zly" src="texty/zly.txt">
<imgg name="preklep" src="obr/pozadi.bmp">
<img name="rozmer" src="obr/pozadi.bmp" velikot="10,10">
<img name="akce1" src="obr/pozadi.bmp" onclick="onobrr-rozmer">
<img name="akce2" src="obr/pozadi.bmp" onclick="flashframe-film">
<img name="akce3" src="obr/pozadi.bmp" onclick="flashframe-film-x">
<img name="akce4" src="obr/pozadi.bmp" onclick="onobr-rozmer-nikde">
<img name="akce5" src="obr/pozadi.bmp" onclick="ns-nikam" ondown="ns-dvojce">
<img name="akce6" src="obr/pozadi.bmp" onclick="maxd-hox1" onup="zf-obr/zadny.jpg" onmove="startodkr-0x4">
<otazky src="hry/otazky.txt">
<puzzle src="hry/fotky.txt" pozice="0,0" velikost="100,100">
<text name="pismo" obsah="Ahoj" namefont="Neznamy Font">
<flash name="film" src="film.swf">
<text name="jinak" src="texty/jinak.txt">
</page>
<page pagename="dvojce">
<vlozstranu pagename="pozdejsi">
<vlozstranu pagename="zadna">
</page>
<page pagename="dvojce">
</page>
<page pagename="pozdejsi">
</page>
<img name="venku" src="obr/pozadi.bmp">
)";

// Each file here supplies one fault named in the expected report. velky.bmp is written in
// lowercase while the document asks for Velky.bmp, and rozbity.bmp starts like a BMP but holds no
// picture. The question file lacks the colon form, the puzzle list names a missing photo, and
// film.swf holds plain text.
void writeBrokenTitle(FixtureTitle& title) {
  title.writeDocument(brokenDocument);
  const Bitmap picture = testing::solidBitmap(4, 4, rgb(0, 128, 0));
  title.writeBmp("obr/pozadi.bmp", picture);
  title.writeBmp("obr/velky.bmp", picture);
  title.writeFile("obr/rozbity.bmp", "BM to nejsou data obrázku");
  // Scrambled, but no shift turns it into a text.
  std::vector<std::uint8_t> noText(256);
  // The 256 values 0..255 cover every byte value, and scrambling::trailer follows so that the file
  // is treated as scrambled.
  std::iota(noText.begin(), noText.end(), 0);
  noText.insert(noText.end(), scrambling::trailer.begin(), scrambling::trailer.end());
  title.writeBytes("texty/zly.txt", noText);
  title.writeFile("hry/otazky.txt", "bez dvojtecky\r\n");
  title.writeFile("hry/fotky.txt", "chybi.jpg\r\n");
  title.writeFile("film.swf", "tohle neni film");
  // Scrambled with another maker's byte shift.
  const std::string text = utf8ToCp1250("Řeka teče z pramene do moře.\r\n");
  const ScramblingConstants other{64, 9, 255};
  title.writeBytes(
      "texty/jinak.txt",
      scrambleMedia(std::vector<std::uint8_t>(text.begin(), text.end()), false, other));
}

// Runs the check with no scrambling constants given and in text format. It returns the report and
// stores the exit status in status.
std::string reportOf(const std::filesystem::path& dir, int& status) {
  std::ostringstream out;
  status = runTitleCheck(dir, std::nullopt, false, out);
  return out.str();
}

TEST(TitleCheck, FindsOneFaultOfEachKindWithFileAndLine) {
  FixtureTitle title;
  writeBrokenTitle(title);
  int status = 0;
  const std::string report = reportOf(title.dir(), status);
  // The fallback font can differ between machines, so the expected text asks resolvedFontFamily
  // for it.
  const std::string fallback = resolvedFontFamily("Neznamy Font");
  const std::string expected =
      "hry/fotky.txt:1: error: Soubor \"hry/foto/chybi.jpg\" neexistuje.\n"
      "hry/otazky.txt:1: error: první řádek musí mít tvar název:počet odpovědí.\n"
      "media/defin1.htm:1: note: Titul je zakódován jinak než naše tituly: posun bajtů souborů 9 "
      "(náš 7). Přehrávač ho našel sám; s --scrambling ho lze zadat předem.\n"
      "media/defin1.htm:2: error: Soubor \"obr/chybi.bmp\" neexistuje.\n"
      "media/defin1.htm:3: warning: Soubor \"obr/Velky.bmp\" je na disku jako \"obr/velky.bmp\": "
      "přehrávač ho najde, ale na systému, který rozlišuje velká a malá písmena, ho jiné "
      "programy nenajdou.\n"
      "media/defin1.htm:4: error: Obrázek nelze přečíst: obr/rozbity.bmp. Neplatný nebo "
      "poškozený obrázek BMP.\n"
      "media/defin1.htm:5: error: Soubor nelze přečíst: texty/zly.txt\n"
      "media/defin1.htm:6: warning: Neznámá značka \"<imgg\": řádek nic nevytvoří (nemysleli jste "
      "\"<img\"?).\n"
      "media/defin1.htm:7: warning: Značka \"<img\" nečte atribut \"velikot\" (nemysleli jste "
      "\"velikost\"?).\n"
      "media/defin1.htm:8: error: Neznámý příkaz \"onobrr\" v atributu \"onclick\" (nemysleli "
      "jste \"onobr\"?).\n"
      "media/defin1.htm:9: error: V akci \"flashframe-film\" chybí argument příkazu "
      "\"flashframe\" (potřebuje 2, má 1).\n"
      "media/defin1.htm:10: error: V akci \"flashframe-film-x\" není argument \"x\" příkazu "
      "\"flashframe\" celé číslo.\n"
      "media/defin1.htm:11: warning: Příkaz \"onobr\" jmenuje prvek \"nikde\", který na stránce "
      "\"start\" není.\n"
      "media/defin1.htm:12: error: Příkaz \"ns\" vede na stránku \"nikam\", která v titulu "
      "není.\n"
      "media/defin1.htm:13: error: Soubor \"velkeobr/ho1.jpg\" neexistuje.\n"
      "media/defin1.htm:13: error: Příkaz \"maxd\" čte stránku \"horni2\", která v titulu "
      "není.\n"
      "media/defin1.htm:13: error: Velikost hry \"0x4\" nelze použít: sloupců i řádků musí být "
      "aspoň 1 a políček nejvýš 600.\n"
      "media/defin1.htm:13: error: Soubor \"obr/zadny.jpg\" neexistuje.\n"
      "media/defin1.htm:16: warning: Písmo \"Neznamy Font\" není k dispozici, text nakreslí "
      "písmo \"" +
      fallback +
      "\".\n"
      "media/defin1.htm:17: error: Soubor \"film.swf\" není film Flash.\n"
      "media/defin1.htm:21: error: Vložení stránky \"pozdejsi\" nic nevloží: stránka začíná až "
      "za ním.\n"
      "media/defin1.htm:22: error: Vložení stránky \"zadna\" nic nevloží: taková stránka není.\n"
      "media/defin1.htm:24: warning: Stránka \"dvojce\" už je na řádku 20; akce najdou jen tu "
      "první.\n"
      "media/defin1.htm:24: note: Na stránku \"dvojce\" nevede žádná akce ze stránky 1.\n"
      "media/defin1.htm:28: note: Řádek nepatří k žádné stránce, přehrávač ho nikdy "
      "nevytvoří.\n"
      "Kontrola titulu: chyby 16, varování 6, poznámky 3.\n";
  EXPECT_EQ(report, expected);
  // The status is 1 because the report holds errors.
  EXPECT_EQ(status, 1);
}

std::vector<Finding> checkDocument(std::string_view document) {
  FixtureTitle title;
  title.writeDocument(document);
  title.writeBmp("obr/a.bmp", testing::solidBitmap(4, 4, rgb(0, 0, 128)));
  // Every document gets obr/a.bmp, so image lines that name it raise no missing-file finding.
  return checkTitle({title.dir(), commandTable(), playerEntryPoints(), std::nullopt});
}

// Lines that the player reads correctly although a plain reading could take them for faults.
TEST(TitleCheck, ReportsNothingForWhatThePlayerReadsCorrectly) {
  const std::string_view documents[] = {
      // An element of a panel page that the page opens, and the page by a name in capitals.
      "<page pagename=\"a\">\n<img name=\"x\" src=\"obr/a.bmp\" "
      "onclick=\"panelon-P\" ondown=\"onobr-y\">\n</page>\n"
      "<page pagename=\"p\">\n<panel name=\"y\" onclick=\"paneloff-p\">\n</page>\n",
      // A drop that the drag engine evaluates itself.
      "<page pagename=\"a\">\n<img name=\"x\" src=\"obr/a.bmp\" presouvani=\"on\" "
      "onup=\"vyhodnothorni\">\n</page>\n",
      // An action without a command, and a line that only carries values for the page.
      "<page pagename=\"a\">\n<img name=\"x\" src=\"obr/a.bmp\" onclick=\"-\">\n"
      "<misto name=\"m\" pozice=\"1,2\">\n</page>\n",
      // A page reached through an included page's switch.
      "<page pagename=\"a\">\n<img name=\"x\" src=\"obr/a.bmp\" onclick=\"ns-b\">\n</page>\n"
      "<page pagename=\"b\">\n<vlozstranu pagename=\"a\">\n</page>\n",
  };
  for (const std::string_view document : documents) {
    std::vector<std::string> shown;
    // Messages are converted to UTF-8 so that a failure prints readably.
    for (const Finding& f : checkDocument(document)) shown.push_back(cp1250ToUtf8(f.message));
    EXPECT_TRUE(shown.empty()) << document << "\n" << ::testing::PrintToString(shown);
  }
}

TEST(TitleCheck, ReportsPageLinesPastTheLastPageTheTableHolds) {
  std::string document;
  for (int page = 1; page <= 1001; ++page) document += "<page>\n</page>\n";
  const std::vector<Finding> findings = checkDocument(document);
  const auto tooMany = std::find_if(findings.begin(), findings.end(),
                                    [](const Finding& f) { return f.severity == Severity::error; });
  ASSERT_NE(tooMany, findings.end());
  EXPECT_EQ(tooMany->line, 2001);
  EXPECT_EQ(countFindings(findings, Severity::error), 1);
}

TEST(TitleCheck, TheDemoTitleHasNoError) {
  // The demo title under the source tree must check without errors, and the full text report is
  // printed if it does not.
  const std::vector<Finding> findings =
      checkTitle({std::filesystem::path(VERIDANE_SOURCE_DIR) / "title", commandTable(),
                  playerEntryPoints(), std::nullopt});
  std::ostringstream report;
  writeFindingsText(findings, report);
  EXPECT_EQ(countFindings(findings, Severity::error), 0) << report.str();
}

TEST(TitleCheck, JsonReportHoldsTheFindingsAndTheCounts) {
  FixtureTitle title;
  title.writeDocument("<page pagename=\"a\" src=\"chybi.bmp\">\n</page>\n");
  std::ostringstream out;
  EXPECT_EQ(runTitleCheck(title.dir(), std::nullopt, true, out), 1);
  const auto json = testing::parseJson(out.str());
  ASSERT_TRUE(json) << out.str();
  // The output is compared against this structure through jsonContains, which fills difference for
  // the failure message.
  const auto expected = testing::parseJson(
      R"({"findings":[{"file":"media/defin1.htm","line":1,"severity":"error",)"
      R"("message":"Soubor \"chybi.bmp\" neexistuje."}],"errors":1,"warnings":0,"notes":0})");
  std::string difference;
  EXPECT_TRUE(testing::jsonContains(*json, *expected, difference)) << difference;
}

TEST(TitleCheck, KnowsTheAttributesOfEveryTagThePlayerBuilds) {
  // Every tag that a page builder or an entry-point builder handles must have an attribute list in
  // the check's vocabulary; for a tag without one, tagWords returns null.
  for (const std::span<const TagBuilder> builders :
       {pageBuilders(), playerEntryPoints().moreBuilders}) {
    for (const TagBuilder& builder : builders)
      EXPECT_NE(tagWords(builder.tag), nullptr) << builder.tag;
  }
}

TEST(TitleCheck, CommandLineAsksForTheCheck) {
  const auto check = parseCommandLine({"--check", "--title", "t", "--json"});
  ASSERT_TRUE(check.options);
  EXPECT_TRUE(check.options->check);
  EXPECT_TRUE(check.options->json);
  // --json on its own is refused.
  EXPECT_FALSE(parseCommandLine({"--json"}).options);
}

}  // namespace
}  // namespace vd
