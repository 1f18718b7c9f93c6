#include "document/line_shift_search.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string_view>

#include "document/attribute_list.h"
#include "media/scrambling.h"
#include "media/text_plausibility.h"
#include "platform/cp1250_text.h"

namespace vd {

namespace {

constexpr std::string_view pageMarker = "<page";
// How many characters of the document the search looks through for markup: it shows in the first
// lines, and the cost of looking stays bounded however long the document.
constexpr std::size_t searchedLength = 64 * 1024;

// Counts of the characters of all lines but the leading "$".
ByteCounts countCharacters(const std::vector<std::string>& lines) {
  ByteCounts counts{};
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (std::size_t k = i == 0 ? 1 : 0; k < lines[i].size(); ++k)
      ++counts[static_cast<std::uint8_t>(lines[i][k])];
  return counts;
}

// The characters of the lines that the search reads: every line but the leading "$", up to
// `length` characters. Calls `visit` with each line's characters until it returns false; returns
// the number of characters visited.
std::size_t forSearchedLines(const std::vector<std::string>& lines, std::size_t length,
                             const std::function<bool(std::string_view)>& visit) {
  std::size_t visited = 0;
  for (std::size_t i = 0; i < lines.size() && visited < length; ++i) {
    std::string_view line = lines[i];
    if (i == 0) line.remove_prefix(std::min<std::size_t>(1, line.size()));
    line = line.substr(0, length - visited);
    visited += line.size();
    if (!visit(line)) break;
  }
  return visited;
}

bool hasAttributes(const std::string& line) {
  const AttributeList list = parseLine(line);
  return list.size() > 1 && !list.front().empty();
}

// Whether some line restored by `shift` passes `test`.
bool someLine(const std::vector<std::string>& lines, std::uint8_t shift,
              const std::function<bool(const std::string&)>& test) {
  bool found = false;
  forSearchedLines(lines, searchedLength, [&](std::string_view scrambled) {
    found = test(restoreLine(scrambled, shift));
    return !found;
  });
  return found;
}

// Whether the lines restored by `shift` hold a page marker and a tag with attributes.
bool readsAsMarkup(const std::vector<std::string>& lines, std::uint8_t shift) {
  return someLine(lines, shift,
                  [](const std::string& line) { return contains(lowerCase(line), pageMarker); }) &&
         someLine(lines, shift, hasAttributes);
}

// How the lines, restored by `shift`, read as lines of a text.
Reading linesReading(const std::vector<std::string>& lines, std::uint8_t shift) {
  Reading reading{.plausible = true};
  reading.length = forSearchedLines(lines, scoredLength, [&](std::string_view line) {
    reading.score += textScore(
        std::span(reinterpret_cast<const std::uint8_t*>(line.data()), line.size()), shift);
    return true;
  });
  return reading;
}

}  // namespace

std::optional<std::uint8_t> findLineShift(const std::vector<std::string>& scrambledLines,
                                          std::uint8_t preferred) {
  // A line held no line end and no NUL before it was scrambled, or it would not be one line now:
  // a shift under which some character restores to CR, LF or NUL is not the one used.
  const ByteCounts counts = countCharacters(scrambledLines);
  return bestReadingShift(preferred, [&](std::uint8_t shift) -> std::optional<Reading> {
    if (!plausibleText(counts, shift, TextPlace::line) || !readsAsMarkup(scrambledLines, shift))
      return std::nullopt;
    return linesReading(scrambledLines, shift);
  });
}

}  // namespace vd
