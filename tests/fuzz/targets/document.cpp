// The document loader: any file either loads into a consistent document (lines, attribute lists,
// records and the page table agree; inclusions stay within the bounds) or raises a clear error.
// The same document stored line-scrambled, scrambled as a media file, or both, loads to the same
// lines and pages.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/taplikace.h"
#include "media/scrambling.h"
#include "media/tbuffik.h"
#include "platform/cp1250_text.h"
#include "platform/platform.h"
#include "platform/player_error.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/scratch_dir.h"

namespace {

using vd::fuzz::expect;
namespace fs = std::filesystem;

// Bits of the first input byte, naming the storage forms the document is stored in again; with
// neither bit set, the scrambling comparison is skipped.
enum Storage : std::uint8_t { lineScrambled = 1, mediaScrambled = 2 };

// Loads the file through the media store; with givenConstants the store is handed the constants of
// scrambling::ours instead of finding its own. Returns null after a PlayerError, which must carry
// a message.
std::unique_ptr<vd::Taplikace> load(const std::vector<std::uint8_t>& file, bool givenConstants) {
  const fs::path dir = vd::fuzz::scratchDir() / "document";
  // Each call overwrites the same file, so the plain load has to finish before the stored copy is
  // written.
  vd::fuzz::writeScratchFile(dir, "media/defin1.htm", file);
  vd::HeadlessPlatform platform;
  vd::Tbuffik media(platform, dir);
  if (givenConstants)
    media.titleScrambling = vd::TitleScrambling::givenByHand(vd::scrambling::ours);
  try {
    return std::make_unique<vd::Taplikace>(media, platform, "media\\defin1.htm");
  } catch (const vd::PlayerError& error) {
    expect(*error.what() != '\0', "an error says what is wrong");
    return nullptr;
  }
}

void checkShape(const vd::Taplikace& doc, std::size_t fileLines) {
  const std::size_t n = doc.lines.size();
  expect(doc.elementRecords.size() == n && doc.sourceLines.size() == n,
         "every line has its record and source line");
  expect(n <= vd::Taplikace::maxLines, "inclusions keep the document within its largest size");
  // The loop checks every line; expect aborts on the first broken rule.
  for (std::size_t i = 0; i < n; ++i) {
    expect(doc.sourceLines[i] >= 1 && static_cast<std::size_t>(doc.sourceLines[i]) <= fileLines,
           "a line comes from a line of the file");
    expect(doc.lines[i].find("//") == std::string::npos, "comments are cut");
    expect(doc.attributes(i) == vd::parseLine(doc.lines[i]),
           "a line's attribute list is its parse");
  }
  // Index 0 of pageNames is an empty placeholder, so page p's range is pageTable[p] and the loop
  // starts at 1.
  expect(!doc.pageNames.empty() && doc.pageNames[0].empty(), "page names start with an empty item");
  expect(doc.pageNames.size() <= vd::Taplikace::maxPages + 1, "at most 1000 pages are named");
  for (std::size_t p = 1; p < doc.pageNames.size(); ++p) {
    const vd::PageRange range = doc.pageTable[p];
    // Ranges are inclusive: first and last are both line indices, so last must stay below the line
    // count n.
    expect(range.first >= 0 && range.first <= range.last && range.last < static_cast<int>(n),
           "a page's range lies within the document");
    expect(doc.pageNames[p] == vd::lowerCase(doc.pageNames[p]), "page names are lower-cased");
  }
}

// The same pages in a document read from its scrambled file (whose restored marker line stands
// before the document's first line).
void checkSameDocument(const vd::Taplikace& plain, const vd::Taplikace& restored, int offset) {
  // offset is 1 after line scrambling because the restored marker line comes first, shifting every
  // line and both ends of every page range by one.
  expect(restored.lines.size() == plain.lines.size() + offset, "scrambling keeps the lines");
  for (std::size_t i = 0; i < plain.lines.size(); ++i)
    expect(restored.lines[i + offset] == plain.lines[i], "scrambling keeps every line");
  expect(restored.pageNames == plain.pageNames, "scrambling keeps the pages");
  for (std::size_t p = 1; p < plain.pageNames.size(); ++p)
    expect(restored.pageTable[p].first == plain.pageTable[p].first + offset &&
               restored.pageTable[p].last == plain.pageTable[p].last + offset,
           "scrambling keeps the page table");
}

}  // namespace

VERIDANE_FUZZ_TARGET(document) {
  // The first byte picks the storage forms, and the rest is the file itself.
  if (data.empty()) return;
  const std::uint8_t storage = data[0];
  const std::vector<std::uint8_t> file(data.begin() + 1, data.end());
  const std::string_view text = vd::fuzz::textOf(data.subspan(1));
  // The bound passed on is raised to at least 1, so source lines numbered from 1 can still pass
  // the check for a file that splits into no lines.
  const std::size_t fileLines = vd::splitLines(text).size();

  const auto plain = load(file, false);
  if (plain) checkShape(*plain, std::max<std::size_t>(fileLines, 1));

  // A file that begins with '$' or already ends with the trailer is not stored again; the
  // comparison covers only files in their written form.
  const bool asWritten = !text.starts_with('$') && !vd::endsWithTrailer(file);
  if (!plain || !asWritten || (storage & 3) == 0) return;
  std::vector<std::uint8_t> stored = file;
  int offset = 0;
  if (storage & lineScrambled) {
    // Texts that lineBrokenByShift rejects under the line shift of scrambling::ours are left out
    // of the comparison.
    if (vd::lineBrokenByShift(text, vd::scrambling::ours.lineShift)) return;
    const std::string scrambled = vd::scrambleDocument(text);
    stored.assign(scrambled.begin(), scrambled.end());
    offset = 1;
  }
  // With both bits set, the line-scrambled text is scrambled again as a media file.
  if (storage & mediaScrambled) stored = vd::scrambleMedia(stored, false);
  const auto restored = load(stored, true);
  expect(restored != nullptr, "a document that loads also loads from its scrambled file");
  checkSameDocument(*plain, *restored, offset);
}
