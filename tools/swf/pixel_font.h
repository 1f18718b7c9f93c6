#pragma once

#include <string_view>
#include <vector>

#include "tools/swf/text_writer.h"

namespace vd::swf {

// Capital letters, digits and a few signs drawn on a grid of 5 x 7 square cells: a font that
// needs no font file. Characters it lacks come out as empty glyphs of the same advance.
Glyph pixelGlyph(char c);
// The glyphs of `text`, one per character, in order.
std::vector<Glyph> pixelGlyphs(std::string_view text);

}  // namespace vd::swf
