// Number lists: any text gives between 1 and 10 numbers, each item read by the integer syntax,
// the rest zero; integers written in every form the syntax allows are read back.
#include <cstdio>
#include <string>

#include "document/attribute_list.h"
#include "document/lookup.h"
#include "platform/cp1250_text.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

using vd::fuzz::expect;

void checkList(std::string_view side, std::string_view text) {
  const vd::NumberList list = vd::readNumberList(side, text);
  expect(list.count >= 1 && list.count <= 10, "a list holds 1 to 10 numbers");
  // Slots past the count up to ten must be zero, and indexing outside 0 to 9 must read 0.
  for (int k = list.count; k < 10; ++k) expect(list.values[k] == 0, "values past the count are 0");
  expect(list[-1] == 0 && list[10] == 0, "values outside the list read 0");
  const std::string lower = vd::lowerCase(text);
  // Texts holding "l:" in any case get only the general checks above.
  if (vd::contains(lower, "l:")) return;
  const auto items = vd::splitText(",", lower);
  // Each comma-separated item counts, up to ten: "1,x,3" gives count 3, with x read as 0 when
  // parseInteger gives no value.
  expect(list.count == static_cast<int>(std::min<std::size_t>(items.size(), 10)),
         "every item up to the tenth is a number");
  for (int k = 0; k < list.count; ++k)
    expect(list.values[k] == vd::parseInteger(items[k]).value_or(0),
           "an item reads as an integer, or 0");
}

// An integer written as the document may write it: decimal or hexadecimal, with a sign.
std::string written(std::int32_t value, std::uint8_t form) {
  // Widened to long long so that the magnitude of INT32_MIN, 2147483648, fits after negation.
  const long long v = value;
  const unsigned long long magnitude = v < 0 ? -v : v;
  static constexpr const char* prefixes[] = {"", "$", "x", "X", "0x", "0X"};
  // Bits of form: form modulo 6 picks the prefix, 0x40 gives upper-case hex digits, 0x80 a plus
  // sign on values that are not negative, 0x20 two leading spaces. Form 0x82 gives prefix "0x" and
  // a plus, so 255 becomes "+0xff".
  const char* prefix = prefixes[form % 6];
  char digits[32];
  // Any prefix means hexadecimal digits, and no prefix means decimal.
  std::snprintf(digits, sizeof digits, *prefix ? (form & 0x40 ? "%llX" : "%llx") : "%llu",
                magnitude);
  const char* sign = v < 0 ? "-" : (form & 0x80 ? "+" : "");
  return std::string(form & 0x20 ? "  " : "") + sign + prefix + digits;
}

void checkWrittenNumbers(vd::fuzz::Bytes data) {
  std::string text;
  std::int32_t values[10];
  int count = 0;
  // Five bytes per number, four little-endian value bytes and one form byte; at most ten numbers
  // are taken, and a tail shorter than five bytes is dropped.
  for (; count < 10 && data.size() >= 5; ++count, data = data.subspan(5)) {
    values[count] = static_cast<std::int32_t>(data[0] | data[1] << 8 | data[2] << 16 |
                                              static_cast<std::uint32_t>(data[3]) << 24);
    // Bit 0x10 of the form byte adds a space after the comma.
    if (count > 0) text += (data[4] & 0x10) ? ", " : ",";
    text += written(values[count], data[4]);
  }
  if (count == 0) return;
  const vd::NumberList list = vd::readNumberList("vpravo", text);
  // Every written value, INT32_MIN included, must be counted and read back exactly.
  expect(list.count == count, "every written number is counted");
  for (int k = 0; k < count; ++k)
    expect(list.values[k] == values[k], "a written number reads back");
}

}  // namespace

VERIDANE_FUZZ_TARGET(number_list) {
  if (data.empty()) return;
  const std::string_view side = data[0] & 1 ? "vlevo" : "vpravo";
  checkList(side, vd::fuzz::textOf(data.subspan(1)));
  checkWrittenNumbers(data.subspan(1));
}
