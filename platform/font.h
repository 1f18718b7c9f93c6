#pragma once

#include <string>

#include "platform/geometry.h"

namespace vd {

struct FontStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

// A font as the title names it. `height` is in pixels: negative is the height of the characters
// (the em size), positive the height of the character cell (ascent plus descent), 0 the default.
struct Font {
  std::string name = "MS Sans Serif";
  int height = -11;
  FontStyle style;
  Colour colour = colours::black;
  int charset = 1;  // 238 is Central European
  friend bool operator==(const Font&, const Font&) = default;
};

// Makes the fonts that titles name available (metric-compatible clones of the Windows fonts).
// Called once at start-up, after the GUI is initialised.
void registerTitleFonts();

// The font family that really draws a title's font name (for tests and diagnostics).
std::string resolvedFontFamily(const std::string& titleFontName);
// Whether a title's font name is drawn by that font or by a font made to stand in for it (the same
// metrics), rather than by a general fallback.
bool titleFontAvailable(const std::string& titleFontName);

}  // namespace vd
