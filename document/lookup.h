#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vd {

class Taplikace;

// The first line of a page whose lower-cased text contains the lower-cased search text, or -1.
// The page is given by number when the number is 1 or more, otherwise by name.
int findElementLine(const Taplikace& doc, std::string_view search, std::string_view pageName,
                    int pageNumber);
// The same search beginning at `startLine` (when it is 1 or more) instead of the page's first line.
int findElementLineFrom(const Taplikace& doc, std::string_view search, std::string_view pageName,
                        int pageNumber, int startLine);

// The search text that finds the element whose attribute `attribute` is `value`:
// attribute, "=", and the value in double quotes.
std::string searchText(std::string_view attribute, std::string_view value);

// Up to ten integers separated by commas (further ones are ignored); values past `count` read 0.
// An item that is no integer reads 0. A text holding "l:" has two variants, "l:..." then "p:...":
// the layout side "vlevo" reads the first, any other side the second (none without "p:").
struct NumberList {
  int count = 0;
  std::array<std::int32_t, 10> values{};
  std::int32_t operator[](int i) const { return i >= 0 && i < 10 ? values[i] : 0; }
};

NumberList readNumberList(std::string_view layoutSide, std::string_view text);

}  // namespace vd
