#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/lookup.h"

namespace vd {

class TForm1;

// Reading the lines of the page that an exercise works on.

// An attribute of a line read as a number list.
NumberList numbersOf(const TForm1& form, int line, std::string_view attribute);
// A value of the attribute `what` that must be an integer; an error naming both when it is not.
int integerOf(std::string_view value, std::string_view what);
// The lines of the current page whose tag is `tag`, in page order.
std::vector<int> pageLinesWithTag(const TForm1& form, std::string_view tag);
// The lines of the current page whose attribute is exactly `value`, in page order.
std::vector<int> pageLinesWhere(const TForm1& form, std::string_view attribute,
                                std::string_view value);

}  // namespace vd
