#pragma once

#include <string>

namespace vd {

class TForm1;
class HeadlessPlatform;

// The state of the player as one line of JSON: the page, the window, every object of the page,
// the fixed controls, element records, the work table, the timers, the message boxes, shell
// opens and saved copies since the previous dump, and the shared globals. Forgets the recorded
// message boxes, shell opens and copies afterwards.
std::string dumpState(TForm1& form, HeadlessPlatform& platform);

}  // namespace vd
