#pragma once

#include <string>

namespace vd {

class TForm1;

// The description pictures of a page: the pictures whose name1 begins with "d". Hides all of
// them and shows the one whose name1 is "d" followed by `suffix`; returns that picture's line,
// or -1 when the page has none.
int showDescriptionPicture(TForm1& form, const std::string& suffix);

// A piece's name1 without its first character: the number shared by the piece, its palette icon
// and its description picture (z12 gives 12).
std::string pieceSuffix(const std::string& name1);

}  // namespace vd
