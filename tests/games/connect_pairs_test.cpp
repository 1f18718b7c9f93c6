#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "document/taplikace.h"
#include "games/connect_pairs.h"
#include "page/form.h"
#include "platform/text_encoding.h"
#include "platform/window.h"
#include "tests/actions/action_player.h"

namespace vd {
namespace {

using testing::ActionPlayer;
using testing::solidBitmap;

constexpr Colour green = rgb(0, 128, 0);
constexpr Colour white = colours::white;
constexpr Colour blue = rgb(0, 0, 255);

// Four spots: 1 to 2, 2 to 3 and 3 to 4 are right; the circles of 3 and 4 overlap.
const char* const foodWeb =
    "1:Tráva:100,100:\r\n"
    "2:Zajíc:400,100:1\r\n"
    "3:Liška:100,300:2\r\n"
    "4:Výr:250,300:3\r\n";

const char* const page =
    "<page pagename=\"hra\">\n"
    "<img name=\"plocha\" src=\"media/bila.bmp\" pozice=\"0,0\">\n"
    "<img name=\"vysledek\" src=\"media/bila.bmp\" pozice=\"0,0\" visible=\"no\">\n"
    "<img name=\"pruh1\" src=\"media/bila.bmp\" pozice=\"0,420\">\n"
    "<img name=\"prop12\" src=\"media/znak.bmp\" pozice=\"700,0\" visible=\"no\">\n"
    "<spojovani src=\"hry/sit.txt\" namearea1=\"plocha\" namearea0=\"vysledek\">\n"
    "</page>\n";

struct PairGame {
  explicit PairGame(const std::string& pairs = foodWeb) : p(page) {
    p.title.writeBmp("media/bila.bmp", solidBitmap(600, 400, white));
    p.title.writeBmp("media/znak.bmp", solidBitmap(10, 10, blue));
    p.title.writeFile("hry/sit.txt", utf8ToCp1250(pairs));
    p.start();
  }
  // Presses at `from`, moves halfway with the left button held and releases at `to`.
  void drag(Point from, Point to) {
    Window& w = p.form().window;
    w.mouseMove(from);
    w.mouseDown(from, MouseButton::left);
    w.mouseMove(Point{(from.x + to.x) / 2, (from.y + to.y) / 2});
    w.mouseMove(to);
    w.mouseUp(to, MouseButton::left);
  }
  std::vector<std::pair<int, int>> arrows() { return p.form().games.drawnArrows; }
  Colour result(int x, int y) { return p.picture("vysledek")->pixel(x, y); }
  Colour shown(int x, int y) { return p.picture("plocha")->pixel(x, y); }
  ActionPlayer p;
};

TEST(ConnectPairs, ReadsThePairingFileAndFindsPointsByTheirCircles) {
  PairGame game;
  const WorkTable& t = game.p.form().workTable;
  EXPECT_EQ(t.rows[0][0], 4);
  EXPECT_EQ(t.rows[0][9], game.p.form().document->record(game.p.line("vysledek")).get(1));
  EXPECT_EQ(cp1250ToUtf8(game.p.form().gameTexts[3]), "Liška");
  const struct {
    Point at;
    int point;
  } cases[] = {
      {{100, 100}, 1}, {{191, 100}, 1},  // exactly 91 pixels still hits
      {{192, 100}, 0}, {{164, 165}, 1},  // 91.2 rounds to 91
      {{175, 300}, 4},                   // where 3 and 4 overlap the later point wins
      {{500, 390}, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(findPairPoint(t, c.at.x, c.at.y), c.point) << c.at.x << "," << c.at.y;
  }
}

TEST(ConnectPairs, ARightPairLeavesAGreenArrowAndItsConnectionPicture) {
  PairGame game;
  game.drag({110, 100}, {390, 110});
  EXPECT_EQ(game.arrows(), (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_EQ(game.result(250, 100), green);       // the shaft
  EXPECT_EQ(game.result(100 + 80, 100), white);  // it starts where circle 1 ends
  EXPECT_EQ(game.result(5, 5), blue);            // prop12 drawn into the result
  EXPECT_EQ(game.shown(250, 100), green);        // the drawing picture shows the result
  EXPECT_EQ(game.p.form().workTable.rows[0][2], 0);
}

TEST(ConnectPairs, WrongDirectionAndReleasesOutsideDrawNothing) {
  PairGame game;
  game.drag({400, 100}, {100, 100});  // 2 to 1: only 1 to 2 is right
  game.drag({100, 300}, {500, 390});  // released on no point
  game.drag({500, 390}, {400, 100});  // pressed on no point
  EXPECT_TRUE(game.arrows().empty());
  EXPECT_EQ(game.result(250, 100), white);
  EXPECT_EQ(game.shown(250, 100), white);  // the rubber band is gone
}

TEST(ConnectPairs, TheRubberBandFollowsTheMouseWhileTheHintsFollowTheHover) {
  PairGame game;
  Window& w = game.p.form().window;
  PictureControl* drawing = game.p.picture("plocha");
  w.mouseMove({100, 300});
  EXPECT_EQ(cp1250ToUtf8(drawing->hint), "Liška");
  EXPECT_TRUE(drawing->showHint);
  EXPECT_EQ(drawing->cursor, Cursor::hand);
  w.mouseMove({500, 390});
  EXPECT_EQ(drawing->hint, "");
  EXPECT_FALSE(drawing->showHint);
  EXPECT_EQ(drawing->cursor, Cursor::standard);

  w.mouseMove({100, 100});
  w.mouseDown({100, 100}, MouseButton::left);
  w.mouseMove({300, 250});
  EXPECT_EQ(game.shown(200, 175), colours::black);  // on the band
  EXPECT_EQ(game.result(200, 175), white);          // not in the result
  w.mouseUp({300, 250}, MouseButton::left);
  EXPECT_EQ(game.shown(200, 175), white);
}

TEST(ConnectPairs, TheSolutionDrawsEveryRightArrowIntoPruh1) {
  PairGame game;
  game.p.run("spravnepropojeni");
  EXPECT_EQ(game.arrows(), (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {3, 4}}));
  PictureControl* target = game.p.picture("pruh1");
  EXPECT_EQ(target->pixel(250, 100), green);
  EXPECT_EQ(target->pixel(175, 300), green);
  EXPECT_EQ(target->pixel(5, 5), white);  // connection pictures come only with the pupil's pairs
}

// The work table is shared by the games: another game may have left counts in it that are no
// count of points or predecessors.
TEST(ConnectPairs, TheSolutionStaysWithinTheTableWhateverAnotherGameLeftInIt) {
  PairGame game;
  WorkTable& t = game.p.form().workTable;
  t.rows[0][0] = 700;
  t.rows[1][2] = 40;
  game.p.run("spravnepropojeni");
  EXPECT_TRUE(game.p.messages().empty());
  EXPECT_EQ(game.arrows(), (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {3, 4}}));
}

TEST(ConnectPairs, ABadLineIsReportedAndThePointsBeforeItStayPlayable) {
  PairGame game("1:Tráva:100,100:\r\n2:Zajíc:400,100:1\r\n3:Liška:100\r\n");
  ASSERT_EQ(game.p.messages().size(), 1u);
  EXPECT_EQ(cp1250ToUtf8(game.p.messages()[0]),
            "Chyba v souboru \"hry/sit.txt\" na řádku 3: bod potřebuje čtyři části oddělené "
            "dvojtečkou.");
  EXPECT_EQ(game.p.form().workTable.rows[0][0], 2);
  game.drag({100, 100}, {400, 100});
  EXPECT_EQ(game.arrows(), (std::vector<std::pair<int, int>>{{1, 2}}));
}

TEST(ConnectPairs, APointThatIsItsOwnPredecessorGetsAnArrowWithoutLength) {
  PairGame game("1:Kruh:200,200:1\r\n");
  game.drag({200, 200}, {205, 205});
  EXPECT_EQ(game.arrows(), (std::vector<std::pair<int, int>>{{1, 1}}));
  EXPECT_TRUE(game.p.messages().empty());
}

}  // namespace
}  // namespace vd
