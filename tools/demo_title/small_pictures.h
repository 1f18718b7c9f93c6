#pragma once

#include "platform/bitmap.h"

namespace vd::demo {

// The pictures that pages place with pozice. Pictures for BMP files are opaque; those meant to
// be made transparent by the page have a uniform key colour around the shape (white, or magenta
// for the mushroom). Pictures for PNG files keep a real alpha channel.
Bitmap treePicture();       // 160 x 120, opaque
Bitmap landscapePicture();  // 160 x 120, opaque
Bitmap leafPicture();       // 160 x 120, alpha with a soft shadow
Bitmap beePicture();        // 100 x 80, opaque on pale yellow
Bitmap mushroomPicture();   // 120 x 110, on magenta
Bitmap flowerPicture();     // 80 x 80, alpha
Bitmap pondPicture();       // 160 x 120, opaque
Bitmap owlPicture();        // 100 x 110, alpha
Bitmap cutPlaceholder();    // 8 x 8, opaque
Bitmap foxPicture();        // 150 x 100, alpha
Bitmap hedgehogPicture();   // 130 x 90, on white
Bitmap deerPicture();       // 140 x 110, alpha
Bitmap oakPicture();        // 180 x 240, on white

// Controls.
Bitmap greenButton();  // 160 x 40, alpha
Bitmap blueButton();   // 230 x 36, alpha
Bitmap homeIcon();     // 44 x 40, alpha

}  // namespace vd::demo
