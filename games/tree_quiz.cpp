/*
 * Deals three trees of a tree list for the drag quiz and judges where the pupil drops their names.
 * Row 0 of games.treeTable records the deal. Each later row t holds tree t's shown marks, one
 * column per picture series, so a series does not repeat a tree until too few unshown trees
 * remain. The vyhodnotkvizstromu action judges a name by its centre against the fixed drop
 * rectangles, and spravnekvizstromu moves each name under its tree. questionsTotal and
 * questionsCorrect keep adding up across deals.
 */
#include "games/tree_quiz.h"

#include <string>
#include <vector>

#include "actions/action_call.h"
#include "document/taplikace.h"
#include "exercises/drag_engine.h"
#include "games/game_files.h"
#include "games/tree_list.h"
#include "media/tbuffik.h"
#include "page/form.h"
#include "page/form_handlers.h"
#include "page/page_elements.h"
#include "platform/text_encoding.h"

namespace vd {
namespace {

constexpr int positions = 3;
constexpr int columnWidth = 256;
// Each tree picture is centred in a 256-pixel column starting at one of these lefts.
constexpr int columnLefts[positions] = {20, 288, 554};
// Where a name counts as lying under the tree of position 1, 2 or 3 (edges excluded).
constexpr Rect dropRects[positions] = {
    {17, 145, 17 + 261, 145 + 432},
    {284, 145, 284 + 261, 145 + 432},
    {551, 145, 551 + 261, 145 + 432},
};
constexpr int solutionRise =
    70;  // the solution puts a name this far above a drop rectangle's bottom
constexpr Colour rightGreen = rgb(54, 179, 54);
constexpr Colour wrongRed = rgb(255, 0, 0);

// Row 0 of the tree table: field 0 the number of trees, fields 1 to 3 the tree of each picture
// position, fields 4 to 6 the tree each answer text names.
int& treeCount(TForm1& form) {
  return form.games.treeTable.at(0, 0);
}
int& treeAt(TForm1& form, int position) {
  return form.games.treeTable.at(0, position);
}
int& treeNamedBy(TForm1& form, int answer) {
  return form.games.treeTable.at(0, positions + answer);
}
// Whether tree t has been shown in the current series.
int& shownFlag(TForm1& form, int t) {
  // Column series - 1, so series 1 to 4 use columns 0 to 3.
  return form.games.treeTable.at(t, form.treeQuizQuestion - 1);
}

LabelControl* answerText(const TForm1& form, int a) {
  return namedText(form, "name", "odpoved" + std::to_string(a));
}

void nextSeries(TForm1& form) {
  int& series = form.treeQuizQuestion;
  // Steps the series 1, 2, 3, 4, 1 and so on.
  if (++series > treeSeriesCount) series = 1;
  // Only a negative start is still below 1 after the step. It also clears every tree's marks in
  // all series columns.
  if (series < 1) {
    series = 1;
    for (int t = 1; t <= treeCount(form); ++t) form.games.treeTable.rows[t].fill(0);
  }
  int shown = 0;
  for (int t = 1; t <= treeCount(form); ++t) shown += shownFlag(form, t) != 0;
  // With fewer than three unshown trees left, the series' marks are cleared so deal can still find
  // three. With 5 trees and 3 shown, 3 + 3 > 5 clears them.
  if (shown + positions > treeCount(form)) {
    for (int t = 1; t <= treeCount(form); ++t) shownFlag(form, t) = 0;
  }
}

void showTreePicture(TForm1& form, int position, const TreeEntry& tree) {
  PictureControl* picture = namedPicture(form, "name", "strom" + std::to_string(position));
  if (!picture) return;
  picture->setEnabled(false);
  form.media->loadPicture(treePictureName(tree, form.treeQuizQuestion));
  const Bitmap& photo = form.media->workBitmap;
  picture->clearPicture();
  // The picture takes the photo's size and is then centred in its column. A 200-pixel photo at
  // position 2 gets left (256 - 200) / 2 + 288 = 316.
  picture->setBounds(picture->left(), picture->top(), photo.width(), photo.height());
  picture->drawPicture(photo);
  picture->setLeft((columnWidth - photo.width()) / 2 + columnLefts[position - 1]);
}

void makeDraggable(TForm1& form, LabelControl& text) {
  // The drag engine's press and move handlers make the name movable.
  text.onMouseDown = pressHandler(form, "presunMouseDown", presunMouseDown);
  text.onMouseMove = moveHandler(form, "presunMouseMove", presunMouseMove);
}

void deal(TForm1& form, const std::vector<TreeEntry>& trees) {
  treeCount(form) = static_cast<int>(trees.size());
  nextSeries(form);
  Random& random = form.platform.random();
  // One '0' per answer text still free. Redrawing until a free one appears shuffles the names over
  // the three texts.
  std::string slots = "000";
  for (int position = 1; position <= positions; ++position) {
    int t;
    do {
      t = random.next(treeCount(form)) + 1;
    } while (shownFlag(form, t) != 0);
    shownFlag(form, t) = 1;
    treeAt(form, position) = t;
    int a;
    do {
      a = random.next(positions) + 1;
    } while (slots[a - 1] != '0');
    slots[a - 1] = '1';
    // treeAt and treeNamedBy hold the same tree for a matching picture and name, which is what
    // judging compares.
    treeNamedBy(form, a) = t;
    showTreePicture(form, position, trees[t - 1]);
    if (LabelControl* name = answerText(form, a)) {
      name->setCaption(trees[t - 1].name);
      makeDraggable(form, *name);
    }
  }
}

Point centreOf(const Control& c) {
  return Point{c.left() + c.width() / 2, c.top() + c.height() / 2};
}

// A centre on a rectangle's edge is not inside it.
bool strictlyInside(const Rect& r, Point p) {
  return p.x > r.left && p.x < r.right && p.y > r.top && p.y < r.bottom;
}

void colour(LabelControl& text, Colour c, bool strikeout) {
  Font font = text.font();
  font.colour = c;
  // Sets the strikeout to exactly `strikeout`, so it can also clear one.
  font.style.strikeout = strikeout;
  text.setFont(font);
}

// "Celkem otázek: ... / Správných odpovědí: ..." after nine no-break spaces.
void showStatistics(TForm1& form) {
  LabelControl* text = namedText(form, "name", "statistika");
  if (!text) return;
  text->setCaption(std::string(9, '\xA0') + utf8ToCp1250("Celkem otázek: ") +
                   std::to_string(form.questionsTotal) + "\r\n" +
                   utf8ToCp1250("Správných odpovědí: ") + std::to_string(form.questionsCorrect));
}

}  // namespace

// Base "buk" in series 2 gives "dreviny/mk/buk2.jpg".
std::string treePictureName(const TreeEntry& tree, int series) {
  return "dreviny/mk/" + tree.pictureBase + std::to_string(series) + ".jpg";
}

void buildTreeQuizHost(TForm1& form, int line, Container*) {
  const std::string src = form.document->getAttribute(line, "src");
  loadGameFile(form, src);
  std::vector<TreeEntry> trees;
  reportReadingErrors(form, [&] { treeListReader(form.gameFileLines, trees, src); });
  // With fewer than three trees the reader has raised an error, and nothing is dealt.
  if (trees.size() >= positions) deal(form, trees);
}

void vyhodnotkvizstromu(ActionCall& call) {
  TForm1& form = call.form;
  for (int a = 1; a <= positions; ++a) {
    LabelControl* text = answerText(form, a);
    if (!text) continue;
    const Point centre = centreOf(*text);
    // Removing the handlers freezes the name where it lies, so it cannot be moved or judged again.
    text->onMouseDown = nullptr;
    text->onMouseMove = nullptr;
    text->onClick = nullptr;
    bool right = false;
    for (int i = 1; i <= positions; ++i) {
      // A name is right when its centre lies strictly inside the drop rectangle of the position
      // holding the tree it names.
      right = right ||
              (strictlyInside(dropRects[i - 1], centre) && treeAt(form, i) == treeNamedBy(form, a));
    }
    // Every answer text found counts once toward the total, right or wrong.
    ++form.questionsTotal;
    if (right) ++form.questionsCorrect;
    colour(*text, right ? rightGreen : wrongRed, !right);
  }
  showStatistics(form);
  // The evaluate button loses its click, so one deal is judged once.
  if (LabelControl* button = namedText(form, "name", "vyhodnotit")) button->onClick = nullptr;
}

void spravnekvizstromu(ActionCall& call) {
  TForm1& form = call.form;
  for (int a = 1; a <= positions; ++a) {
    LabelControl* text = answerText(form, a);
    if (!text) continue;
    for (int i = 1; i <= positions; ++i) {
      if (treeAt(form, i) != treeNamedBy(form, a)) continue;
      const Rect& r = dropRects[i - 1];
      colour(*text, rightGreen, false);
      // Centred across the rectangle, with its top 70 pixels above the rectangle's bottom.
      text->setBounds((r.width() - text->width()) / 2 + r.left, r.bottom - solutionRise,
                      text->width(), text->height());
      break;
    }
  }
}

void statistika(ActionCall& call) {
  TForm1& form = call.form;
  // Any argument other than "0" only shows the current counts.
  if (call.argument(1) == "0") form.questionsTotal = form.questionsCorrect = 0;
  showStatistics(form);
}

}  // namespace vd
