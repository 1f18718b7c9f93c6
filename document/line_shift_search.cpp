#include "document/line_shift_search.h"

#include <string_view>

#include "document/attribute_list.h"
#include "media/scrambling.h"
#include "media/text_plausibility.h"
#include "platform/cp1250_text.h"

namespace vd {

namespace {

constexpr std::string_view pageMarker = "<page";

// Counts of the characters of all lines but the leading "$".
ByteCounts countCharacters(const std::vector<std::string>& lines) {
  ByteCounts counts{};
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (std::size_t k = i == 0 ? 1 : 0; k < lines[i].size(); ++k)
      ++counts[static_cast<std::uint8_t>(lines[i][k])];
  return counts;
}

bool hasAttributes(const std::string& line) {
  const AttributeList list = parseLine(line);
  return list.size() > 1 && !list.front().empty();
}

// Whether the lines restored by `shift` hold a page marker and a tag with attributes.
bool readsAsMarkup(const std::vector<std::string>& lines, std::uint8_t shift) {
  bool page = false;
  bool tag = false;
  for (const std::string& scrambled : lines) {
    const std::string line = restoreLine(scrambled, shift);
    page = page || contains(lowerCase(line), pageMarker);
    tag = tag || hasAttributes(line);
    if (page && tag) return true;
  }
  return false;
}

}  // namespace

std::optional<std::uint8_t> findLineShift(const std::vector<std::string>& scrambledLines,
                                          std::uint8_t preferred) {
  // A line held no line end and no NUL before it was scrambled, or it would not be one line now:
  // a shift under which some character restores to CR, LF or NUL is not the one used.
  const ByteCounts counts = countCharacters(scrambledLines);
  const auto fits = [&](std::uint8_t shift) {
    return plausibleText(counts, shift, TextPlace::line) && readsAsMarkup(scrambledLines, shift);
  };
  if (fits(preferred)) return preferred;
  std::optional<std::uint8_t> best;
  long long bestScore = 0;
  for (int s = 0; s < 256; ++s) {
    const auto shift = static_cast<std::uint8_t>(s);
    if (shift == preferred || !fits(shift)) continue;
    const long long score = textScore(counts, shift);
    if (!best || score > bestScore) best = shift, bestScore = score;
  }
  return best;
}

}  // namespace vd
