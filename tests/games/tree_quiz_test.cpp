/*
 * Exercises the tree-naming quiz: three tree pictures in columns, three name texts to place under
 * them, a statistics text and an evaluate button. Before start(), TreeQuiz writes a list of trees
 * and four JPEG series per tree. Each image is 100 + 10 t wide, so its width identifies the tree,
 * and green 60 s, so its colour identifies the series. In games.treeTable the entry (0, 0) holds
 * the tree count, (0, 1) to (0, 3) the shown trees, (0, 4) to (0, 6) the trees named by answers 1
 * to 3, and (t, 0) tree t's flag in the current series. Tests rebuild the page to deal again, move
 * names and run evaluation commands.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "page/form.h"
#include "page/page_switching.h"
#include "platform/text_encoding.h"
#include "tests/actions/action_player.h"
#include "tools/demo_title/picture_encoders.h"

namespace vd {
namespace {

using testing::ActionPlayer;
using testing::solidBitmap;

const char* const treePage =
    "<page pagename=\"stromy\">\n"
    "<img name=\"strom1\" src=\"media/p.bmp\" pozice=\"20,150\">\n"
    "<img name=\"strom2\" src=\"media/p.bmp\" pozice=\"288,150\">\n"
    "<img name=\"strom3\" src=\"media/p.bmp\" pozice=\"554,150\">\n"
    "<text name=\"odpoved1\" pozice=\"100,620\" obsah=\"-\">\n"
    "<text name=\"odpoved2\" pozice=\"300,620\" obsah=\"-\">\n"
    "<text name=\"odpoved3\" pozice=\"500,620\" obsah=\"-\">\n"
    "<text name=\"statistika\" pozice=\"800,100\" obsah=\"-\">\n"
    "<text name=\"vyhodnotit\" pozice=\"800,600\" obsah=\"Vyhodnotit\" "
    "onclick=\"vyhodnotkvizstromu\">\n"
    "<kvizstromy src=\"stromy.txt\">\n"
    "</page>\n";

const char* const treeNames[] = {"Dub", "Buk", "Smrk", "Lípa", "Javor", "Bříza"};

struct TreeQuiz {
  explicit TreeQuiz(int trees) : p(treePage) {
    std::string list;
    for (int t = 1; t <= trees; ++t) {
      // Each list line is "Name:tN". The images are dreviny/mk/t<tree><series>.jpg, so tree 2 in
      // series 3 is t23.jpg.
      list += std::string(treeNames[t - 1]) + ":t" + std::to_string(t) + "\r\n";
      for (int s = 1; s <= 4; ++s) {
        p.title.writeBytes("dreviny/mk/t" + std::to_string(t) + std::to_string(s) + ".jpg",
                           demo::encodeJpeg(solidBitmap(100 + 10 * t, 200, rgb(0, 60 * s, 0)), 90));
      }
    }
    p.title.writeFile("stromy.txt", utf8ToCp1250(list));
    p.start();
  }
  void rebuild() {
    // Showing the stromy page again rebuilds it and deals the next series.
    p.platform().runEntry([&] { showPage(p.form(), "stromy", 0); });
  }
  WorkTable& table() { return p.form().games.treeTable; }
  int shownTree(int position) { return table().at(0, position); }
  int namedTree(int answer) { return table().at(0, 3 + answer); }
  std::set<int> shownTrees() { return {shownTree(1), shownTree(2), shownTree(3)}; }
  LabelControl* answer(int a) { return p.text("odpoved" + std::to_string(a)); }
  // Puts answer text a with its centre at (x, y).
  void place(int a, int x, int y) {
    LabelControl* t = answer(a);
    // Keeps the size and shifts the corner back by half of it, so a 60 x 20 text centred at (150,
    // 500) gets its corner at (120, 490).
    t->setBounds(x - t->width() / 2, y - t->height() / 2, t->width(), t->height());
  }
  // The answer text that names the tree at `position`.
  int answerFor(int position) {
    for (int a = 1; a <= 3; ++a)
      if (namedTree(a) == shownTree(position)) return a;
    // Returns 0 when no answer names that tree.
    return 0;
  }
  ActionPlayer p;
};

TEST(TreeQuiz, DealsThreeTreesOfTheFirstSeriesWithTheirNamesShuffled) {
  TreeQuiz quiz(6);
  EXPECT_EQ(quiz.p.form().treeQuizQuestion, 1);
  EXPECT_EQ(quiz.table().at(0, 0), 6);
  EXPECT_EQ(quiz.shownTrees().size(), 3u);
  EXPECT_EQ((std::set<int>{quiz.namedTree(1), quiz.namedTree(2), quiz.namedTree(3)}),
            quiz.shownTrees());
  // On the first build exactly three of the six trees are flagged as shown.
  int flagged = 0;
  for (int t = 1; t <= 6; ++t) flagged += quiz.table().at(t, 0);
  EXPECT_EQ(flagged, 3);
  const int columnLefts[] = {20, 288, 554};
  for (int i = 1; i <= 3; ++i) {
    PictureControl* picture = quiz.p.picture("strom" + std::to_string(i));
    const int width = 100 + 10 * quiz.shownTree(i);
    EXPECT_EQ(picture->width(), width);
    EXPECT_EQ(picture->height(), 200);
    // Each picture is centred in a 256-pixel column: tree 3, 130 wide, in the first column gets
    // left (256 - 130) / 2 + 20 = 83.
    EXPECT_EQ(picture->left(), (256 - width) / 2 + columnLefts[i - 1]);
    EXPECT_EQ(picture->top(), 150);
    EXPECT_FALSE(picture->enabled());
    EXPECT_NEAR(greenOf(picture->pixel(50, 100)), 60, 3);  // series 1 is the darkest
    EXPECT_EQ(cp1250ToUtf8(quiz.answer(i)->caption()), treeNames[quiz.namedTree(i) - 1]);
  }
}

TEST(TreeQuiz, EachBuildTakesTheNextSeriesAndDoesNotRepeatTreesInASeries) {
  TreeQuiz quiz(6);
  const std::set<int> first = quiz.shownTrees();
  for (int build = 2; build <= 5; ++build) quiz.rebuild();
  EXPECT_EQ(quiz.p.form().treeQuizQuestion, 1);  // the fifth build is series 1 again
  std::set<int> all = first;
  all.merge(quiz.shownTrees());
  EXPECT_EQ(all.size(), 6u);  // the three trees not yet shown in series 1
  // Build 9 is the third time series 1 comes round.
  for (int build = 6; build <= 9; ++build) quiz.rebuild();
  int flagged = 0;
  for (int t = 1; t <= 6; ++t) flagged += quiz.table().at(t, 0);
  EXPECT_EQ(flagged, 3);  // series 1 had shown every tree: it starts again
}

TEST(TreeQuiz, WithExactlyThreeTreesEveryBuildShowsAllOfThem) {
  TreeQuiz quiz(3);
  for (int build = 1; build <= 6; ++build) {
    // With exactly three trees, each deal has to show all of them, whatever the series flags hold.
    EXPECT_EQ(quiz.shownTrees(), (std::set<int>{1, 2, 3}));
    quiz.rebuild();
  }
  EXPECT_TRUE(quiz.p.messages().empty());
}

TEST(TreeQuiz, EvaluationMarksTheNamesAndCountsThem) {
  TreeQuiz quiz(6);
  // Tree rectangles start at x 17, 284 and 551 and are 261 wide; (150, 500) lies inside the first.
  quiz.place(quiz.answerFor(1), 150, 500);
  quiz.place(quiz.answerFor(2), 300, 500);  // under tree 2
  quiz.place(quiz.answerFor(3), 551, 500);  // on the left edge of rectangle 3: outside
  quiz.p.click("vyhodnotit");
  EXPECT_EQ(quiz.p.form().questionsTotal, 3);
  // Two of the three names landed in their rectangles, giving 3 questions and 2 right.
  EXPECT_EQ(quiz.p.form().questionsCorrect, 2);
  LabelControl* right = quiz.answer(quiz.answerFor(1));
  LabelControl* wrong = quiz.answer(quiz.answerFor(3));
  EXPECT_EQ(right->font().colour, rgb(54, 179, 54));
  EXPECT_FALSE(right->font().style.strikeout);
  EXPECT_EQ(wrong->font().colour, rgb(255, 0, 0));
  EXPECT_TRUE(wrong->font().style.strikeout);
  // Evaluation also takes the mouse-down handler off the names.
  EXPECT_FALSE(static_cast<bool>(right->onMouseDown));
  // The caption starts with nine non-breaking spaces and puts the right count on a second line
  // after CR LF.
  EXPECT_EQ(cp1250ToUtf8(quiz.p.text("statistika")->caption()),
            "\u00a0\u00a0\u00a0\u00a0\u00a0\u00a0\u00a0\u00a0\u00a0Celkem otázek: 3\r\n"
            "Správných odpovědí: 2");
  quiz.p.click("vyhodnotit");  // its click is gone
  EXPECT_EQ(quiz.p.form().questionsTotal, 3);
  // Running the command directly evaluates again and adds 3 more, giving 6.
  quiz.p.run("vyhodnotkvizstromu");  // the command counts again
  EXPECT_EQ(quiz.p.form().questionsTotal, 6);

  // Moves each name to its tree: top 507, centred horizontally in the 261-wide rectangle, green
  // and not struck out.
  quiz.p.run("spravnekvizstromu");
  for (int i = 1; i <= 3; ++i) {
    LabelControl* name = quiz.answer(quiz.answerFor(i));
    const int rectLefts[] = {17, 284, 551};
    EXPECT_EQ(name->top(), 507);
    EXPECT_EQ(name->left(), (261 - name->width()) / 2 + rectLefts[i - 1]);
    EXPECT_EQ(name->font().colour, rgb(54, 179, 54));
    EXPECT_FALSE(name->font().style.strikeout);
  }
}

TEST(TreeQuiz, TheStatisticsLastTheWholeRunUntilResetByCommand) {
  TreeQuiz quiz(6);
  quiz.p.run("vyhodnotkvizstromu");
  quiz.rebuild();
  // The totals survive a rebuild: the 3 questions from the evaluation before it.
  EXPECT_EQ(quiz.p.form().questionsTotal, 3);
  // statistika-1 only shows the totals, while statistika-0 resets them to zero and shows that.
  quiz.p.run("statistika-1");
  EXPECT_NE(cp1250ToUtf8(quiz.p.text("statistika")->caption()).find("otázek: 3"),
            std::string::npos);
  quiz.p.run("statistika-0");
  EXPECT_EQ(quiz.p.form().questionsTotal, 0);
  EXPECT_NE(cp1250ToUtf8(quiz.p.text("statistika")->caption()).find("otázek: 0"),
            std::string::npos);
}

TEST(TreeQuiz, TwoTreesAreReportedInsteadOfDrawingForever) {
  // Two trees allow no deal of three. The game reports this, leaves treeQuizQuestion at -1 and the
  // names at "-", and keeps the window enabled.
  TreeQuiz quiz(2);
  ASSERT_EQ(quiz.p.messages().size(), 1u);
  EXPECT_NE(cp1250ToUtf8(quiz.p.messages()[0]).find("aspoň tři stromy"), std::string::npos);
  EXPECT_EQ(quiz.p.form().treeQuizQuestion, -1);
  EXPECT_EQ(cp1250ToUtf8(quiz.answer(1)->caption()), "-");
  EXPECT_TRUE(quiz.p.form().window.enabled());
}

}  // namespace
}  // namespace vd
