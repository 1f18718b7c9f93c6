/*
 * Converts media files and text documents between their plain form and the scrambled form that
 * titles store, and back. Pictures are scrambled by moving their leading block to just before a
 * fixed trailer and blanking the start. Other media get a byte shift added to every byte before
 * the trailer. Documents get a line shift added to every character of each line, behind a "$"
 * marker line. Restoring subtracts the same shifts with wrapping 8-bit arithmetic. The constants
 * are read and written as a comma-separated decimal triple.
 */
#include "media/scrambling.h"

#include <algorithm>
#include <charconv>

#include "platform/cp1250_text.h"

namespace vd {

namespace {

// Matched anywhere in the path, not only at its end, so "a.jpg.txt" also counts as a picture.
constexpr std::string_view pictureEndings[] = {".jpg", ".jpeg", ".bmp", ".gif", ".png"};
// Every line that scrambleDocument and restoreDocument write ends in CR LF, whatever line ends the
// input had.
constexpr std::string_view lineEnd = "\r\n";
// The longest moved block a title may name: far more than any picture's header.
constexpr std::size_t longestBlock = 1'000'000'000;

// Adds amount to each byte modulo 256; with amount 1, 0xFF wraps to 0x00.
void shiftInPlace(std::string& text, std::uint8_t amount) {
  for (char& c : text) c = static_cast<char>(static_cast<std::uint8_t>(c) + amount);
}

std::string shifted(std::string_view text, std::uint8_t amount) {
  std::string result(text);
  shiftInPlace(result, amount);
  return result;
}

// The shift that undoes `shift` modulo 256: 256 - 7 = 249, and 249 + 7 wraps to 0; for shift 0 the
// 256 is cast to 0, so nothing changes.
std::uint8_t lowering(std::uint8_t shift) {
  return static_cast<std::uint8_t>(256 - shift);
}

// A decimal number without sign or blanks, at most `largest`.
std::optional<std::size_t> decimal(std::string_view text, std::size_t largest) {
  // from_chars rejects a sign or leading blanks, checking `end` rejects trailing characters such
  // as "12x", and values above largest (256 for a shift) fail too.
  std::size_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > largest)
    return std::nullopt;
  return value;
}

}  // namespace

bool isPictureName(std::string_view lowerCasedPath) {
  return std::any_of(
      std::begin(pictureEndings), std::end(pictureEndings),
      [lowerCasedPath](std::string_view ending) { return contains(lowerCasedPath, ending); });
}

// Compares the last five bytes with "<%C#>" as unsigned bytes; a file shorter than the trailer
// never matches.
bool endsWithTrailer(const std::vector<std::uint8_t>& bytes) {
  const std::size_t n = scrambling::trailer.size();
  return bytes.size() >= n &&
         std::equal(bytes.end() - n, bytes.end(), scrambling::trailer.begin(),
                    [](std::uint8_t b, char c) { return b == static_cast<std::uint8_t>(c); });
}

std::vector<std::uint8_t> scrambleMedia(std::vector<std::uint8_t> plain, bool picture,
                                        const ScramblingConstants& constants) {
  std::vector<std::uint8_t> out;
  if (picture) {
    // Restoring copies the block before the trailer over the start: keep the leading block there
    // and blank the start. A picture shorter than the block is padded with zeros first.
    const std::size_t block = constants.blockLength;
    // Padding keeps plain.begin() + block inside the vector for both inserts below.
    if (plain.size() < block) plain.resize(block, 0);
    // With block 64 and a 100-byte picture: 64 zeros, bytes 64..99, bytes 0..63, then the trailer,
    // 169 bytes in all.
    out.assign(block, 0);
    out.insert(out.end(), plain.begin() + block, plain.end());
    out.insert(out.end(), plain.begin(), plain.begin() + block);
  } else {
    out = std::move(plain);
    // Wrapping addition: with byteShift 7, byte 0xFA becomes 0x01.
    for (std::uint8_t& b : out) b = static_cast<std::uint8_t>(b + constants.byteShift);
  }
  out.insert(out.end(), scrambling::trailer.begin(), scrambling::trailer.end());
  return out;
}

bool restoreMediaBytes(std::vector<std::uint8_t>& bytes, bool picture,
                       const ScramblingConstants& constants) {
  // Without the trailer nothing is touched, so an unscrambled file passes through unchanged.
  if (!endsWithTrailer(bytes)) return false;
  const std::size_t size = bytes.size() - scrambling::trailer.size();
  if (picture) {
    const std::size_t block = constants.blockLength;
    if (size < block) return false;
    // The block lies just before the trailer: for the 169 bytes above, size is 164 and bytes
    // 100..163 go back to 0..63; the resize then leaves 164 bytes ending in the spare copy.
    std::copy(bytes.begin() + (size - block), bytes.begin() + size, bytes.begin());
  } else {
    for (std::size_t i = 0; i < size; ++i)
      bytes[i] = static_cast<std::uint8_t>(bytes[i] - constants.byteShift);
  }
  bytes.resize(size);
  return true;
}

std::string restoreLine(std::string_view line, std::uint8_t lineShift) {
  return shifted(line, lowering(lineShift));
}

void restoreLineInPlace(std::string& line, std::uint8_t lineShift) {
  shiftInPlace(line, lowering(lineShift));
}

std::string scrambleLine(std::string_view line, std::uint8_t lineShift) {
  return shifted(line, lineShift);
}

// Restoring "$" with our shift 255 raises it by one, so the marker is '%'.
char documentMarker(std::uint8_t lineShift) {
  return restoreLine("$", lineShift)[0];
}

std::optional<std::size_t> lineBrokenByShift(std::string_view text, std::uint8_t lineShift) {
  const std::vector<std::string> lines = splitLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string scrambled = scrambleLine(lines[i], lineShift);
    // The view is given length 3 so that the NUL belongs to the searched set rather than ending
    // it.
    if (scrambled.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) return i + 1;
  }
  return std::nullopt;
}

std::string scrambleDocument(std::string_view text, std::uint8_t lineShift) {
  // The marker line is written as "$" itself, unscrambled; restoreDocument recognises it by
  // restoring it to documentMarker.
  std::string out = "$" + std::string(lineEnd);
  for (const std::string& line : splitLines(text))
    out += scrambleLine(line, lineShift) + std::string(lineEnd);
  return out;
}

std::string restoreDocument(std::string_view text, std::uint8_t lineShift) {
  std::vector<std::string> lines = splitLines(text);
  // A first line not beginning with "$" marks a document as not line-scrambled.
  if (lines.empty() || !lines.front().starts_with('$')) return std::string(text);
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = restoreLine(lines[i], lineShift);
    // Only the first line can be dropped, and only when it restores to exactly the marker; a first
    // line such as "$abc" is kept as restored text.
    if (i == 0 && line == std::string(1, documentMarker(lineShift))) continue;
    out += line + std::string(lineEnd);
  }
  return out;
}

std::optional<ScramblingConstants> parseScramblingConstants(std::string_view text) {
  // The first comma ends the block and the second the byte shift; the rest is the line shift, so
  // "64,7,255" gives {64, 7, 255}. With fewer than two commas there is no result, and a third
  // comma makes the line shift fail decimal.
  const std::size_t first = text.find(',');
  const std::size_t second = first == std::string_view::npos ? first : text.find(',', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto block = decimal(text.substr(0, first), longestBlock);
  const auto shift = decimal(text.substr(first + 1, second - first - 1), 255);
  const auto lineShift = decimal(text.substr(second + 1), 255);
  // A block of 0 is refused; either shift may be 0.
  if (!block || *block == 0 || !shift || !lineShift) return std::nullopt;
  return ScramblingConstants{*block, static_cast<std::uint8_t>(*shift),
                             static_cast<std::uint8_t>(*lineShift)};
}

// Writes the form that parseScramblingConstants reads: the defaults give "64,7,255", since each
// uint8_t is promoted to int.
std::string scramblingConstantsText(const ScramblingConstants& constants) {
  return std::to_string(constants.blockLength) + "," + std::to_string(constants.byteShift) + "," +
         std::to_string(constants.lineShift);
}

}  // namespace vd
