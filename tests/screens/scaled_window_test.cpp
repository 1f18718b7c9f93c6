#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/screen_fit.h"
#include "platform/window.h"
#include "tests/actions/action_player.h"
#include "tests/support/fixture_title.h"

// The player's window shown enlarged or reduced on real screens: the title places and moves its
// window in page pixels of the screen as the page sees it, and the pointer reaches the page
// pixel under it.

namespace vd {
namespace {

using testing::ActionPlayer;
using testing::FixturePlayer;
using testing::FixtureTitle;

std::string text(Rect r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

// A window as the live host shows it: where it lies on the real screen, and the mouse given in
// real screen pixels.
struct ShownWindow {
  DesktopFit fit;
  Window& window;

  Point place() const { return fit.map.toScreen(Point{window.left(), window.top()}); }
  Point pageAt(double x, double y) const {
    const Point at = place();
    return PixelMap{fit.map.factor, {}}.toPage(x - at.x, y - at.y);
  }
  // The real screen point over a page pixel.
  Point screenAt(Point page) const {
    const Point at = place();
    const Point inside = PixelMap{fit.map.factor, {}}.toScreen(page);
    return Point{at.x + inside.x, at.y + inside.y};
  }
  void down(double x, double y) { window.mouseDown(pageAt(x, y), MouseButton::left); }
  void move(double x, double y) { window.mouseMove(pageAt(x, y)); }
  void up(double x, double y) { window.mouseUp(pageAt(x, y), MouseButton::left); }
};

TEST(ScaledWindow, TheWindowIsPlacedWhollyOnTheFreeAreaWhereThePageHadToShrinkOrGrow) {
  const struct {
    const char* what;
    Rect screen;
    Rect available;
    Rect shown;  // the window on the real screen
  } cases[] = {
      {"small screen", {0, 0, 800, 600}, {0, 0, 800, 600}, {0, 0, 800, 600}},
      {"page-sized screen with a panel",
       {0, 0, 1024, 768},
       {0, 32, 1024, 768},
       {21, 32, 1003, 768}},
      {"laptop with a task bar", {0, 0, 1366, 768}, {0, 0, 1366, 728}, {197, 0, 1168, 728}},
      {"4K", {0, 0, 3840, 2160}, {0, 0, 3840, 2160}, {896, 312, 2944, 1848}},
      {"4K with a panel", {0, 0, 3840, 2160}, {0, 40, 3840, 2160}, {896, 332, 2944, 1868}},
      {"full HD as before", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, {448, 156, 1472, 924}},
  };
  FixtureTitle title;
  title.writeDocument("<page pagename=\"a\">\n</page>\n");
  for (const auto& c : cases) {
    FixturePlayer player(title.dir());
    const DesktopFit fit = desktopFit(c.screen, c.available, pageSize, 0);
    player.platform.screen = fit.screen;
    player.start();
    const Window& w = player.form.window;
    const Rect shown =
        fit.map.toScreen(Rect{w.left(), w.top(), w.left() + w.width(), w.top() + w.height()});
    EXPECT_EQ(text(shown), text(c.shown)) << c.what;
    EXPECT_EQ(text(intersection(shown, c.available)), text(shown)) << c.what;
    EXPECT_EQ(w.width(), 1024) << c.what;
    EXPECT_EQ(w.height(), 768) << c.what;
  }
}

TEST(ScaledWindow, OneScreenPixelMovesThePieceHalfAPagePixelAsThePageRoundsIt) {
  ActionPlayer p{
      "<page pagename=\"one\">\n"
      "<img src=\"media/p.bmp\" name=\"piece\" pozice=\"100,100\" velikost=\"40,30\" "
      "presouvani=\"on\">\n"
      "</page>\n"};
  p.start();
  const Rect screen{0, 0, 3840, 2160};
  ShownWindow shown{desktopFit(screen, screen, pageSize, 0), p.form().window};
  p.platform().screen = shown.fit.screen;
  p.form().window.setBounds(448, 156, 1024, 768);
  // The piece's page pixel 10,5 lies at screen 896 + 2 * 110, 312 + 2 * 105.
  shown.down(1116, 522);
  const struct {
    int dx;
    int left;
  } steps[] = {{1, 100}, {2, 101}, {3, 101}, {-1, 99}, {-2, 99}, {-3, 98}, {201, 200}};
  for (const auto& s : steps) {
    shown.move(1116 + s.dx, 522);
    EXPECT_EQ(p.object("piece")->left(), s.left) << s.dx;
  }
  shown.move(1116 + 201, 522 + 100);
  shown.up(1116 + 201, 522 + 100);
  EXPECT_EQ(p.object("piece")->left(), 200);
  EXPECT_EQ(p.object("piece")->top(), 150);
}

TEST(ScaledWindow, TheWindowFollowsThePointerThatDragsItsBar) {
  const struct {
    const char* what;
    Rect screen;
    int scale;
    int dx, dy;
    int slack;  // screen pixels the window may lag or lead the pointer by
  } cases[] = {
      {"4K, twice", {0, 0, 3840, 2160}, 0, 100, 40, 0},
      {"4K, three times", {0, 0, 3840, 2160}, 3, 90, 61, 2},  // the window sits on page pixels
      {"small screen, reduced", {0, 0, 800, 600}, 0, -43, 27, 1},
  };
  for (const auto& c : cases) {
    ActionPlayer p{"<page pagename=\"one\">\n</page>\n"};
    p.start();
    ShownWindow shown{desktopFit(c.screen, c.screen, pageSize, c.scale), p.form().window};
    p.platform().screen = shown.fit.screen;
    const Point before = shown.place();
    const Point grip = shown.screenAt(Point{500, 5});
    shown.down(grip.x, grip.y);
    constexpr int steps = 10;
    for (int i = 1; i <= steps; ++i) {
      shown.move(grip.x + c.dx * i / steps, grip.y + c.dy * i / steps);
    }
    shown.up(grip.x + c.dx, grip.y + c.dy);
    const Point after = shown.place();
    EXPECT_LE(std::abs(after.x - before.x - c.dx), c.slack) << c.what;
    EXPECT_LE(std::abs(after.y - before.y - c.dy), c.slack) << c.what;
  }
}

}  // namespace
}  // namespace vd
