#pragma once

#include <string_view>

#include "tools/demo_title/picture_encoders.h"

namespace vd::demo {

// A text as the player reads it: code page 1250 with CR LF line ends. Throws
// std::invalid_argument when the UTF-8 text holds a character that code page 1250 lacks.
Bytes cp1250TextFile(std::string_view utf8);

// The same text line-scrambled as a content document (a marker line first, media/scrambling.h).
Bytes lineScrambledDocument(std::string_view utf8);

}  // namespace vd::demo
