#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

// How titles store files scrambled. A scrambled file ends with the trailer mark "<%C#>".
// - Pictures (the path contains ".jpg", ".jpeg", ".bmp", ".gif" or ".png"): the leading
//   `movedBlockLength` bytes were moved to just before the trailer (and the start overwritten).
// - Other files: every byte before the trailer was raised by `byteShift` (wrapping at 256).
// - Line-scrambled documents: every character of every line was raised by `lineShift`; the first
//   line then begins with "$" (which is "$" - lineShift before scrambling).
namespace scrambling {
constexpr std::string_view trailer = "<%C#>";
constexpr std::size_t movedBlockLength = 64;
constexpr std::uint8_t byteShift = 7;
constexpr std::uint8_t lineShift = 3;
}  // namespace scrambling

bool isPictureName(std::string_view lowerCasedPath);

std::vector<std::uint8_t> scrambleMedia(std::vector<std::uint8_t> plain, bool picture);
std::string restoreLine(std::string_view line);
std::string scrambleLine(std::string_view line);

}  // namespace vd
