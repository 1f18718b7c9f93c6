/*
 * Builds the text, justified text, panel, Flash movie and start-action elements of a page from
 * their document lines. Every builder except the start action creates its object in the page's
 * Tstrana and records the object's index in the line's element record through recordObject; the
 * kind is recorded too, except for movies. It then tags the object with the line and reads the
 * rest of its setup from the line. The label builders take their formatting from text_formatting,
 * and the movie builder can start the captions timer Timer3 from the entry's flash timer settings.
 */
#include "page/text_elements.h"

#include <string_view>

#include "document/element_record.h"
#include "document/taplikace.h"
#include "media/file_names.h"
#include "page/colour_value.h"
#include "page/element_setup.h"
#include "page/form.h"
#include "page/jst_label.h"
#include "page/line_reader.h"
#include "page/text_formatting.h"
#include "page/tstrana.h"

namespace vd {
namespace {

LineReader readLine(const TForm1& form, int line) {
  return LineReader{form, form.document->attributes(line)};
}

void recordObject(TForm1& form, int line, int index, int elementKind) {
  ElementRecord& record = form.document->record(line);
  record.set(slot::objectIndex, index);
  // Kind 0 leaves the record's kind as it was. buildFlash passes 0, and objectOfKind has no kind
  // for movies anyway.
  if (elementKind != 0) record.set(slot::elementKind, elementKind);
}

void placeFromLine(Control& control, const LineReader& r) {
  const NumberList pos = r.numbers("pozice");
  const NumberList size = r.numbers("velikost");
  control.setBounds(pos[0], pos[1], size[0], size[1]);
}

void startCaptionTimer(TForm1& form, std::string_view value, int movieIndex) {
  // The first setting whose value equals the line's timer text wins; with no match, Timer3 is left
  // untouched.
  for (const FlashTimerSetting& entry : form.entry.flashTimers) {
    if (entry.value != value) continue;
    form.Timer3.setInterval(entry.intervalMs);
    form.Timer3.setHandler(std::string(entry.handlerName),
                           [&form, handler = entry.handler] { handler(form); });
    // With tagsMovie, the movie's index is stored in Timer3's tag.
    if (entry.tagsMovie) form.Timer3.tag = movieIndex;
    form.Timer3.setEnabled(true);
    return;
  }
}

}  // namespace

void buildText(TForm1& form, int line, Container* parent) {
  const int index = form.page->addLabel();
  LabelControl& label = *form.page->label(index);
  recordObject(form, line, index, kind::label);
  label.tag = line;
  label.bringToFront();
  setupTextLabel(form, label, line);
  form.entry.bindElementEvents(form, label, line);
  label.setParent(parentOrWindow(form, parent));
  const LineReader r = readLine(form, line);
  // A parent attribute moves the label into a panel after it has first been given the build
  // parent.
  if (r.has("parent")) putIntoPanel(form, label, r.get("parent"));
  // Here applyPreset runs before visibility is applied, the reverse of the order in buildPicture.
  applyPreset(form, line, r);
  applyVisibleAndEnabled(label, r);
}

void buildJustifiedText(TForm1& form, int line, Container* parent) {
  const int index = form.page->addJustifiedLabel();
  TJstLabel& label = *form.page->justifiedLabel(index);
  recordObject(form, line, index, kind::justifiedLabel);
  label.tag = line;
  label.bringToFront();
  setupJustifiedLabel(form, label, line);
  form.entry.bindElementEvents(form, label, line);
  label.setParent(parentOrWindow(form, parent));
  // Justified labels have no panel move and no preset step.
  applyVisibleAndEnabled(label, readLine(form, line));
}

// A movie always lies in the main window, also when a panel page is built.
void buildFlash(TForm1& form, int line, Container*) {
  const int index = form.page->addFlashPlayer();
  FlashPlayer& movie = *form.page->flashPlayer(index);
  recordObject(form, line, index, 0);
  movie.tag = line;
  const LineReader r = readLine(form, line);
  placeFromLine(movie, r);
  // The movie file is read by the control itself, not through the media store.
  movie.setMovie(resolveMediaPath(form.programDir, r.get("src")).string());
  if (r.has("frame")) movie.setFrame(integerAttribute(r, "frame"));
  // A movie is shown unless visible is "no", while a panel needs "yes", so the two defaults are
  // opposite.
  if (r.get("visible") != "no") {
    movie.show();
    movie.bringToFront();
  }
  // The search runs even for an empty or missing timer text, and it starts nothing unless a
  // setting has that value.
  startCaptionTimer(form, r.get("timer"), index);
  if (r.get("play") == "yes") movie.play();
}

void buildPanel(TForm1& form, int line, Container* parent) {
  const int index = form.page->addPanel();
  Panel& panel = *form.page->panel(index);
  recordObject(form, line, index, kind::panel);
  panel.tag = line;
  panel.setParent(parentOrWindow(form, parent));
  panel.bringToFront();
  const LineReader r = readLine(form, line);
  placeFromLine(panel, r);
  // buttonFace is the default passed to colourValue for this colour text.
  if (r.has("color")) panel.colour = colourValue(r.get("color"), colours::buttonFace);
  form.entry.bindElementEvents(form, panel, line);
  if (r.get("visible") == "yes") panel.show();
}

void buildStartAction(TForm1& form, int line, Container*) {
  // The prikaz action runs at once, during the page build, before the lines after this one are
  // built.
  form.entry.runAction(form, form.document->getAttribute(line, "prikaz"), -1);
}

}  // namespace vd
