#pragma once

#include "platform/bitmap.h"
#include "tools/demo_title/picture_encoders.h"

namespace vd::demo {

// The pictures of the pages about window, file and fixed-name commands (the sub-menu "prikazy").

Bitmap commandsBackground();  // 1024 x 768, shared by every page of the sub-menu

// The well: a stone shaft with water up to `level` (0 to 9), 160 x 220, alpha; and the sign that
// it is full, 170 x 60, alpha.
Bitmap wellPicture(int level);
Bitmap fullWellSign();

// The two layers of one meadow, in summer and in winter, 560 x 340.
Bitmap summerLayer();
Bitmap winterLayer();

// The wide strip: a river from its spring to the floodplain, 2400 x 220.
Bitmap riverStrip();
// Arrows that point left or right, 36 x 64, alpha.
Bitmap stripArrow(bool right);

// The enlargement: the dark backdrop over the page (1024 x 768, half transparent), the frame
// around the photograph area (752 x 497, open in the middle), the large photographs of three
// organisms (600 x 400) and their small previews (150 x 100).
Bitmap enlargementBackdrop();
Bitmap enlargementFrame();
enum class Portrait { fox, owl, hedgehog };
Bitmap organismPhoto(Portrait who);
Bitmap organismPreview(Portrait who);

// A one-page PDF worksheet.
Bytes worksheetPdf();

}  // namespace vd::demo
