/*
 * Switches which description picture (name1 beginning with "d") is shown, and derives from a
 * piece's name1 the number that selects it.
 */
#include "exercises/description_pictures.h"

#include "page/form.h"
#include "page/page_elements.h"
#include "platform/controls.h"

namespace vd {

int showDescriptionPicture(TForm1& form, const std::string& suffix) {
  for (int line : elementLinesWithPrefix(form, "name1", "d")) {
    if (PictureControl* picture = pictureOfLine(form, line)) picture->hide();
  }
  const int line = elementLine(form, "name1", "d" + suffix);
  if (PictureControl* picture = pictureOfLine(form, line)) picture->show();
  return line;
}

std::string pieceSuffix(const std::string& name1) {
  // An empty name is returned as it is, because substr(1) would throw on it.
  return name1.empty() ? name1 : name1.substr(1);
}

}  // namespace vd
