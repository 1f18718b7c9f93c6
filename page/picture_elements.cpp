/*
 * Builds the picture elements of a page from their document lines. Each builder loads the line's
 * src into the media store, whose workBitmap, pngImage or gifImage then holds the decoded picture.
 * It creates a control through addLinePicture, which records the control's index and kind in the
 * line's element record, and then places and fills the control from the line's attributes. Storey
 * pieces are placed against the origin that buildStoreyBackground stores in the record of the
 * page's "<lesnipatra" line, so that line has to be built first for its pieces to get that origin.
 * drawStoreyPiece repeats the filling step of buildStoreyPiece on an existing control.
 */
#include "page/picture_elements.h"

#include <string>

#include "document/lookup.h"
#include "document/taplikace.h"
#include "media/tbuffik.h"
#include "page/element_setup.h"
#include "page/form.h"
#include "page/line_reader.h"
#include "page/picture_drawing.h"
#include "page/tstrana.h"

namespace vd {
namespace {

// The partner element of "autovelikost": the line whose name1 is "z" followed by this name1.
int findPartner(const TForm1& form, const LineReader& line) {
  // Only lines whose name2 is "autovelikost" have a partner; -1 means none, and buildPicture tests
  // partner >= 0.
  if (line.get("name2") != "autovelikost") return -1;
  const Taplikace& doc = *form.document;
  // Example: name1 "abc" looks on the current page for the line whose name1 is "zabc".
  return findElementLine(doc, searchText("name1", "z" + line.get("name1")), "", doc.currentPage);
}

NumberList partnerNumbers(const TForm1& form, int partner, std::string_view name) {
  // The partner's attribute is read raw from the document and parsed here, not through a
  // LineReader.
  return readNumberList(form.document->layoutSide, form.document->getAttribute(partner, name));
}

// Cuts the control's picture out of the page background and overwrites that place of the
// background with the area of the same size at (294, 99).
void cutFromBackground(TForm1& form, const LineReader& line) {
  const NumberList pos = line.numbers("pozice");
  const NumberList size = line.numbers("velikost");
  const int x = pos[0], y = pos[1], w = size[0], h = size[1];
  Bitmap& background = form.Image1->bitmap();
  Bitmap& work = form.media->workBitmap;
  // workBitmap receives the cut-out and so replaces the picture loaded from src; buildPicture then
  // draws it into a control that is neither GIF nor PNG.
  work.setSizeForOverwrite(w, h);
  Canvas(work).copyRect(Rect{0, 0, w, h}, background, Rect{x, y, x + w, y + h});
  // Going through patch means that the background is only read in one copy and only written in the
  // other.
  Bitmap patch;
  patch.setSizeForOverwrite(w, h);
  Canvas(patch).copyRect(Rect{0, 0, w, h}, background, Rect{294, 99, 294 + w, 99 + h});
  Canvas(background).copyRect(Rect{x, y, x + w, y + h}, patch, Rect{0, 0, w, h});
}

// Makes the colour of the top-left pixel of the control's bitmap transparent.
void makeTopLeftTransparent(PictureControl& picture) {
  if (picture.gif() || picture.png()) return;  // these carry their own transparency
  picture.transparent = true;
  // The pixel comes from the control's current picture, so this must run after the picture is
  // drawn.
  picture.transparentColour = picture.pixel(0, 0);
}

bool isPngLine(const LineReader& line) {
  // Either a png attribute or ".png" anywhere in src makes the line a PNG line; unlike
  // namesPicture, the test is case-sensitive.
  return line.has("png") || line.get("src").find(".png") != std::string::npos;
}

// Puts the decoded PNG into the control, the part starting at `posun` when the line has one.
void showPng(TForm1& form, PictureControl& picture, const LineReader& line,
             const NumberList& shift) {
  // With no decoded PNG in the media store, the control is left as it is.
  if (!form.media->pngImage) return;
  if (line.has("posun")) {
    // The copied part has the control's size, so the bounds must be set before this call; posun
    // 20,0 on a 100 x 50 control takes columns 20 to 119.
    picture.setPng(
        copyPngRect(*form.media->pngImage, shift[0], shift[1], picture.width(), picture.height()));
  } else {
    picture.setPng(*form.media->pngImage);
  }
}

// A new picture of the page, recorded as the line's object and tagged with the line.
PictureControl& addLinePicture(TForm1& form, int line) {
  const int index = form.page->addPicture();
  PictureControl& picture = *form.page->picture(index);
  ElementRecord& record = form.document->record(line);
  // The stored index and kind let Tstrana::objectOfKind find this control again from the line's
  // record.
  record.set(slot::objectIndex, index);
  record.set(slot::elementKind, kind::picture);
  picture.tag = line;
  return picture;
}

// The content of a storey piece whose picture is loaded: a PNG as it is (the part at `posun`),
// otherwise the picture 3 pixels from the left edge of a white canvas; then the arrow and the
// transparent colour.
void drawLoadedStoreyPiece(TForm1& form, PictureControl& picture, const LineReader& r) {
  const NumberList shift = r.has("posun") ? r.numbers("posun") : NumberList{};
  if (isPngLine(r)) {
    showPng(form, picture, r, shift);
  } else {
    picture.setBitmapSize(picture.width(), picture.height());
    // Drawing at the negative shift shows the picture from the posun point on. The extra 3 pixels
    // offset the 3 that buildStoreyPiece takes off the left edge, so the picture lands at the
    // origin plus pozice.
    picture.canvas().draw(-shift[0] + 3, -shift[1], form.media->workBitmap);
  }
  if (r.has("sipka")) {
    // Loading the arrow replaces workBitmap, so the piece's own picture must already be drawn by
    // then.
    form.media->loadPicture(arrowPictureName(r.get("sipka")));
    // A PNG control does not get the arrow drawn.
    if (!picture.png()) picture.drawPicture(form.media->workBitmap);
  }
  if (r.has("transparent")) makeTopLeftTransparent(picture);
}

}  // namespace

void drawStoreyPiece(TForm1& form, PictureControl& picture, int line) {
  LineReader r{form, form.document->attributes(line)};
  // Reloading src makes workBitmap and pngImage hold this piece's picture again before it is
  // drawn.
  form.media->loadPicture(r.get("src"));
  drawLoadedStoreyPiece(form, picture, r);
}

void buildPicture(TForm1& form, int line, Container* parent) {
  Taplikace& doc = *form.document;
  LineReader r{form, doc.attributes(line)};
  const int partner = findPartner(form, r);
  form.media->loadPicture(r.get("src"));

  // With upravspravne 1, pozice is rewritten before it is read below, so that the picture is
  // centred on the spravne point: spravne 200,100 and velikost 40,20 give pozice 180,90.
  if (r.get("upravspravne") == "1") {
    const NumberList target = r.numbers("spravne");
    const NumberList size = r.numbers("velikost");
    setAttribute(
        r.attributes, "pozice",
        std::to_string(target[0] - size[0] / 2) + "," + std::to_string(target[1] - size[1] / 2));
  }
  // This runs after src is loaded and before the control is drawn, because it overwrites
  // workBitmap.
  if (r.has("stredni")) cutFromBackground(form, r);

  PictureControl& picture = addLinePicture(form, line);
  ElementRecord& record = doc.record(line);

  NumberList pos = r.numbers("pozice");
  int x = pos[0], y = pos[1];
  // A partner line takes over the position, offset by (810, 43), and further down also its
  // velikost and posun.
  if (partner >= 0) {
    pos = partnerNumbers(form, partner, "pozice");
    x = pos[0] + 810;
    y = pos[1] + 43;
  }
  const Bitmap& work = form.media->workBitmap;
  // Without velikost, the control takes the loaded picture's size.
  int width = work.width(), height = work.height();
  if (r.has("velikost")) {
    const NumberList size =
        partner >= 0 ? partnerNumbers(form, partner, "velikost") : r.numbers("velikost");
    // A partner velikost of 100,40 gives a control of 103 x 40.
    width = size[0] + (partner >= 0 ? 3 : 0);
    height = size[1];
  }
  picture.setBounds(x, y, width, height);
  if (r.has("centrovat")) {
    const NumberList box = r.numbers("centrovat");
    // centrovat centres the control in a box at (x, y): a box of 200,100 and a size of 100,40 move
    // it by (50, 30).
    picture.setBounds(x + (box[0] - width) / 2, y + (box[1] - height) / 2, width, height);
  }

  NumberList shift;
  if (r.has("posun")) {
    shift = partner >= 0 ? partnerNumbers(form, partner, "posun") : r.numbers("posun");
  }
  if (r.has("gif")) {
    picture.setGif(form.media->gifImage);
  } else if (isPngLine(r)) {
    showPng(form, picture, r, shift);
  } else {
    // Drawing at the negative shift puts the posun point of the picture at the control's top-left.
    picture.canvas().draw(-shift[0], -shift[1], work);
  }

  picture.bringToFront();
  form.entry.bindElementEvents(form, picture, line);
  picture.setParent(parentOrWindow(form, parent));
  // center works from the control's current left and top, after setParent, so it adds to any move
  // that centrovat has made.
  if (r.has("center")) {
    const NumberList box = r.numbers("center");
    picture.setBounds(picture.left() + (box[0] - width) / 2, picture.top() + (box[1] - height) / 2,
                      width, height);
  }
  if (r.has("ramecek") && !picture.gif() && !picture.png()) drawFrame(picture, r.get("ramecek"));
  if (r.has("transparent")) makeTopLeftTransparent(picture);
  if (r.has("parent")) putIntoPanel(form, picture, r.get("parent"));
  if (r.attributes[0] == "<zastupcepresun") record.set(slot::druh, 0);
  applyVisibleAndEnabled(picture, r);
  applyPreset(form, line, r);
  picture.bringToFront();
}

void buildStoreyBackground(TForm1& form, int line, Container* parent) {
  Taplikace& doc = *form.document;
  LineReader r{form, doc.attributes(line)};
  form.media->loadPicture(r.get("src"));
  PictureControl& picture = addLinePicture(form, line);
  ElementRecord& record = doc.record(line);

  const NumberList pos = r.numbers("pozice");
  // buildStoreyPiece reads this origin from the record of the "<lesnipatra" line.
  record.set(slot::originX, pos[0]);
  record.set(slot::originY, pos[1]);
  const Bitmap& work = form.media->workBitmap;
  picture.setBounds(pos[0], pos[1], work.width(), work.height());
  picture.drawPicture(work);
  picture.setParent(parentOrWindow(form, parent));
}

std::string arrowPictureName(std::string_view sipka) {
  return "buffer:dolnitok/sip" + std::string(sipka) + ".gif";
}

void buildStoreyPiece(TForm1& form, int line, Container* parent) {
  Taplikace& doc = *form.document;
  LineReader r{form, doc.attributes(line)};
  form.media->loadPicture(r.get("src"));
  PictureControl& picture = addLinePicture(form, line);
  ElementRecord& record = doc.record(line);
  record.set(slot::druh, integerAttribute(r, "druh"));
  record.set(slot::vrstva, integerAttribute(r, "vrstva"));

  const NumberList pos = r.numbers("pozice");
  // The page's "<lesnipatra" line supplies the origin: origin (100, 50) and pozice 10,20 give left
  // 107 and top 70.
  const int background = findElementLine(doc, "<lesnipatra", "", doc.currentPage);
  const ElementRecord& origin = doc.record(background);
  const int left = origin.get(slot::originX) + pos[0] - 3;
  const int top = origin.get(slot::originY) + pos[1];
  const Bitmap& work = form.media->workBitmap;
  const NumberList size = r.numbers("velikost");
  // A non-PNG piece is 18 pixels wider than its picture or velikost (velikost 60,30 gives 78 x
  // 30), while a PNG piece with velikost takes velikost exactly (60 x 30).
  int width = work.width() + 18, height = work.height();
  if (r.has("velikost")) {
    width = size[0] + 18;
    height = size[1];
  }
  if (isPngLine(r) && r.has("velikost")) {
    width = size[0];
    height = size[1];
  }
  picture.setBounds(left, top, width, height);
  // Drawing comes after setBounds because the canvas size and the PNG part are taken from the
  // control's size.
  drawLoadedStoreyPiece(form, picture, r);
  picture.bringToFront();
  picture.cursor = Cursor::hand;
  form.entry.bindElementEvents(form, picture, line);
  picture.setParent(parentOrWindow(form, parent));
  applyVisibleAndEnabled(picture, r);
}

}  // namespace vd
