#pragma once

namespace vd {

class TForm1;
class Container;

// Builds one document line of the current page: creates its control, records it in the line's
// element record and binds its events. A line whose tag is not known builds nothing. `parent`
// is where the new control goes (the main window when null; "panelon" passes the panel of the
// panel page being built).
void buildElement(TForm1& form, int line, Container* parent = nullptr);

}  // namespace vd
