/*
 * Checks the timed exercise animations through an ActionPlayer that loads a page from markup,
 * starts it and then advances the platform clock. Slides read their rows from the form's workTable
 * and run on Timer2, with Timer2.tag counting progress in thousandths. When a slide ends, it swaps
 * the pieces' mouse handlers. The water animation runs on Timer6 and reveals the animac pictures
 * in turn. The slideOffset rounding and the placed flags are checked directly, without a page.
 */
#include <gtest/gtest.h>

#include "document/taplikace.h"
#include "exercises/placed_flags.h"
#include "exercises/slide_animation.h"
#include "exercises/slide_rows.h"
#include "exercises/water_animation.h"
#include "page/form.h"
#include "page/tstrana.h"
#include "tests/actions/action_player.h"

namespace vd {
namespace {

using testing::ActionPlayer;

// slideOffset takes progress in thousandths and returns distance * progress / 1000 rounded to
// nearest, with ties going to even: 5 * 500 / 1000 = 2.5 gives 2, 7 * 500 / 1000 = 3.5 gives 4,
// and 100 * 996 / 1000 = 99.6 gives 100.
TEST(SlideOffset, RoundsTheExactValueHalvesToEven) {
  struct Case {
    int distance, progress, offset;
  };
  const Case cases[] = {
      {5, 500, 2},    // 2.5
      {7, 500, 4},    // 3.5
      {-5, 500, -2},  // -2.5
      {-7, 500, -4},  // -3.5
      {125, 4, 0},    // 0.5, where 0.004 * 125 in floating point lies just above a half
      {375, 4, 2},    // 1.5
      {333, 1000, 333}, {100, 996, 100}, {-1, 300, 0}, {-1, 700, -1}, {0, 500, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(slideOffset(c.distance, c.progress), c.offset) << c.distance << " " << c.progress;
  }
}

// Pieces a, b and c are movable, and b starts hidden. Hiding lay, whose name1 is vrstva1, switches
// the two-layer slide to layer 2. animac1 to animac3 are the hidden water frames.
constexpr const char* slidePage =
    "<page pagename=\"one\">\n"
    "<img src=\"media/p.bmp\" name=\"a\" pozice=\"100,100\" presouvani=\"on\" onclick=\"ukaz\">\n"
    "<img src=\"media/p.bmp\" name=\"b\" name1=\"z2\" pozice=\"300,100\" presouvani=\"on\" "
    "visible=\"no\" promena=\"15,1\">\n"
    "<img src=\"media/p.bmp\" name=\"c\" pozice=\"500,100\" presouvani=\"on\" promena=\"15,2\">\n"
    "<img src=\"media/p.bmp\" name=\"lay\" name1=\"vrstva1\" pozice=\"0,600\">\n"
    "<img src=\"media/p.bmp\" name=\"animac1\" pozice=\"0,700\" visible=\"no\">\n"
    "<img src=\"media/p.bmp\" name=\"animac2\" pozice=\"30,700\" visible=\"no\">\n"
    "<img src=\"media/p.bmp\" name=\"animac3\" pozice=\"60,700\" visible=\"no\">\n"
    "</page>\n";

class Animations : public ::testing::Test {
 protected:
  void SetUp() override { p.start(); }
  TForm1& form() { return p.form(); }
  // corner gives a control's left and top, and downHandler gives the name bound to its
  // onMouseDown, which the slides replace when they end.
  Point corner(const char* name) { return Point{p.object(name)->left(), p.object(name)->top()}; }
  std::string downHandler(const char* name) { return p.object(name)->onMouseDown.name(); }

  ActionPlayer p{slidePage};
};

TEST_F(Animations, ASlideMovesEveryRowIn250TicksThenGivesThePiecesTheirPressHandler) {
  SlideRows rows(form().workTable);
  rows.clear();
  // Each row gives the move first and then the corner of the piece it moves: a lies at 100, 100
  // and moves by 201, -51.
  rows.append({201, -51, 100, 100, 0});
  rows.append({-5, 7, 300, 100, 1});
  startSlide(form(), SlideKind::storeys);
  EXPECT_EQ(form().Timer2.handlerName(), "Timerles");

  // The first tick comes 20 after the start and each later one 25 after the last, so this reaches
  // tick 125. With 250 ticks reaching 1000, the tag grows by 4 per tick.
  p.platform().advance(20 + 25 * 124);  // 125 ticks: half way
  EXPECT_EQ(form().Timer2.tag, 500);
  EXPECT_EQ(corner("a"), (Point{200, 74}));  // 100.5 and -25.5 round to even
  // b starts at 300, 100: -5 * 0.5 = -2.5 rounds to -2 and 7 * 0.5 = 3.5 rounds to 4.
  EXPECT_EQ(corner("b"), (Point{298, 104}));
  EXPECT_FALSE(p.visible("b")) << "a one-map slide does not show pieces";
  EXPECT_EQ(downHandler("a"), "presunMouseDown");

  // This reaches tick 249, so the timer is still on and the next tick ends the slide.
  p.platform().advance(25 * 124);
  EXPECT_TRUE(form().Timer2.enabled());
  p.platform().advance(25);  // the 250th tick
  EXPECT_EQ(corner("a"), (Point{301, 49}));
  EXPECT_EQ(corner("b"), (Point{295, 107}));
  EXPECT_FALSE(form().Timer2.enabled());
  EXPECT_EQ(form().Timer2.tag, 1000);
  // On finishing, each moved piece is bound to vyhodnotOnDown and loses its move and click
  // handlers.
  EXPECT_EQ(downHandler("a"), "vyhodnotOnDown");
  EXPECT_FALSE(p.object("a")->onMouseMove);
  EXPECT_FALSE(p.object("a")->onClick);
  EXPECT_TRUE(p.object("a")->onMouseUp) << "the release handler stays";
  EXPECT_EQ(downHandler("c"), "presunMouseDown") << "not in the rows";
}

TEST_F(Animations, ATwoLayerSlideKeepsThePiecesOfTheLayerOnShowInFrontAndEndsEnlarging) {
  SlideRows rows(form().workTable);
  rows.clear();
  rows.append({10, 0, 300, 100, 1});  // b, layer 1
  rows.append({10, 0, 500, 100, 2});  // c, layer 2
  startSlide(form(), SlideKind::twoLayers);
  // After the first tick, b, which is in layer 1, is shown and drawn last, on top.
  p.platform().advance(20);
  EXPECT_TRUE(p.visible("b"));
  EXPECT_EQ(form().window.graphicChildren().back().get(), p.object("b"));
  p.object("lay")->hide();  // layer 2 on show from now on
  p.platform().advance(25);
  EXPECT_EQ(form().window.graphicChildren().back().get(), p.object("c"));
  // This runs past the end of the slide; a two-layer slide ends with OnMouseDownZastupceMaxi
  // rather than vyhodnotOnDown.
  p.platform().advance(25 * 250);
  EXPECT_EQ(downHandler("b"), "OnMouseDownZastupceMaxi");
  EXPECT_FALSE(p.object("b")->onMouseUp);
  EXPECT_FALSE(p.object("b")->onMouseMove);
}

TEST_F(Animations, ASlideStaysWithinItsRowsWhateverTheCountSays) {
  SlideRows rows(form().workTable);
  // The count in row 0 is clamped when read: 5000 reads as 600, the last row, and -3 reads as 0.
  form().workTable.at(0, slideField::count) = 5000;
  EXPECT_EQ(rows.count(), 600);
  EXPECT_FALSE(rows.append({1, 1, 0, 0, 0})) << "row 600 is the last";
  form().workTable.at(0, slideField::count) = -3;
  EXPECT_EQ(rows.count(), 0);
  // The row for picture 99 finds no piece and is passed over, while the next row moves a by 50, 0
  // to 150, 100.
  rows.append({0, 0, 0, 0, 99});  // a picture that is not on the page
  rows.append({50, 0, 100, 100, 0});
  startSlide(form(), SlideKind::floodplain);
  // 7000 is past 20 + 25 * 249 = 6245, the time of the 250th tick.
  p.platform().advance(7000);
  EXPECT_EQ(corner("a"), (Point{150, 100}));
  EXPECT_EQ(downHandler("a"), "vyhodnotOnDown");
}

// Numbers outside the table, such as 0, negatives and those above 600, are ignored by setPlaced
// and read as not placed by isPlaced.
TEST(PlacedFlags, NumbersOutsideTheTableReadFreeAndAreNeverWritten) {
  WorkTable table;
  for (int k : {0, -1, 601, 100000}) {
    setPlaced(table, k);
    EXPECT_FALSE(isPlaced(table, k)) << k;
  }
  EXPECT_EQ(table.rows[0][0], 0) << "row 0 holds the counts";
  setPlaced(table, 600);
  EXPECT_TRUE(isPlaced(table, 600));
}

TEST_F(Animations, TheWaterAnimationIdlesAtZeroFramesThenShowsOneFrameAfterAnother) {
  // Builds one character per frame, '1' when that frame is shown.
  auto shown = [&] {
    std::string s;
    for (const char* name : {"animac1", "animac2", "animac3"}) s += p.visible(name) ? '1' : '0';
    return s;
  };
  // While waterFrameCount is 0, the timer keeps running but shows no frame.
  startWaterAnimation(form(), 0, 0);
  EXPECT_EQ(form().Timer6.handlerName(), "vodatece");
  p.platform().advance(1000);
  EXPECT_EQ(shown(), "000");
  EXPECT_TRUE(form().Timer6.enabled());

  form().waterFrameCount = 3;
  // Each 330 step shows one more frame, and after all three the sequence starts again with only
  // the first.
  const char* expected[] = {"100", "110", "111", "100", "110"};
  for (const char* frames : expected) {
    p.platform().advance(330);
    EXPECT_EQ(shown(), frames);
  }
}

}  // namespace
}  // namespace vd
