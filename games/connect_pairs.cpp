/*
 * buildPairGameHost loads the pairing file into the work table and gameTexts, wires the drawing
 * picture's mouse handlers and stores the result picture's index in row 0. Mouse-down records the
 * start point in the start field. A move with the left button held restores the drawing from the
 * result picture and draws a rubber band over it; without a button, a move shows the hint of the
 * point under the mouse. Mouse-up accepts the pair when the start is a predecessor of the end
 * point. It then draws the connection picture and a green arrow into the result picture and
 * restores the drawing picture from it. Drawn pairs are recorded in form.games.drawnArrows.
 */
#include "games/connect_pairs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "actions/action_call.h"
#include "document/taplikace.h"
#include "games/arrow_geometry.h"
#include "games/game_files.h"
#include "games/pair_file_reader.h"
#include "page/form.h"
#include "page/form_handlers.h"
#include "page/page_elements.h"
#include "page/tstrana.h"

namespace vd {
namespace {

constexpr Colour arrowGreen = rgb(0, 128, 0);

// The work table is shared by the games: what another game left in it is read only within the
// rows and fields of connect-the-pairs.
int pointCount(const TForm1& form) {
  return std::clamp(form.workTable.rows[0][pairs::countField], 0, pairs::maxPoints);
}

int predecessorCount(TForm1& form, int point) {
  return std::clamp(form.workTable.at(point, pairs::predecessorCountField), 0,
                    pairs::maxPredecessors);
}

int& pairStart(TForm1& form) {
  return form.workTable.at(0, pairs::startField);
}

Point pointCentre(TForm1& form, int k) {
  return Point{form.workTable.at(k, pairs::xField), form.workTable.at(k, pairs::yField)};
}

// Direction matters: only the end point's list is searched, so the arrow is right only from a
// listed predecessor.
bool isPredecessor(TForm1& form, int start, int end) {
  const int n = predecessorCount(form, end);
  for (int i = 0; i < n; ++i) {
    if (form.workTable.at(end, pairs::firstPredecessorField + i) == start) return true;
  }
  return false;
}

PictureControl* resultPicture(TForm1& form) {
  // The field holds an object index, -1 when no element named by namearea0 was found.
  return form.page->picture(form.workTable.at(0, pairs::resultPictureField));
}

// What a picture shows: its PNG when it has one, otherwise its bitmap.
const Bitmap& shownBitmap(PictureControl& picture) {
  return picture.png() ? *picture.png() : picture.bitmap();
}

// Copies the result picture onto the drawing picture, which removes the rubber band.
void showResult(TForm1& form, Control& drawing) {
  auto* picture = dynamic_cast<PictureControl*>(&drawing);
  PictureControl* result = resultPicture(form);
  if (picture && result) picture->drawPicture(shownBitmap(*result));
}

void hidePointHint(Control& sender, int point) {
  // The hint is cleared every time, so spojovanimove sets it again only over a point that has one.
  sender.cursor = point > 0 ? Cursor::hand : Cursor::standard;
  sender.hint.clear();
  sender.showHint = false;
}

// The rubber band from the start point to the mouse, with an open arrowhead at the mouse.
void drawRubberBand(TForm1& form, Control& sender, Point mouse) {
  auto* picture = dynamic_cast<PictureControl*>(&sender);
  if (!picture) return;
  // Restoring the result first wipes the previous band, so only the current one is shown.
  showResult(form, sender);
  Canvas canvas = picture->canvas();
  canvas.pen = Pen{colours::black, 3, PenMode::copy};
  const Point start = pointCentre(form, pairStart(form));
  canvas.moveTo(start.x, start.y);
  canvas.lineTo(mouse.x, mouse.y);
  const ArrowWings wings = arrowWings(start, mouse, 12);
  for (const Point wing : {wings.first, wings.second}) {
    canvas.moveTo(mouse.x, mouse.y);
    canvas.lineTo(wing.x, wing.y);
  }
}

// Draws the connection picture "prop" + start + end of the page, when there is one, into the
// result picture.
void drawConnectionPicture(TForm1& form, int start, int end) {
  PictureControl* result = resultPicture(form);
  // Example: start 2 and end 5 look for the element named "prop25".
  const int line = elementLine(form, "name", "prop" + std::to_string(start) + std::to_string(end));
  PictureControl* connection = line > 0 ? pictureOfLine(form, line) : nullptr;
  if (result && connection) result->drawPicture(shownBitmap(*connection));
}

}  // namespace

void buildPairGameHost(TForm1& form, int line, Container*) {
  const Taplikace& doc = *form.document;
  const std::string src = doc.getAttribute(line, "src");
  loadGameFile(form, src);
  // Cleared so that arrows recorded on an earlier page do not carry over.
  form.games.drawnArrows.clear();
  // A reading error is shown but building goes on; the points read before it stay in the table.
  reportReadingErrors(
      form, [&] { pairFileReader(form.gameFileLines, form.gameTexts, form.workTable, src); });
  if (PictureControl* drawing = namedPicture(form, "name", doc.getAttribute(line, "namearea1"))) {
    drawing->onMouseDown = pressHandler(form, "spojovanidown", spojovanidown);
    drawing->onMouseMove = moveHandler(form, "spojovanimove", spojovanimove);
    drawing->onMouseUp = pressHandler(form, "spojovaniup", spojovaniup);
  }
  const int resultLine = elementLine(form, "name", doc.getAttribute(line, "namearea0"));
  form.workTable.at(0, pairs::resultPictureField) =
      resultLine >= 0 ? doc.record(resultLine).get(slot::objectIndex) : -1;
}

int findPairPoint(const WorkTable& table, int x, int y) {
  // Reads the raw count, but the loop is also capped at maxPoints.
  const int count = table.rows[0][pairs::countField];
  const int radius = table.rows[0][pairs::radiusField];
  int hit = 0;
  for (int k = 1; k <= count && k <= pairs::maxPoints; ++k) {
    const Point centre{table.rows[k][pairs::xField], table.rows[k][pairs::yField]};
    // Later points overwrite earlier hits, so overlapping circles go to the higher number.
    // Example: centre (100, 100) and click (160, 160) give distance 85, which is within radius 91.
    if (roundedDistance(Point{x, y}, centre) <= radius) hit = k;
  }
  return hit;
}

void spojovanidown(TForm1& form, Control& sender, MouseButton, ShiftState, int x, int y) {
  // 0 when the press hits no point, which makes the move and up handlers ignore the drag.
  pairStart(form) = findPairPoint(form.workTable, x, y);
  hidePointHint(sender, pairStart(form));
  form.grabPoint = Point{x, y};
}

void spojovanimove(TForm1& form, Control& sender, ShiftState shift, int x, int y) {
  if (shift.left) {
    if (pairStart(form) > 0) drawRubberBand(form, sender, Point{x, y});
    return;
  }
  const int k = findPairPoint(form.workTable, x, y);
  hidePointHint(sender, k);
  if (k > 0 && k < static_cast<int>(form.gameTexts.size())) {
    sender.hint = form.gameTexts[k];
    sender.showHint = true;
  }
}

void spojovaniup(TForm1& form, Control& sender, MouseButton, ShiftState, int x, int y) {
  const int start = pairStart(form);
  // A drag that began on no point leaves the pictures untouched.
  if (start <= 0) return;
  const int end = findPairPoint(form.workTable, x, y);
  hidePointHint(sender, end);
  if (end >= 1 && isPredecessor(form, start, end)) {
    // The connection picture goes in first, so the arrow is drawn on top of it.
    drawConnectionPicture(form, start, end);
    drawConnection(form, start, end);
  }
  // Copying the result shows the new arrow and removes the rubber band.
  showResult(form, sender);
  pairStart(form) = 0;
}

void drawConnection(TForm1& form, int a, int b) {
  const int count = pointCount(form);
  PictureControl* result = resultPicture(form);
  // A predecessor that names no point of the file has no centre to draw from.
  if (!result || a < 1 || a > count || b < 1 || b > count) return;
  const Point from = pointCentre(form, a), to = pointCentre(form, b);
  const double distance = std::hypot(to.x - from.x, to.y - from.y);
  // Pulls both ends in by the hit radius along the segment, so the arrow runs between the circles'
  // edges. Example: (0,0) to (300,400) has distance 500 and k = 0.182, giving offset (55, 73) and
  // an arrow from (55, 73) to (245, 327).
  const double k = distance == 0 ? 0 : pairs::hitRadius / distance;
  const Point offset{roundHalfEven(k * (to.x - from.x)), roundHalfEven(k * (to.y - from.y))};
  const Point p0{from.x + offset.x, from.y + offset.y};
  const Point p1{to.x - offset.x, to.y - offset.y};

  Canvas canvas = result->canvas();
  canvas.pen = Pen{arrowGreen, 5, PenMode::copy};
  canvas.brush.style = BrushStyle::clear;
  canvas.moveTo(p0.x, p0.y);
  canvas.lineTo(p1.x, p1.y);
  // Each head is a closed triangle: the pen is already at p1, goes to both wings and back to p1.
  // The 12 and 8 pixel heads drawn with a 5-pixel pen fill out the head.
  for (const int head : {12, 8}) {
    const ArrowWings wings = arrowWings(p0, p1, head);
    canvas.lineTo(wings.first.x, wings.first.y);
    canvas.lineTo(wings.second.x, wings.second.y);
    canvas.lineTo(p1.x, p1.y);
  }
  // Every drawn arrow is recorded, including those drawn by showPairSolution, so a pair can appear
  // more than once.
  form.games.drawnArrows.emplace_back(a, b);
}

void showPairSolution(TForm1& form) {
  const int count = pointCount(form);
  for (int q = 1; q <= count; ++q) {
    const int n = predecessorCount(form, q);
    for (int i = 0; i < n; ++i) {
      // Predecessor numbers are not checked here; drawConnection skips those outside 1 to the
      // point count.
      drawConnection(form, form.workTable.at(q, pairs::firstPredecessorField + i), q);
    }
  }
  PictureControl* target = namedPicture(form, "name", "pruh1");
  PictureControl* result = resultPicture(form);
  if (target && result) target->drawPicture(shownBitmap(*result));
}

void spravnepropojeni(ActionCall& call) {
  showPairSolution(call.form);
}

}  // namespace vd
