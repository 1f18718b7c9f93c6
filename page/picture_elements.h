#pragma once

#include <string>
#include <string_view>

namespace vd {

class TForm1;
class Container;
class PictureControl;

// The builders of the picture tags.
// "<img", "<picture", "<patropicture", "<zastupcepresun": a picture placed, sized and cut as the
// line says.
void buildPicture(TForm1& form, int line, Container* parent);
// "<lesnipatra": the hidden storey background the storey pieces are placed against.
void buildStoreyBackground(TForm1& form, int line, Container* parent);
// "<zastupcepatra": a storey piece, placed relative to the page's storey background.
void buildStoreyPiece(TForm1& form, int line, Container* parent);
// The arrow picture that a storey piece's `sipka` value names (a cached GIF).
std::string arrowPictureName(std::string_view sipka);
// Draws a storey piece's picture afresh into its control, as the builder does; the storey
// exercises use it to remove their marks.
void drawStoreyPiece(TForm1& form, PictureControl& picture, int line);

}  // namespace vd
