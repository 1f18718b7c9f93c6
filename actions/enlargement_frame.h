#pragma once

namespace vd {

class PictureControl;
class Bitmap;

// The large photograph of the framed enlargements: the picture takes the photograph's size, shows
// it, and lies centred in the area of 732 x 477 window pixels whose top-left corner is at 51, 123.
void placeEnlargementPhoto(PictureControl& picture, const Bitmap& photo);

}  // namespace vd
