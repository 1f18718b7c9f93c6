/*
 * Wires a page object to its line. Each non-empty action attribute gets the matching routing
 * handler, and the hint sets the tooltip. The cursor attribute can choose the hand cursor, and
 * presouvani can choose the drag handlers. Handlers are only assigned here, never cleared.
 */
#include "actions/event_binding.h"

#include "actions/event_routing.h"
#include "document/taplikace.h"
#include "page/form.h"
#include "page/form_handlers.h"
#include "platform/cp1250_text.h"
#include "platform/text_encoding.h"

namespace vd {
namespace {

void bindRouting(TForm1& form, Control& control, const Taplikace& doc, int line) {
  // An attribute counts as present only when its value is non-empty.
  auto has = [&](std::string_view name) { return !doc.getAttribute(line, name).empty(); };
  if (has("onup")) control.onMouseUp = pressHandler(form, "vyhodnotOnUp", vyhodnotOnUp);
  if (has("onmove")) control.onMouseMove = moveHandler(form, "VyhodnotOnMove", VyhodnotOnMove);
  if (has("ondown")) control.onMouseDown = pressHandler(form, "vyhodnotOnDown", vyhodnotOnDown);
  if (has("onclick")) control.onClick = notifyHandler(form, "vyhodnotOnClick", vyhodnotOnClick);
  // Hover is routed for texts only (plain and justified).
  if (!dynamic_cast<LabelControl*>(&control)) return;
  if (has("onover")) control.onMouseEnter = notifyHandler(form, "vyhodnotOnOver", vyhodnotOnOver);
  if (has("onout")) control.onMouseLeave = notifyHandler(form, "vyhodnotOnOut", vyhodnotOnOut);
}

void setHint(const TForm1& form, Control& control, const std::string& hint) {
  if (hint.empty()) return;
  control.hint = hint;
  // staytop is a keyword: the tooltip shows the window's stayOnTop state as it is at binding time.
  if (hint == "staytop") {
    control.hint =
        utf8ToCp1250(form.window.stayOnTop ? "Okno vždy navrchu [ano]" : "Okno vždy navrchu [ne]");
  }
  control.showHint = true;
}

}  // namespace

void bindElementEvents(TForm1& form, Control& control, int line) {
  const Taplikace& doc = *form.document;
  bindRouting(form, control, doc, line);
  setHint(form, control, doc.getAttribute(line, "hint"));
  if (lowerCase(doc.getAttribute(line, "cursor")) == "hand") control.cursor = Cursor::hand;
  const std::string moving = lowerCase(doc.getAttribute(line, "presouvani"));
  // With moveAll 1, an onspecialni1 line gets bindDragHandlers twice, plain drag first and then
  // strip drag.
  if (moving == "on" || form.moveAll == 1) bindDragHandlers(form, control, form.entry.drag);
  if (moving == "onspecialni1") bindDragHandlers(form, control, form.entry.stripDrag);
}

}  // namespace vd
