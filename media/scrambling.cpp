#include "media/scrambling.h"

#include <algorithm>

#include "platform/cp1250_text.h"

namespace vd {

namespace {

constexpr std::string_view pictureEndings[] = {".jpg", ".jpeg", ".bmp", ".gif", ".png"};
constexpr std::string_view lineEnd = "\r\n";

std::string shifted(std::string_view text, std::uint8_t amount) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(static_cast<std::uint8_t>(c) + amount);
  return result;
}

bool endsWithTrailer(const std::vector<std::uint8_t>& bytes) {
  const std::size_t n = scrambling::trailer.size();
  return bytes.size() >= n &&
         std::equal(bytes.end() - n, bytes.end(), scrambling::trailer.begin(),
                    [](std::uint8_t b, char c) { return b == static_cast<std::uint8_t>(c); });
}

}  // namespace

bool isPictureName(std::string_view lowerCasedPath) {
  return std::any_of(
      std::begin(pictureEndings), std::end(pictureEndings),
      [lowerCasedPath](std::string_view ending) { return contains(lowerCasedPath, ending); });
}

std::vector<std::uint8_t> scrambleMedia(std::vector<std::uint8_t> plain, bool picture) {
  std::vector<std::uint8_t> out;
  if (picture) {
    // Restoring copies the block before the trailer over the start: keep the leading block there
    // and blank the start. A picture shorter than the block is padded with zeros first.
    const std::size_t block = scrambling::movedBlockLength;
    if (plain.size() < block) plain.resize(block, 0);
    out.assign(block, 0);
    out.insert(out.end(), plain.begin() + block, plain.end());
    out.insert(out.end(), plain.begin(), plain.begin() + block);
  } else {
    out = std::move(plain);
    for (std::uint8_t& b : out) b = static_cast<std::uint8_t>(b + scrambling::byteShift);
  }
  out.insert(out.end(), scrambling::trailer.begin(), scrambling::trailer.end());
  return out;
}

bool restoreMediaBytes(std::vector<std::uint8_t>& bytes, bool picture) {
  if (!endsWithTrailer(bytes)) return false;
  const std::size_t size = bytes.size() - scrambling::trailer.size();
  if (picture) {
    const std::size_t block = scrambling::movedBlockLength;
    if (size < block) return false;
    std::copy(bytes.begin() + (size - block), bytes.begin() + size, bytes.begin());
  } else {
    for (std::size_t i = 0; i < size; ++i)
      bytes[i] = static_cast<std::uint8_t>(bytes[i] - scrambling::byteShift);
  }
  bytes.resize(size);
  return true;
}

std::string restoreLine(std::string_view line) {
  return shifted(line, static_cast<std::uint8_t>(256 - scrambling::lineShift));
}

std::string scrambleLine(std::string_view line) {
  return shifted(line, scrambling::lineShift);
}

std::string scrambleDocument(std::string_view text) {
  std::string out = scrambleLine(std::string(1, scrambling::documentMarker)) + std::string(lineEnd);
  for (const std::string& line : splitLines(text)) out += scrambleLine(line) + std::string(lineEnd);
  return out;
}

std::string restoreDocument(std::string_view text) {
  std::vector<std::string> lines = splitLines(text);
  if (lines.empty() || !lines.front().starts_with('$')) return std::string(text);
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = restoreLine(lines[i]);
    if (i == 0 && line == std::string(1, scrambling::documentMarker)) continue;
    out += line + std::string(lineEnd);
  }
  return out;
}

}  // namespace vd
