#include "media/byte_shift_search.h"

#include <tuple>

#include "platform/cp1250_text.h"

namespace vd {

char ShiftedText::at(std::size_t i) const {
  return static_cast<char>(static_cast<std::uint8_t>(bytes_[i] - shift_));
}

bool ShiftedText::startsWith(char c) const {
  return !bytes_.empty() && at(0) == c;
}

bool ShiftedText::containsIgnoringCase(std::string_view word) const {
  if (word.empty()) return true;
  for (std::size_t i = 0; i + word.size() <= bytes_.size(); ++i) {
    std::size_t k = 0;
    while (k < word.size() && lowerChar(at(i + k)) == word[k]) ++k;
    if (k == word.size()) return true;
  }
  return false;
}

bool isPlausibleText(const ShiftedText& text) {
  return text.plausible();
}

std::optional<std::uint8_t> findByteShift(std::span<const std::uint8_t> scrambled,
                                          std::uint8_t preferred, const TextTest& test) {
  const ByteCounts counts = countBytes(scrambled);
  if (test(ShiftedText(scrambled, counts, preferred))) return preferred;
  std::optional<std::uint8_t> best;
  std::tuple<bool, long long> bestRank{};
  for (int s = 0; s < 256; ++s) {
    const auto shift = static_cast<std::uint8_t>(s);
    const ShiftedText text(scrambled, counts, shift);
    if (shift == preferred || !test(text)) continue;
    const std::tuple<bool, long long> rank{text.plausible(), textScore(counts, shift)};
    if (!best || rank > bestRank) best = shift, bestRank = rank;
  }
  return best;
}

}  // namespace vd
