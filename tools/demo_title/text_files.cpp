/*
 * Converts UTF-8 text to code page 1250 bytes, either with CR LF line ends for plain files or
 * passed through scrambleDocument for content documents.
 */
#include "tools/demo_title/text_files.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "media/scrambling.h"
#include "platform/text_encoding.h"

namespace vd::demo {

namespace {

std::string cp1250Text(std::string_view utf8) {
  std::string text = utf8ToCp1250(utf8);
  // Any '?' in the output beyond those already in the input is taken as a character with no code,
  // and the whole text is rejected.
  if (std::count(text.begin(), text.end(), '?') != std::count(utf8.begin(), utf8.end(), '?')) {
    throw std::invalid_argument("a character has no code in code page 1250");
  }
  return text;
}

}  // namespace

Bytes cp1250TextFile(std::string_view utf8) {
  Bytes out;
  for (const char c : cp1250Text(utf8)) {
    // Adds a CR only before an LF that does not already follow one, so a lone LF becomes CR LF and
    // an existing CR LF is kept rather than doubled.
    if (c == '\n' && (out.empty() || out.back() != '\r')) out.push_back('\r');
    out.push_back(static_cast<std::uint8_t>(c));
  }
  return out;
}

Bytes lineScrambledDocument(std::string_view utf8) {
  const std::string scrambled = scrambleDocument(cp1250Text(utf8));
  return Bytes(scrambled.begin(), scrambled.end());
}

}  // namespace vd::demo
