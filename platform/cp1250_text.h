#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

// Lower-casing of code page 1250 text (it also lowers the accented capitals of Czech).
char lowerChar(char c);
std::string lowerCase(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);
bool contains(std::string_view text, std::string_view part);
// Whether `text` contains `lowerCasedPart` without regard to the case of `text`.
bool containsIgnoringCase(std::string_view text, std::string_view lowerCasedPart);

// Splits bytes into lines: a line ends at CR LF, at LF or at CR, and a NUL byte ends the text.
std::vector<std::string> splitLines(std::string_view bytes);

// An integer in the document's number syntax: leading blanks, an optional sign, then decimal
// digits or hexadecimal digits after "$", "x", "X", "0x" or "0X"; nothing else may follow.
// A value outside the signed 32-bit range is no integer.
std::optional<std::int32_t> parseInteger(std::string_view text);

}  // namespace vd
