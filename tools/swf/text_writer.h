#pragma once

#include <string>
#include <vector>

#include "tools/swf/swf_types.h"

// Fonts and static texts.

namespace vd::swf {

// A glyph outline in font units (1024 to the em), y down, the baseline at 0.
struct Glyph {
  std::vector<std::vector<Point>> contours;
  double advance = 1024;
};

// DefineFont (`version` 1), DefineFont2 or DefineFont3 bodies after the font id; the character
// codes of DefineFont2 and 3 are the glyph numbers, their glyph offsets 32 or 16 bits wide.
Bytes fontBody(const std::vector<Glyph>& glyphs, int version, bool wideOffsets = true);

// One run of a text: glyphs of one font, height and colour, from a start point (pixels).
struct TextRun {
  std::uint16_t font = 0;
  double height = 12;  // pixels
  Rgba colour;
  double x = 0, y = 0;  // the baseline's start
  std::vector<int> glyphs;
  std::vector<double> advances;  // pixels, one per glyph
};

// DefineText (`version` 1) or DefineText2 body after the text id.
Bytes textBody(const std::vector<TextRun>& runs, const Matrix& matrix, int version);

}  // namespace vd::swf
