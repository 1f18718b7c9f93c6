/*
 * Sizes a picture to a photograph and centres it in a fixed window area.
 */
#include "actions/enlargement_frame.h"

#include "platform/controls.h"

namespace vd {
namespace {

constexpr Rect photoArea{51, 123, 51 + 732, 123 + 477};

}  // namespace

void placeEnlargementPhoto(PictureControl& picture, const Bitmap& photo) {
  const int width = photo.width(), height = photo.height();
  picture.setBitmapSize(width, height);
  picture.drawPicture(photo);
  const int areaWidth = photoArea.right - photoArea.left;
  const int areaHeight = photoArea.bottom - photoArea.top;
  // A 532 x 377 photo lands at (732-532)/2+51 = 151, (477-377)/2+123 = 173.
  picture.setBounds((areaWidth - width) / 2 + photoArea.left,
                    (areaHeight - height) / 2 + photoArea.top, width, height);
}

}  // namespace vd
