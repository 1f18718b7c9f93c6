#pragma once

#include <string>
#include <string_view>

namespace vd {

class TForm1;
class PictureControl;

// The photo that the photo puzzle and the uncovering games show: chosen at random from a photo
// list and placed in the element's rectangle on a dark grey ground.

// Which entries of the list may be drawn.
enum class PhotoChoice {
  any,
  withPanel,  // not an entry that is exactly "ne" (it has no information panel)
};

// Loads the photo list `listName` into `photoNames` and `photoPanelNames` and draws `photoIndex`
// with the player's random generator. A list with no entry that may be drawn is reported to the
// user and gives false (the page goes on being built without the photo).
bool choosePhoto(TForm1& form, std::string_view listName, PhotoChoice choice);

// The chosen photo's entry in `photoNames` and `photoPanelNames`; empty when none is chosen.
std::string chosenPhotoName(const TForm1& form);
std::string chosenPanelName(const TForm1& form);

// How the photo is fitted into the element.
enum class PhotoFit {
  crop,     // cut to the element less a border of 3 pixels on each side, centred
  natural,  // the whole photo, centred
};

// Creates the photo picture of a game-host line: the chosen photo from `folder`, placed at the
// line's `pozice` with the size `velikost`, filled dark grey with the photo drawn centred
// (slots 2 to 5 of the line's record say where), its events bound, in front of the page.
PictureControl& placePhoto(TForm1& form, int line, std::string_view folder, PhotoFit fit);

}  // namespace vd
