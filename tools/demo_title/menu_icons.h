#pragma once

#include "platform/bitmap.h"

namespace vd::demo {

// The buttons of the menu page: 200 x 120 pictures with rounded corners (alpha), one motif per
// page they lead to.
enum class MenuIcon { intro, formats, storeys, cutOuts, texts, paragraph, panels, showHide, flash };
Bitmap menuIcon(MenuIcon icon);

}  // namespace vd::demo
