/*
 * Looks up page content by name: the shown objects of named lines, each with its record's element
 * kind, and the line range of a named page.
 */
#include "actions/element_search.h"

#include "page/form.h"
#include "page/page_elements.h"

namespace vd {

void forEachNamedObject(const TForm1& form, std::string_view item,
                        const std::function<void(Control&, int elementKind)>& fn) {
  for (int line : elementLines(form, "name", item)) {
    if (Control* object = shownObjectOfLine(form, line)) {
      fn(*object, form.document->record(line).get(slot::elementKind));
    }
  }
}

std::optional<PageRange> namedPageRange(const Taplikace& doc, std::string_view pageName) {
  const int page = doc.pageNumber(pageName);
  // Page numbers outside 1 to maxPages give no range instead of indexing pageTable.
  if (page < 1 || page > Taplikace::maxPages) return std::nullopt;
  return doc.pageTable[page];
}

}  // namespace vd
