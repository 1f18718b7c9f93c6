#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/font.h"

namespace vd {

// The lines of a label's caption: a new line at every CR LF (or lone CR or LF); with word wrap,
// also at the last space that lets a line fit `width` (a word wider than the label keeps a line
// of its own). A line break at the very end adds no empty line.
std::vector<std::string> labelLines(const Font& font, std::string_view text, bool wordWrap,
                                    int width);

}  // namespace vd
