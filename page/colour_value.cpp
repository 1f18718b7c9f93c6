/*
 * Parses a colour attribute in one of two forms. The first is "#" with six hex digits read as red,
 * green and blue pairs. The second is any integer parseInteger accepts, of which the low 24 bits
 * are kept.
 */
#include "page/colour_value.h"

#include <cctype>

#include "platform/cp1250_text.h"

namespace vd {
namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int hexByte(std::string_view two) {
  const int hi = hexDigit(two[0]);
  const int lo = hexDigit(two[1]);
  return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

}  // namespace

Colour colourValue(std::string_view text, Colour fallback) {
  if (!text.empty() && text.front() == '#') {
    // Any other length after "#" is invalid; for example "#fff" gives the fallback.
    if (text.size() != 7) return fallback;
    const int r = hexByte(text.substr(1, 2));
    const int g = hexByte(text.substr(3, 2));
    const int b = hexByte(text.substr(5, 2));
    if (r < 0 || g < 0 || b < 0) return fallback;
    return rgb(r, g, b);
  }
  const auto value = parseInteger(text);
  if (!value) return fallback;
  // Higher bits are dropped; for example 16777471 gives 255.
  return static_cast<Colour>(*value) & 0xffffffu;
}

}  // namespace vd
