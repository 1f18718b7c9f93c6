/*
 * Hides a chosen photo under a dark cover picture and opens it cell by cell. addCover stores the
 * cover's index in the element line's linkedObject slot, where later calls find it. startodkr cuts
 * the cover into a numbered grid. Work table rows 1 to n hold each cell's rectangle, opened mark
 * and cover index, and field 0 of row 0 holds n. A press paints a cell in the cover's transparent
 * colour so the photo shows through, and counts it in games.clockStart. Once that count reaches n
 * the river-section frame appears; the odkrNE action judges guesses and ramecekupuzzle opens
 * everything.
 */
#include "games/uncovering_game.h"

#include <algorithm>
#include <string>

#include "actions/action_call.h"
#include "document/attribute_list.h"
#include "document/lookup.h"
#include "document/taplikace.h"
#include "games/grid_size.h"
#include "games/photo_host.h"
#include "games/section_frame.h"
#include "page/form.h"
#include "page/form_handlers.h"
#include "page/page_elements.h"
#include "page/tstrana.h"
#include "platform/cp1250_text.h"
#include "platform/text_encoding.h"

namespace vd {
namespace {

constexpr Colour darkGrey = rgb(16, 16, 16);
// Painting cover pixels this colour makes them see-through, which is how a cell opens.
constexpr Colour opened = rgb(52, 52, 52);  // the cover's transparent colour
constexpr Colour numberColour = rgb(238, 238, 238);
constexpr Colour wrongRed = rgb(255, 0, 0);
constexpr Colour rightGreen = rgb(54, 179, 54);
// Tahoma bold at 24 points: 32 pixels on a screen of 96 dots per inch.
const Font numberFont{"Tahoma", -32, FontStyle{.bold = true}, numberColour, 238};

// Fields of the work table's rows while the game runs.
namespace field {
// uncovered is 0 while a cell is closed and 1 once it is open.
constexpr int left = 0, top = 1, width = 2, height = 3, uncovered = 4, cover = 6;
}  // namespace field

Rect cellRect(WorkTable& t, int k) {
  const int x = t.at(k, field::left), y = t.at(k, field::top);
  return Rect{x, y, x + t.at(k, field::width), y + t.at(k, field::height)};
}

int cellCount(TForm1& form) {
  // Keeps the cell loop within the table's rows, and a negative count becomes 0.
  return std::clamp(form.workTable.at(0, 0), 0, WorkTable::rowCount - 1);
}

int uncoveringLine(const TForm1& form) {
  // Searches only the current page, so the old screen's "<odkryvackastara" line is not found.
  return findElementLine(*form.document, "<odkryvacka ", "", form.document->currentPage);
}

// The cover of the "<odkryvacka" line of the page (not of the older screen's line).
PictureControl* coverPicture(const TForm1& form) {
  const int line = uncoveringLine(form);
  // A negative line means the page has no such element.
  if (line < 0) return nullptr;
  return form.page->picture(form.document->record(line).get(slot::linkedObject));
}

void fillCell(PictureControl& cover, Rect r) {
  Canvas canvas = cover.canvas();
  canvas.brush = Brush{opened, BrushStyle::solid};
  canvas.fillRect(r);
}

void showCount(TForm1& form) {
  if (LabelControl* counter = namedText(form, "name", "cas")) {
    counter->setCaption(std::to_string(form.games.clockStart));
    counter->show();
  }
}

// The dark cover in front of the photo, transparent where a cell has been opened.
void addCover(TForm1& form, int line, PictureControl& photo) {
  const int index = form.page->addPicture();
  PictureControl& cover = *form.page->picture(index);
  cover.setBounds(photo.left(), photo.top(), photo.width(), photo.height());
  Canvas canvas = cover.canvas();
  canvas.brush = Brush{darkGrey, BrushStyle::solid};
  // The fill reaches one pixel past the photo's size so no edge is left uncovered.
  canvas.fillRect(Rect{0, 0, photo.width() + 1, photo.height() + 1});
  // Brought to the front so it lies over the photo.
  cover.bringToFront();
  // Later lookups reach the cover through this slot of the element's line.
  form.document->record(line).set(slot::linkedObject, index);
  cover.transparent = true;
  cover.transparentColour = opened;
  photo.show();
  cover.show();
}

// Cells run row by row. With 4 columns and 100 by 80 cells, cell 6 is column 5 % 4 = 1 and row 5 /
// 4 = 1, so its corner is at 100, 80. Each row is zeroed first, which closes every cell.
void numberCells(TForm1& form, PictureControl& cover, GridSize grid, Size cell, int coverIndex) {
  Canvas canvas = cover.canvas();
  canvas.font = numberFont;
  canvas.brush.style = BrushStyle::clear;
  for (int k = 1; k <= grid.cells(); ++k) {
    WorkTable& t = form.workTable;
    t.rows.at(k).fill(0);
    t.at(k, field::left) = cell.width * ((k - 1) % grid.columns);
    t.at(k, field::top) = cell.height * ((k - 1) / grid.columns);
    t.at(k, field::width) = cell.width;
    t.at(k, field::height) = cell.height;
    t.at(k, field::cover) = coverIndex;
    const std::string number = std::to_string(k);
    const Size text = canvas.textExtent(number);
    canvas.textOut(t.at(k, field::left) + (cell.width - text.width) / 2,
                   t.at(k, field::top) + (cell.height - text.height) / 2, number);
  }
}

}  // namespace

void buildUncoveringHost(TForm1& form, int line, Container*) {
  // If no photo is chosen, nothing is built.
  if (!choosePhoto(form, form.document->getAttribute(line, "src"), PhotoChoice::any)) return;
  addCover(form, line, placePhoto(form, line, "hry/foto/", PhotoFit::crop));
}

void buildOldUncoveringHost(TForm1& form, int line, Container*) {
  if (!choosePhoto(form, form.document->getAttribute(line, "src"), PhotoChoice::withPanel)) {
    return;
  }
  addCover(form, line, placePhoto(form, line, "odkr/", PhotoFit::natural));
  forEachFamilyMember(form, "name1", "volba", 1, 12, [&form](int, int choiceLine) {
    if (LabelControl* choice = textOfLine(form, choiceLine)) choice->hide();
  });
}

void startodkr(ActionCall& call) {
  TForm1& form = call.form;
  // The right guess becomes "volba0".
  form.games.correctChoice = 0;
  forEachFamilyMember(form, "name", "obt", 0, 3, [&form](int, int line) {
    if (PictureControl* button = pictureOfLine(form, line)) button->hide();
  });
  const GridSize grid = readGridSize(call.argument(1), false);
  PictureControl* cover = coverPicture(form);
  if (!cover) return;
  const int coverIndex = form.document->record(uncoveringLine(form)).get(slot::linkedObject);
  // Integer division leaves remainder pixels on the right and bottom outside every cell. A
  // 500-pixel width in 3 columns gives 166-pixel cells and 2 spare pixels.
  const Size cell{cover->width() / grid.columns, cover->height() / grid.rows};
  form.workTable.at(0, 0) = grid.cells();
  numberCells(form, *cover, grid, cell, coverIndex);
  cover->cursor = Cursor::hand;
  // The tag carries the same cover index as the cells' cover field.
  cover->tag = coverIndex;
  cover->onMouseDown = pressHandler(form, "OdkryvackaDown", OdkryvackaDown);
  cover->show();
  for (std::string_view name : {"cas2", "cas1"}) {
    if (PictureControl* mark = namedPicture(form, "name", name)) mark->show();
  }
  // The counter counts opened cells and starts at 0 for each new grid.
  form.games.clockStart = 0;
  showCount(form);
  // Brought to the front so the counter stays above the cover.
  if (LabelControl* counter = namedText(form, "name", "cas")) counter->bringToFront();
}

void OdkryvackaDown(TForm1& form, Control& sender, MouseButton, ShiftState, int x, int y) {
  WorkTable& t = form.workTable;
  const int n = cellCount(form);
  int found = 0;
  for (int k = 1; k <= n; ++k) {
    // Only closed cells can match, so a cell is never counted twice. If cells overlap, the highest
    // number wins.
    if (t.at(k, field::uncovered) == 0 && cellRect(t, k).contains(Point{x, y})) found = k;
  }
  auto* cover = dynamic_cast<PictureControl*>(&sender);
  if (found > 0 && cover) {
    t.at(found, field::uncovered) = 1;
    fillCell(*cover, cellRect(t, found));
    ++form.games.clockStart;
    showCount(form);
  }
  // Checked on every press, so once all n cells are open each further press shows the frame again;
  // with n = 0 the first press shows it.
  if (form.games.clockStart >= n) showSectionFrame(form, chosenPhotoName(form));
}

void odkrNE(ActionCall& call) {
  TForm1& form = call.form;
  call.items[1] = lowerCase(call.items[1]);
  LabelControl* choice = textOfLine(form, call.line);
  if (!choice) return;
  Font font = choice->font();
  // Only the text whose name1 is "volba" + correctChoice is right. A wrong one stays red and
  // struck out, and the cover stays.
  if (form.document->getAttribute(call.line, "name1") !=
      "volba" + std::to_string(form.games.correctChoice)) {
    font.style.strikeout = true;
    font.colour = wrongRed;
    choice->setFont(font);
    return;
  }
  const int line = uncoveringLine(form);
  if (line >= 0) {
    // Clicking the element from now on opens the information panel of the chosen photo.
    setAttribute(form.document->attributes(line), "onclick", "panelon-" + chosenPanelName(form));
  }
  font.colour = rightGreen;
  choice->setFont(font);
  const std::string hint = utf8ToCp1250("Klikněte pro více informací!");
  if (PictureControl* cover = coverPicture(form)) {
    cover->setEnabled(false);
    // Filling the whole cover with the transparent colour shows the entire photo, including any
    // remainder strip.
    fillCell(*cover, Rect{0, 0, cover->width(), cover->height()});
    cover->hint = hint;
    cover->showHint = true;
  }
  if (PictureControl* photo = pictureOfLine(form, line)) {
    photo->hint = hint;
    photo->showHint = true;
    photo->cursor = Cursor::hand;
  }
}

void ramecekupuzzle(ActionCall& call) {
  TForm1& form = call.form;
  showSectionFrame(form, chosenPhotoName(form));
  PictureControl* cover = coverPicture(form);
  if (!cover) return;
  WorkTable& t = form.workTable;
  for (int k = 1; k <= cellCount(form); ++k) {
    // Marking every cell opened keeps the marks in step with the painted cover.
    t.at(k, field::uncovered) = 1;
    fillCell(*cover, cellRect(t, k));
  }
}

}  // namespace vd
