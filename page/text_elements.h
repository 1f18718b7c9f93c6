#pragma once

namespace vd {

class TForm1;
class Container;

// The builders of the text, panel, Flash and start-action tags.
// "<text": a text label formatted by its line, optionally inside a panel.
void buildText(TForm1& form, int line, Container* parent);
// "<textjst": a justified text label.
void buildJustifiedText(TForm1& form, int line, Container* parent);
// "<flash": a Flash movie, optionally driving the captions timer Timer3.
void buildFlash(TForm1& form, int line, Container* parent);
// "<panel": a coloured panel that pictures and texts can lie in; hidden unless visible is "yes".
void buildPanel(TForm1& form, int line, Container* parent);
// "<spusti": runs the line's `prikaz` action once, while the page is being built.
void buildStartAction(TForm1& form, int line, Container* parent);

}  // namespace vd
