#pragma once

#include <string_view>

namespace vd {

class TForm1;

// Replaces the page on show: by number when the number is not 0, otherwise by name.
void showPage(TForm1& form, std::string_view pageName, int pageNumber);

// Lays the window-moving bar over the top edge of the window.
void addMoveBar(TForm1& form);

}  // namespace vd
