#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "media/text_plausibility.h"

namespace vd {

// How much of a file the search looks through for a word: what a file must hold shows near its
// start, and the cost of looking stays bounded however large the file.
constexpr std::size_t searchedLength = 64 * 1024;

// Scrambled bytes read as if lowered by a shift, without restoring them: what a restored text is
// tested by while the shift is looked for.
class ShiftedText {
 public:
  ShiftedText(std::span<const std::uint8_t> scrambled, const ByteCounts& counts, std::uint8_t shift)
      : bytes_(scrambled), counts_(counts), shift_(shift) {}

  std::uint8_t shift() const { return shift_; }
  bool plausible() const { return plausibleText(counts_, shift_, TextPlace::file); }
  bool startsWith(char c) const;
  // Whether any byte of the text is `c`.
  bool holds(char c) const { return counts_[static_cast<std::uint8_t>(c + shift_)] != 0; }
  // Whether the text's first `searchedLength` bytes hold `word` (given in lower case), compared
  // without regard to case.
  bool containsIgnoringCase(std::string_view lowerCasedWord) const;

 private:
  char at(std::size_t i) const;

  std::span<const std::uint8_t> bytes_;
  const ByteCounts& counts_;
  std::uint8_t shift_;
};

// What a text restored from a scrambled file must be like; plainly a plausible text, unless the
// reader of the file asks for more.
using TextTest = std::function<bool(const ShiftedText&)>;
bool isPlausibleText(const ShiftedText& text);

// The byte shift under which scrambled bytes (without their trailer) restore to a text that
// passes `test`: of the shifts that pass, the one under which they read most like a text, or
// `preferred` when it passes and reads about as well (bestReadingShift); none when no shift
// passes.
std::optional<std::uint8_t> findByteShift(std::span<const std::uint8_t> scrambled,
                                          std::uint8_t preferred, const TextTest& test);

}  // namespace vd
