#include <gtest/gtest.h>

#include "document/taplikace.h"
#include "page/form.h"
#include "platform/controls.h"
#include "tests/exercises/exercise_player.h"
#include "tools/demo_title/picture_encoders.h"

namespace vd {
namespace {

using testing::ExercisePlayer;
using testing::solidBitmap;

constexpr Colour red = rgb(255, 0, 0);
constexpr Colour green = rgb(0, 255, 30);
constexpr Colour grey = rgb(90, 90, 90);
constexpr Colour magenta = rgb(255, 0, 255);

// The storey map: three storeys as bands, 100 pixels high each, 300 pixels wide.
Bitmap storeyMap() {
  Bitmap b(300, 300);
  for (int y = 0; y < 300; ++y) {
    const Colour band = y < 100 ? rgb(200, 0, 0) : y < 200 ? rgb(0, 200, 0) : rgb(0, 0, 200);
    for (int x = 0; x < 300; ++x) b.setColour(x, y, band);
  }
  return b;
}

// The second layer's map: two storeys side by side.
Bitmap secondLayerMap() {
  Bitmap b(300, 300);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 300; ++x) b.setColour(x, y, x < 150 ? rgb(100, 100, 0) : rgb(0, 100, 100));
  return b;
}

// A PNG piece whose lowest ten rows are transparent.
Bitmap floodPiece() {
  Bitmap b = solidBitmap(40, 30, grey);
  for (int y = 20; y < 30; ++y)
    for (int x = 0; x < 40; ++x) b.setAlpha(x, y, 0);
  return b;
}

// Storey pages. Maps count from the storey picture at 20, 70; pieces are 40 x 30 pictures in
// controls 58 pixels wide.
constexpr const char* storeyPages =
    "<page pagename=\"les\">\n"
    "<patropicture name=\"prurez\" src=\"media/map.bmp\" pozice=\"20,70\">\n"
    "<lesnipatra src=\"media/map.bmp\" pozice=\"20,70\">\n"
    "<zastupcepatra name=\"z1\" name1=\"z1\" src=\"media/k.bmp\" druh=\"1\" vrstva=\"1\" "
    "pozice=\"400,10\" spravne=\"150,50\" presouvani=\"on\" ondown=\"ukaz\">\n"
    "<zastupcepatra name=\"z2\" name1=\"z2\" src=\"media/k.bmp\" druh=\"2\" vrstva=\"1\" "
    "pozice=\"400,60\" spravne=\"150,150\" presouvani=\"on\">\n"
    "</page>\n"
    "<page pagename=\"bezmapy\">\n"
    "<patropicture name=\"prurez\" src=\"media/map.bmp\" pozice=\"20,70\">\n"
    "<zastupcepatra name=\"z1\" name1=\"z1\" src=\"media/k.bmp\" druh=\"1\" vrstva=\"1\" "
    "pozice=\"40,10\" spravne=\"150,50\" presouvani=\"on\">\n"
    "</page>\n"
    "<page pagename=\"vrstvy\">\n"
    "<patropicture name=\"prurez\" src=\"media/map.bmp\" pozice=\"20,70\">\n"
    "<img name=\"mapa1\" name1=\"spravnevrstva1\" src=\"media/map.bmp\" pozice=\"20,70\" "
    "visible=\"no\">\n"
    "<img name=\"mapa2\" name1=\"spravnevrstva2\" src=\"media/map2.bmp\" pozice=\"20,70\" "
    "visible=\"no\">\n"
    "<img name=\"v1\" name1=\"vrstva1\" src=\"media/map.bmp\" pozice=\"20,70\">\n"
    "<img name=\"v2\" name1=\"vrstva2\" src=\"media/map2.bmp\" pozice=\"20,70\" visible=\"no\">\n"
    "<text name=\"l1\" name1=\"lupa1\" obsah=\"1\" pozice=\"0,0\">\n"
    "<text name=\"l2\" name1=\"lupa2\" obsah=\"2\" pozice=\"0,20\" visible=\"no\">\n"
    "<img name=\"ikona1\" name1=\"1\" src=\"media/k.bmp\" pozice=\"600,600\">\n"
    "<zastupcepatra name=\"y1\" name1=\"z1\" src=\"media/k.bmp\" druh=\"1\" vrstva=\"0\" "
    "pozice=\"400,10\" spravne=\"150,50\" presouvani=\"on\">\n"
    "<zastupcepatra name=\"y2\" name1=\"z2\" src=\"media/k.bmp\" druh=\"2\" vrstva=\"2\" "
    "pozice=\"400,60\" spravne=\"50,150\" presouvani=\"on\">\n"
    "<zastupcepatra name=\"y3\" name1=\"z3\" src=\"media/k.bmp\" druh=\"9\" vrstva=\"9\" "
    "pozice=\"400,110\" spravne=\"150,50\">\n"
    "<zastupcepatra name=\"y4\" name1=\"z4\" src=\"media/k.bmp\" druh=\"0\" vrstva=\"0\" "
    "pozice=\"400,160\" spravne=\"150,50\">\n"
    "</page>\n"
    "<page pagename=\"luh\">\n"
    "<patropicture name=\"prurez\" src=\"media/map.bmp\" pozice=\"20,70\">\n"
    "<img name=\"mapa1\" name1=\"spravnevrstva1\" src=\"media/map.bmp\" pozice=\"20,70\" "
    "visible=\"no\">\n"
    "<img name=\"ikona5\" name1=\"5\" src=\"media/k.bmp\" pozice=\"600,600\">\n"
    "<zastupcepatra name=\"f1\" name1=\"z5\" name2=\"luzn2\" luznak=\"ano\" src=\"media/k.png\" "
    "druh=\"1\" vrstva=\"1\" pozice=\"400,10\" spravne=\"10,150,300,40,7\" presouvani=\"on\">\n"
    "</page>\n";

class Storeys : public ::testing::Test {
 protected:
  void SetUp() override {
    p.title.writeBmp("media/map.bmp", storeyMap());
    p.title.writeBmp("media/map2.bmp", secondLayerMap());
    p.title.writeBmp("media/k.bmp", solidBitmap(40, 30, grey));
    p.title.writeBytes("media/k.png", demo::encodePng(floodPiece()));
    p.title.writeBytes("bitm/ikonkaurc.gif",
                       demo::encodeGif({{solidBitmap(14, 14, magenta), 10}}, false));
    p.start();
  }
  void show(const char* page) {
    p.run(std::string("ns-") + page);
    p.wait(5);
  }
  void place(const char* name, int left, int top) {
    p.object(name)->setBounds(left, top, p.object(name)->width(), p.object(name)->height());
  }
  int layer(const char* name) { return p.slot(name, 15); }

  ExercisePlayer p{storeyPages};
};

TEST_F(Storeys, OneMapJudgesTheBottomLeftCornerWithATickOrACross) {
  // z2's bottom-left corner on map point 10, 100 (the shrub storey) though most of it lies in the
  // tree storey; z1 still in the palette, off the map.
  p.dragTo("z2", 30, 140);
  p.run("vyhodnotles");
  EXPECT_EQ(p.shown("z2", 25, 28), green);
  EXPECT_EQ(p.downHandler("z2"), "vyhodnotOnDown");
  EXPECT_FALSE(p.object("z2")->onMouseMove);
  EXPECT_EQ(p.shown("z1", 29, 15), red);
  EXPECT_EQ(p.shown("z1", 50, 26), red);
  EXPECT_EQ(p.downHandler("z1"), "presunMouseDown");

  // Moved to its storey and judged again: the cross gives way to a tick.
  p.dragTo("z1", 30, 90);
  p.run("vyhodnotles");
  EXPECT_EQ(p.shown("z1", 25, 28), green);
  EXPECT_EQ(p.shown("z1", 50, 26), colours::white);
  EXPECT_EQ(p.shown("z1", 20, 10), grey) << "the picture starts 3 pixels in, as when built";
  p.click("z1");  // pressing a right piece runs its ondown
  EXPECT_TRUE(p.form().Label1->visible());
}

TEST_F(Storeys, OneMapSolutionSlidesWrongPiecesOntoTheirReferencePoint) {
  p.dragTo("z2", 30, 140);
  p.run("vyhodnotles");
  p.run("spravneles");
  EXPECT_EQ(p.form().Timer2.handlerName(), "Timerles");
  EXPECT_EQ(p.downHandler("z1"), "");
  EXPECT_EQ(p.shown("z1", 29, 15), grey) << "redrawn without its cross";
  p.wait(7000);
  EXPECT_EQ(p.corner("z1"), (Point{170, 90}));  // bottom-left corner on 150, 50
  EXPECT_EQ(p.downHandler("z1"), "vyhodnotOnDown");
  EXPECT_EQ(p.corner("z2"), (Point{30, 140}));

  p.run("spravneles");
  EXPECT_FALSE(p.form().Timer2.enabled()) << "every piece right: nothing to slide";
}

TEST_F(Storeys, APageWithoutTheMapItsVariantNeedsJudgesNothing) {
  show("bezmapy");
  const Colour before = p.shown("z1", 29, 15);
  for (const char* command :
       {"vyhodnotles", "spravneles", "vyhodnotles2", "spravneles2", "vyhodnotluz", "spravneluz"}) {
    p.run(command);
    EXPECT_EQ(p.shown("z1", 29, 15), before) << command;
    EXPECT_EQ(p.shown("z1", 20, 0), before) << command;
    EXPECT_EQ(p.downHandler("z1"), "presunMouseDown") << command;
    EXPECT_FALSE(p.form().Timer2.enabled()) << command;
  }
  EXPECT_TRUE(p.messages().empty());
}

TEST_F(Storeys, TwoLayersJudgeTheStoreyAndTheLayerThePieceWasDroppedOn) {
  show("vrstvy");
  p.object("v1")->hide();    // layer 2 on show
  p.dragTo("y1", 170, 108);  // sample point on map point 150, 50: y1's storey, wrong layer
  EXPECT_EQ(layer("y1"), 2);
  place("y3", 170, 108);  // layer 9: wrong whatever its storey
  place("y4", 170, 108);  // layer 0 and druh 0: sampled on map 1, right
  p.run("vyhodnotles2");
  EXPECT_EQ(p.shown("y1", 20, 0), red);
  EXPECT_EQ(p.shown("y1", 57, 15), red);
  EXPECT_EQ(p.shown("y1", 5, 0), grey) << "the outline starts 10 pixels in";
  EXPECT_EQ(p.shown("y3", 20, 0), red);
  EXPECT_EQ(p.shown("y4", 20, 0), green);
  EXPECT_EQ(p.downHandler("y4"), "OnMouseDownZastupceMaxi");
  EXPECT_FALSE(p.object("y4")->onMouseUp);
  EXPECT_EQ(p.shown("y4", 45, 7), magenta) << "the magnifier";
  EXPECT_FALSE(p.visible("ikona1")) << "y1's palette icon";

  // Layer 1 on show, dropped again: the green outline is drawn over the red one.
  p.object("v1")->show();
  p.dragTo("y1", 170, 108);
  EXPECT_EQ(layer("y1"), 1);
  p.run("vyhodnotles2");
  EXPECT_EQ(p.shown("y1", 20, 0), green);
  EXPECT_EQ(p.downHandler("y1"), "OnMouseDownZastupceMaxi");
}

TEST_F(Storeys, APieceNeverDroppedKeepsItsLayerFromItsLine) {
  show("vrstvy");
  place("y1", 170, 108);  // layer 0, druh 1: sampled on map 1 but not on its layer
  p.run("vyhodnotles2");
  EXPECT_EQ(p.shown("y1", 20, 0), red);
}

TEST_F(Storeys, TwoLayerSolutionPutsEveryPieceOnItsLayerAndSlidesTheWrongOnes) {
  show("vrstvy");
  p.run("spravneles2");
  EXPECT_EQ(p.form().Timer2.handlerName(), "Timerles2");
  EXPECT_EQ(layer("y1"), 1);
  EXPECT_EQ(layer("y2"), 2);
  for (const char* name : {"y1", "y2", "y3", "y4"}) {
    EXPECT_EQ(p.downHandler(name), "OnMouseDownZastupceMaxi") << name;
  }
  p.wait(7000);
  EXPECT_EQ(p.corner("y1"), (Point{170, 108}));
  EXPECT_EQ(p.corner("y2"), (Point{70, 208}));
  EXPECT_FALSE(p.form().Timer2.enabled());
}

TEST_F(Storeys, TheFloodplainComparesFourPointsAroundTheCentreWithEachReferencePoint) {
  show("luh");
  // Centre on map point 109, 104: 5 pixels below lies the storey of reference point 10, 150.
  p.dragTo("f1", 100, 159);
  p.run("vyhodnotluz");
  EXPECT_EQ(p.shown("f1", 20, 24), green);
  EXPECT_EQ(p.picture("f1")->png()->alpha(20, 24), 255)
      << "the line shows where the piece is clear";
  EXPECT_EQ(p.downHandler("f1"), "vyhodnotOnDown");
  EXPECT_FALSE(p.visible("ikona5"));

  show("luh");
  p.dragTo("f1", 100, 305);  // centre on map point 109, 250: all four points in the root storey
  p.run("vyhodnotluz");
  EXPECT_EQ(p.shown("f1", 20, 24), red);
  EXPECT_EQ(p.downHandler("f1"), "presunMouseDown");

  p.run("spravneluz");
  EXPECT_EQ(p.downHandler("f1"), "");
  p.wait(7000);
  // The centre on the first reference point (the control is 58 pixels wide: 40 + 18).
  EXPECT_EQ(p.corner("f1"), (Point{1, 205}));
  EXPECT_EQ(p.downHandler("f1"), "vyhodnotOnDown");
}

}  // namespace
}  // namespace vd
