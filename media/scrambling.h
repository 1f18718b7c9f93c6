#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

// The three constants of scrambling. Every title uses one set for all its files; ours are the
// defaults, other makers' titles use their own.
struct ScramblingConstants {
  // Pictures: how many leading bytes were moved to just before the trailer.
  std::size_t blockLength = 64;
  // Other media files: how much every byte before the trailer was raised (wrapping at 256).
  std::uint8_t byteShift = 7;
  // Line-scrambled documents: how much every character of every line was raised.
  std::uint8_t lineShift = 255;
  friend bool operator==(const ScramblingConstants&, const ScramblingConstants&) = default;
};

// How titles store files scrambled. A scrambled media file ends with the trailer mark "<%C#>".
// - Pictures (the path contains ".jpg", ".jpeg", ".bmp", ".gif" or ".png"): the leading
//   `blockLength` bytes were copied to just before the trailer and the start overwritten.
//   Restoring writes that block back over the start and cuts the trailer, so the restored picture
//   ends with a spare copy of its leading block, which picture readers ignore.
// - Other files: every byte before the trailer was raised by `byteShift` (wrapping at 256).
// - Line-scrambled documents: every character of every line was raised by `lineShift` (wrapping
//   at 256); the first line then begins with "$". The document is split into lines before it is
//   restored, so no character of a text may have turned into CR, LF or NUL: our shift of 255
//   (lowering by one) turns only the control bytes 0x01, 0x0B and 0x0E into them.
namespace scrambling {
constexpr std::string_view trailer = "<%C#>";
constexpr ScramblingConstants ours{};
}  // namespace scrambling

bool isPictureName(std::string_view lowerCasedPath);
bool endsWithTrailer(const std::vector<std::uint8_t>& bytes);

// Scrambles a media file as a picture or as another file.
std::vector<std::uint8_t> scrambleMedia(std::vector<std::uint8_t> plain, bool picture,
                                        const ScramblingConstants& constants = scrambling::ours);
// Restores a scrambled media file in place; a file without the trailer (or a picture too short to
// hold the moved block) stays unchanged. Returns whether the file was restored.
bool restoreMediaBytes(std::vector<std::uint8_t>& bytes, bool picture,
                       const ScramblingConstants& constants = scrambling::ours);

std::string restoreLine(std::string_view line, std::uint8_t lineShift = scrambling::ours.lineShift);
// The same, restoring the line where it stands.
void restoreLineInPlace(std::string& line, std::uint8_t lineShift);
std::string scrambleLine(std::string_view line,
                         std::uint8_t lineShift = scrambling::ours.lineShift);

// The first line of a document that we line-scramble, before scrambling: it becomes "$".
char documentMarker(std::uint8_t lineShift);
// The number (from 1) of the first line of `text` holding a character that the line shift would
// turn into CR, LF or NUL, which would break the line apart; none when every line is safe.
std::optional<std::size_t> lineBrokenByShift(std::string_view text, std::uint8_t lineShift);
// A whole document line-scrambled: a marker line first, then every line, each ending in CR LF.
// The caller makes sure first that the shift breaks no line.
std::string scrambleDocument(std::string_view text,
                             std::uint8_t lineShift = scrambling::ours.lineShift);
// The inverse of scrambleDocument: restores every line of a line-scrambled document and drops
// its marker line; a document that is not line-scrambled is returned unchanged.
std::string restoreDocument(std::string_view text,
                            std::uint8_t lineShift = scrambling::ours.lineShift);

// The constants written as "BLOCK,SHIFT,LINESHIFT" in decimal (the block at least 1, the shifts
// 0 to 255); none when the text is not of that form.
std::optional<ScramblingConstants> parseScramblingConstants(std::string_view text);
std::string scramblingConstantsText(const ScramblingConstants& constants);

}  // namespace vd
