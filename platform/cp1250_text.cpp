/*
 * Provides case folding, substring search, line splitting and integer parsing for single-byte code
 * page 1250 text. Two tables are built at compile time. lowerTable maps every byte to its small
 * form. caselessTable, derived from it, marks the bytes that match only themselves, which lets
 * containsIgnoringCase jump between occurrences with find. All case-insensitive comparison goes
 * through lowerChar.
 */
#include "platform/cp1250_text.h"

#include <algorithm>
#include <array>
#include <limits>

namespace vd {

namespace {

// Capital letters of code page 1250 outside ASCII, with their small forms.
struct CasePair {
  unsigned char capital;
  unsigned char small;
};

constexpr CasePair accentedCapitals[] = {
    {0x8A, 0x9A},  // Š š
    {0x8C, 0x9C},  // Ś ś
    {0x8D, 0x9D},  // Ť ť
    {0x8E, 0x9E},  // Ž ž
    {0x8F, 0x9F},  // Ź ź
    {0xA3, 0xB3},  // Ł ł
    {0xA5, 0xB9},  // Ą ą
    {0xAA, 0xBA},  // Ş ş
    {0xAF, 0xBF},  // Ż ż
    {0xBC, 0xBE},  // Ľ ľ
};

// 0xC0 to 0xDE hold capitals whose small forms lie 0x20 higher; 0xD7 is the multiplication sign.
constexpr unsigned char firstShiftedCapital = 0xC0;
constexpr unsigned char lastShiftedCapital = 0xDE;
constexpr unsigned char multiplicationSign = 0xD7;

// Later loops override earlier ones: identity first, then ASCII, then the shifted range, and the
// listed pairs last.
constexpr std::array<unsigned char, 256> makeLowerTable() {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = static_cast<unsigned char>(c);
  for (int c = 'A'; c <= 'Z'; ++c) table[c] = static_cast<unsigned char>(c + 0x20);
  for (int c = firstShiftedCapital; c <= lastShiftedCapital; ++c)
    if (c != multiplicationSign) table[c] = static_cast<unsigned char>(c + 0x20);
  for (const auto& pair : accentedCapitals) table[pair.capital] = pair.small;
  return table;
}

constexpr auto lowerTable = makeLowerTable();

// Whether `c` is its own small form and no other byte has it as its small form (as '<'): text is
// searched for such a byte directly.
constexpr std::array<bool, 256> makeCaselessTable() {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = lowerTable[c] == c;
  // This pass is needed because a small letter maps to itself yet also matches its capital: 'a' is
  // cleared here because 'A' lowers to it.
  for (int c = 0; c < 256; ++c)
    if (lowerTable[c] != c) table[lowerTable[c]] = false;
  return table;
}

constexpr auto caselessTable = makeCaselessTable();

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Any non-digit gets a value that no base reaches, so the caller's digit >= base check rejects
  // it.
  return 99;
}

// The length of the prefix that announces hexadecimal digits ("$", "x", "X", "0x", "0X"), or 0.
std::size_t hexPrefixLength(std::string_view text) {
  if (text.starts_with("0x") || text.starts_with("0X")) return 2;
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) return 1;
  return 0;
}

}  // namespace

char lowerChar(char c) {
  return static_cast<char>(lowerTable[static_cast<unsigned char>(c)]);
}

std::string lowerCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = lowerChar(c);
  return result;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerChar(a[i]) != lowerChar(b[i])) return false;
  return true;
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool containsIgnoringCase(std::string_view text, std::string_view lowerCasedPart) {
  // The part must already be lower-cased, and an empty part is found in any text.
  if (lowerCasedPart.empty()) return true;
  const char first = lowerCasedPart.front();
  if (caselessTable[static_cast<unsigned char>(first)]) {
    // When the first byte is caseless, only that exact byte can start a match, so find skips
    // ahead; otherwise every position is lowered and compared.
    for (std::size_t i = text.find(first);
         i != std::string_view::npos && i + lowerCasedPart.size() <= text.size();
         i = text.find(first, i + 1)) {
      if (equalsIgnoreCase(text.substr(i, lowerCasedPart.size()), lowerCasedPart)) return true;
    }
    return false;
  }
  for (std::size_t i = 0; i + lowerCasedPart.size() <= text.size(); ++i) {
    if (lowerChar(text[i]) != lowerCasedPart.front()) continue;
    if (equalsIgnoreCase(text.substr(i, lowerCasedPart.size()), lowerCasedPart)) return true;
  }
  return false;
}

std::vector<std::string> splitLines(std::string_view bytes) {
  // Text after the first NUL is dropped. Empty input gives no lines, and a final line ending adds
  // no empty line: a, CR, LF, b, LF gives a and b, while a, CR, CR, b gives a, an empty line and
  // b.
  bytes = bytes.substr(0, bytes.find('\0'));
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = bytes.size();
    lines.emplace_back(bytes.substr(pos, end - pos));
    pos = end;
    if (pos < bytes.size() && bytes[pos] == '\r') ++pos;
    if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
  }
  return lines;
}

std::optional<std::int32_t> parseInteger(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  bool negative = false;
  if (text.starts_with('+') || text.starts_with('-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  // The sign comes before the prefix: "-$1F" gives -31, while "$-1F" is rejected.
  if (std::size_t prefix = hexPrefixLength(text)) {
    base = 16;
    text.remove_prefix(prefix);
  }
  if (text.empty()) return std::nullopt;
  // The magnitude may reach 2^31 so that -2147483648 parses; the positive case of that magnitude
  // is refused below. Checking after every digit keeps the magnitude far from long long overflow.
  constexpr long long limit = static_cast<long long>(std::numeric_limits<std::int32_t>::max()) + 1;
  long long magnitude = 0;
  // Trailing blanks or any other character end the parse with nothing, so "12 " is no integer.
  for (char c : text) {
    int digit = digitValue(c);
    if (digit >= base) return std::nullopt;
    magnitude = magnitude * base + digit;
    if (magnitude > limit) return std::nullopt;
  }
  long long value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace vd
