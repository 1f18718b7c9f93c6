#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace vd {

// How many times each byte value occurs in some bytes.
using ByteCounts = std::array<std::size_t, 256>;
ByteCounts countBytes(std::span<const std::uint8_t> bytes);

// Where the bytes of a text stand: a whole file holds line ends, a line of a document holds none.
// Neither holds NUL (it ends a text).
enum class TextPlace { file, line };

// Whether bytes with these counts, lowered by `shift` (wrapping at 256), could be a text in code
// page 1250: none of them is a control byte that texts do not hold or a byte the code page leaves
// undefined.
bool plausibleText(const ByteCounts& counts, std::uint8_t shift, TextPlace place);

// How much bytes, lowered by `shift`, look like a Czech text (or a line of one): their
// log-likelihood under the frequencies of bytes in Czech texts and markup and of the kinds of
// character that follow one another (letters of one case, digits, blanks, line ends, signs).
// Higher is more like a text.
double textScore(std::span<const std::uint8_t> bytes, std::uint8_t shift);

// How many bytes of a text are scored while a shift is looked for: enough to tell texts apart,
// and the cost of looking stays bounded however large the file.
constexpr std::size_t scoredLength = 16 * 1024;

// How some bytes read under one shift.
struct Reading {
  bool plausible = false;
  double score = 0;  // textScore
  std::size_t length = 0;
};

// The shift, of those under which `readingUnder` gives a reading, under which the bytes read
// most like a text (plausible readings before others). `preferred` is kept when it gives a
// plausible reading that is good text on its own (then no other shift is read at all) or not
// clearly worse than the best: uniform or very short texts can read better under another shift
// (a word in capitals as its lower-case neighbour), and ours then stays. None when no shift gives
// a reading.
std::optional<std::uint8_t> bestReadingShift(
    std::uint8_t preferred,
    const std::function<std::optional<Reading>(std::uint8_t)>& readingUnder);

}  // namespace vd
