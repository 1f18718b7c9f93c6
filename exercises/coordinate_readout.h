#pragma once

namespace vd {

class TForm1;

// While the coordinate readout is on, the window's label Label1 shows "s: a,b" on top of the page;
// authors read positions for the content document off it.
void showCoordinatePair(TForm1& form, int a, int b);

}  // namespace vd
