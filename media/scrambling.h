#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

// How titles store files scrambled. A scrambled media file ends with the trailer mark "<%C#>".
// - Pictures (the path contains ".jpg", ".jpeg", ".bmp", ".gif" or ".png"): the leading
//   `movedBlockLength` bytes were copied to just before the trailer and the start overwritten.
//   Restoring writes that block back over the start and cuts the trailer, so the restored picture
//   ends with a spare copy of its leading block, which picture readers ignore.
// - Other files: every byte before the trailer was raised by `byteShift` (wrapping at 256).
// - Line-scrambled documents: every character of every line was raised by `lineShift` (wrapping
//   at 256); the first line then begins with "$". The document is split into lines before it is
//   restored, so no character of a text may turn into CR, LF or NUL: raising by 255 (lowering by
//   one) turns only the control bytes 0x01, 0x0B and 0x0E into them.
namespace scrambling {
constexpr std::string_view trailer = "<%C#>";
constexpr std::size_t movedBlockLength = 64;
constexpr std::uint8_t byteShift = 7;
constexpr std::uint8_t lineShift = 255;
// The first line of a line-scrambled document before scrambling: it becomes "$".
constexpr char documentMarker = static_cast<char>(('$' - lineShift) & 0xFF);
}  // namespace scrambling

bool isPictureName(std::string_view lowerCasedPath);

// Scrambles a media file as a picture or as another file.
std::vector<std::uint8_t> scrambleMedia(std::vector<std::uint8_t> plain, bool picture);
// Restores a scrambled media file in place; a file without the trailer (or a picture too short to
// hold the moved block) stays unchanged. Returns whether the file was restored.
bool restoreMediaBytes(std::vector<std::uint8_t>& bytes, bool picture);

std::string restoreLine(std::string_view line);
std::string scrambleLine(std::string_view line);

// A whole document line-scrambled: a marker line first, then every line, each ending in CR LF.
std::string scrambleDocument(std::string_view text);
// The inverse of scrambleDocument: restores every line of a line-scrambled document and drops
// its marker line; a document that is not line-scrambled is returned unchanged.
std::string restoreDocument(std::string_view text);

}  // namespace vd
