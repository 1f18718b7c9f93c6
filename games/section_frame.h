#pragma once

#include <string_view>

namespace vd {

class TForm1;
struct ActionCall;

// Shows in the picture ramecek3 of the current page the frame that tells which section of the
// river a photo comes from. The photo name's first two letters choose a section page ("pr"
// pramenna2, "ho" horni2, "dt" dolnitok2, "st" stredni2, "ll" luzni2); the line of that page
// whose name1 is "d" followed by the name without those letters and its four-character
// extension gives the frame's picture. A name of no section, or a missing line or picture,
// shows nothing.
void showSectionFrame(TForm1& form, std::string_view photoName);

}  // namespace vd
