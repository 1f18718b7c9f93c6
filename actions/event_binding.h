#pragma once

namespace vd {

class TForm1;
class Control;

// Connects the mouse events, tooltip and cursor of a page object to the attributes of its line.
void bindElementEvents(TForm1& form, Control& control, int line);

}  // namespace vd
