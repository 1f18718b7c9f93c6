#include "document/lookup.h"

#include <algorithm>

#include "document/attribute_list.h"
#include "document/taplikace.h"
#include "platform/cp1250_text.h"

namespace vd {

namespace {

constexpr std::size_t maxNumbers = 10;

// The page meant by a number (1 or more) or else by a name; 0 when there is none.
int pageOf(const Taplikace& doc, std::string_view pageName, int pageNumber) {
  if (pageNumber >= 1) return pageNumber <= Taplikace::maxPages ? pageNumber : 0;
  return doc.pageNumber(pageName);
}

// The part of a number list that holds the numbers for the layout side: a text with an "l:"
// variant holds the "l:" variant followed by the "p:" variant.
std::string_view variantFor(std::string_view layoutSide, std::string_view text) {
  if (!contains(text, "l:")) return text;
  const std::size_t right = text.find("p:");
  if (layoutSide == "vlevo") {
    const std::size_t left = text.find("l:") + 2;
    return right == std::string_view::npos ? text.substr(left)
           : right >= left                 ? text.substr(left, right - left)
                                           : std::string_view();
  }
  return right == std::string_view::npos ? std::string_view() : text.substr(right + 2);
}

}  // namespace

int findElementLine(const Taplikace& doc, std::string_view search, std::string_view pageName,
                    int pageNumber) {
  return findElementLineFrom(doc, search, pageName, pageNumber, 0);
}

int findElementLineFrom(const Taplikace& doc, std::string_view search, std::string_view pageName,
                        int pageNumber, int startLine) {
  const int page = pageOf(doc, pageName, pageNumber);
  if (page < 1) return -1;
  const std::string wanted = lowerCase(search);
  const PageRange range = doc.pageTable[page];
  const int last = std::min(range.last, doc.lineCount() - 1);
  for (int line = startLine >= 1 ? startLine : range.first; line <= last; ++line)
    if (contains(lowerCase(doc.lines[line]), wanted)) return line;
  return -1;
}

std::string searchText(std::string_view attribute, std::string_view value) {
  return std::string(attribute) + "=\"" + std::string(value) + "\"";
}

NumberList readNumberList(std::string_view layoutSide, std::string_view text) {
  const std::string lower = lowerCase(text);
  const std::vector<std::string> items = splitText(",", variantFor(layoutSide, lower));
  NumberList list;
  list.count = static_cast<int>(std::min(items.size(), maxNumbers));
  for (int k = 0; k < list.count; ++k) list.values[k] = parseInteger(items[k]).value_or(0);
  return list;
}

}  // namespace vd
