#pragma once

namespace vd {

class TForm1;
class Container;

// The builders of the picture tags.
// "<img", "<picture", "<patropicture", "<zastupcepresun": a picture placed, sized and cut as the
// line says.
void buildPicture(TForm1& form, int line, Container* parent);
// "<lesnipatra": the hidden storey background the storey pieces are placed against.
void buildStoreyBackground(TForm1& form, int line, Container* parent);
// "<zastupcepatra": a storey piece, placed relative to the page's storey background.
void buildStoreyPiece(TForm1& form, int line, Container* parent);

}  // namespace vd
