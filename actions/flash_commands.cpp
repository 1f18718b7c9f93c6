#include "actions/action_call.h"
#include "actions/display_commands.h"
#include "document/lookup.h"
#include "document/taplikace.h"
#include "page/form.h"
#include "page/tstrana.h"

namespace vd {
namespace {

// The Flash movie of the first line of the current page named by argument 1; null when that
// line is missing or is no Flash element.
FlashPlayer* namedMovie(const ActionCall& call) {
  const TForm1& form = call.form;
  const Taplikace& doc = *form.document;
  const int line = findElementLine(doc, searchText("name", call.argument(1)), "", doc.currentPage);
  if (line < 0 || doc.attributes(line)[0] != "<flash") return nullptr;
  return form.page->flashPlayer(form.document->record(line).get(slot::objectIndex));
}

}  // namespace

void flashframe(ActionCall& call) {
  if (FlashPlayer* movie = namedMovie(call)) movie->setFrame(call.integerArgument(2));
}

void flashplay(ActionCall& call) {
  if (FlashPlayer* movie = namedMovie(call)) {
    movie->setFrame(call.integerArgument(2));
    movie->play();
  }
}

void changeflash(ActionCall& call) {
  FlashPlayer* movie = namedMovie(call);
  if (!movie) return;
  movie->setLeft(call.integerArgument(2));
  movie->setTop(call.integerArgument(3));
  movie->setWidth(call.integerArgument(4));
  movie->setHeight(call.integerArgument(5));
}

}  // namespace vd
