#pragma once

#include "platform/controls.h"

namespace vd {

class TForm1;
class Container;
struct ActionCall;

// The uncovering game: a random photo lies under a dark cover whose numbered cells the pupil
// opens one by one, guessing the photo from choice texts.

// "<odkryvacka": the photo from "hry/foto/", cut to the element, under a full cover.
void buildUncoveringHost(TForm1& form, int line, Container* parent);
// "<odkryvackastara": the older screen: a photo with an information panel from "odkr/", not
// cut, under a full cover; the choice texts volba1 to volba12 are hidden.
void buildOldUncoveringHost(TForm1& form, int line, Container* parent);

// "startodkr" with the size "CxR": numbers the cover's cells and starts the counter.
void startodkr(ActionCall& call);
// Press on the cover: opens the cell under the pointer.
void OdkryvackaDown(TForm1& form, Control& sender, MouseButton button, ShiftState shift, int x,
                    int y);
// "odkrNE": judges the clicked choice text (the action's own line); the right one (volba0)
// removes the cover and lets the photo open its information panel.
void odkrNE(ActionCall& call);
// "ramecekupuzzle": shows the photo's river-section frame and opens every cell.
void ramecekupuzzle(ActionCall& call);

}  // namespace vd
