#include "media/byte_shift_search.h"

#include <algorithm>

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
  const std::size_t length = std::min(bytes_.size(), searchedLength);
  for (std::size_t i = 0; i + word.size() <= length; ++i) {
    std::size_t k = 0;
    while (k < word.size() && lowerChar(at(i + k)) == word[k]) ++k;
    if (k == word.size()) return true;
  }
  return false;
}

bool isPlausibleText(const ShiftedText& text) {
  return text.plausible();
}

namespace {

// Bytes that may pad a text at its end: NUL and the old end-of-file mark.
constexpr std::uint8_t paddings[] = {0x00, 0x1A};

// A scrambled file read as a text: all its bytes, or under the shifts that turn the run of equal
// bytes at its end into padding, the bytes before that run.
class ScrambledText {
 public:
  explicit ScrambledText(std::span<const std::uint8_t> bytes)
      : bytes_(bytes), counts_(countBytes(bytes)) {
    std::size_t run = 0;
    while (run < bytes.size() && bytes[bytes.size() - 1 - run] == bytes.back()) ++run;
    unpadded_ = run < bytes.size() ? bytes.first(bytes.size() - run) : bytes;
    unpaddedCounts_ = countBytes(unpadded_);
  }

  bool padded(std::uint8_t shift) const {
    if (bytes_.empty()) return false;
    const auto last = static_cast<std::uint8_t>(bytes_.back() - shift);
    return std::find(std::begin(paddings), std::end(paddings), last) != std::end(paddings);
  }
  std::span<const std::uint8_t> bytes(std::uint8_t shift) const {
    return padded(shift) ? unpadded_ : bytes_;
  }
  const ByteCounts& counts(std::uint8_t shift) const {
    return padded(shift) ? unpaddedCounts_ : counts_;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  ByteCounts counts_;
  std::span<const std::uint8_t> unpadded_;
  ByteCounts unpaddedCounts_{};
};

}  // namespace

std::optional<std::uint8_t> findByteShift(std::span<const std::uint8_t> scrambled,
                                          std::uint8_t preferred, const TextTest& test) {
  const ScrambledText file(scrambled);
  return bestReadingShift(preferred, [&](std::uint8_t shift) -> std::optional<Reading> {
    const ShiftedText text(file.bytes(shift), file.counts(shift), shift);
    if (!test(text)) return std::nullopt;
    const auto bytes = file.bytes(shift);
    const auto sample = bytes.first(std::min(bytes.size(), scoredLength));
    return Reading{text.plausible(), textScore(sample, shift), sample.size()};
  });
}

}  // namespace vd
