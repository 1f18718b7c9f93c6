#pragma once

#include "platform/controls.h"

namespace vd {

class TForm1;
class Container;
struct ActionCall;
struct WorkTable;

// Connect-the-pairs: the pupil drags an arrow from one spot of a picture to another; a right
// pair leaves a green arrow in the picture.

// "<spojovani": reads the pairing file `src`, gives the picture named by `namearea1` the
// game's mouse handlers and takes the picture named by `namearea0` as the result picture, into
// which the right arrows are drawn. Both pictures must stand on earlier lines of the page.
void buildPairGameHost(TForm1& form, int line, Container* parent);

// The highest-numbered point whose circle holds (x, y), or 0.
int findPairPoint(const WorkTable& table, int x, int y);

// Mouse handlers of the drawing picture.
void spojovanidown(TForm1& form, Control& sender, MouseButton button, ShiftState shift, int x,
                   int y);
void spojovanimove(TForm1& form, Control& sender, ShiftState shift, int x, int y);
void spojovaniup(TForm1& form, Control& sender, MouseButton button, ShiftState shift, int x, int y);

// Draws the green arrow from point a to point b into the result picture.
void drawConnection(TForm1& form, int a, int b);
// Draws every right arrow and copies the result picture into the picture named pruh1.
void showPairSolution(TForm1& form);

// "spravnepropojeni".
void spravnepropojeni(ActionCall& call);

}  // namespace vd
