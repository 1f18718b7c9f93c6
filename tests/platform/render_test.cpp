#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/window.h"

namespace vd {
namespace {

constexpr Colour red = rgb(255, 0, 0);
constexpr Colour green = rgb(0, 255, 0);
constexpr Colour blue = rgb(0, 0, 255);

Bitmap solid(int w, int h, Colour c, int alpha = 255) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) b.setArgb(x, y, argbOf(c, alpha));
  }
  return b;
}

class RenderTest : public testing::Test {
 protected:
  RenderTest() { window.setBounds(0, 0, 40, 30); }

  std::shared_ptr<PictureControl> picture(Rect r, Colour fill, Container* parent = nullptr) {
    auto p = window.create<PictureControl>(parent);
    p->setBounds(r.left, r.top, r.width(), r.height());
    p->canvas().draw(0, 0, solid(r.width(), r.height(), fill));
    return p;
  }

  Colour at(int x, int y) {
    window.render(frame);
    return frame.colour(x, y);
  }

  HeadlessPlatform platform;
  Window window{platform};
  Bitmap frame;
};

TEST_F(RenderTest, WindowColourFillsTheClientArea) {
  window.colour = blue;
  window.render(frame);
  EXPECT_EQ(frame.width(), 40);
  EXPECT_EQ(frame.height(), 30);
  EXPECT_EQ(frame.colour(0, 0), blue);
  EXPECT_EQ(frame.colour(39, 29), blue);
}

TEST_F(RenderTest, LaterGraphicControlsLieAboveEarlierOnes) {
  picture(Rect{0, 0, 20, 20}, red);
  auto top = picture(Rect{10, 10, 30, 30}, green);
  EXPECT_EQ(at(15, 15), green);
  EXPECT_EQ(at(5, 5), red);
  EXPECT_EQ(at(25, 5), colours::silver);
  top->hide();
  EXPECT_EQ(at(15, 15), red);
}

TEST_F(RenderTest, WindowedControlsLieAboveGraphicOnesAndBringToFrontStaysInItsKind) {
  auto panel = window.create<Panel>();
  panel->bevel = false;
  panel->colour = blue;
  panel->setBounds(0, 0, 20, 20);
  auto under = picture(Rect{5, 5, 25, 25}, red);  // created after the panel
  EXPECT_EQ(at(10, 10), blue);
  auto over = picture(Rect{5, 5, 25, 25}, green);
  under->bringToFront();
  EXPECT_EQ(at(22, 22), red);   // above the other picture now
  EXPECT_EQ(at(10, 10), blue);  // but still below the panel
}

TEST_F(RenderTest, ChildrenOfAPanelAreClippedToIt) {
  auto panel = window.create<Panel>();
  panel->bevel = false;
  panel->colour = blue;
  panel->setBounds(10, 10, 10, 10);
  picture(Rect{5, 5, 30, 30}, green, panel.get());  // panel coordinates
  EXPECT_EQ(at(14, 14), blue);                      // the panel before the picture's top-left
  EXPECT_EQ(at(15, 15), green);
  EXPECT_EQ(at(19, 19), green);
  EXPECT_EQ(at(20, 20), colours::silver);  // outside the panel
}

TEST_F(RenderTest, PictureShowsItsBitmapUnscaledAndClipped) {
  auto p = window.create<PictureControl>();
  p->setBounds(2, 2, 5, 5);
  EXPECT_EQ(p->pixel(4, 4), colours::white);  // a canvas never drawn on is white
  p->canvas().draw(0, 0, solid(10, 10, red));
  EXPECT_EQ(at(6, 6), red);
  EXPECT_EQ(at(7, 7), colours::silver);
  p->setWidth(20);  // the bitmap keeps its size
  EXPECT_EQ(at(8, 3), colours::silver);
}

TEST_F(RenderTest, TransparentColourShowsWhatLiesBeneath) {
  picture(Rect{0, 0, 40, 30}, blue);
  auto sticker = picture(Rect{5, 5, 10, 10}, colours::white);
  sticker->canvas().setPixel(2, 2, red);
  sticker->transparent = true;
  sticker->transparentColour = sticker->pixel(0, 0);
  EXPECT_EQ(at(6, 6), blue);
  EXPECT_EQ(at(7, 7), red);
}

// drawPicture paints what canvas().draw(0, 0, ...) paints; an opaque picture of the bitmap's
// size becomes the bitmap without a white one made first, and later drawing leaves it alone.
TEST_F(RenderTest, DrawPictureShowsWhatACanvasDrawShows) {
  struct Case {
    Size control;
    Bitmap picture;
    bool opaque;
  };
  const Case cases[] = {
      {{10, 10}, solid(10, 10, red), true},      // just the size: shared
      {{10, 10}, solid(10, 10, red), false},     // opaque, found by looking: shared too
      {{10, 10}, solid(6, 4, red, 128), false},  // smaller and half transparent: blended on white
      {{10, 10}, solid(12, 12, red), true},      // larger: clipped
  };
  for (const Case& c : cases) {
    Bitmap picture1 = c.picture;
    if (c.opaque) picture1.markOpaque();
    auto byCanvas = window.create<PictureControl>();
    auto byDraw = window.create<PictureControl>();
    for (auto* p : {byCanvas.get(), byDraw.get()})
      p->setBounds(0, 0, c.control.width, c.control.height);
    byCanvas->canvas().draw(0, 0, picture1);
    byDraw->drawPicture(picture1);
    EXPECT_EQ(byDraw->bitmap(), byCanvas->bitmap());
    byDraw->canvas().fillRect(Rect{0, 0, 1, 1});
    EXPECT_EQ(picture1.colour(0, 0), c.picture.colour(0, 0));
  }
}

TEST_F(RenderTest, PngIsBlendedByItsAlpha) {
  picture(Rect{0, 0, 40, 30}, colours::white);
  auto p = window.create<PictureControl>();
  p->setBounds(0, 0, 4, 1);
  Bitmap png = solid(4, 1, red, 255);
  png.setAlpha(1, 0, 128);
  png.setAlpha(2, 0, 0);
  p->setPng(png);
  EXPECT_EQ(at(0, 0), red);
  EXPECT_EQ(at(1, 0), rgb(255, 127, 127));
  EXPECT_EQ(at(2, 0), colours::white);
}

class GifTest : public RenderTest {
 protected:
  GifTest() {
    auto gif = std::make_shared<GifAnimation>();
    gif->width = gif->height = 2;
    gif->frames = {{solid(2, 2, red), 100}, {solid(2, 2, green), 200}, {solid(2, 2, blue, 0), 100}};
    animation = gif;
    picture = window.create<PictureControl>();
    picture->setBounds(0, 0, 2, 2);
  }
  std::shared_ptr<GifAnimation> animation;
  std::shared_ptr<PictureControl> picture;
};

TEST_F(GifTest, FrameFollowsTheVirtualClockFromSetGif) {
  platform.advance(1000);  // the animation starts when the picture gets it
  picture->setGif(animation);
  struct Step {
    long long advanceMs;
    Colour shown;
  };
  for (const Step& s : {Step{0, red}, Step{99, red}, Step{1, green}, Step{199, green},
                        Step{1, colours::silver}, Step{100, red}}) {
    platform.advance(s.advanceMs);
    EXPECT_EQ(at(1, 1), s.shown) << platform.clock().nowMs();
  }
  EXPECT_TRUE(window.animating());
}

TEST_F(GifTest, AFiniteLoopStopsOnTheLastFrame) {
  animation->loopCount = 1;
  picture->setGif(animation);
  platform.advance(399);
  EXPECT_TRUE(window.animating());
  platform.advance(1000);
  EXPECT_FALSE(window.animating());
  EXPECT_EQ(at(1, 1), colours::silver);  // the last frame is transparent
  picture->hide();
  animation->loopCount = 0;
  EXPECT_FALSE(window.animating());  // a hidden picture does not count
}

// A moved picture repaints only where it was and where it is: a drag redraws nothing else.
TEST_F(RenderTest, AMovedPictureAsksForItsOldAndNewPlaceOnly) {
  auto panel = window.create<Panel>();
  panel->setBounds(5, 5, 30, 20);
  auto p = picture(Rect{2, 3, 6, 7}, red, panel.get());
  std::vector<Rect> areas;
  int wholeWindow = 0;
  window.onInvalidateArea = [&](Rect r) { areas.push_back(r); };
  window.onInvalidate = [&] { ++wholeWindow; };
  p->setBounds(10, 12, 4, 4);
  EXPECT_EQ(areas, (std::vector<Rect>{{7, 8, 11, 12}, {15, 17, 19, 21}}));
  areas.clear();
  p->setBounds(10, 12, 4, 4);
  EXPECT_TRUE(areas.empty()) << "no move, no repaint";
  p->hide();
  p->bringToFront();
  EXPECT_EQ(areas, (std::vector<Rect>{{15, 17, 19, 21}, {15, 17, 19, 21}}));
  EXPECT_EQ(wholeWindow, 0);

  // What was asked for is composed alone: the rest of an earlier picture stays.
  Bitmap earlier = solid(40, 30, blue);
  frame = earlier;
  p->show();
  window.render(frame, Rect{15, 17, 19, 21});
  EXPECT_EQ(frame.colour(16, 18), red);
  EXPECT_EQ(frame.colour(14, 18), blue);
}

}  // namespace
}  // namespace vd
