#include <string>

#include "actions/action_call.h"
#include "actions/fixed_name_commands.h"
#include "document/taplikace.h"
#include "page/form.h"
#include "page/page_elements.h"

namespace vd {
namespace {

enum class TwinPlace { besideThePicture, centredOnThePress };

// Hides the pressed picture, shows its twin where `place` says, and lets the ongoing press go on
// as a fresh press of whatever now lies under the pointer (the twin, which a movable twin turns
// into a drag at once). clickX and clickY end up in the coordinates of the picture's parent.
void swapForTwin(ActionCall& call, TwinPlace place) {
  TForm1& form = call.form;
  PictureControl* pressed = pictureOfLine(form, call.line);
  if (pressed) {
    pressed->hide();
    form.clickX += pressed->left();
    form.clickY += pressed->top();
  }
  const std::string own = call.line >= 0 ? form.document->getAttribute(call.line, "name1") : "";
  if (PictureControl* twin = namedPicture(form, "name1", "z" + own)) {
    if (place == TwinPlace::centredOnThePress) {
      twin->setLeft(form.clickX - twin->width() / 2);
      twin->setTop(form.clickY - twin->height() / 2);
    } else if (pressed) {
      twin->setLeft(pressed->left() - 2);
      twin->setTop(pressed->top());
    }
    twin->show();
  }
  form.window.repressMouse();
}

}  // namespace

void zapnipresun(ActionCall& call) {
  swapForTwin(call, TwinPlace::besideThePicture);
}

void zapnipresunluz(ActionCall& call) {
  swapForTwin(call, TwinPlace::centredOnThePress);
}

}  // namespace vd
