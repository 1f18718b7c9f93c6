// The bmp decoder through the media store's picture entry.
#include "tests/fuzz/targets/picture.h"

VERIDANE_FUZZ_TARGET(picture_bmp) {
  vd::fuzz::loadPictureFile(data, "obr/p.bmp");
}
