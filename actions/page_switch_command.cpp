#include "actions/action_call.h"
#include "actions/deferral.h"
#include "actions/display_commands.h"
#include "page/form.h"
#include "page/page_switching.h"

namespace vd {
namespace {

void setCursors(TForm1& form, Cursor cursor) {
  form.window.cursor = cursor;
  form.platform.setApplicationCursor(cursor);
}

}  // namespace

void ns(ActionCall& call) {
  TForm1& form = call.form;
  if (!onDeferredPass(form)) {
    // Nothing reaches the page until the switch is done on the tick.
    form.window.cursor = Cursor::hourglass;
    form.window.setEnabled(false);
    deferAction(call);
    return;
  }
  setCursors(form, Cursor::hourglass);
  showPage(form, call.argument(1), 0);
  form.window.setEnabled(true);
  setCursors(form, Cursor::standard);
}

}  // namespace vd
