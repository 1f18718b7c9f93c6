/*
 * Tests how a content document is loaded into a Taplikace. Lines are read and restored if they
 * were scrambled, cut at the first //, and scanned for page start and end tags, and page
 * inclusions are expanded into the line list. Each test writes a document into a temporary title
 * through LoadedDocument and loads it through the media store. It then checks the lines, the
 * pageTable ranges, pageNames, the element records, the messages sent to the headless platform or
 * the PlayerError thrown.
 */
#include "document/taplikace.h"

#include <gtest/gtest.h>

#include "media/scrambling.h"
#include "media/title_scrambling.h"
#include "platform/cp1250_text.h"
#include "platform/player_error.h"
#include "tests/document/document_fixture.h"

namespace vd {
namespace {

using Lines = std::vector<std::string>;

class DocumentLoading : public ::testing::Test {
 protected:
  Taplikace& load(const Lines& lines) { return loaded.load(lines); }
  std::vector<std::string>& messages() { return loaded.platform.messages; }
  testing::LoadedDocument loaded;
};

TEST_F(DocumentLoading, RecordsWhereEachPageBeginsAndEnds) {
  Taplikace& doc = load({
      "</page>",                    // 0: before any page, ignored
      R"(<page pagename="Úvod">)",  // 1
      R"(<img name="a">)",          // 2
      "</page>",                    // 3
      "outside",                    // 4: belongs to no page
      R"(<page pagename="Les">)",   // 5
      "</page>",                    // 6
      "</page>",                    // 7: the last end before the next page counts
      "<page>",                     // 8: no name, no end
  });
  ASSERT_EQ(doc.lineCount(), 9);
  ASSERT_EQ(doc.elementRecords.size(), 9u);
  // No element has been built yet, so every record is all zeros.
  for (const auto& record : doc.elementRecords) EXPECT_TRUE(record.allZero());
  // Slot 0 and the unnamed page 3 have empty names. The other names are lower-cased, the accented
  // one in code page 1250.
  EXPECT_EQ(doc.pageNames, (Lines{"", utf8ToCp1250("úvod"), "les", ""}));
  EXPECT_EQ(doc.pageTable[1].first, 1);
  EXPECT_EQ(doc.pageTable[1].last, 3);
  EXPECT_EQ(doc.pageTable[2].first, 5);
  EXPECT_EQ(doc.pageTable[2].last, 7);
  EXPECT_EQ(doc.pageTable[3].first, 8);
  // A page with no end tag ends at its own line, here the document's last.
  EXPECT_EQ(doc.pageTable[3].last, 8);
  // Entries past the last page stay zero.
  EXPECT_EQ(doc.pageTable[4].first, 0);
  EXPECT_EQ(doc.layoutSide, "vpravo");
  EXPECT_EQ(doc.currentPage, 0);
  EXPECT_TRUE(messages().empty());
}

TEST_F(DocumentLoading, FindsPagesByNameWithoutRegardToCase) {
  Taplikace& doc = load({
      R"(<page pagename="ŽÁBY">)",
      "</page>",
      R"(<page pagename="žáby">)",
      "</page>",
      R"(<page pagename="Les">)",
  });
  // Of the two pages whose names differ only in case, lookup gives the first. An unknown or empty
  // name gives 0.
  EXPECT_EQ(doc.pageNumber(utf8ToCp1250("žáby")), 1);
  EXPECT_EQ(doc.pageNumber(utf8ToCp1250("ŽáBy")), 1);
  EXPECT_EQ(doc.pageNumber("LES"), 3);
  EXPECT_EQ(doc.pageNumber("voda"), 0);
  EXPECT_EQ(doc.pageNumber(""), 0);
}

TEST_F(DocumentLoading, StartsAPageAtAnyLineThatHoldsThePageTag) {
  Taplikace& doc = load({
      R"(<page pagename="a">)",
      R"(<img onclick="ns-<page">)",
      "</page>",
  });
  EXPECT_EQ(doc.pageTable[2].first, 1);
  EXPECT_EQ(doc.pageTable[1].last, 0);
  EXPECT_EQ(doc.pageTable[2].last, 2);
}

TEST_F(DocumentLoading, CutsCommentsFromTheFirstDoubleSlash) {
  Taplikace& doc = load({
      R"(<img src="http://www.example.cz" name="odkaz">)",
      "// a whole comment line",
      "<page> // page",
  });
  // Everything from the first // on is dropped, even inside a quoted URL. That leaves the quote
  // unclosed, so src loses its last character and reads "http", and name is lost entirely.
  EXPECT_EQ(doc.lines, (Lines{R"(<img src="http:)", "", "<page> "}));
  EXPECT_EQ(doc.getAttribute(0, "src"), "http");
  EXPECT_EQ(doc.getAttribute(0, "name"), "");
  EXPECT_EQ(doc.pageTable[1].first, 2);
}

TEST_F(DocumentLoading, CopiesAnIncludedPageInReverseOrder) {
  Taplikace& doc = load({
      R"(<page pagename="Vzor">)",        // 0
      "a1",                               // 1
      "a2",                               // 2
      "a3",                               // 3
      "</page>",                          // 4
      R"(<page pagename="druha">)",       // 5
      R"(<vlozstranu pagename="VZOR">)",  // 6
      "b1",                               // 7
      "</page>",                          // 8
  });
  EXPECT_EQ(doc.lines, (Lines{R"(<page pagename="Vzor">)", "a1", "a2", "a3", "</page>",
                              R"(<page pagename="druha">)", R"(<vlozstranu pagename="VZOR">)", "a3",
                              "a2", "a1", "b1", "</page>"}));
  EXPECT_EQ(doc.pageTable[2].first, 5);
  EXPECT_EQ(doc.pageTable[2].last, 11);
  // Records are kept one per line after expansion, so indices stay aligned.
  EXPECT_EQ(doc.elementRecords.size(), doc.lines.size());
}

TEST_F(DocumentLoading, ExpandsCopiedInclusionsAgainAtTheirNewPlace) {
  Taplikace& doc = load({
      R"(<page pagename="A">)",
      "a1",
      "</page>",
      R"(<page pagename="B">)",
      "b1",
      R"(<vlozstranu pagename="A">)",
      "b2",
      "</page>",
      R"(<page pagename="C">)",
      R"(<vlozstranu pagename="B">)",
      "</page>",
  });
  // B holds b1, <vlozstranu A>, a1, b2; C gets them reversed, and the copied <vlozstranu A>
  // brings a1 once more.
  const Lines pageC(doc.lines.begin() + doc.pageTable[3].first, doc.lines.end());
  EXPECT_EQ(pageC, (Lines{R"(<page pagename="C">)", R"(<vlozstranu pagename="B">)", "b2", "a1",
                          R"(<vlozstranu pagename="A">)", "a1", "b1", "</page>"}));
}

TEST_F(DocumentLoading, IncludesNothingForUnknownLaterOrOwnPages) {
  Taplikace& doc = load({
      R"(<page pagename="A">)",
      R"(<vlozstranu pagename="A">)",  // its own page: still open
      R"(<vlozstranu pagename="B">)",  // a later page
      R"(<vlozstranu pagename="nic">)",
      R"(<vlozstranu>)",
      "</page>",
      R"(<page pagename="B">)",
      "</page>",
  });
  // None of the four inclusions adds a line: A is still open, B is not known yet, nic does not
  // exist and the last one has no name.
  EXPECT_EQ(doc.lineCount(), 8);
}

TEST_F(DocumentLoading, StopsInclusionsThatWouldRepeatForever) {
  // Page A includes itself once its end is known; the copy would include A again and again.
  Taplikace& doc = load({
      R"(<page pagename="A">)",
      R"(<vlozstranu pagename="A">)",
      "</page>",
      R"(<vlozstranu pagename="A">)",
  });
  // The first inclusion is skipped because A is still open. The one after the end tag copies A's
  // single body line, and that copy is not expanded again, leaving five lines.
  EXPECT_EQ(doc.lines, (Lines{R"(<page pagename="A">)", R"(<vlozstranu pagename="A">)", "</page>",
                              R"(<vlozstranu pagename="A">)", R"(<vlozstranu pagename="A">)"}));
}

TEST_F(DocumentLoading, StopsInclusionCyclesThroughSeveralPages) {
  Taplikace& doc = load({
      R"(<page pagename="A">)",        // 0
      R"(<vlozstranu pagename="B">)",  // 1: B is not known yet
      "a1",                            // 2
      "</page>",                       // 3
      R"(<page pagename="B">)",        // 4
      R"(<vlozstranu pagename="A">)",  // 5: brings a1 and <vlozstranu B> while B is open
      "</page>",                       // 8 after the copies
      R"(<vlozstranu pagename="A">)",  // A's copy of <vlozstranu B> now brings B, whose copy
  });                                  // of <vlozstranu A> would start over
  // Index 9 is the last input line: page B's inclusion added two lines, moving its end to index 8.
  // The tail holds A's body reversed, then B's body reversed, reached through A's copied
  // inclusion. The final copied inclusion of A is left unexpanded.
  const Lines tail(doc.lines.begin() + 9, doc.lines.end());
  EXPECT_EQ(tail, (Lines{R"(<vlozstranu pagename="A">)", "a1", R"(<vlozstranu pagename="B">)",
                         R"(<vlozstranu pagename="B">)", "a1", R"(<vlozstranu pagename="A">)"}));
}

TEST_F(DocumentLoading, FailsWhenInclusionsGrowTheDocumentBeyondItsLimit) {
  // Every page includes the previous one twice: the document grows geometrically.
  Lines lines = {R"(<page pagename="p0">)", "x", "</page>"};
  // Each page includes the previous one twice, so p20 alone would hold 2^20 copies of x and
  // loading must throw.
  for (int k = 1; k <= 20; ++k) {
    const std::string previous = R"(<vlozstranu pagename="p)" + std::to_string(k - 1) + R"(">)";
    lines.insert(lines.end(), {R"(<page pagename="p)" + std::to_string(k) + R"(">)", previous,
                               previous, "</page>"});
  }
  EXPECT_THROW(load(lines), PlayerError);
}

// The limit counts the lines still to come after an inclusion too: a document that the
// inclusion would take exactly to the limit loads, one line more fails.
TEST_F(DocumentLoading, AnInclusionCountsTheLinesAfterItTowardTheLimit) {
  constexpr int inner = 100000;
  for (const int over : {0, 1}) {
    Lines lines = {R"(<page pagename="A">)"};
    lines.insert(lines.end(), inner, "a");
    lines.insert(lines.end(), {"</page>", R"(<vlozstranu pagename="A">)"});
    // Before expansion there are inner + 3 lines: the page line, inner a's, the end tag and the
    // inclusion. Expansion adds inner copies and the after b's. So this value makes the expanded
    // total exactly maxLines, and over = 1 exceeds it by one.
    const int after = Taplikace::maxLines - 2 * inner - 3 + over;
    lines.insert(lines.end(), static_cast<std::size_t>(after), "b");
    if (over) {
      EXPECT_THROW(load(lines), PlayerError);
    } else {
      EXPECT_EQ(load(lines).lineCount(), Taplikace::maxLines);
    }
  }
}

TEST_F(DocumentLoading, RestoresALineScrambledDocumentBeforeCuttingComments) {
  const std::string plain = utf8ToCp1250(
      "<page pagename=\"Žluťoučký\">\r\n"
      "<img pozice=\"100,200\" src=\"http://x\">\r\n"
      "</page>\r\n");
  const std::string scrambled = scrambleDocument(plain);
  // A leading $ marks a line-scrambled document.
  ASSERT_TRUE(scrambled.starts_with('$'));
  loaded.title.writeFile("media/defin1.htm", scrambled);
  Taplikace& doc = loaded.loadWritten();
  // The restored document keeps a first line holding only the marker character for the line shift,
  // so page 1 begins at index 1. The // in the URL is cut only after restoring.
  EXPECT_EQ(doc.lines, (Lines{std::string(1, documentMarker(scrambling::ours.lineShift)),
                              utf8ToCp1250("<page pagename=\"Žluťoučký\">"),
                              R"(<img pozice="100,200" src="http:)", "</page>"}));
  // The marker line yields no attributes.
  EXPECT_EQ(doc.attributes(0), AttributeList{""});
  EXPECT_EQ(doc.pageNumber(utf8ToCp1250("ŽLUŤOUČKÝ")), 1);
  EXPECT_EQ(doc.getAttribute(2, "pozice"), "100,200");
}

TEST_F(DocumentLoading, ReadsAMediaScrambledDocument) {
  const std::string plain = "<page pagename=\"a\">\r\n</page>\r\n";
  // The whole file is scrambled as a media file, not line by line, and the loader still finds the
  // page.
  const auto scrambled = scrambleMedia({plain.begin(), plain.end()}, false);
  loaded.title.writeBytes("media/defin1.htm", scrambled);
  EXPECT_EQ(loaded.loadWritten().pageNumber("a"), 1);
}

// A document of the kind titles hold, in code page 1250, with its lines.
const std::string makersDocument = utf8ToCp1250(
    "<page pagename=\"Žluťoučký kůň\">\r\n"
    "<img name=\"obr1\" src=\"obr/les.jpg\" pozice=\"10,20\" onclick=\"ns-dalsi\">\r\n"
    "<text name=\"t\">Stromové patro tvoří duby a smrky.</text>\r\n"
    "</page>\r\n"
    "<page pagename=\"dalsi\">\r\n"
    "</page>\r\n");

// The lines the loader is expected to produce from a plain text: split, then cut at the first //.
Lines linesOf(std::string_view text) {
  Lines lines = splitLines(text);
  for (std::string& line : lines) line = line.substr(0, line.find("//"));
  return lines;
}

TEST_F(DocumentLoading, RestoresLinesScrambledWithAnyLineShift) {
  // Shift 255 is reported as confirmed and every other shift as found; each value must be
  // recovered.
  for (const int lineShift : {0, 1, 2, 77, 128, 200, 254, 255}) {
    SCOPED_TRACE(lineShift);
    const auto shift = static_cast<std::uint8_t>(lineShift);
    // Precondition for the round trip: this shift breaks no line of the document.
    ASSERT_EQ(lineBrokenByShift(makersDocument, shift), std::nullopt);
    loaded.title.writeFile("media/defin1.htm", scrambleDocument(makersDocument, shift));
    const Taplikace& doc = loaded.loadWritten();
    Lines expected = linesOf(makersDocument);
    expected.insert(expected.begin(), std::string(1, documentMarker(shift)));
    EXPECT_EQ(doc.lines, expected);
    EXPECT_EQ(doc.pageNumber("dalsi"), 2);
    const TitleConstant<std::uint8_t>& found = loaded.media->titleScrambling.lineShift;
    EXPECT_EQ(found.value, shift);
    EXPECT_EQ(found.source, shift == 255 ? ConstantSource::confirmed : ConstantSource::found);
  }
}

TEST_F(DocumentLoading, ReadsADocumentScrambledAsAMediaFileWithAnyShift) {
  struct Case {
    int byteShift;
    std::optional<int> lineShift;  // line-scrambled first
  };
  // Each case uses a byte shift for the media scrambling. Cases with a line shift are
  // line-scrambled first, so their restored lines gain the marker line and the text element moves
  // from index 2 to 3.
  for (const Case c : {Case{39, {}}, Case{255, {}}, Case{1, 77}, Case{7, 1}, Case{200, 255}}) {
    SCOPED_TRACE(c.byteShift);
    std::string text = makersDocument;
    if (c.lineShift) text = scrambleDocument(text, static_cast<std::uint8_t>(*c.lineShift));
    const ScramblingConstants makers{64, static_cast<std::uint8_t>(c.byteShift),
                                     static_cast<std::uint8_t>(c.lineShift.value_or(255))};
    loaded.title.writeBytes("media/defin1.htm",
                            scrambleMedia({text.begin(), text.end()}, false, makers));
    const Taplikace& doc = loaded.loadWritten();
    EXPECT_EQ(doc.pageNumber(utf8ToCp1250("žluťoučký kůň")), 1);
    EXPECT_EQ(doc.getAttribute(c.lineShift ? 3 : 2, "name"), "t");
    EXPECT_EQ(loaded.media->titleScrambling.byteShift.value, c.byteShift);
  }
}

TEST_F(DocumentLoading, NamesADocumentThatNoShiftRestores) {
  // Returns the text of the PlayerError thrown by loading, or "no error" if loading succeeds.
  const auto message = [&] {
    try {
      loaded.loadWritten();
    } catch (const PlayerError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  // All three failures below must give this same message naming the document's path.
  const std::string unreadable = utf8ToCp1250("Soubor nelze přečíst: media/defin1.htm");
  // Line-scrambled, but no line shift makes markup of it.
  loaded.title.writeFile("media/defin1.htm", "$\r\nHello, world\r\n<b>bold</b>\r\n");
  EXPECT_EQ(message(), unreadable);
  // A line-scrambled document whose lines were damaged.
  std::string damaged = scrambleDocument(makersDocument, 77);
  // Every third byte from index 3 on is overwritten unless it is a line break, so the line
  // structure survives but the content does not.
  for (std::size_t i = 3; i < damaged.size(); i += 3)
    if (damaged[i] != '\r' && damaged[i] != '\n') damaged[i] = '\x01';
  loaded.title.writeFile("media/defin1.htm", damaged);
  EXPECT_EQ(message(), unreadable);
  // Scrambled as a media file, but no shift shows the page markers.
  const std::string text = utf8ToCp1250("Les je společenstvo rostlin a živočichů.\r\n");
  loaded.title.writeBytes("media/defin1.htm", scrambleMedia({text.begin(), text.end()}, false));
  EXPECT_EQ(message(), unreadable);
}

TEST_F(DocumentLoading, LeavesAPlainDocumentBeginningWithADollarAsItIs) {
  // The first line begins with "$" though nothing is scrambled: no line shift but none at all
  // makes markup of it.
  const std::string plain = "$ titulek\r\n" + makersDocument;
  loaded.title.writeFile("media/defin1.htm", plain);
  // The text is kept as written, cut at // like any plain document, and lineShift reads 0.
  EXPECT_EQ(loaded.loadWritten().lines, linesOf(plain));
  EXPECT_EQ(loaded.media->titleScrambling.lineShift.value, 0);
}

TEST_F(DocumentLoading, TreatsAnEmptyDocumentAsUnscrambled) {
  EXPECT_EQ(load({}).lineCount(), 0);
  // The first line is empty, so the $ that starts the second line marks nothing.
  EXPECT_EQ(load({"", "$x"}).lines, (Lines{"", "$x"}));
}

TEST_F(DocumentLoading, GivesInvalidLinesNoAttributesAndAScratchRecord) {
  Taplikace& doc = load({R"(<img name="a">)"});
  EXPECT_EQ(doc.getAttribute(0, "name"), "a");
  // Lines outside the document read as empty.
  EXPECT_EQ(doc.getAttribute(-1, "name"), "");
  EXPECT_EQ(doc.getAttribute(1, "name"), "");
  // attributes() returns a list that is kept, so an edit is seen by later reads.
  setAttribute(doc.attributes(0), "name", "b");
  EXPECT_EQ(doc.getAttribute(0, "name"), "b");  // read once, the list keeps what was set
  setAttribute(doc.attributes(1), "name", "c");
  // For an invalid line, an edit does not stick: the next call returns a fresh {""}. Records
  // behave the same way, and an invalid line always reads 0.
  EXPECT_EQ(doc.attributes(1), AttributeList{""});
  doc.record(0).set(slot::druh, 5);
  EXPECT_EQ(doc.record(0).get(slot::druh), 5);
  doc.record(1).set(slot::druh, 7);
  EXPECT_EQ(doc.record(1).get(slot::druh), 0);
  EXPECT_EQ(doc.record(-3).get(slot::druh), 0);
}

// The page lines of a document with `pages` pages named p1, p2, ...
Lines numberedPages(int pages) {
  Lines lines;
  for (int p = 1; p <= pages; ++p)
    lines.insert(lines.end(),
                 {R"(<page pagename="p)" + std::to_string(p) + R"(">)", "x", "</page>"});
  return lines;
}

TEST_F(DocumentLoading, LoadsNineHundredNinetyNinePagesSilently) {
  Taplikace& doc = load(numberedPages(999));
  // 999 pages load without any message.
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(doc.pageNumber("p999"), 999);
}

TEST_F(DocumentLoading, AnnouncesTheThousandthPageAndStillRecordsIt) {
  Taplikace& doc = load(numberedPages(1000));
  EXPECT_EQ(messages(), Lines{utf8ToCp1250("Překročen max. počet stran !!")});
  EXPECT_EQ(doc.pageNumber("p1000"), 1000);
  EXPECT_EQ(doc.pageTable[1000].first, 2997);
  EXPECT_EQ(doc.pageTable[1000].last, 2999);
}

TEST_F(DocumentLoading, IgnoresPagesBeyondTheTable) {
  // Pages 1001 and 1002 give one message each, three in all with page 1000, and are not recorded,
  // so pageNames holds slot 0 plus 1000 names. Including p1001 therefore adds nothing: 1002 × 3 +
  // 1 = 3007 lines.
  Lines lines = numberedPages(1002);
  lines.push_back(R"(<vlozstranu pagename="p1001">)");
  Taplikace& doc = load(lines);
  EXPECT_EQ(messages().size(), 3u);
  EXPECT_EQ(doc.pageNames.size(), 1001u);
  EXPECT_EQ(doc.pageNumber("p1001"), 0);
  EXPECT_EQ(doc.pageTable[1000].first, 2997);
  EXPECT_EQ(doc.pageTable[1000].last, 2999);
  EXPECT_EQ(doc.lineCount(), 3007);
}

}  // namespace
}  // namespace vd
