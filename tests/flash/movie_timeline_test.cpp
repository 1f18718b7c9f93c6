/*
 * Builds small movies frame by frame with MovieBuilder, then checks pixels at stage points, the
 * playhead and the playing flag after setFrame, play and virtual time. Colours are compared
 * loosely with near, except where exact channel values are the point of the test. setFrame behaves
 * as a goto: the target frame's actions run, so the playhead can end up elsewhere. Frames without
 * actions stay where they were set. Each test shows its movie through the MovieWindow fixture and
 * then reads it at 10 frames a second.
 */
#include <gtest/gtest.h>

#include "tests/flash/movie_window.h"

// The display list, the frame actions and sprites, seen in the window's pixels and the playhead.

namespace vd {
namespace {

using swf::Actions;
using swf::MovieBuilder;
using swf::Place;
using swf::Shape;
using test::kWindowColour;
using test::near;
using test::placedAt;
using test::rectangle;

using namespace test::movie_colours;

class MovieTimeline : public test::MovieWindow {};

TEST_F(MovieTimeline, PlaceMoveReplaceAndRemoveChangeTheFramesPicture) {
  MovieBuilder movie(100, 50, 10);
  const auto square = movie.shape(rectangle(0, 0, 10, 10, kRed));
  const auto other = movie.shape(rectangle(0, 0, 10, 10, kBlue));
  auto& t = movie.main();
  t.placeFirstKind(square, 1, swf::Matrix::translate(10, 10));
  t.showFrame();
  t.move(1, placedAt(50, 10));  // frame 1
  t.showFrame();
  t.replace(1, other);  // frame 2: another character keeps the place
  t.showFrame();
  t.remove(1);  // frame 3
  t.showFrame();
  t.placeThirdKind(square, 2, placedAt(80, 30));  // frame 4
  t.removeFirstKind(square, 7);                   // nothing at depth 7
  t.showFrame();
  auto player = show(movie);
  struct Expect {
    int frame;
    Colour at15, at55, at85;  // stage points (15, 15), (55, 15), (85, 35)
  };
  // The table steps forward through frames 0..4 and then back to 1 and 0. Going backwards must
  // rebuild the earlier display list, not just undo the last step.
  const Expect frames[] = {
      {0, red, kWindowColour, kWindowColour},  {1, kWindowColour, red, kWindowColour},
      {2, kWindowColour, blue, kWindowColour}, {3, kWindowColour, kWindowColour, kWindowColour},
      {4, kWindowColour, kWindowColour, red},  {1, kWindowColour, red, kWindowColour},
      {0, red, kWindowColour, kWindowColour},
  };
  for (const auto& f : frames) {
    SCOPED_TRACE(f.frame);
    player->setFrame(f.frame);
    EXPECT_TRUE(near(atStage(15, 15), f.at15));
    EXPECT_TRUE(near(atStage(55, 15), f.at55));
    EXPECT_TRUE(near(atStage(85, 35), f.at85));
  }
}

TEST_F(MovieTimeline, DeeperObjectsLieAboveAndColourTransformsApply) {
  MovieBuilder movie(100, 50, 10);
  const auto big = movie.shape(rectangle(0, 0, 60, 50, kRed));
  const auto small = movie.shape(rectangle(0, 0, 20, 20, kBlue));
  Place greenOne = placedAt(30, 0);
  // Transforms are {mult r, g, b, a}, {add r, g, b, a} in 256ths. Red's 255 multiplied by 0, plus
  // 255 added to green, gives pure green.
  greenOne.colour = swf::ColourTransform{{0, 256, 256, 256}, {0, 255, 0, 0}};  // red to green
  Place halfSeen = placedAt(0, 30);
  // Alpha multiplied by 128/256 lays half of the blue over the red beneath, about rgb(127, 0,
  // 128).
  halfSeen.colour = swf::ColourTransform{{256, 256, 256, 128}, {0, 0, 0, 0}};
  // The placing order differs from the depth order, so the picture shows that depth alone decides
  // what lies above.
  movie.main().place(small, 3, placedAt(10, 10));
  movie.main().place(big, 2);
  movie.main().place(big, 4, greenOne);
  movie.main().place(small, 5, halfSeen);
  movie.main().showFrame();
  show(movie);
  EXPECT_TRUE(near(atStage(15, 15), blue)) << "depth 3 above depth 2";
  EXPECT_TRUE(near(atStage(50, 15), green)) << "transformed";
  // (95, 15) lies past the green copy, which spans x 30..90.
  EXPECT_TRUE(near(atStage(95, 15), kWindowColour));
  EXPECT_TRUE(near(atStage(5, 40), rgb(127, 0, 128), 3)) << "half transparent blue over red";
}

// A colour transform counts in 256ths: half of 255 is 127, in shapes, in bitmaps, and in a
// transform inside another.
TEST_F(MovieTimeline, ColourTransformsGiveExactChannels) {
  MovieBuilder movie(100, 50, 10);
  const auto white = movie.shape(rectangle(0, 0, 20, 20, swf::Rgba{255, 255, 255, 255}));
  // A 1 x 1 white bitmap, scaled by 20 to fill the 20 x 20 square.
  swf::Picture picture(1, 1, 0xffffffffu);
  Shape bitmapShape;
  bitmapShape.use(bitmapShape.addFill(swf::Fill::bitmapFill(movie.losslessBitmap(picture, false),
                                                            swf::Matrix::scale(20, 20), false)));
  bitmapShape.rect(0, 0, 20, 20);
  const auto bitmap = movie.shape(bitmapShape);
  // Multiplying by 128/256 and by 192/256 rounds down: 255 becomes 127 and 191. Blue's 255 minus
  // 55 gives 200.
  const swf::ColourTransform halfAndTint{{128, 192, 256, 256}, {0, 0, -55, 0}};
  Place shaded = placedAt(0, 0);
  shaded.colour = halfAndTint;
  movie.main().place(white, 1, shaded);
  Place shadedBitmap = placedAt(30, 0);
  shadedBitmap.colour = halfAndTint;
  movie.main().place(bitmap, 2, shadedBitmap);
  swf::Timeline inner;  // 255/256 of red inside a half: 255 * (255 * 128 / 256) / 256 = 126
  Place almostWhole;
  almostWhole.colour = swf::ColourTransform{{255, 256, 256, 256}, {0, 0, 0, 0}};
  inner.place(white, 1, almostWhole);
  inner.showFrame();
  Place half = placedAt(60, 0);
  half.colour = swf::ColourTransform{{128, 256, 256, 256}, {0, 0, 0, 0}};
  movie.main().place(movie.sprite(inner), 3, half);
  movie.main().showFrame();
  show(movie);
  EXPECT_EQ(atStage(10, 10), rgb(127, 191, 200));
  EXPECT_EQ(atStage(40, 10), rgb(127, 191, 200)) << "a bitmap";
  EXPECT_EQ(atStage(70, 10), rgb(126, 255, 255)) << "nested";
}

TEST_F(MovieTimeline, ClipDepthMasksTheDepthsUpToIt) {
  MovieBuilder movie(100, 50, 10);
  const auto mask = movie.shape(rectangle(0, 0, 50, 50, kGreen));
  const auto wide = movie.shape(rectangle(0, 0, 100, 20, kBlue));
  Place masking;
  // clipDepth 3 turns the shape at depth 1 into a mask for depths 2 and 3; depth 4 is drawn above
  // it, unmasked.
  masking.clipDepth = 3;
  movie.main().place(mask, 1, masking);
  movie.main().place(wide, 2);
  movie.main().place(wide, 3, placedAt(0, 15));
  movie.main().place(wide, 4, placedAt(0, 30));
  movie.main().showFrame();
  show(movie);
  EXPECT_TRUE(near(atStage(25, 10), blue));
  EXPECT_TRUE(near(atStage(75, 10), kWindowColour)) << "outside the mask";
  EXPECT_TRUE(near(atStage(75, 25), kWindowColour)) << "depth 3 is masked as well";
  EXPECT_TRUE(near(atStage(75, 45), blue)) << "depth 4 lies above the mask's reach";
  EXPECT_TRUE(near(atStage(25, 45), blue));
  // At (25, 27), depth 3's blue shows within the mask's area, not the mask's green.
  EXPECT_FALSE(near(atStage(25, 27), green)) << "the mask itself is not drawn";
}

// Frame actions: stop, play, go to frames and labels. The actions of a frame gone to run after
// the list that went there.
TEST_F(MovieTimeline, FrameActionsMoveThePlayhead) {
  // Playing from frame 0, frame 1 goes to frame 5. Frame 5's list goes to the label Tail, matched
  // even though the case differs, and then plays. Frame 3's stop runs after that list, so the
  // movie ends stopped on frame 3. Played again, it reaches frame 4, and frame 5 repeats the same
  // round trip.
  MovieBuilder movie(100, 50, 10);
  auto& t = movie.main();
  t.showFrame();                  // 0
  t.act(Actions().gotoFrame(5));  // 1
  t.showFrame(2);                 // 1, 2
  t.label("Tail");                // 3
  t.act(Actions().stop());
  t.showFrame(2);                                                    // 3, 4
  t.act(Actions().raw(0x96, {0, 'x', 0}).gotoLabel("tAIL").play());  // 5: the unknown is skipped
  t.showFrame(3);                                                    // 5, 6, 7
  auto player = show(movie);
  player->play();
  advance(100);
  EXPECT_EQ(player->currentFrame(), 3) << "1 went to 5, which went to the label and stopped there";
  EXPECT_FALSE(player->playing());
  player->play();
  advance(100);
  EXPECT_EQ(player->currentFrame(), 4);
  EXPECT_TRUE(player->playing());
  advance(100);
  EXPECT_EQ(player->currentFrame(), 3);
  EXPECT_FALSE(player->playing());
  player->setFrame(7);
  EXPECT_EQ(player->currentFrame(), 7);
  // Frame 1's goto runs and the chain ends on frame 3 as before. Frame 7 has no actions, so
  // setFrame(7) stays on 7.
  player->setFrame(1);  // as a goto: its actions run
  EXPECT_EQ(player->currentFrame(), 3);
}

// setFrame(2) runs frame 2's nextFrame, which lands on 3 and stops. Frame 4's prevFrame also lands
// on 3 and stops, even though the movie was playing.
TEST_F(MovieTimeline, NextAndPreviousFrameStop) {
  MovieBuilder movie(100, 50, 10);
  movie.main().showFrame(2);
  movie.main().act(Actions().nextFrame());  // 2
  movie.main().showFrame(2);
  movie.main().act(Actions().prevFrame());  // 4
  movie.main().showFrame(2);
  auto player = show(movie);
  player->setFrame(2);
  EXPECT_EQ(player->currentFrame(), 3);
  EXPECT_FALSE(player->playing());
  player->play();
  player->setFrame(4);
  EXPECT_EQ(player->currentFrame(), 3);
  EXPECT_FALSE(player->playing());
}

TEST_F(MovieTimeline, ActionsAimedAtAnotherTimelineAreSkipped) {
  MovieBuilder movie(100, 50, 10);
  // The stop is aimed at /clip, which this movie lacks, so it is skipped. setTarget("") aims the
  // goto back at the main timeline, and frame 0's actions, run on showing, send it to frame 2.
  movie.main().act(Actions().setTarget("/clip").stop().setTarget("").gotoFrame(2));
  movie.main().showFrame(4);
  auto player = show(movie);
  EXPECT_EQ(player->currentFrame(), 2);
  player->play();
  advance(100);
  EXPECT_EQ(player->currentFrame(), 3);
}

TEST_F(MovieTimeline, StopOnTheFirstFrameHoldsTheMovieUntilPlayedFromIt) {
  MovieBuilder movie(100, 50, 10);
  movie.main().act(Actions().stop());
  movie.main().showFrame(5);
  auto player = window.create<FlashPlayer>();
  // play is called before any movie is loaded; loading then runs frame 0's stop, which wins.
  player->play();
  player->setMovie(dir.write("stops.swf", movie));
  EXPECT_FALSE(player->playing()) << "the first frame's stop ran when the movie was loaded";
  player->play();
  // 450 ms reaches frame 4 of 5. The tick at 500 ms loops back to frame 0, whose stop runs again.
  advance(450);
  EXPECT_EQ(player->currentFrame(), 4);
  advance(100);
  EXPECT_EQ(player->currentFrame(), 0);
  EXPECT_FALSE(player->playing()) << "looped back onto the stop";
  player->setFrame(0);  // as "flashplay" does: go to the frame, then play
  player->play();
  advance(100);
  EXPECT_EQ(player->currentFrame(), 1);
}

// A sprite runs its own timeline, looping, while the main timeline stands.
TEST_F(MovieTimeline, SpritesPlayOnWhileTheMainTimelineStands) {
  MovieBuilder movie(100, 50, 10);
  // blink swaps red for green on every frame and loops. once shows blue, then removes it and stops
  // itself on its second frame.
  swf::Timeline blink;
  blink.place(movie.shape(rectangle(0, 0, 20, 20, kRed)), 1);
  blink.showFrame();
  blink.replace(1, movie.shape(rectangle(0, 0, 20, 20, kGreen)));
  blink.showFrame();
  swf::Timeline once;
  once.place(movie.shape(rectangle(0, 0, 20, 20, kBlue)), 1);
  once.showFrame();
  once.remove(1);
  once.act(Actions().stop());
  once.showFrame();
  movie.main().place(movie.sprite(blink), 1, placedAt(10, 10));
  movie.main().place(movie.sprite(once), 2, placedAt(50, 10));
  // The main timeline stops on frame 0 at once, yet both sprites go on ticking every 100 ms.
  movie.main().act(Actions().stop());
  movie.main().showFrame(3);
  auto player = show(movie);
  EXPECT_TRUE(near(atStage(20, 20), red));
  EXPECT_TRUE(near(atStage(60, 20), blue));
  advance(100);
  EXPECT_TRUE(near(atStage(20, 20), green));
  EXPECT_TRUE(near(atStage(60, 20), kWindowColour));
  advance(100);
  EXPECT_TRUE(near(atStage(20, 20), red)) << "the sprite loops";
  EXPECT_TRUE(near(atStage(60, 20), kWindowColour)) << "the other stopped itself";
  EXPECT_EQ(player->currentFrame(), 0);
  EXPECT_FALSE(player->playing());
}

TEST_F(MovieTimeline, FramesCountThoseInTheMovieNotTheHeader) {
  MovieBuilder movie(100, 50, 10);
  // The header claims 600 frames but only 3 are shown. frameCount reports 3 with no problem, and
  // setFrame(400) is held to the last frame, 2.
  movie.headerFrameCount = 600;
  movie.main().showFrame(3);
  auto player = show(movie);
  EXPECT_EQ(player->frameCount(), 3);
  EXPECT_TRUE(player->problem().empty());
  player->setFrame(400);
  EXPECT_EQ(player->currentFrame(), 2);
}

}  // namespace
}  // namespace vd
