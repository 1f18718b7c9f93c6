#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "document/taplikace.h"

namespace vd {

class TForm1;
class Control;

// Every line of the current page that holds `name="` + item + `"` (without regard to case), in
// line order.
std::vector<int> findAllElementLines(const Taplikace& doc, std::string_view item);

// The picture, text or justified text that a line of the page built (slot 1 in the array chosen
// by slot 10); null for other kinds and for objects that were freed or never built.
Control* shownObjectOfLine(const TForm1& form, int line);

// Calls `fn` with the object and the element kind of every picture, text and justified text
// whose line matches `item` (see findAllElementLines).
void forEachNamedObject(const TForm1& form, std::string_view item,
                        const std::function<void(Control&, int elementKind)>& fn);

// The lines of the page with that name (without regard to case); none when there is no such page.
std::optional<PageRange> namedPageRange(const Taplikace& doc, std::string_view pageName);

}  // namespace vd
