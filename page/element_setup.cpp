/*
 * Shared steps of the element builders: choosing the container for a new control, moving it into a
 * named panel of the current page, applying the `visible` and `enabled` attributes, and writing a
 * `promena` preset into the line's element record.
 */
#include "page/element_setup.h"

#include "document/element_record.h"
#include "document/lookup.h"
#include "document/taplikace.h"
#include "page/form.h"
#include "page/line_reader.h"
#include "page/tstrana.h"

namespace vd {

Container& parentOrWindow(TForm1& form, Container* parent) {
  return parent ? *parent : static_cast<Container&>(form.window);
}

void putIntoPanel(TForm1& form, Control& control, std::string_view panelName) {
  const Taplikace& doc = *form.document;
  const int panelLine = findElementLine(doc, searchText("name", panelName), "", doc.currentPage);
  if (panelLine < 0) return;
  const ElementRecord& record = form.document->record(panelLine);
  // Only a line recorded as a panel counts, so a name that belongs to a picture or text leaves the
  // control where it is.
  if (record.get(slot::elementKind) != kind::panel) return;
  if (Panel* panel = form.page->panel(record.get(slot::objectIndex))) control.setParent(*panel);
}

void applyVisibleAndEnabled(Control& control, const LineReader& line) {
  // A "no" only skips the show call and does not hide, so the control keeps the visibility it was
  // created with.
  if (line.get("visible") != "no") control.show();
  control.setEnabled(line.get("enabled") != "no");
}

void applyPreset(TForm1& form, int line, const LineReader& reader) {
  if (!reader.has("promena")) return;
  const NumberList preset = reader.numbers("promena");
  form.document->record(line).set(preset[0], preset[1]);
}

}  // namespace vd
