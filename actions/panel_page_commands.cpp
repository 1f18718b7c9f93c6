#include <algorithm>
#include <string>

#include "actions/action_call.h"
#include "actions/deferral.h"
#include "actions/display_commands.h"
#include "actions/element_search.h"
#include "page/element_builder.h"
#include "page/form.h"
#include "page/tstrana.h"
#include "platform/cp1250_text.h"

namespace vd {
namespace {

// Lower-cases argument 1 in place and returns it: the panel page's name.
const std::string& panelPageName(ActionCall& call) {
  call.items[1] = lowerCase(call.argument(1));
  return call.items[1];
}

bool isOpen(const Tstrana& page, const std::string& name) {
  return std::find(page.openPanels.begin(), page.openPanels.end(), name) != page.openPanels.end();
}

// Hides the panels built from the lines of the range, from the last line to the first.
void hidePanels(TForm1& form, PageRange range) {
  for (int line = range.last; line >= range.first; --line) {
    const ElementRecord& record = form.document->record(line);
    if (record.get(slot::elementKind) != kind::panel) continue;
    if (Panel* panel = form.page->panel(record.get(slot::objectIndex))) panel->hide();
  }
}

// Frees the pictures, texts and panels built from the lines of the range, from the last line to
// the first, so that what lies on a panel goes before the panel. An entry is freed only when it
// still holds the object of that line (a line that was not built this time keeps an old index).
void freeObjects(TForm1& form, PageRange range) {
  for (int line = range.last; line >= range.first; --line) {
    const ElementRecord& record = form.document->record(line);
    const int elementKind = record.get(slot::elementKind);
    const int index = record.get(slot::objectIndex);
    const Control* object = form.page->objectOfKind(elementKind, index);
    if (object && object->tag == line) form.page->freeObject(elementKind, index);
  }
}

}  // namespace

void panelon(ActionCall& call) {
  TForm1& form = call.form;
  const std::string& name = panelPageName(call);
  const auto range = namedPageRange(*form.document, name);
  if (!range || isOpen(*form.page, name)) return;
  form.page->openPanels.push_back(name);
  // Objects go into the window until a panel is built, then into the last panel built.
  int panelIndex = -1;
  for (int line = range->first; line <= range->last; ++line) {
    buildElement(form, line, form.page->panel(panelIndex));
    if (form.document->attributes(line)[0] == "<panel") {
      panelIndex = form.document->record(line).get(slot::objectIndex);
    }
  }
  if (Panel* panel = form.page->panel(panelIndex)) panel->show();
}

void paneloff(ActionCall& call) {
  TForm1& form = call.form;
  const std::string name = panelPageName(call);
  const auto range = namedPageRange(*form.document, name);
  if (!range || !isOpen(*form.page, name)) return;
  if (!onDeferredPass(form)) {
    hidePanels(form, *range);
    deferAction(call);
    return;
  }
  freeObjects(form, *range);
  std::erase(form.page->openPanels, name);
}

}  // namespace vd
