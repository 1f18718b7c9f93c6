#pragma once

#include "platform/controls.h"

namespace vd {

class TForm1;
class Container;
struct ActionCall;

// The photo puzzle: a random photo is cut into tiles that the pupil drags back into a grid,
// against a clock.

// "<puzzle": chooses a photo from the list `src`, shows it in the element (disabled) and shows
// its river-section frame.
void buildPuzzleHost(TForm1& form, int line, Container* parent);

// "startpuzzle" with the size "CxR" (columns and rows; 5 and 4 for what is not a number): greys
// the photo, draws the grid, deals the tiles into the tray and starts the clock. A second start
// on the same page deals nothing.
void startpuzzle(ActionCall& call);

// Press and release of a tile (its move is the drag engine's).
void presunMouseDownPuzzle(TForm1& form, Control& sender, MouseButton button, ShiftState shift,
                           int x, int y);
void puzzleUp(TForm1& form, Control& sender, MouseButton button, ShiftState shift, int x, int y);

// The clock's tick: the text cas shows the minutes and seconds since the start.
void Timer2Timer(TForm1& form);

}  // namespace vd
