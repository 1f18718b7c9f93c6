/*
 * Tests the movie control in a headless window whose clock moves only when the test calls
 * platform.advance, so each expected frame follows from the frame rate and the milliseconds
 * advanced. The fixture writes each movie to its own file in a temporary directory and creates
 * players inside the window. The tests drive setMovie, play, stop and setFrame, then read back the
 * header values, the playing state and the playhead.
 */
#include "movie/flash_player.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/window.h"
#include "tests/flash/movie_dir.h"
#include "tools/swf/swf_writer.h"

namespace vd {
namespace {

// A movie control in a headless window whose clock moves only when the test advances it.
class FlashPlayerTest : public testing::Test {
 protected:
  std::shared_ptr<FlashPlayer> playerWith(double rate, int frames) {
    auto player = window.create<FlashPlayer>();
    player->setMovie(movie(rate, frames));
    return player;
  }
  // The counter is bumped before use, so the first call writes movie1.swf, the next movie2.swf,
  // and no two calls in one test share a file.
  std::string movie(double rate, int frames) {
    return dir.write("movie" + std::to_string(++written) + ".swf",
                     {.width = 400, .height = 300, .frameRate = rate, .frameCount = frames});
  }

  // Members are initialised in declaration order, and the window is built from the platform, so
  // the platform must stay declared above it.
  HeadlessPlatform platform;
  Window window{platform};
  test::MovieDir dir;
  int written = 0;
};

TEST_F(FlashPlayerTest, LoadedMovieReportsItsHeaderAndStandsStoppedAtFrame0) {
  auto player = window.create<FlashPlayer>();
  const std::string path = dir.write("intro.swf", {.width = 550,
                                                   .height = 400,
                                                   .frameRate = 24,
                                                   .frameCount = 120,
                                                   .compression = SwfCompression::zlib});
  player->setMovie(path);
  EXPECT_TRUE(player->ready());
  EXPECT_EQ(player->movie(), path);
  EXPECT_EQ(player->stageSize(), (Size{550, 400}));
  EXPECT_DOUBLE_EQ(player->frameRate(), 24);
  EXPECT_EQ(player->frameCount(), 120);
  EXPECT_FALSE(player->playing());
  platform.advance(5000);
  EXPECT_EQ(player->currentFrame(), 0);
}

TEST_F(FlashPlayerTest, PlayheadFollowsVirtualTimeAndLoops) {
  struct Case {
    double rate;
    int frames;
    long long elapsedMs;
    int frame;
  };
  // Each expected frame is the whole frames elapsed, elapsedMs × rate / 1000, wrapped by the frame
  // count. At 12.5 fps, 80 ms is exactly 1 frame. At 30 fps, an hour is 108000 frames, and 108000
  // % 7 = 4. At 1/256 fps, a frame takes 256000 ms.
  const Case cases[] = {
      {10, 25, 0, 0},
      {10, 25, 99, 0},
      {10, 25, 100, 1},
      {10, 25, 2499, 24},
      {10, 25, 2500, 0},
      {10, 25, 2600, 1},  // loops after 2.5 s
      {12.5, 100, 79, 0},
      {12.5, 100, 80, 1},
      {12.5, 100, 1000, 12},
      {1, 1, 5000, 0},
      {30, 7, 3600000, 108000 % 7},  // an hour later
      {0.00390625, 3, 255999, 0},
      {0.00390625, 3, 256000, 1},  // 1/256 fps
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.rate << " fps, " << c.frames << " frames, " << c.elapsedMs << " ms");
    // Each case gets a fresh player, so only the time advanced after its own play call counts
    // towards its playhead.
    auto player = playerWith(c.rate, c.frames);
    player->play();
    platform.advance(c.elapsedMs);
    EXPECT_EQ(player->currentFrame(), c.frame);
  }
}

TEST_F(FlashPlayerTest, StopHoldsTheFrameAndPlayGoesOnFromIt) {
  auto player = playerWith(10, 50);
  player->play();
  platform.advance(350);
  player->stop();
  EXPECT_FALSE(player->playing());
  EXPECT_EQ(player->currentFrame(), 3);
  platform.advance(1000);
  EXPECT_EQ(player->currentFrame(), 3);
  player->play();
  // The count starts afresh from the held frame: 150 ms at 10 fps is one whole frame, giving 4,
  // and the 50 ms left before the stop is not carried over.
  platform.advance(150);
  EXPECT_EQ(player->currentFrame(), 4);
  player->play();  // already playing: the playhead keeps its pace
  platform.advance(50);
  // 200 ms since the first play after the stop reaches frame 5, so the repeated play did not
  // restart the count.
  EXPECT_EQ(player->currentFrame(), 5);
}

TEST_F(FlashPlayerTest, SetFrameClampsIntoTheMovie) {
  // The movie has 25 frames, so asked frames are clamped to 0..24.
  const std::pair<int, int> cases[] = {{-5, 0}, {0, 0}, {7, 7}, {24, 24}, {25, 24}, {100000, 24}};
  auto player = playerWith(10, 25);
  for (const auto& [asked, frame] : cases) {
    player->setFrame(asked);
    EXPECT_EQ(player->currentFrame(), frame) << asked;
  }
}

TEST_F(FlashPlayerTest, SetFrameWhilePlayingGoesOnFromThatFrame) {
  auto player = playerWith(10, 25);
  player->play();
  platform.advance(250);
  // The jump restarts frame timing at 20: a full 100 ms more is needed for 21, and 500 ms in all
  // steps 20 through 24 and wraps to 0.
  player->setFrame(20);
  EXPECT_EQ(player->currentFrame(), 20);
  platform.advance(99);
  EXPECT_EQ(player->currentFrame(), 20);
  platform.advance(1);
  EXPECT_EQ(player->currentFrame(), 21);
  platform.advance(400);
  EXPECT_EQ(player->currentFrame(), 0);
}

// A frame asked for while no movie is ready is held through a failed load, applied to the next
// good movie, clamped to its last frame, and used only once.
TEST_F(FlashPlayerTest, FrameAskedBeforeAMovieIsReadyIsTakenByTheNextMovie) {
  auto player = window.create<FlashPlayer>();
  player->setFrame(7);
  EXPECT_EQ(player->currentFrame(), 0);
  player->setMovie(dir.path("missing.swf"));
  EXPECT_EQ(player->currentFrame(), 0);
  player->setMovie(movie(10, 25));
  EXPECT_EQ(player->currentFrame(), 7);

  auto clamped = window.create<FlashPlayer>();
  clamped->setFrame(100);
  clamped->setMovie(movie(10, 25));
  EXPECT_EQ(clamped->currentFrame(), 24);
  clamped->setMovie(movie(10, 25));
  EXPECT_EQ(clamped->currentFrame(), 0) << "the asked frame is taken once";
}

// Three ways to be not ready: a missing file, a file of a few bytes, and a playing movie replaced
// by a missing file. Each must report no frames and keep its playhead at 0 even when played.
TEST_F(FlashPlayerTest, MovieThatIsNotReadyNeverAdvances) {
  auto missing = window.create<FlashPlayer>();
  EXPECT_NO_THROW(missing->setMovie(dir.path("missing.swf")));
  auto garbage = window.create<FlashPlayer>();
  garbage->setMovie(dir.writeBytes("garbage.swf", {'F', 'W', 'S', 9, 1, 2}));
  auto replaced = playerWith(10, 25);
  replaced->play();
  platform.advance(500);
  replaced->setMovie(dir.path("missing.swf"));

  for (const auto& player : {missing, garbage, replaced}) {
    EXPECT_FALSE(player->ready());
    EXPECT_EQ(player->frameCount(), 0);
    player->play();
    platform.advance(1000);
    EXPECT_EQ(player->currentFrame(), 0);
  }
  EXPECT_TRUE(platform.messages.empty());
}

// The playing state carries over to the new movie: 500 ms at its 20 fps is 10 frames from 0.
TEST_F(FlashPlayerTest, NewMovieStartsAtFrame0AndKeepsPlaying) {
  auto player = playerWith(10, 25);
  player->play();
  platform.advance(730);
  player->setMovie(movie(20, 100));
  EXPECT_TRUE(player->playing());
  EXPECT_EQ(player->currentFrame(), 0);
  platform.advance(500);
  EXPECT_EQ(player->currentFrame(), 10);
}

// A rate of 0 still counts as playing, but no time ever makes a whole frame, so the frame set
// before play stays.
TEST_F(FlashPlayerTest, FrameRate0StandsStill) {
  auto player = playerWith(0, 25);
  ASSERT_TRUE(player->ready());
  player->setFrame(3);
  player->play();
  platform.advance(60000);
  EXPECT_TRUE(player->playing());
  EXPECT_EQ(player->currentFrame(), 3);
}

// The player is not created by the window, so advancing the platform's clock does not reach it.
TEST_F(FlashPlayerTest, ControlOutsideAWindowUsesNoTime) {
  auto player = std::make_shared<FlashPlayer>();
  player->setMovie(movie(10, 25));
  player->play();
  platform.advance(1000);
  EXPECT_EQ(player->currentFrame(), 0);
}

}  // namespace
}  // namespace vd
