#include "actions/element_search.h"

#include "document/lookup.h"
#include "page/form.h"
#include "page/tstrana.h"

namespace vd {

std::vector<int> findAllElementLines(const Taplikace& doc, std::string_view item) {
  const std::string search = searchText("name", item);
  std::vector<int> lines;
  for (int line = findElementLine(doc, search, "", doc.currentPage); line >= 0;
       line = findElementLineFrom(doc, search, "", doc.currentPage, line + 1)) {
    lines.push_back(line);
  }
  return lines;
}

Control* shownObjectOfLine(const TForm1& form, int line) {
  const ElementRecord& record = form.document->record(line);
  const int elementKind = record.get(slot::elementKind);
  if (elementKind == kind::panel) return nullptr;
  return form.page->objectOfKind(elementKind, record.get(slot::objectIndex));
}

void forEachNamedObject(const TForm1& form, std::string_view item,
                        const std::function<void(Control&, int elementKind)>& fn) {
  for (int line : findAllElementLines(*form.document, item)) {
    if (Control* object = shownObjectOfLine(form, line)) {
      fn(*object, form.document->record(line).get(slot::elementKind));
    }
  }
}

std::optional<PageRange> namedPageRange(const Taplikace& doc, std::string_view pageName) {
  const int page = doc.pageNumber(pageName);
  if (page < 1 || page > Taplikace::maxPages) return std::nullopt;
  return doc.pageTable[page];
}

}  // namespace vd
