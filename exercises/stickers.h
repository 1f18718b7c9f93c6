#pragma once

#include <string>

#include "platform/geometry.h"

namespace vd {

class TForm1;
class PictureControl;

// The stickers of the label quizzes and the pictures they are judged and written with.
struct Sticker {
  int line = -1;
  PictureControl* picture = nullptr;
  explicit operator bool() const { return picture != nullptr; }
};

// The sticker named "stit" followed by `k` (empty when it is not on the page).
Sticker stickerNamed(const TForm1& form, const std::string& k);
// The colour test: the map "resenigif" has the same colour at the sticker's right-middle point as
// at its `spravne` point (window and map points coincide). False without the map.
bool stickerOnItsRegion(TForm1& form, const Sticker& sticker);
// Writes the sticker's name onto the page background: its `spravne2` rectangle (left, top,
// width, height) of the picture "nazvy", at the same place.
void writeStickerName(TForm1& form, const Sticker& sticker);
// Runs an action of the display commands.
void runDisplay(TForm1& form, const std::string& action);

}  // namespace vd
