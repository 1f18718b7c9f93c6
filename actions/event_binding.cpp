#include "actions/event_binding.h"

#include "actions/event_routing.h"
#include "document/taplikace.h"
#include "page/form.h"
#include "platform/cp1250_text.h"
#include "platform/text_encoding.h"

namespace vd {
namespace {

using NotifyRoute = void (*)(TForm1&, Control&);

MouseHandler route(TForm1& form, PressEntry handler) {
  return [&form, handler](Control& c, MouseButton b, ShiftState s, int x, int y) {
    handler(form, c, b, s, x, y);
  };
}

MoveHandler route(TForm1& form, MoveEntry handler) {
  return [&form, handler](Control& c, ShiftState s, int x, int y) { handler(form, c, s, x, y); };
}

NotifyHandler route(TForm1& form, NotifyRoute handler) {
  return [&form, handler](Control& c) { handler(form, c); };
}

void bindDrag(TForm1& form, Control& control, const DragEntries& handlers) {
  control.onMouseDown = route(form, handlers.down);
  control.onMouseMove = route(form, handlers.move);
  control.onMouseUp = route(form, handlers.up);
}

void bindRouting(TForm1& form, Control& control, const Taplikace& doc, int line) {
  auto has = [&](std::string_view name) { return !doc.getAttribute(line, name).empty(); };
  if (has("onup")) control.onMouseUp = route(form, vyhodnotOnUp);
  if (has("onmove")) control.onMouseMove = route(form, VyhodnotOnMove);
  if (has("ondown")) control.onMouseDown = route(form, vyhodnotOnDown);
  if (has("onclick")) control.onClick = route(form, vyhodnotOnClick);
  // Hover is routed for texts only (plain and justified).
  if (!dynamic_cast<LabelControl*>(&control)) return;
  if (has("onover")) control.onMouseEnter = route(form, vyhodnotOnOver);
  if (has("onout")) control.onMouseLeave = route(form, vyhodnotOnOut);
}

void setHint(const TForm1& form, Control& control, const std::string& hint) {
  if (hint.empty()) return;
  control.hint = hint;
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
  if (moving == "on" || form.moveAll == 1) bindDrag(form, control, form.entry.drag);
  if (moving == "onspecialni1") bindDrag(form, control, form.entry.stripDrag);
}

}  // namespace vd
