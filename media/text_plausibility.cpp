#include "media/text_plausibility.h"

namespace vd {

namespace {

// What a byte of a text is, as a weight: how typical it is of texts, or `never` for bytes that a
// text in code page 1250 does not hold.
constexpr int never = -1;

constexpr bool between(int b, int first, int last) {
  return b >= first && b <= last;
}

// Letters of code page 1250 above ASCII (Czech, Slovak, Polish, Hungarian and more).
constexpr bool accentedLetter(int b) {
  constexpr unsigned char lettersBelowC0[] = {0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x9A, 0x9C,
                                              0x9D, 0x9E, 0x9F, 0xA3, 0xA5, 0xAA, 0xAF,
                                              0xB3, 0xB9, 0xBA, 0xBC, 0xBE, 0xBF};
  for (unsigned char letter : lettersBelowC0)
    if (b == letter) return true;
  return b >= 0xC0 && b != 0xD7 && b != 0xF7;
}

constexpr int weightOf(int b, TextPlace place) {
  const bool lineEnd = b == '\r' || b == '\n';
  if (place == TextPlace::line && (lineEnd || b == 0)) return never;
  if (lineEnd || b == ' ' || between(b, 'a', 'z')) return 3;
  if (between(b, 'A', 'Z') || between(b, '0', '9')) return 2;
  if (b == '\t' || between(b, 0x21, 0x7E) || accentedLetter(b)) return 1;
  // NUL (it ends a text), form feed and the old end-of-file mark occur in texts but say nothing.
  if (b == 0 || b == 0x0C || b == 0x1A) return 0;
  if (b < 0x20 || b == 0x7F) return never;
  if (b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98) return never;
  return 0;  // punctuation and signs of the upper half
}

struct WeightTable {
  int weights[256];
  constexpr explicit WeightTable(TextPlace place) : weights{} {
    for (int b = 0; b < 256; ++b) weights[b] = weightOf(b, place);
  }
};

constexpr WeightTable fileWeights(TextPlace::file);
constexpr WeightTable lineWeights(TextPlace::line);

// The value a byte has after lowering by `shift`.
constexpr std::size_t lowered(int b, std::uint8_t shift) {
  return static_cast<std::uint8_t>(b - shift);
}

}  // namespace

ByteCounts countBytes(std::span<const std::uint8_t> bytes) {
  ByteCounts counts{};
  for (std::uint8_t b : bytes) ++counts[b];
  return counts;
}

bool plausibleText(const ByteCounts& counts, std::uint8_t shift, TextPlace place) {
  const WeightTable& table = place == TextPlace::file ? fileWeights : lineWeights;
  for (int b = 0; b < 256; ++b)
    if (counts[b] != 0 && table.weights[lowered(b, shift)] == never) return false;
  return true;
}

long long textScore(const ByteCounts& counts, std::uint8_t shift) {
  long long score = 0;
  for (int b = 0; b < 256; ++b) {
    const int weight = fileWeights.weights[lowered(b, shift)];
    score += static_cast<long long>(counts[b]) * weight;
  }
  return score;
}

}  // namespace vd
