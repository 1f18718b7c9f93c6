#pragma once

#include <span>

#include "page/entry_points.h"

namespace vd {

class TForm1;
class Container;

// Builds one document line of the current page: creates its control, records it in the line's
// element record and binds its events. A line whose tag is not known builds nothing. `parent`
// is where the new control goes (the main window when null; "panelon" passes the panel of the
// panel page being built).
void buildElement(TForm1& form, int line, Container* parent = nullptr);

// The tags that the page layer builds itself (the game hosts come from `EntryPoints`).
std::span<const TagBuilder> pageBuilders();

}  // namespace vd
