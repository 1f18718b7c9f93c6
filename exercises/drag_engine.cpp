#include "exercises/drag_engine.h"

#include <string>

#include "document/taplikace.h"
#include "exercises/coordinate_readout.h"
#include "exercises/description_pictures.h"
#include "page/form.h"
#include "page/page_elements.h"

namespace vd {
namespace {

void hideFamily(TForm1& form, std::string_view stem, int last) {
  forEachFamilyMember(form, "name", stem, 1, last, [&](int, int line) {
    if (PictureControl* picture = pictureOfLine(form, line)) picture->hide();
  });
}

void showNamed(TForm1& form, const std::string& name) {
  if (PictureControl* picture = namedPicture(form, "name", name)) picture->show();
}

// The line whose attributes the sticker steps read: the pressed element's own line, or the
// description picture that the press showed; -1 when the piece has no description picture on
// the page (the sticker steps are then skipped).
int describe(TForm1& form, int line) {
  const Taplikace& doc = *form.document;
  if (doc.getAttribute(line, "druh").empty() || doc.getAttribute(line, "luznak") == "ano") {
    return line;
  }
  return showDescriptionPicture(form, pieceSuffix(doc.getAttribute(line, "name1")));
}

// A sticker page: an ondown of "onstit-NAME" shows the sticker NAME and hides stit1 to stit15.
void showSticker(TForm1& form, int line) {
  const std::string ondown = form.document->getAttribute(line, "ondown");
  if (ondown.compare(0, 6, "onstit") != 0) return;
  hideFamily(form, "stit", 15);
  showNamed(form, ondown.size() > 7 ? ondown.substr(7) : std::string());
}

// A floodplain piece shows the sticker named after its name1 and hides stit1 to stit11.
void showFloodplainSticker(TForm1& form, int line) {
  const Taplikace& doc = *form.document;
  if (doc.getAttribute(line, "name2") != "luzn2") return;
  hideFamily(form, "stit", 11);
  showNamed(form, "stit" + doc.getAttribute(line, "name1"));
}

}  // namespace

void presunMouseDown(TForm1& form, Control& sender, MouseButton, ShiftState, int x, int y) {
  form.grabPoint = Point{x, y};
  sender.bringToFront();
  showCoordinatePair(form, x, y);
  if (sender.tag < 0) return;
  const int line = describe(form, sender.tag);
  if (line < 0) return;
  showSticker(form, line);
  showFloodplainSticker(form, line);
}

void presunMouseMove(TForm1& form, Control& sender, ShiftState shift, int x, int y) {
  if (!shift.left) return;
  const int left = sender.left() + x - form.grabPoint.x;
  const int top = sender.top() + y - form.grabPoint.y;
  sender.setBounds(left, top, sender.width(), sender.height());
  showCoordinatePair(form, left, top);
}

}  // namespace vd
