#pragma once

#include <string_view>

namespace vd {

class TForm1;
class Control;
class Container;
struct LineReader;

// Steps that the element builders share.

// The container a new control goes into: `parent` when given, otherwise the main window.
Container& parentOrWindow(TForm1& form, Container* parent);
// Moves the control into the panel named `panelName` on the current page; a name that finds no
// panel of the page leaves the control where it is.
void putIntoPanel(TForm1& form, Control& control, std::string_view panelName);
// Shows the control unless `visible` is "no"; disables it when `enabled` is "no".
void applyVisibleAndEnabled(Control& control, const LineReader& line);
// `promena` n, v: writes v into slot n of the line's element record.
void applyPreset(TForm1& form, int line, const LineReader& reader);

}  // namespace vd
