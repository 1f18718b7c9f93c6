/*
 * Finds the elements of the current page by an attribute's value and reaches the controls they
 * built. Each search builds a search text and runs the document's element lookup over the current
 * page. The object lookups then check that the line's record has the wanted element kind before
 * asking the page for the object.
 */
#include "page/page_elements.h"

#include <string>

#include "document/element_record.h"
#include "document/lookup.h"
#include "document/taplikace.h"
#include "page/form.h"
#include "page/tstrana.h"

namespace vd {
namespace {

std::vector<int> linesMatching(const TForm1& form, const std::string& search) {
  const Taplikace& doc = *form.document;
  std::vector<int> lines;
  // Each search starts one line after the last match, so every matching line comes back once and
  // in page order; the loop ends at the first -1.
  for (int line = findElementLine(doc, search, "", doc.currentPage); line >= 0;
       line = findElementLineFrom(doc, search, "", doc.currentPage, line + 1)) {
    lines.push_back(line);
  }
  return lines;
}

// The object of a line of the page when its element kind is `wanted`.
Control* objectOfKindOnLine(const TForm1& form, int line, int wanted) {
  const Taplikace& doc = *form.document;
  if (!doc.validLine(line)) return nullptr;
  const ElementRecord& record = doc.record(line);
  if (record.get(slot::elementKind) != wanted) return nullptr;
  return form.page->objectOfKind(wanted, record.get(slot::objectIndex));
}

}  // namespace

int elementLine(const TForm1& form, std::string_view attribute, std::string_view value) {
  const Taplikace& doc = *form.document;
  return findElementLine(doc, searchText(attribute, value), "", doc.currentPage);
}

std::vector<int> elementLines(const TForm1& form, std::string_view attribute,
                              std::string_view value) {
  return linesMatching(form, searchText(attribute, value));
}

std::vector<int> elementLinesWithPrefix(const TForm1& form, std::string_view attribute,
                                        std::string_view prefix) {
  // For attribute name and prefix foto, the search text name="foto without its final quote matches
  // name="foto1" and name="foto12" alike.
  std::string search = searchText(attribute, prefix);
  search.pop_back();  // the closing quote
  return linesMatching(form, search);
}

void forEachFamilyMember(const TForm1& form, std::string_view attribute, std::string_view stem,
                         int first, int last, const std::function<void(int k, int line)>& fn) {
  for (int k = first; k <= last; ++k) {
    // With stem foto, first 1 and last 3, this looks up foto1, foto2 and foto3; when foto2 is
    // missing, fn runs only for 1 and 3.
    const int line = elementLine(form, attribute, std::string(stem) + std::to_string(k));
    if (line >= 0) fn(k, line);
  }
}

PictureControl* pictureOfLine(const TForm1& form, int line) {
  return static_cast<PictureControl*>(objectOfKindOnLine(form, line, kind::picture));
}

LabelControl* textOfLine(const TForm1& form, int line) {
  return static_cast<LabelControl*>(objectOfKindOnLine(form, line, kind::label));
}

Control* shownObjectOfLine(const TForm1& form, int line) {
  const Taplikace& doc = *form.document;
  if (!doc.validLine(line)) return nullptr;
  const int elementKind = doc.record(line).get(slot::elementKind);
  // Only panels are refused here; any other kind is looked up in the array of its own kind.
  if (elementKind == kind::panel) return nullptr;
  return objectOfKindOnLine(form, line, elementKind);
}

PictureControl* namedPicture(const TForm1& form, std::string_view attribute,
                             std::string_view value) {
  return pictureOfLine(form, elementLine(form, attribute, value));
}

LabelControl* namedText(const TForm1& form, std::string_view attribute, std::string_view value) {
  return textOfLine(form, elementLine(form, attribute, value));
}

}  // namespace vd
