/*
 * Fills the picture "infop" with information images. A file from "bitm/" is loaded into the media
 * buffer, and the part of it that fits infop is copied in. Karst stickers take that part at
 * infop's own page position; water files take it at infop's `posun` offset. Then a display action
 * raises infop (with "kriz" for water). A file missing on disk leaves everything as it was.
 */
#include <filesystem>
#include <string>

#include "document/taplikace.h"
#include "exercises/label_quizzes.h"
#include "exercises/page_lines.h"
#include "exercises/stickers.h"
#include "media/file_names.h"
#include "media/tbuffik.h"
#include "page/form.h"
#include "page/page_elements.h"
#include "page/picture_drawing.h"

namespace vd {
namespace {

constexpr std::string_view folder = "bitm/";

struct InfoPicture {
  int line = -1;
  PictureControl* picture = nullptr;
};

InfoPicture infoPicture(const TForm1& form) {
  const int line = elementLine(form, "name", "infop");
  return InfoPicture{line, pictureOfLine(form, line)};
}

// The name is resolved against programDir, and only a regular file counts, so a folder of that
// name returns false.
bool fileExists(const TForm1& form, const std::string& name) {
  return std::filesystem::is_regular_file(resolveMediaPath(form.programDir, name));
}

// The part of the last decoded PNG that starts at (x, y), of the information picture's size.
void showPngPart(TForm1& form, PictureControl& info, int x, int y) {
  const Tbuffik& media = *form.media;
  // Uses the decoded PNG image when there is one, else the work bitmap.
  const Bitmap& decoded = media.pngImage ? *media.pngImage : media.workBitmap;
  info.setPng(copyPngRect(decoded, x, y, info.width(), info.height()));
}

}  // namespace

void showKarstInformation(TForm1& form, const std::string& k) {
  const Sticker sticker = stickerNamed(form, k);
  // An unknown sticker number loads nothing and leaves infop unchanged.
  if (sticker.line < 0) return;
  form.media->loadPicture(std::string(folder) +
                          form.document->getAttribute(sticker.line, "spravne2") + ".png");
  const InfoPicture info = infoPicture(form);
  // infop's own left and top are used as the source corner, so infop shows the part of the PNG
  // that lies under it, as if the PNG covered the page from 0, 0.
  if (info.picture) showPngPart(form, *info.picture, info.picture->left(), info.picture->top());
  runDisplay(form, "onobrtop-infop");
}

std::string informationPictureName(std::string_view file) {
  return std::string(folder) + std::string(file);
}

void showWaterInformation(TForm1& form, const std::string& file) {
  const std::string name = informationPictureName(file);
  if (!fileExists(form, name)) return;
  form.media->loadPicture(name);
  const InfoPicture info = infoPicture(form);
  if (info.picture) {
    const NumberList shift = numbersOf(form, info.line, "posun");
    // The bitmap takes infop's own size, so the drawing is cut at infop's edges.
    info.picture->setBitmapSize(info.picture->width(), info.picture->height());
    // Drawing at minus posun brings the image point posun to infop's corner: posun 100, 40 shows
    // the image from 100, 40 onwards.
    info.picture->canvas().draw(-shift[0], -shift[1], form.media->workBitmap);
  }
  runDisplay(form, "onobrtop-infop-kriz");
}

void showWaterInformationPng(TForm1& form, const std::string& file) {
  const std::string name = informationPictureName(file);
  if (!fileExists(form, name)) return;
  form.media->loadPicture(name);
  const InfoPicture info = infoPicture(form);
  if (info.picture) {
    const NumberList shift = numbersOf(form, info.line, "posun");
    showPngPart(form, *info.picture, shift[0], shift[1]);
  }
  runDisplay(form, "onobrtop-infop-kriz");
}

}  // namespace vd
