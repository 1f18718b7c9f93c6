// What looking for a title's scrambling constants costs: the demo title scrambled with constants
// the player is not told, each search timed on the file that starts it, and the start-up of the
// player with the constants to be found against the same start-up with them given by hand.
//
//   scrambling_search_benchmark [BLOCK,SHIFT,LINESHIFT]   (default 3333,201,77)
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/player_entry_points.h"
#include "document/line_shift_search.h"
#include "media/block_length_search.h"
#include "media/byte_shift_search.h"
#include "media/scrambling.h"
#include "page/form.h"
#include "platform/cp1250_text.h"
#include "platform/font.h"
#include "platform/gui.h"
#include "platform/platform.h"
#include "tools/demo_title/title_writer.h"
#include "tools/scramble/title_rescrambler.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

// The default number of times each search step is repeated for its median; the start-up timings
// further down pass 7 instead, since each builds a whole player.
constexpr int runs = 15;

// Reads the whole file as raw bytes; binary mode keeps line endings and every byte exactly as
// stored.
Bytes readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Hands the searches the bytes before the scrambling trailer, keeping the first byte as the start;
// the file must be at least as long as the trailer.
std::span<const std::uint8_t> withoutTrailer(const Bytes& bytes) {
  return std::span(bytes).first(bytes.size() - vd::scrambling::trailer.size());
}

// The median time of a step, in milliseconds.
double medianMs(const std::function<void()>& step, int times = runs) {
  // Each run is timed with the steady clock, so a change to the wall clock mid-run cannot skew it.
  std::vector<double> ms;
  for (int i = 0; i < times; ++i) {
    const auto start = Clock::now();
    step();
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  // Sorting and taking index size/2 gives the middle value: with 15 runs the eighth fastest (index
  // 7), with 7 runs the fourth (index 3), so a few slow outliers do not move the result.
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

void report(const std::string& what, double ms) {
  std::cout << "  " << what << ": " << ms << " ms\n";
}

// The start-up of the player: the document and page 1.
void startPlayer(const fs::path& title, std::optional<vd::ScramblingConstants> byHand) {
  // A fresh platform and form for every call, so each timed start-up begins from nothing; leaving
  // byHand empty makes the player find the constants itself.
  vd::HeadlessPlatform platform;
  vd::TForm1 form(platform, title, vd::playerEntryPoints());
  form.scramblingByHand = byHand;
  form.formCreate();
}

}  // namespace

int main(int argc, char** argv) {
  // Held for the whole of main, around every start-up the benchmark times.
  vd::GuiSession gui(/*headless=*/true);
  vd::registerTitleFonts();
  // With no argument the same default text is parsed; an argument that does not parse also falls
  // back to 3333,201,77, so a malformed argument runs the default case.
  const auto constants = vd::parseScramblingConstants(argc > 1 ? argv[1] : "3333,201,77")
                             .value_or(vd::ScramblingConstants{3333, 201, 77});
  // A random number in the folder name keeps runs that start at the same time out of each other's
  // folders.
  const fs::path dir = fs::temp_directory_path() /
                       ("veridane-search-cost-" + std::to_string(std::random_device()()));
  std::ostringstream log;
  // The demo title is written fresh each run; the writer's log goes into a string stream and is
  // not printed.
  vd::demo::writeTitle(dir / "plain", {}, log);
  vd::scramble::rescrambleTitle(dir / "plain", dir / "scrambled", constants,
                                vd::scramble::FilesToScramble::everyFile);
  const fs::path title = dir / "scrambled";
  std::cout << "demo title scrambled with " << vd::scramblingConstantsText(constants) << "\n";

  // Baselines: the same searches on the shipped files, starting from our constants, time
  // confirming values that already hold.
  const Bytes ours = readBytes(dir / "plain/media/defin1.htm");
  // splitLines takes characters, so the bytes are viewed as chars without copying.
  const auto oursLines = vd::splitLines({reinterpret_cast<const char*>(ours.data()), ours.size()});
  report("our line shift confirmed on the document as shipped",
         medianMs([&] { vd::findLineShift(oursLines, vd::scrambling::ours.lineShift); }));
  const Bytes oursText = readBytes(dir / "plain/media/texty/les.txt");
  report("our byte shift confirmed on media/texty/les.txt as shipped", medianMs([&] {
           vd::findByteShift(withoutTrailer(oursText), vd::scrambling::ours.byteShift,
                             vd::isPlausibleText);
         }));

  // The scrambled document searched from our line shift; unless the maker's shift equals ours, the
  // search must go beyond its starting value.
  const Bytes document = readBytes(title / "media/defin1.htm");
  const auto lines =
      vd::splitLines({reinterpret_cast<const char*>(document.data()), document.size()});
  report("line shift of the document (" + std::to_string(document.size()) + " bytes)",
         medianMs([&] { vd::findLineShift(lines, vd::scrambling::ours.lineShift); }));

  const Bytes text = readBytes(title / "media/texty/les.txt");
  report("byte shift of media/texty/les.txt (" + std::to_string(text.size()) + " bytes)",
         medianMs([&] {
           vd::findByteShift(withoutTrailer(text), vd::scrambling::ours.byteShift,
                             vd::isPlausibleText);
         }));

  // One picture of each of four formats (PNG, JPEG, BMP, GIF), each timed separately; the search
  // gets the name lower-cased.
  for (const char* name : {"media/menu/uvod.png", "media/pozadi/menu.jpg", "media/obr/dub.bmp",
                           "media/obr/ptak.gif"}) {
    const Bytes picture = readBytes(title / name);
    report(
        std::string("block length of ") + name + " (" + std::to_string(picture.size()) + " bytes)",
        medianMs([&] {
          vd::findBlockLength(withoutTrailer(picture), vd::scrambling::ours.blockLength,
                              vd::lowerCase(name));
        }));
  }

  // The difference between the found and given times is what the constant searches add to a
  // start-up; the shipped title shows start-up with our own constants.
  const double shipped = medianMs([&] { startPlayer(dir / "plain", std::nullopt); }, 7);
  const double found = medianMs([&] { startPlayer(title, std::nullopt); }, 7);
  const double given = medianMs([&] { startPlayer(title, constants); }, 7);
  report("start-up to page 1 of the title as shipped (our constants)", shipped);
  report("start-up to page 1, the maker's constants to be found", found);
  report("start-up to page 1, the maker's constants given by hand", given);
  // The temporary title is removed and main returns 0 whatever the timings were: the benchmark
  // only reports.
  fs::remove_all(dir);
  return 0;
}
