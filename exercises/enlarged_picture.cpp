/*
 * Opens a piece's large photograph over the page. The photograph is loaded through the media
 * buffer, and the picture "ramecek2" is resized to it and drawn. It is centred in photoArea. Then
 * the backdrop, the frame and the photo are raised.
 */
#include "exercises/enlarged_picture.h"

#include <string>

#include "document/taplikace.h"
#include "exercises/description_pictures.h"
#include "media/tbuffik.h"
#include "page/form.h"
#include "page/page_elements.h"

namespace vd {
namespace {

// The area in which the photograph is centred.
constexpr Rect photoArea{51, 123, 51 + 732, 123 + 477};

void raiseAndShow(PictureControl* picture) {
  if (!picture) return;
  picture->bringToFront();
  picture->show();
}

}  // namespace

void OnMouseDownZastupceMaxi(TForm1& form, Control& sender, MouseButton, ShiftState, int, int) {
  const Taplikace& doc = *form.document;
  const std::string suffix = pieceSuffix(doc.getAttribute(sender.tag, "name1"));
  PictureControl* frame = namedPicture(form, "name", "ramecek1");
  const int photoLine = elementLine(form, "name", "ramecek2");
  PictureControl* photo = pictureOfLine(form, photoLine);
  const std::string folder = doc.getAttribute(photoLine, "name2");

  form.media->loadPicture("buffer:velkeobr/" + folder + suffix + ".jpg");
  if (photo) {
    const Bitmap& loaded = form.media->workBitmap;
    photo->setBitmapSize(loaded.width(), loaded.height());
    photo->drawPicture(loaded);
    // A 600 x 400 photo gets left (732 - 600) / 2 + 51 = 117 and top (477 - 400) / 2 + 123 = 161.
    // A photo larger than the area gets a smaller offset and spills past it.
    photo->setBounds((photoArea.width() - loaded.width()) / 2 + photoArea.left,
                     (photoArea.height() - loaded.height()) / 2 + photoArea.top, loaded.width(),
                     loaded.height());
  }
  // They are raised in this order so the photo ends above the frame, and the frame above the
  // backdrop.
  raiseAndShow(namedPicture(form, "name", "mlici"));
  raiseAndShow(frame);
  raiseAndShow(photo);
  showDescriptionPicture(form, suffix);
}

}  // namespace vd
