#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vd {

// The line shift under which the lines of a line-scrambled document restore to the document's
// markup (a page marker, tags with attribute lists, nothing but text): of the shifts under which
// they do, the one under which they read most like a text, or `preferred` when it is one of them
// and reads about as well (bestReadingShift); none when no shift does. The leading "$" of the
// first line is no character of the text.
std::optional<std::uint8_t> findLineShift(const std::vector<std::string>& scrambledLines,
                                          std::uint8_t preferred);

}  // namespace vd
