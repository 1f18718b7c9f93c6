#pragma once

namespace vd {

class TForm1;

// The water animation of the water-cycle page: every 330 ms Timer6 shows the next of the
// pictures animac1, animac2, ... up to the frame count; after the last it starts again with
// animac1 shown and the others hidden. A frame count of 0 keeps it idle.

// Sets the frame count and the frame on show and starts Timer6 with vodatece.
void startWaterAnimation(TForm1& form, int frameCount, int frame);

// The tick of Timer6.
void vodatece(TForm1& form);

}  // namespace vd
