#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "document/taplikace.h"

namespace vd {

class TForm1;
class Control;

// Calls `fn` with the object and the element kind of every picture, text and justified text of
// the current page whose `name` is `item`.
void forEachNamedObject(const TForm1& form, std::string_view item,
                        const std::function<void(Control&, int elementKind)>& fn);

// The lines of the page with that name (without regard to case); none when there is no such page.
std::optional<PageRange> namedPageRange(const Taplikace& doc, std::string_view pageName);

}  // namespace vd
