#include "exercises/drag_engine.h"

#include <string>

#include "page/form.h"

namespace vd {
namespace {

void showCoordinatesOf(TForm1& form, const Control& control) {
  if (form.showCoordinates != 1) return;
  form.Label1->setCaption("s: " + std::to_string(control.left()) + "," +
                          std::to_string(control.top()));
  form.Label1->show();
  form.Label1->bringToFront();
}

}  // namespace

void presunMouseDown(TForm1& form, Control& sender, MouseButton, ShiftState, int x, int y) {
  form.grabPoint = Point{x, y};
  sender.bringToFront();
  showCoordinatesOf(form, sender);
}

// Dragging elements and strips: not done yet, the handlers only hold the events' places.
void presunMouseMove(TForm1&, Control&, ShiftState, int, int) {}
void presunMouseUp(TForm1&, Control&, MouseButton, ShiftState, int, int) {}
void presunMouseDown1(TForm1&, Control&, MouseButton, ShiftState, int, int) {}
void presunMouseMove1(TForm1&, Control&, ShiftState, int, int) {}
void presunMouseUp1(TForm1&, Control&, MouseButton, ShiftState, int, int) {}

}  // namespace vd
