/*
 * Tests the player's window commands through ActionPlayer. Each test builds the three-page
 * document in `pages`, writes two solid bitmaps and starts the player, then runs actions by name
 * with p.run or clicks elements with p.click. The assertions read the Window flags, the hints of
 * elements, whether Timer1 is enabled, and the picture viewer made of Panel1 and Image2. Other
 * pages are reached through show, and the platform's advance moves time forward so that deferred
 * commands fire.
 */
#include <gtest/gtest.h>

#include <string>

#include "document/taplikace.h"
#include "page/page_switching.h"
#include "page/tstrana.h"
#include "platform/text_encoding.h"
#include "platform/window.h"
#include "tests/actions/action_player.h"

namespace vd {
namespace {

using testing::ActionPlayer;
using testing::solidBitmap;

// Page one has a text switch and a picture, both wired to staytop. Page start runs
// stayontoponstart before its switch text is built, so the command must find a switch made after
// it. Page none runs the command with no switch at all.
constexpr const char* pages =
    "<page pagename=\"one\">\n"
    "<img src=\"media/p.bmp\" name=\"pic\" pozice=\"10,100\" onclick=\"staytop\" hint=\"obr\">\n"
    "<text name=\"switch\" obsah=\"navrchu\" pozice=\"10,200\" hint=\"staytop\" "
    "onclick=\"staytop\">\n"
    "</page>\n"
    "<page pagename=\"start\">\n"
    "<spusti prikaz=\"stayontoponstart\">\n"
    "<text name=\"later\" obsah=\"navrchu\" pozice=\"10,200\" hint=\"staytop\" "
    "onclick=\"staytop\">\n"
    "</page>\n"
    "<page pagename=\"none\">\n"
    "<spusti prikaz=\"stayontoponstart\">\n"
    "</page>\n";

// Builds the expected hint of a switch text: the state word in brackets after the label. It is
// converted to CP1250 because the hints compared here are held in that encoding.
std::string tooltip(const char* state) {
  return utf8ToCp1250(std::string("Okno vždy navrchu [") + state + "]");
}

class WindowCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    // A 300 x 200 picture fits inside the 1024 x 768 window, while a 1200 x 900 one overflows it
    // on both axes; the viewer tests need both.
    p.title.writeBmp("media/maly.bmp", solidBitmap(300, 200, rgb(0, 0, 255)));
    p.title.writeBmp("media/velky.bmp", solidBitmap(1200, 900, rgb(0, 255, 0)));
    p.start();
  }
  Window& window() { return p.form().window; }
  void show(const char* page) {
    p.platform().runEntry([&] { showPage(p.form(), page, 0); });
  }

  ActionPlayer p{pages};
};

TEST_F(WindowCommands, MinimiseAndCloseTheWindow) {
  p.run("minim");
  EXPECT_TRUE(window().minimized);
  EXPECT_FALSE(window().closed);
  p.run("kk");
  EXPECT_TRUE(window().closed);
  EXPECT_TRUE(p.messages().empty());
}

TEST_F(WindowCommands, StaytopTogglesTheStyleAndTellsItInTheSwitchTooltip) {
  EXPECT_EQ(p.text("switch")->hint, tooltip("ne"));
  p.click("switch");
  EXPECT_TRUE(window().stayOnTop);
  EXPECT_EQ(p.text("switch")->hint, tooltip("ano"));
  p.click("switch");
  EXPECT_FALSE(window().stayOnTop);
  EXPECT_EQ(p.text("switch")->hint, tooltip("ne"));
  // A picture as the switch toggles the style but keeps its tooltip.
  p.click("pic");
  EXPECT_TRUE(window().stayOnTop);
  EXPECT_EQ(p.picture("pic")->hint, "obr");
}

TEST_F(WindowCommands, StayontopWaitsForTheDeferralTick) {
  p.run("stayontop");
  EXPECT_FALSE(window().stayOnTop);
  EXPECT_TRUE(p.form().Timer1.enabled());
  p.platform().advance(1);
  EXPECT_TRUE(window().stayOnTop);
  EXPECT_FALSE(p.form().Timer1.enabled());
  p.run("stayontop");
  p.platform().advance(1);
  EXPECT_TRUE(window().stayOnTop);  // sets, never toggles
}

TEST_F(WindowCommands, StayontoponstartFindsASwitchBuiltAfterItAndWorksOncePerRun) {
  show("start");
  EXPECT_FALSE(window().stayOnTop);
  p.platform().advance(1);
  EXPECT_TRUE(window().stayOnTop);
  EXPECT_EQ(p.form().stayOnTopDone, 1);
  EXPECT_EQ(p.text("later")->hint, tooltip("ano"));
  // The one turn is already spent, so showing start a second time leaves the style set and Timer1
  // disabled.
  show("start");
  p.platform().advance(1);
  EXPECT_TRUE(window().stayOnTop);
  EXPECT_FALSE(p.form().Timer1.enabled());
}

TEST_F(WindowCommands, StayontoponstartOnAPageWithoutSwitchStillUsesUpItsOneTurn) {
  show("none");
  p.platform().advance(1);
  EXPECT_EQ(p.form().stayOnTopDone, 1);
  // The one turn was used up on page none, so the switch on page start is not applied.
  show("start");
  p.platform().advance(1);
  EXPECT_FALSE(window().stayOnTop);
}

TEST_F(WindowCommands, AuthorFlagsGoToOneAndStay) {
  p.run("zobrazujsouradnice");
  p.run("presunujobjekty");
  p.run("presunujobjekty");
  EXPECT_EQ(p.form().showCoordinates, 1);
  EXPECT_EQ(p.form().moveAll, 1);
}

TEST_F(WindowCommands, PictureViewerCentresThePictureOverTheWholeWindow) {
  TForm1& f = p.form();
  // Worked centring: (1024 - 300) / 2 = 362 and (768 - 200) / 2 = 284, so the picture spans
  // 362..662 by 284..484. The point 500, 400 lands on the picture and 100, 100 on the white panel.
  p.run("zf-media/maly.bmp");
  EXPECT_TRUE(f.Panel1->visible());
  EXPECT_EQ(f.Panel1->bounds(), (Rect{0, 0, 1024, 768}));
  EXPECT_EQ(f.Image2->parent(), f.Panel1.get());
  EXPECT_EQ(f.Image2->bounds(), (Rect{362, 284, 662, 484}));
  EXPECT_EQ(f.Image2->cursor, Cursor::hand);
  EXPECT_EQ(f.Image2->hint, utf8ToCp1250("Kliknutím zavřete"));
  EXPECT_EQ(window().windowedChildren().back().get(), f.Panel1.get());
  Bitmap screen;
  window().render(screen);
  EXPECT_EQ(screen.colour(500, 400), rgb(0, 0, 255));
  EXPECT_EQ(screen.colour(100, 100), colours::white);

  // A second picture replaces the first; one larger than the window is cut at its edges.
  p.run("zf-media/velky.bmp");
  EXPECT_TRUE(f.Panel1->visible());
  EXPECT_EQ(f.Panel1->graphicChildren().size(), 1u);
  // (1024 - 1200) / 2 = -88 and (768 - 900) / 2 = -66, so the picture starts outside the window
  // and the pixel at 0, 0 is already green.
  EXPECT_EQ(f.Image2->bounds(), (Rect{-88, -66, 1112, 834}));
  window().render(screen);
  EXPECT_EQ(screen.colour(0, 0), rgb(0, 255, 0));
}

TEST_F(WindowCommands, AClickOnThePictureOrItsFrameClosesTheViewer) {
  TForm1& f = p.form();
  for (Point at : {Point{500, 400}, Point{50, 50}}) {
    p.run("zf-media/maly.bmp");
    window().mouseDown(at, MouseButton::left);
    window().mouseUp(at, MouseButton::left);
    EXPECT_FALSE(f.Panel1->visible()) << at.x;
  }
  p.run("zf-media/maly.bmp");
  show("one");
  EXPECT_FALSE(f.Panel1->visible());
}

TEST_F(WindowCommands, AViewerWithoutPictureIsAnErrorOfTheAction) {
  p.run("zf");
  p.run("zf-media/chybi.bmp");
  EXPECT_EQ(p.messages().size(), 2u);
  EXPECT_FALSE(p.form().Panel1->visible());
}

}  // namespace
}  // namespace vd
