#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace vd {

class TForm1;
class Control;
class PictureControl;
class LabelControl;

// Finding the elements of the current page by the value of one of their attributes (`name`,
// `name1`, `name2`, ...). The search runs over the raw text of the page's lines without regard
// to case, as the document's own lookups do: `attribute="value"` somewhere in the line. A line
// that holds `pagename="x"` therefore also matches the name x.

// The first line of the current page whose `attribute` is `value`, or -1.
int elementLine(const TForm1& form, std::string_view attribute, std::string_view value);
// Every such line, in page order.
std::vector<int> elementLines(const TForm1& form, std::string_view attribute,
                              std::string_view value);
// Every line whose `attribute` begins with `prefix` (the search text lacks the closing quote).
std::vector<int> elementLinesWithPrefix(const TForm1& form, std::string_view attribute,
                                        std::string_view prefix);
// The numbered family `stem`1, `stem`2, ...: calls `fn` with k and the first line whose
// `attribute` is `stem` followed by k, for k from `first` to `last`, skipping missing members.
void forEachFamilyMember(const TForm1& form, std::string_view attribute, std::string_view stem,
                         int first, int last, const std::function<void(int k, int line)>& fn);

// The object that a line of the page built, when it is of the kind asked for; null otherwise
// (also for lines of other pages, lines that built nothing and objects already freed).
PictureControl* pictureOfLine(const TForm1& form, int line);
LabelControl* textOfLine(const TForm1& form, int line);  // a plain text label
// A picture, text or justified text (not a panel or movie).
Control* shownObjectOfLine(const TForm1& form, int line);

// The picture or text of the first line whose `attribute` is `value`; null when that line is
// missing or built something else.
PictureControl* namedPicture(const TForm1& form, std::string_view attribute,
                             std::string_view value);
LabelControl* namedText(const TForm1& form, std::string_view attribute, std::string_view value);

}  // namespace vd
