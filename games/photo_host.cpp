/*
 * Chooses a random photo from a photo list and builds the page picture that shows it. choosePhoto
 * fills form.photoNames, form.photoPanelNames and form.photoIndex, and the two chosen-name
 * functions read back through photoIndex. placePhoto must come after choosePhoto because it loads
 * the file named by that choice. It then fits form.media->workBitmap with fitPhoto, stores the
 * drawn size and origin in the line's record, and paints a dark grey ground with the photo on it.
 */
#include "games/photo_host.h"

#include <algorithm>

#include "document/taplikace.h"
#include "media/tbuffik.h"
#include "page/form.h"
#include "page/line_reader.h"
#include "page/tstrana.h"
#include "platform/player_error.h"
#include "platform/text_encoding.h"

namespace vd {
namespace {

constexpr Colour darkGrey = rgb(16, 16, 16);
constexpr int photoBorder = 6;  // the crop leaves 3 pixels of dark grey on each side

bool drawable(const std::string& entry, PhotoChoice choice) {
  return choice == PhotoChoice::any || entry != "ne";
}

PlayerError noPhotoError(std::string_view listName) {
  return PlayerError(utf8ToCp1250("Seznam fotografií \"") + std::string(listName) +
                     utf8ToCp1250("\" neobsahuje žádnou fotografii, kterou lze ukázat."));
}

// The part of `photo` that the element shows and where it lies in the element (slots 2 to 5).
struct FittedPhoto {
  Bitmap picture;
  Rect place;
};

FittedPhoto fitPhoto(const Bitmap& photo, int width, int height, PhotoFit fit) {
  const int bw = photo.width(), bh = photo.height();
  // The whole photo is centred, so when it is larger than the element the offset is negative:
  // element width 200 and photo width 260 give left -30. Only left and top of the Rect are used.
  if (fit == PhotoFit::natural) return {photo, Rect{(width - bw) / 2, (height - bh) / 2, 0, 0}};
  // Crop keeps the smaller of the element less the border and the photo: element 300 x 200 and
  // photo 400 x 250 give 294 x 194, placed at (3, 3).
  const int e = std::min(width - photoBorder, bw), f = std::min(height - photoBorder, bh);
  FittedPhoto fitted{Bitmap(e, f), Rect{(width - e) / 2, (height - f) / 2, 0, 0}};
  // Drawing the photo shifted back by half its excess puts its middle into the smaller bitmap; in
  // the example the shift is (-53, -28).
  Canvas(fitted.picture).drawOpaque(-((bw - e) / 2), -((bh - f) / 2), photo);
  return fitted;
}

}  // namespace

bool choosePhoto(TForm1& form, std::string_view listName, PhotoChoice choice) {
  form.media->loadPhotoList(listName, form.photoNames, form.photoPanelNames);
  const auto& entries = form.photoPanelNames;
  // This is checked before the draw below, which would repeat for ever without a drawable entry.
  if (std::none_of(entries.begin(), entries.end(),
                   [choice](const std::string& e) { return drawable(e, choice); })) {
    form.reportError(noPhotoError(listName));
    return false;
  }
  const int count = static_cast<int>(form.photoNames.size());
  do {
    // The draw repeats until the entry passes drawable, so with withPanel no "ne" entry is kept.
    form.photoIndex = form.platform.random().next(count);
  } while (!drawable(entries[form.photoIndex], choice));
  return true;
}

std::string chosenPhotoName(const TForm1& form) {
  const int i = form.photoIndex;
  // An index outside photoNames, such as a negative one, gives an empty name.
  return i >= 0 && i < static_cast<int>(form.photoNames.size()) ? form.photoNames[i] : "";
}

std::string chosenPanelName(const TForm1& form) {
  const int i = form.photoIndex;
  return i >= 0 && i < static_cast<int>(form.photoPanelNames.size()) ? form.photoPanelNames[i] : "";
}

PictureControl& placePhoto(TForm1& form, int line, std::string_view folder, PhotoFit fit) {
  Taplikace& doc = *form.document;
  const LineReader r{form, doc.attributes(line)};
  // fitPhoto below reads form.media->workBitmap after this load. With no choice, the name is only
  // the folder.
  form.media->loadPicture(std::string(folder) + chosenPhotoName(form));

  const int index = form.page->addPicture();
  PictureControl& picture = *form.page->picture(index);
  ElementRecord& record = doc.record(line);
  record.set(slot::objectIndex, index);
  record.set(slot::elementKind, kind::picture);
  picture.tag = line;

  const NumberList pos = r.numbers("pozice"), size = r.numbers("velikost");
  const int width = size[0], height = size[1];
  picture.setBounds(pos[0], pos[1], width, height);
  const FittedPhoto fitted = fitPhoto(form.media->workBitmap, width, height, fit);
  record.set(slot::drawnWidth, fitted.picture.width());
  record.set(slot::drawnHeight, fitted.picture.height());
  record.set(slot::originX, fitted.place.left);
  record.set(slot::originY, fitted.place.top);
  form.entry.bindElementEvents(form, picture, line);

  Canvas canvas = picture.canvas();
  canvas.brush = Brush{darkGrey, BrushStyle::solid};
  canvas.fillRect(Rect{0, 0, width + 1, height + 1});
  canvas.drawOpaque(fitted.place.left, fitted.place.top, fitted.picture);
  picture.bringToFront();
  return picture;
}

}  // namespace vd
