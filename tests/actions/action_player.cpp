/*
 * Builds a fixture title from a document and the 20 x 20 red picture, then drives a headless
 * player that runs action texts, finds named elements of the current page and their controls, and
 * feeds mouse input at them. player_ is created only in start, so form, platform and every lookup
 * need start to have run first.
 */
#include "tests/actions/action_player.h"

#include "actions/run_action.h"
#include "document/lookup.h"
#include "document/taplikace.h"
#include "page/tstrana.h"
#include "platform/text_encoding.h"
#include "platform/window.h"

namespace vd::testing {

ActionPlayer::ActionPlayer(std::string_view documentUtf8) {
  // The tests' img lines use src="media/p.bmp", so this picture must exist before the player loads
  // the document.
  title.writeBmp("media/p.bmp", solidBitmap(20, 20, rgb(255, 0, 0)));
  title.writeDocument(documentUtf8);
}

void ActionPlayer::start() {
  player_ = std::make_unique<FixturePlayer>(title.dir());
  player_->start();
}

void ActionPlayer::run(std::string_view actionUtf8, int ownLine) {
  // The interpreter works on CP1250 text, so the UTF-8 test text is converted first.
  const std::string action = utf8ToCp1250(actionUtf8);
  platform().runEntry([&] { runAction(form(), action, ownLine); });
}

int ActionPlayer::line(std::string_view name) {
  const Taplikace& doc = *form().document;
  // Searches only the current page for a name attribute equal to the argument; a negative result
  // means none.
  return findElementLine(doc, searchText("name", name), "", doc.currentPage);
}

Control* ActionPlayer::object(std::string_view name) {
  const int l = line(name);
  if (l < 0) return nullptr;
  const ElementRecord& record = form().document->record(l);
  const int index = record.get(slot::objectIndex);
  // Flash lines are indexed among flash players; every other line by its element kind and index.
  if (form().document->attributes(l)[0] == "<flash") return form().page->flashPlayer(index);
  return form().page->objectOfKind(record.get(slot::elementKind), index);
}

PictureControl* ActionPlayer::picture(std::string_view name) {
  return dynamic_cast<PictureControl*>(object(name));
}

LabelControl* ActionPlayer::text(std::string_view name) {
  return dynamic_cast<LabelControl*>(object(name));
}

bool ActionPlayer::visible(std::string_view name) {
  Control* c = object(name);
  return c && c->visible();
}

Point ActionPlayer::at(std::string_view name, int x, int y) {
  Control* c = object(name);
  // A point well off the window, so input aimed at a missing object hits nothing.
  if (!c) return Point{-100, -100};
  const Point origin = c->windowOrigin();
  // A negative coordinate picks the centre; for a 20-pixel-wide object, x = -1 gives origin.x +
  // 10.
  return Point{origin.x + (x < 0 ? c->width() / 2 : x), origin.y + (y < 0 ? c->height() / 2 : y)};
}

void ActionPlayer::click(std::string_view name, MouseButton button) {
  const Point p = at(name);
  // Moving first lets enter and move events fire before the press, as with a real mouse.
  form().window.mouseMove(p);
  form().window.mouseDown(p, button);
  form().window.mouseUp(p, button);
}

}  // namespace vd::testing
