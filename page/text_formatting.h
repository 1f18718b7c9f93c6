#pragma once

namespace vd {

class TForm1;
class LabelControl;
class TJstLabel;

// Applies the formatting attributes of a document line to a text label: place, size, word wrap,
// font name, alignment, vertical placement, font height, colour and style, and the text from
// `obsah` or from the file named by `src` (which wins).
void setupTextLabel(TForm1& form, LabelControl& label, int line);
// The same for a justified label: `posun` and `align` are not read and word wrap stays on.
void setupJustifiedLabel(TForm1& form, TJstLabel& label, int line);

}  // namespace vd
