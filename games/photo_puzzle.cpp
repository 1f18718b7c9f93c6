/*
 * Runs the photo puzzle. buildPuzzleHost shows a chosen photo. startpuzzle cuts the control's
 * picture into a grid of tiles, deals them in random order into a tray column, greys the photo and
 * starts Timer2. The tile handlers then snap each released tile to the nearest free place until
 * every tile lies in its own cell. The form's work table is the shared state: row 0 holds the cell
 * count n and the tray place count, rows 1 to n are the grid cells in page coordinates, later rows
 * are the tray places, and tile k belongs in row k. form.games.puzzleDealt lets startpuzzle deal
 * once per built page.
 */
#include "games/photo_puzzle.h"

#include <cmath>
#include <string>

#include "actions/action_call.h"
#include "document/attribute_list.h"
#include "document/lookup.h"
#include "document/taplikace.h"
#include "exercises/drag_engine.h"
#include "games/grid_size.h"
#include "games/photo_host.h"
#include "games/section_frame.h"
#include "page/form.h"
#include "page/form_handlers.h"
#include "page/page_elements.h"
#include "page/tstrana.h"
#include "platform/text_encoding.h"

namespace vd {
namespace {

constexpr Colour lightGrey = rgb(221, 221, 221);
constexpr Colour darkGrey = rgb(16, 16, 16);
constexpr int clockIntervalMs = 900;
constexpr int tagRowFactor = 10000;  // a tile's tag: its number + 10000 x the row it lies on

// Fields of the work table's rows while a puzzle runs.
namespace field {
// These are the columns of rows 1 onwards; row 0 instead holds n at column 0 and the number of
// tray places at column 1.
constexpr int left = 0, top = 1, width = 2, height = 3, occupied = 4, dealt = 5, tile = 6;
}  // namespace field

int puzzleLine(const TForm1& form) {
  return findElementLine(*form.document, "<puzzle ", "", form.document->currentPage);
}

int secondOfDay(TForm1& form) {
  const TimeOfDay t = form.platform.timeOfDay();
  // Gives seconds since midnight, so the clock can subtract two readings.
  return t.hour * 3600 + t.minute * 60 + t.second;
}

std::string twoDigits(int n) {
  // Pads to two digits: 7 gives "07" and 42 gives "42", while 100 and above keep all their digits.
  return (n < 10 ? "0" : "") + std::to_string(n);
}

Point rowCentre(TForm1& form, int row) {
  WorkTable& t = form.workTable;
  return Point{t.at(row, field::left) + t.at(row, field::width) / 2,
               t.at(row, field::top) + t.at(row, field::height) / 2};
}

void fillRow(WorkTable& table, int row, Rect place) {
  // Clearing the whole row first leaves occupied, dealt and tile at 0.
  table.rows.at(row).fill(0);
  table.at(row, field::left) = place.left;
  table.at(row, field::top) = place.top;
  table.at(row, field::width) = place.width();
  table.at(row, field::height) = place.height();
}

void hideDifficultyButtons(TForm1& form) {
  forEachFamilyMember(form, "name", "obt", 0, 3, [&form](int, int line) {
    if (PictureControl* button = pictureOfLine(form, line)) button->hide();
  });
}

// Creates tile k, cut from the photo, and puts it into the tray.
void dealTile(TForm1& form, PictureControl& photo, int k, Point place, Size tile, int columns) {
  const int index = form.page->addPicture();
  PictureControl& piece = *form.page->picture(index);
  form.workTable.at(k, field::tile) = index;
  // A tag below tagRowFactor means the tile lies in no row yet, so its first snap frees nothing.
  piece.tag = k;
  piece.setBounds(place.x, place.y, tile.width, tile.height);
  // This is tile k's own cell. With 5 columns and 60 x 50 tiles, k = 7 gives column 1, row 1 and
  // the source (60, 50)-(120, 100) of the photo's bitmap.
  const int col = (k - 1) % columns, row = (k - 1) / columns;
  const Rect source{tile.width * col, tile.height * row, tile.width * col + tile.width,
                    tile.height * row + tile.height};
  piece.canvas().copyRect(Rect{0, 0, tile.width, tile.height}, photo.bitmap(), source);
  piece.bringToFront();
  piece.cursor = Cursor::hand;
  // Press and release use the puzzle's own handlers, while the move uses the drag engine's.
  piece.onMouseDown = pressHandler(form, "presunMouseDownPuzzle", presunMouseDownPuzzle);
  piece.onMouseMove = moveHandler(form, "presunMouseMove", presunMouseMove);
  piece.onMouseUp = pressHandler(form, "puzzleUp", puzzleUp);
  piece.show();
}

// Greys the photo's area and outlines every cell of the grid.
void drawEmptyGrid(PictureControl& photo, const ElementRecord& record, GridSize grid, Size tile) {
  Canvas canvas = photo.canvas();
  // Origin and drawn size come from slots 2 to 5 set by placePhoto, so only the photo's area turns
  // grey and the dark ground around it stays.
  const int left = record.get(slot::originX), top = record.get(slot::originY);
  canvas.brush = Brush{lightGrey, BrushStyle::solid};
  canvas.fillRect(
      Rect{left, top, left + record.get(slot::drawnWidth), top + record.get(slot::drawnHeight)});
  canvas.pen = Pen{darkGrey, 1, PenMode::copy};
  canvas.brush.style = BrushStyle::clear;
  // The grid starts at the control's corner, not at the photo's origin, just as the tiles do.
  for (int k = 0; k < grid.cells(); ++k) {
    const int x = tile.width * (k % grid.columns), y = tile.height * (k / grid.columns);
    canvas.rectangle(Rect{x, y, x + tile.width, y + tile.height});
  }
}

PictureControl* tile(TForm1& form, int k) {
  return form.page->picture(form.workTable.at(k, field::tile));
}

// The free place (grid cell or tray place) whose centre is nearest to `centre`; 0 when none.
int nearestFreePlace(TForm1& form, Point centre) {
  // The rows searched are the grid cells plus the tray places.
  const int places = form.workTable.at(0, 0) + form.workTable.at(0, 1);
  // Any real distance beats this start value; on equal distances the lower row stays chosen.
  double best = 1000000;
  int found = 0;
  for (int row = 1; row <= places; ++row) {
    // Only grid cells can be occupied, since snapTile frees every tray place again. The released
    // tile's own cell, occupied by itself, is therefore not a candidate.
    if (form.workTable.at(row, field::occupied) != 0) continue;
    const Point c = rowCentre(form, row);
    const double distance = std::hypot(c.x - centre.x, c.y - centre.y);
    if (distance < best) {
      best = distance;
      found = row;
    }
  }
  return found;
}

// Puts the tile onto a place: the place it leaves is free again, a tray place never fills.
void snapTile(TForm1& form, Control& piece, int place) {
  WorkTable& t = form.workTable;
  piece.setBounds(t.at(place, field::left), t.at(place, field::top), piece.width(), piece.height());
  // The tag is row x 10000 + number: 30007 is tile 7 on row 3, so row 3 is freed before the tile
  // takes its new place.
  if (piece.tag >= tagRowFactor) t.at(piece.tag / tagRowFactor, field::occupied) = 0;
  const int number = piece.tag % tagRowFactor;
  t.at(place, field::occupied) = 1;
  piece.tag = number + tagRowFactor * place;
  // Rows beyond n are tray places; they stay free so that several tiles can be stacked on one.
  if (place > t.at(0, 0)) t.at(place, field::occupied) = 0;
}

// Locks the tiles that lie in their own cells; true when every tile does.
bool lockPlacedTiles(TForm1& form) {
  bool solved = true;
  for (int k = 1; k <= form.workTable.at(0, 0); ++k) {
    PictureControl* piece = tile(form, k);
    if (!piece) continue;
    // A tile is home when row equals number, as in tag 70007. A tile never snapped has row 0 and
    // never matches, since numbers start at 1.
    if (piece->tag / tagRowFactor == piece->tag % tagRowFactor) {
      piece->setEnabled(false);
    } else {
      solved = false;
    }
  }
  return solved;
}

// The clock stops and the photo opens the information panel of the photo when clicked.
void finishPuzzle(TForm1& form) {
  // Stopping Timer2 leaves the clock text at the final time.
  form.Timer2.setEnabled(false);
  for (int k = 1; k <= form.workTable.at(0, 0); ++k) {
    if (PictureControl* piece = tile(form, k)) {
      piece->setEnabled(false);
      piece->hint.clear();
      piece->showHint = true;
    }
  }
  const int line = puzzleLine(form);
  if (line < 0) return;
  // With no chosen photo the panel name is empty, so the action is just "panelon-".
  setAttribute(form.document->attributes(line), "onclick", "panelon-" + chosenPanelName(form));
  if (PictureControl* photo = pictureOfLine(form, line)) {
    photo->setEnabled(true);
    photo->cursor = Cursor::hand;
    photo->showHint = true;
  }
}

}  // namespace

void buildPuzzleHost(TForm1& form, int line, Container*) {
  // The flag is reset on every build, so startpuzzle can deal once on this page.
  form.games.puzzleDealt = false;
  const std::string src = form.document->getAttribute(line, "src");
  // An empty list has already been reported by choosePhoto, and the page is built without the
  // photo.
  if (!choosePhoto(form, src, PhotoChoice::any)) return;
  PictureControl& photo = placePhoto(form, line, "hry/foto/", PhotoFit::crop);
  // The photo stays disabled until finishPuzzle enables it and gives it the panel action.
  photo.setEnabled(false);
  photo.show();
  showSectionFrame(form, chosenPhotoName(form));
}

void startpuzzle(ActionCall& call) {
  TForm1& form = call.form;
  hideDifficultyButtons(form);
  const GridSize grid = readGridSize(call.argument(1), true);
  const int line = puzzleLine(form);
  PictureControl* photo = pictureOfLine(form, line);
  // The difficulty buttons are hidden above even when nothing is dealt here.
  if (!photo || form.games.puzzleDealt) return;
  form.games.puzzleDealt = true;
  // Integer division: a 300 x 200 control cut 5 x 4 gives 60 x 50 tiles, and leftover pixels fall
  // outside the grid.
  const Size tile{photo->width() / grid.columns, photo->height() / grid.rows};
  const Taplikace& doc = *form.document;
  const int trayLine = findElementLine(doc, "<puzzlevstup ", "", doc.currentPage);
  const NumberList trayPlace = readNumberList(doc.layoutSide, doc.getAttribute(trayLine, "pozice"));
  const int trayWidth = readNumberList(doc.layoutSide, doc.getAttribute(trayLine, "velikost"))[0];
  // The tray column is centred in the tray element's width: a tray at x 400, 100 wide, with tiles
  // 60 wide, gives left 420.
  const int trayLeft = trayPlace[0] + (trayWidth - tile.width) / 2, trayTop = trayPlace[1];

  const int n = grid.cells();
  WorkTable& t = form.workTable;
  t.rows[0].fill(0);
  t.at(0, 0) = n;
  // There is one tray place per grid row.
  t.at(0, 1) = grid.rows;
  for (int k = 1; k <= n; ++k) {
    // Row k is the cell of tile k, so a tile is home when its tag's row equals its number.
    const int x = photo->left() + tile.width * ((k - 1) % grid.columns);
    const int y = photo->top() + tile.height * ((k - 1) / grid.columns);
    fillRow(t, k, Rect{x, y, x + tile.width, y + tile.height});
  }
  for (int j = 1; j <= grid.rows; ++j) {
    // Tray places are stacked with a one-pixel gap.
    const int y = trayTop + (j - 1) * (tile.height + 1);
    fillRow(t, n + j, Rect{trayLeft, y, trayLeft + tile.width, y + tile.height});
  }
  for (int e = 1; e <= n; ++e) {
    int k;
    // Tile numbers are drawn until an undealt one comes. The e-th dealt tile goes to tray place
    // (e-1) mod rows, so 20 tiles on 4 rows stack five deep, with later ones in front.
    do {
      k = form.platform.random().next(n) + 1;
    } while (t.at(k, field::dealt) != 0);
    t.at(k, field::dealt) = 1;
    const Point place{trayLeft, trayTop + (tile.height + 1) * ((e - 1) % grid.rows)};
    dealTile(form, *photo, k, place, tile, grid.columns);
  }
  // The grid is drawn after the tiles are cut, because dealTile copies from the photo's bitmap
  // before it is greyed.
  drawEmptyGrid(*photo, doc.record(line), grid, tile);

  // Tag 1 makes the next tick take the start time.
  form.Timer2.tag = 1;
  form.Timer2.setInterval(clockIntervalMs);
  form.Timer2.setHandler("Timer2Timer", [&form] { Timer2Timer(form); });
  // Calling the tick once now makes the clock show 00:00 without waiting 900 ms.
  Timer2Timer(form);
  form.Timer2.setEnabled(true);
}

void presunMouseDownPuzzle(TForm1& form, Control& sender, MouseButton, ShiftState, int x, int y) {
  // The press point is kept on the form, and bringing the tile to the front puts it over the other
  // tiles.
  form.grabPoint = Point{x, y};
  sender.bringToFront();
  // The coordinate label shows only when showCoordinates is exactly 1.
  if (form.showCoordinates != 1) return;
  form.Label1->bringToFront();
  form.Label1->show();
  form.Label1->setCaption("s: " + std::to_string(x) + "," + std::to_string(y));
}

void puzzleUp(TForm1& form, Control& sender, MouseButton, ShiftState, int, int) {
  const Point centre{sender.left() + sender.width() / 2, sender.top() + sender.height() / 2};
  // With no free place the tile stays where it was dropped, and its tag is unchanged.
  if (const int place = nearestFreePlace(form, centre)) snapTile(form, sender, place);
  // This is checked after every release, whether or not the tile moved.
  if (lockPlacedTiles(form)) finishPuzzle(form);
}

void Timer2Timer(TForm1& form) {
  GameState& games = form.games;
  if (form.Timer2.tag == 1) {
    form.Timer2.tag = 0;
    games.clockStart = secondOfDay(form);
  }
  const int now = secondOfDay(form);
  // Past midnight the reading falls below the start, so the start is reset and the time counts
  // from 0 again: start 86390 and now 5 give elapsed 0.
  if (now < games.clockStart) games.clockStart = now;
  const int elapsed = now - games.clockStart;
  if (PictureControl* mark = namedPicture(form, "name", "cas1")) mark->show();
  if (LabelControl* clock = namedText(form, "name", "cas")) {
    // Shows minutes and seconds: elapsed 125 shows 02:05.
    clock->setCaption(utf8ToCp1250("ČAS: ") + twoDigits(elapsed / 60) + ":" +
                      twoDigits(elapsed % 60));
    clock->show();
    clock->bringToFront();
  }
}

}  // namespace vd
