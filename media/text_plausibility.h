#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vd {

// How many times each byte value occurs in some bytes.
using ByteCounts = std::array<std::size_t, 256>;
ByteCounts countBytes(std::span<const std::uint8_t> bytes);

// Where the bytes of a text stand: a whole file holds line ends (a NUL ends it early), a line of a
// document holds neither line ends nor NUL.
enum class TextPlace { file, line };

// Whether bytes with these counts, lowered by `shift` (wrapping at 256), could be a text in code
// page 1250: none of them is a control byte that texts do not hold or a byte the code page leaves
// undefined.
bool plausibleText(const ByteCounts& counts, std::uint8_t shift, TextPlace place);

// How much the same bytes look like a text: higher the more of them are letters, spaces and line
// ends, the bytes texts hold most.
long long textScore(const ByteCounts& counts, std::uint8_t shift);

}  // namespace vd
