/*
 * Commands on the main window: they set its minimised, closed and stay-on-top flags, plus two
 * author flags on the form. `stayontop` and `stayontoponstart` act only on the deferred pass and
 * otherwise queue themselves with `deferAction`. `stayontoponstart` then runs the page's `staytop`
 * switch, so the switch's own tooltip is updated too.
 */
#include "actions/window_commands.h"

#include "actions/action_call.h"
#include "actions/deferral.h"
#include "actions/run_action.h"
#include "document/lookup.h"
#include "document/taplikace.h"
#include "page/form.h"
#include "page/page_elements.h"
#include "platform/text_encoding.h"

namespace vd {

void minim(ActionCall& call) {
  call.form.window.minimized = true;
}

void kk(ActionCall& call) {
  call.form.window.closed = true;
}

void staytop(ActionCall& call) {
  Window& window = call.form.window;
  window.stayOnTop = !window.stayOnTop;
  // The tooltip texts are written in UTF-8 here and converted to CP1250 before they reach the
  // control.
  const char* state = window.stayOnTop ? "Okno vždy navrchu [ano]" : "Okno vždy navrchu [ne]";
  if (LabelControl* text = textOfLine(call.form, call.line)) text->hint = utf8ToCp1250(state);
}

void stayontop(ActionCall& call) {
  if (!onDeferredPass(call.form)) {
    deferAction(call);
    return;
  }
  call.form.window.stayOnTop = true;
}

void stayontoponstart(ActionCall& call) {
  TForm1& form = call.form;
  // The flag is set only on the deferred pass, so a call that is merely deferred can still run
  // later. After one full run, every later call returns at once.
  if (form.stayOnTopDone == 1) return;
  // Deferred, so that a switch on a page being built is found even when its line comes later.
  if (!onDeferredPass(form)) {
    deferAction(call);
    return;
  }
  form.stayOnTopDone = 1;
  const Taplikace& doc = *form.document;
  const int line = findElementLine(doc, "onclick=\"staytop\"", "", doc.currentPage);
  // A negative line means the switch is not on the current page, and nothing happens. Otherwise
  // its `onclick` toggles stay-on-top rather than setting it.
  if (line >= 0) runAction(form, "onclick", line);
}

void zobrazujsouradnice(ActionCall& call) {
  call.form.showCoordinates = 1;
}

void presunujobjekty(ActionCall& call) {
  call.form.moveAll = 1;
}

}  // namespace vd
