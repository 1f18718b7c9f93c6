// The png decoder through the media store's picture entry.
#include "tests/fuzz/targets/picture.h"

VERIDANE_FUZZ_TARGET(picture_png) {
  vd::fuzz::loadPictureFile(data, "obr/p.png");
}
