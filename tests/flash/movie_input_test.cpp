/*
 * Drives buttons in small built movies through the window's mouse calls, then checks the stage
 * pixels, the cursor and the player's playhead. With the movie in its default place, window point
 * (10 + 2x, 10 + 2y) is stage point (x, y), and the pointer positions here follow that mapping.
 * Each test builds a movie, shows it through the MovieWindow fixture, then moves, presses and
 * releases in that order, because a button's look follows the sequence. The last test instead
 * hooks the window's invalidation callbacks to collect the repaint requests made while virtual
 * time advances.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/flash/movie_window.h"

// Buttons inside movies worked through the window's mouse input, and the repaints a playing movie
// asks for.

namespace vd {
namespace {

using swf::Actions;
using swf::ButtonRecord;
using swf::MovieBuilder;
using test::kWindowColour;
using test::near;
using test::placedAt;
using test::rectangle;

using namespace test::movie_colours;

// The button's centre: stage (50, 25) in the default place.
constexpr Point kOnButton{110, 60};
// Stage (10, 10), outside the button's 40..60 by 15..35 square, so moving here ends the over
// state.
constexpr Point kBesideButton{30, 30};

// A 20 x 20 button at stage (40, 15): red up (its hit area too), green over, blue down.
std::uint16_t stateButton(MovieBuilder& movie, const std::vector<swf::ButtonAction>& actions) {
  const auto up = movie.shape(rectangle(0, 0, 20, 20, kRed));
  const auto over = movie.shape(rectangle(0, 0, 20, 20, kGreen));
  const auto down = movie.shape(rectangle(0, 0, 20, 20, kBlue));
  return movie.button2({{up, 1, swf::up | swf::hit}, {over, 1, swf::over}, {down, 1, swf::down}},
                       actions);
}

class MovieInput : public test::MovieWindow {
 protected:
  // Samples the middle of the button, stage (50, 25), which is window point kOnButton.
  Colour buttonColour() { return atStage(50, 25); }
};

// Frame 0 stops the movie, so it plays only once the release runs its play action. Pressing alone
// turns the button blue but runs nothing. At 10 frames a second, the playhead is on frame 1 100 ms
// after the release.
TEST_F(MovieInput, ButtonFollowsThePointerAndPlaysTheMovieOnRelease) {
  MovieBuilder movie(100, 50, 10);
  movie.main().place(stateButton(movie, {{swf::onRelease, Actions().play()}}), 1, placedAt(40, 15));
  movie.main().act(Actions().stop());
  movie.main().showFrame(3);
  auto player = show(movie);
  EXPECT_TRUE(near(buttonColour(), red));
  window.mouseMove(kOnButton);
  EXPECT_TRUE(near(buttonColour(), green));
  EXPECT_EQ(window.effectiveCursor(), Cursor::hand);
  window.mouseDown(kOnButton, MouseButton::left);
  EXPECT_TRUE(near(buttonColour(), blue));
  EXPECT_FALSE(player->playing());
  window.mouseUp(kOnButton, MouseButton::left);
  EXPECT_TRUE(near(buttonColour(), green));
  EXPECT_TRUE(player->playing());
  advance(100);
  EXPECT_EQ(player->currentFrame(), 1);
  window.mouseMove(kBesideButton);
  EXPECT_TRUE(near(buttonColour(), red));
  EXPECT_EQ(window.effectiveCursor(), Cursor::standard);
}

// The pointer works a turned button where the button is drawn.
TEST_F(MovieInput, TurnedButtonIsHitWhereItIsDrawn) {
  MovieBuilder movie(100, 50, 10);
  const auto bar = movie.shape(rectangle(0, 0, 30, 6, kRed));
  const auto button = movie.button2({{bar, 1, swf::up | swf::over | swf::hit}}, {});
  swf::Place turned;
  // The rotation comes first and the translation after, so the 30 by 6 bar stands upright before
  // it is moved into place.
  turned.matrix = swf::Matrix::rotate(90).then(swf::Matrix::translate(50, 10));
  movie.main().place(button, 1, turned);  // x 44..50, y 10..40
  movie.main().showFrame();
  show(movie);
  // ASSERT rather than EXPECT: if the bar is not drawn at stage (47, 35), the cursor checks below
  // would prove nothing.
  ASSERT_TRUE(near(atStage(47, 35), red));
  window.mouseMove({10 + 2 * 47, 10 + 2 * 35});
  EXPECT_EQ(window.effectiveCursor(), Cursor::hand);
  window.mouseMove({10 + 2 * 53, 10 + 2 * 5});  // where a mirrored button would lie
  EXPECT_EQ(window.effectiveCursor(), Cursor::standard);
  window.mouseMove({10 + 2 * 70, 10 + 2 * 13});  // where an unturned one would lie
  EXPECT_EQ(window.effectiveCursor(), Cursor::standard);
}

// The press lands on the button and the release lands beside it, so only onReleaseOutside's
// gotoFrame(2) runs, not onRelease's play. The movie, stopped by frame 0, therefore stays stopped,
// now on frame 2.
TEST_F(MovieInput, ReleaseOutsideTheButtonRunsOnlyItsOwnActions) {
  MovieBuilder movie(100, 50, 10);
  movie.main().place(stateButton(movie, {{swf::onRelease, Actions().play()},
                                         {swf::onReleaseOutside, Actions().gotoFrame(2)}}),
                     1, placedAt(40, 15));
  movie.main().act(Actions().stop());
  movie.main().showFrame(4);
  auto player = show(movie);
  window.mouseMove(kOnButton);
  window.mouseDown(kOnButton, MouseButton::left);
  window.mouseMove(kBesideButton);
  EXPECT_TRUE(near(buttonColour(), green)) << "pressed and dragged out";
  window.mouseUp(kBesideButton, MouseButton::left);
  EXPECT_TRUE(near(buttonColour(), red));
  EXPECT_FALSE(player->playing());
  EXPECT_EQ(player->currentFrame(), 2);
}

// button, unlike button2, takes a single action list; the frame stays 0 after the press and
// changes only on release.
TEST_F(MovieInput, FirstKindButtonRunsItsActionsOnRelease) {
  MovieBuilder movie(100, 50, 10);
  const auto look = movie.shape(rectangle(0, 0, 20, 20, kRed));
  movie.main().place(
      movie.button({{look, 1, swf::up | swf::over | swf::down | swf::hit}}, Actions().gotoFrame(2)),
      1, placedAt(40, 15));
  movie.main().showFrame(3);
  auto player = show(movie);
  window.mouseDown(kOnButton, MouseButton::left);
  EXPECT_EQ(player->currentFrame(), 0);
  window.mouseUp(kOnButton, MouseButton::left);
  EXPECT_EQ(player->currentFrame(), 2);
}

// The sprite's frame 0 holds the button and stops the sprite. Its frame 1 adds a blue square at
// sprite x -40, which lands at stage 0..20 by 15..35 once the sprite sits at (40, 15). Blue at
// stage (10, 25) therefore shows that the release played the sprite, while the main timeline stays
// stopped on frame 0.
TEST_F(MovieInput, ButtonInsideASpriteActsOnTheSprite) {
  MovieBuilder movie(100, 50, 10);
  swf::Timeline clip;
  clip.place(stateButton(movie, {{swf::onRelease, Actions().play()}}), 1);
  clip.act(Actions().stop());
  clip.showFrame();
  clip.place(movie.shape(rectangle(-40, 0, 20, 20, kBlue)), 2);
  clip.showFrame();
  movie.main().place(movie.sprite(clip), 1, placedAt(40, 15));
  movie.main().act(Actions().stop());
  movie.main().showFrame(2);
  auto player = show(movie);
  window.mouseDown(kOnButton, MouseButton::left);
  window.mouseUp(kOnButton, MouseButton::left);
  advance(100);
  EXPECT_TRUE(near(atStage(10, 25), blue)) << "the sprite went on to its second frame";
  EXPECT_EQ(player->currentFrame(), 0);
  EXPECT_FALSE(player->playing());
}

// A live window repaints only the movie's rectangle, and only when its picture changed.
TEST_F(MovieInput, PlayingMovieAsksForRepaintsOfItsRectangleWhenItsPictureChanges) {
  std::vector<Rect> areas;
  int wholeWindow = 0;
  // areas collects each rectangle the window is asked to repaint; wholeWindow counts requests to
  // repaint the whole window.
  window.onInvalidateArea = [&](Rect r) { areas.push_back(r); };
  window.onInvalidate = [&] { ++wholeWindow; };

  MovieBuilder moving(100, 50, 10);
  const auto square = moving.shape(rectangle(0, 0, 10, 10, kRed));
  moving.main().place(square, 1);
  for (int i = 1; i <= 4; ++i) {
    moving.main().showFrame();
    moving.main().move(1, placedAt(i * 10, 0));
  }
  moving.main().showFrame();
  // The movie is shown into a 200 x 100 window rectangle, twice its 100 x 50 stage, and each
  // repaint request should name exactly that rectangle.
  auto player = show(moving, Rect{20, 30, 220, 130});
  player->play();
  wholeWindow = 0;
  areas.clear();  // what placing and showing the movie asked for
  // 450 ms at 10 frames a second is four ticks, at 100, 200, 300 and 400 ms. Each tick moves the
  // square, which gives four repaints of the movie's rectangle.
  advance(450);
  EXPECT_EQ(areas, (std::vector<Rect>(4, Rect{20, 30, 220, 130})));
  EXPECT_EQ(wholeWindow, 0);
  player->stop();
  areas.clear();
  advance(1000);
  EXPECT_TRUE(areas.empty()) << "a stopped movie asks for nothing";
  // The first player is destroyed before the second is shown, so only the second player's requests
  // are collected.
  window.destroy(*player);

  MovieBuilder still(100, 50, 10);
  still.main().place(still.shape(rectangle(0, 0, 10, 10, kRed)), 1);
  // Five identical frames: in 1000 ms the ten ticks loop twice back to frame 0, and the picture
  // never changes.
  still.main().showFrame(5);
  player = show(still);
  player->play();
  areas.clear();
  advance(1000);
  EXPECT_TRUE(areas.empty()) << "frames that look the same are not repainted";
  EXPECT_EQ(player->currentFrame(), 0);
}

}  // namespace
}  // namespace vd
