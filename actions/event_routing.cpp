/*
 * Forwards control events to runAction, with the sender's tag as the document line and the event's
 * attribute name as the action name.
 */
#include "actions/event_routing.h"

#include "actions/run_action.h"
#include "page/form.h"

namespace vd {

void vyhodnotOnClick(TForm1& form, Control& sender) {
  runAction(form, "onclick", sender.tag);
}

void vyhodnotOnDown(TForm1& form, Control& sender, MouseButton, ShiftState, int x, int y) {
  // Stored before runAction so that commands run by ondown, such as the twin swap, can read the
  // press point.
  form.clickX = x;
  form.clickY = y;
  runAction(form, "ondown", sender.tag);
}

void VyhodnotOnMove(TForm1& form, Control& sender, ShiftState, int, int) {
  runAction(form, "onmove", sender.tag);
}

void vyhodnotOnUp(TForm1& form, Control& sender, MouseButton, ShiftState, int, int) {
  runAction(form, "onup", sender.tag);
}

void vyhodnotOnOver(TForm1& form, Control& sender) {
  runAction(form, "onover", sender.tag);
}

void vyhodnotOnOut(TForm1& form, Control& sender) {
  runAction(form, "onout", sender.tag);
}

}  // namespace vd
