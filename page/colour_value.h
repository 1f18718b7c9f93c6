#pragma once

#include <string_view>

#include "platform/geometry.h"

namespace vd {

// A colour as the document writes it: "#" and six hexadecimal digits (red, green, blue), or an
// integer whose lowest byte is red ("$0000ff" and 255 are both red). An invalid value gives
// `fallback`.
Colour colourValue(std::string_view text, Colour fallback);

}  // namespace vd
