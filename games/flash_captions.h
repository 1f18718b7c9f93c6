#pragma once

namespace vd {

class TForm1;

// The current frame of the page's first Flash movie; 0 while it is not ready (or there is none).
int flashFrame(const TForm1& form);

// Ticks of Timer3 for pages with a Flash movie.
// animace1: shows each "tlacitko" caption text of the page from its frame on (names "1" to "5").
void animace1(TForm1& form);
// Animace2: shows the "tlacitko" caption named "8" from its frame on.
void Animace2(TForm1& form);
// Timer3Wait: shows the Flash movie whose index Timer3's tag holds, once.
void Timer3Wait(TForm1& form);

}  // namespace vd
