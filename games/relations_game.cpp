/*
 * Scores and shows the relations grid. Occupancy lives in the document records: slot 14 of each
 * slot line holds its organism number, and slot 14 of each piece line holds the slot it lies in.
 * The functions therefore work through slotLine and pieceLine rather than the pictures.
 * evaluateRelations reads the organisms of each pair of neighbouring slots, looks the pair up in
 * three relation lists, colours the border between them in sraf and counts related pairs.
 * showRelationsSolution and searchArrangement both write an arrangement into the records and then
 * call evaluateRelations; only the first moves pictures, and the second runs once per Timer5 tick
 * after resenistredni2.
 */
#include "games/relations_game.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "actions/action_call.h"
#include "document/attribute_list.h"
#include "document/lookup.h"
#include "document/taplikace.h"
#include "games/arrangement_log.h"
#include "page/form.h"
#include "page/page_elements.h"
#include "page/tstrana.h"
#include "platform/cp1250_text.h"
#include "platform/player_error.h"
#include "platform/text_encoding.h"
#include "platform/user_folders.h"

namespace vd {
namespace {

constexpr int gridSide = 5;
constexpr int places = gridSide * gridSide;
constexpr int cellWidth = 80;
constexpr int cellHeight = 79;
constexpr int scoreFloor = 26;        // the search records only arrangements at least this good
constexpr int occupant = slot::druh;  // slot 14: the organism in a slot, the slot of a piece

// Holds a relation list's element name and the colour its borders are drawn in.
struct RelationKind {
  std::string_view listElement;
  Colour colour;
};

// Later kinds win where a pair is in more than one list.
constexpr RelationKind relationKinds[] = {
    {"vztahyzelene", rgb(144, 194, 49)},
    {"vztahyzlute", rgb(247, 212, 23)},
    {"vztahyhnede", rgb(193, 130, 92)},
};

std::string relationsOf(const TForm1& form, std::string_view element) {
  return form.document->getAttribute(elementLine(form, "name", element), "vztahy");
}

int slotLine(const TForm1& form, int k) {
  return elementLine(form, "name", "odp" + std::to_string(k));
}

int pieceLine(const TForm1& form, int p) {
  return elementLine(form, "name", "zd" + std::to_string(p));
}

int organismIn(TForm1& form, int k) {
  const int line = slotLine(form, k);
  // A missing slot line counts as an empty slot, organism 0.
  return line >= 0 ? form.document->record(line).get(occupant) : 0;
}

void setOccupant(TForm1& form, int line, int value) {
  if (line >= 0) form.document->record(line).set(occupant, value);
}

// The organism number of piece p; a missing piece leaves its slot empty.
int organismOfPiece(TForm1& form, int p) {
  const int line = pieceLine(form, p);
  if (line < 0) return 0;
  const std::string value = form.document->getAttribute(line, "stredni");
  // A value that is not an integer stops the action with a PlayerError naming the value and the
  // piece.
  const auto number = parseInteger(value);
  if (!number) {
    throw PlayerError(utf8ToCp1250("Hodnota atributu stredni \"") + value +
                      utf8ToCp1250("\" dílku zd") + std::to_string(p) +
                      utf8ToCp1250(" není celé číslo."));
  }
  return *number;
}

// 0 for no relation, otherwise 1 + the index of the last list holding the pair either way.
int relationKind(const std::array<std::string, 3>& lists, int a, int b) {
  const std::string dash = "\x96";
  // The pair is written in brackets with the separator byte in dash, and both orders are searched,
  // so 3 and 12 are found either way round. The brackets keep 3 from matching inside 13.
  const std::string p1 = "[" + std::to_string(a) + dash + std::to_string(b) + "]";
  const std::string p2 = "[" + std::to_string(b) + dash + std::to_string(a) + "]";
  int kind = 0;
  // There is no early exit, so a later list that also holds the pair overwrites the kind.
  for (int i = 0; i < 3; ++i) {
    if (contains(lists[i], p1) || contains(lists[i], p2)) kind = i + 1;
  }
  return kind;
}

// The border between two slots: a white line, then beside it (`shift`) or over it a line in the
// colour of the relation; no relation leaves both white. Nothing is drawn without a grid picture.
void drawBorder(std::optional<Canvas>& grid, Point from, Point to, Point shift, int kind) {
  if (!grid) return;
  Canvas& canvas = *grid;
  // White is drawn first so that any colour left by an earlier evaluation is covered.
  canvas.pen.colour = colours::white;
  canvas.moveTo(from.x, from.y);
  canvas.lineTo(to.x, to.y);
  // Without a relation the pen stays white, so the second line is white too.
  if (kind > 0) canvas.pen.colour = relationKinds[kind - 1].colour;
  canvas.moveTo(from.x + shift.x, from.y + shift.y);
  canvas.lineTo(to.x + shift.x, to.y + shift.y);
}

void movePiece(TForm1& form, int line, int x, int y) {
  if (PictureControl* piece = pictureOfLine(form, line)) {
    piece->setBounds(x, y, piece->width(), piece->height());
    piece->bringToFront();
  }
}

NumberList numbersOf(const TForm1& form, int line, std::string_view attribute) {
  return readNumberList(form.document->layoutSide, form.document->getAttribute(line, attribute));
}

// An arrangement of the pieces 1 to 25 drawn at random: for each place, draws until a piece not
// yet taken comes.
std::array<int, places> randomArrangement(Random& random) {
  std::array<int, places> arrangement{};
  std::array<bool, places + 1> taken{};
  for (int& piece : arrangement) {
    do {
      // Redraws until a piece not yet taken comes; taken is indexed by piece number, 1 to 25.
      piece = random.next(places) + 1;
    } while (taken[piece]);
    taken[piece] = true;
  }
  return arrangement;
}

}  // namespace

void evaluateRelations(TForm1& form) {
  std::array<std::string, 3> lists;
  for (int i = 0; i < 3; ++i) lists[i] = relationsOf(form, relationKinds[i].listElement);
  std::optional<Canvas> canvas;
  // Without the picture sraf the optional stays empty, so borders are skipped but the score is
  // still counted.
  if (PictureControl* grid = namedPicture(form, "name", "sraf")) {
    canvas.emplace(grid->bitmap());
    canvas->pen = Pen{colours::white, 4, PenMode::copy};
    canvas->brush.style = BrushStyle::clear;
  }

  int score = 0;
  auto judge = [&](int first, int second) {
    const int kind = relationKind(lists, organismIn(form, first), organismIn(form, second));
    if (kind > 0) ++score;
    return kind;
  };
  for (int r = 1; r <= gridSide; ++r) {
    // These are horizontal neighbours s and s+1, with slots numbered row by row from 1. For r 2
    // and c 3, s is 8 and is compared with 9; the line runs at x 239 from y 80 to 157, with its
    // colour one pixel to the right.
    for (int c = 1; c < gridSide; ++c) {
      const int s = gridSide * (r - 1) + c;
      drawBorder(canvas, {cellWidth * c - 1, cellHeight * (r - 1) + 1},
                 {cellWidth * c - 1, cellHeight * r - 1}, {1, 0}, judge(s, s + 1));
    }
  }
  for (int c = 1; c <= gridSide; ++c) {
    // These are vertical neighbours s and s+5. For c 2 and r 1, s is 2 and is compared with 7; the
    // line runs at y 79 from x 81 to 159, with its colour drawn over the white. With 20 pairs each
    // way, the score lies from 0 to 40.
    for (int r = 1; r < gridSide; ++r) {
      const int s = gridSide * (r - 1) + c;
      drawBorder(canvas, {cellWidth * (c - 1) + 1, cellHeight * r},
                 {cellWidth * c - 1, cellHeight * r}, {0, 0}, judge(s, s + gridSide));
    }
  }
  form.games.relationScore = score;
  if (LabelControl* text = namedText(form, "name", "skore"))
    text->setCaption(std::to_string(score));
}

void showRelationsSolution(TForm1& form) {
  // Stored arrangements are separated by colons, and one is drawn at random.
  const std::vector<std::string> solutions = splitText(":", relationsOf(form, "reseni"));
  const std::string& chosen =
      solutions[form.platform.random().next(static_cast<int>(solutions.size()))];
  // Items are split at dashes and slot k reads item k, so the item before the first dash is not
  // read.
  const std::vector<std::string> items = splitText("-", chosen);
  std::array<bool, places + 1> placed{};
  for (int k = 1; k <= places; ++k) {
    const int slot = slotLine(form, k);
    const int p = k < static_cast<int>(items.size()) ? parseInteger(items[k]).value_or(0) : 0;
    // A missing or non-numeric item, a number outside 1 to 25, or a piece without a line leaves
    // the slot empty.
    const int piece = p >= 1 && p <= places ? pieceLine(form, p) : -1;
    if (piece < 0) {
      setOccupant(form, slot, 0);  // "0", or a piece that is not on the page: an empty slot
      continue;
    }
    placed[p] = true;
    setOccupant(form, piece, k);
    setOccupant(form, slot, organismOfPiece(form, p));
    const NumberList place = numbersOf(form, slot, "pozice");
    // The piece sits 4 pixels right of and 3 pixels below the slot's position.
    movePiece(form, piece, place[0] + 4, place[1] + 3);
  }
  for (int p = 1; p <= places; ++p) {
    const int piece = pieceLine(form, p);
    // Pieces the arrangement does not use go back to their own position and are marked as lying in
    // no slot.
    if (placed[p] || piece < 0) continue;
    const NumberList home = numbersOf(form, piece, "pozice");
    movePiece(form, piece, home[0], home[1]);
    setOccupant(form, piece, 0);
  }
  evaluateRelations(form);
}

void searchArrangement(TForm1& form) {
  int& best = form.bestRelationsScore;
  // Raising best to the floor means only scores of 26 or more are logged.
  if (best < scoreFloor) best = scoreFloor;
  const std::array<int, places> arrangement = randomArrangement(form.platform.random());
  std::string text;
  for (int k = 1; k <= places; ++k) {
    const int p = arrangement[k - 1];
    setOccupant(form, pieceLine(form, p), k);
    setOccupant(form, slotLine(form, k), organismOfPiece(form, p));
    // The text lists the pieces of slots 1 to 25 in order, each followed by a dash.
    text += std::to_string(p) + "-";
  }
  form.Edit1->text = text;
  evaluateRelations(form);
  const int score = form.games.relationScore;
  // A score equal to the best is logged again.
  if (score < best) return;
  best = score;
  appendLineSafely(titleOwnFile(form.programDir, "maxbodu.txt"),
                   "bodu:" + std::to_string(score) + ":  " + text);
}

void Timer5Timer(TForm1& form) {
  // The timer is off while the arrangement is evaluated and logged, then on again for the next
  // tick.
  form.Timer5.setEnabled(false);
  searchArrangement(form);
  form.Timer5.setEnabled(true);
}

void vyhodnocenistrednihra(ActionCall& call) {
  evaluateRelations(call.form);
}

void resenistredni(ActionCall& call) {
  showRelationsSolution(call.form);
}

void resenistredni2(ActionCall& call) {
  TForm1& form = call.form;
  // A 1 ms interval makes the search run tick after tick as fast as the timer delivers them.
  form.Timer5.setInterval(1);
  form.Timer5.setHandler("Timer5Timer", [&form] { Timer5Timer(form); });
  form.Timer5.setEnabled(true);
}

}  // namespace vd
