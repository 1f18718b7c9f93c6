#pragma once

#include <string>
#include <string_view>

namespace vd {

// Texts live inside the player as code page 1250 bytes; they become Unicode only here.
std::string cp1250ToUtf8(std::string_view cp1250);
// Characters that code page 1250 cannot hold become "?".
std::string utf8ToCp1250(std::string_view utf8);

}  // namespace vd
