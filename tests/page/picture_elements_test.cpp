#include <gtest/gtest.h>

#include <string>

#include "document/taplikace.h"
#include "page/tstrana.h"
#include "platform/text_encoding.h"
#include "platform/window.h"
#include "tests/support/fixture_title.h"

namespace vd {
namespace {

using testing::FixturePlayer;
using testing::FixtureTitle;
using testing::solidBitmap;

constexpr Colour red = rgb(255, 0, 0);
constexpr Colour blue = rgb(0, 0, 255);
constexpr Colour yellow = rgb(255, 255, 0);

// A 60 x 40 picture: left half red, right half blue, a yellow pixel at (30, 20).
Bitmap halves() {
  // The single yellow pixel at (30, 20) lets the crop-offset case prove exactly where the cut
  // starts.
  Bitmap b = solidBitmap(60, 40, red);
  for (int y = 0; y < 40; ++y)
    for (int x = 30; x < 60; ++x) b.setColour(x, y, blue);
  b.setColour(30, 20, yellow);
  return b;
}

class PictureElements : public ::testing::Test {
 protected:
  void SetUp() override {
    title.writeBmp("media/halves.bmp", halves());
    title.writeBmp("media/back.bmp", solidBitmap(320, 240, rgb(0, 100, 0)));
  }

  // Shows a page made of the given lines and returns the picture built from the first of them.
  PictureControl& build(const std::string& lines) {
    title.writeDocument("<page pagename=\"p\" src=\"media/back.bmp\">\n" + lines + "\n</page>\n");
    player.start();
    // Every build expects a clean start; a message would mean the line was refused.
    EXPECT_TRUE(player.platform.messages.empty()) << player.platform.messages[0];
    // Record 0 is the page line, so record 1 is the first element line.
    PictureControl* picture = player.form.page->picture(record(1).get(slot::objectIndex));
    EXPECT_NE(picture, nullptr);
    return *picture;
  }

  ElementRecord& record(int line) { return player.form.document->record(line); }

  FixtureTitle title;
  FixturePlayer player{title.dir()};
};

// One placement case: the attributes, the expected left, top, right and bottom, and the colour at
// the control's origin.
struct GeometryCase {
  const char* attributes;
  Rect bounds;
  Colour topLeft;  // the colour the control shows at its own (0, 0)
};

class PictureGeometry : public PictureElements,
                        public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(PictureGeometry, PlacesSizesAndCutsThePicture) {
  const GeometryCase& c = GetParam();
  PictureControl& picture =
      build(std::string("<img src=\"media/halves.bmp\" ") + c.attributes + ">");
  EXPECT_EQ(picture.bounds(), c.bounds);
  EXPECT_EQ(picture.pixel(0, 0), c.topLeft);
}

// Worked cases: a plain picture keeps its 60 x 40 size; velikost crops to 20 x 10; posun 30,20
// starts the crop at the yellow pixel. centrovat 160 centres the width, 100 + (160 - 60) / 2 =
// 150, and center 140 centres the height, 50 + (140 - 40) / 2 = 100. upravspravne with spravne
// 300,200 and size 50 x 41 centres on that point: 300 - 25 = 275 and 200 - 20 = 180.
INSTANTIATE_TEST_SUITE_P(
    Cases, PictureGeometry,
    ::testing::Values(
        GeometryCase{"pozice=\"100,50\"", {100, 50, 160, 90}, red},
        GeometryCase{"pozice=\"100,50\" velikost=\"20,10\"", {100, 50, 120, 60}, red},
        GeometryCase{
            "pozice=\"100,50\" velikost=\"20,10\" posun=\"30,20\"", {100, 50, 120, 60}, yellow},
        GeometryCase{"pozice=\"100,50\" centrovat=\"60,40\"", {100, 50, 160, 90}, red},
        GeometryCase{"pozice=\"100,50\" centrovat=\"160,40\"", {150, 50, 210, 90}, red},
        GeometryCase{"pozice=\"100,50\" center=\"60,140\"", {100, 100, 160, 140}, red},
        GeometryCase{"pozice=\"1,1\" upravspravne=\"1\" spravne=\"300,200\" velikost=\"50,41\"",
                     {275, 180, 325, 221},
                     red}));

TEST_F(PictureElements, VisibleAndEnabledFollowTheLine) {
  build(
      "<img src=\"media/halves.bmp\" visible=\"no\" enabled=\"no\">\n"
      "<img src=\"media/halves.bmp\" visible=\"No\">");
  PictureControl* hidden = player.form.page->picture(record(1).get(slot::objectIndex));
  PictureControl* shown = player.form.page->picture(record(2).get(slot::objectIndex));
  EXPECT_FALSE(hidden->visible());
  EXPECT_FALSE(hidden->enabled());
  EXPECT_TRUE(shown->visible());
  EXPECT_TRUE(shown->enabled());
}

// promena "slot,value" presets a record slot: slot 14 holds druh, slot 1 the object index, and the
// preset index 5 survives the build. Slot 25 lies outside the record and is ignored, so the third
// picture keeps its own index 2.
TEST_F(PictureElements, PromenaPresetsAnySlotEvenTheObjectIndex) {
  build(
      "<img src=\"media/halves.bmp\" promena=\"14,3\">\n"
      "<img src=\"media/halves.bmp\" promena=\"1,5\">\n"
      "<img src=\"media/halves.bmp\" promena=\"25,5\">");
  EXPECT_EQ(record(1).get(slot::druh), 3);
  EXPECT_EQ(record(2).get(slot::objectIndex), 5);
  EXPECT_EQ(record(3).get(slot::objectIndex), 2);  // a slot outside the record is ignored
}

TEST_F(PictureElements, TransparentMakesTheTopLeftColourSeeThrough) {
  build("<img src=\"media/halves.bmp\" pozice=\"0,100\" transparent=\"1\">");
  Bitmap frame;
  player.form.window.render(frame);
  // Red is the colour at (0, 0), so every red pixel lets the green background through.
  EXPECT_EQ(frame.colour(5, 105), rgb(0, 100, 0));  // red is the top-left colour: not painted
  EXPECT_EQ(frame.colour(45, 105), blue);
}

TEST_F(PictureElements, FramesAreDrawnInsideTheEdges) {
  PictureControl& picture = build("<img src=\"media/halves.bmp\" ramecek=\"#00ff00-2\">");
  const Colour green = rgb(0, 255, 0);
  // Width 2: the outline runs from (1, 1) to (width, height) exclusive, so the pen covers the
  // outermost two pixels on every side.
  EXPECT_EQ(picture.pixel(0, 0), green);
  EXPECT_EQ(picture.pixel(1, 1), green);
  EXPECT_EQ(picture.pixel(59, 39), green);
  EXPECT_EQ(picture.pixel(2, 2), red);
  EXPECT_EQ(picture.pixel(57, 37), blue);
}

TEST_F(PictureElements, StoreyPiecesArePlacedAgainstTheStoreyBackground) {
  // The lesnipatra line is a hidden background that stores its position as the storey origin (200,
  // 100). The zastupcepatra piece is placed against it and carries its druh and vrstva into the
  // record.
  build(
      "<lesnipatra src=\"media/halves.bmp\" pozice=\"200,100\">\n"
      "<zastupcepatra src=\"media/halves.bmp\" pozice=\"10,5\" druh=\"4\" vrstva=\"2\">");
  PictureControl* background = player.form.page->picture(record(1).get(slot::objectIndex));
  EXPECT_FALSE(background->visible());
  EXPECT_EQ(record(1).get(slot::originX), 200);
  EXPECT_EQ(record(1).get(slot::originY), 100);
  PictureControl* piece = player.form.page->picture(record(2).get(slot::objectIndex));
  // Left = 200 + 10 - 3 = 207 and top = 100 + 5 = 105. The control is 60 + 18 = 78 wide, with
  // white before the picture starts 3 pixels in.
  EXPECT_EQ(piece->bounds(), (Rect{207, 105, 207 + 78, 145}));  // 18 wider, 3 to the left
  EXPECT_EQ(piece->pixel(3, 0), red);                           // the picture starts 3 pixels in
  EXPECT_EQ(piece->pixel(2, 0), rgb(255, 255, 255));
  EXPECT_EQ(piece->cursor, Cursor::hand);
  EXPECT_EQ(record(2).get(slot::druh), 4);
  EXPECT_EQ(record(2).get(slot::vrstva), 2);
}

// A druh that is not an integer yields one message and stops the build, leaving the window
// enabled.
TEST_F(PictureElements, AStoreyPieceWithoutIntegerKindStopsTheBuild) {
  title.writeDocument(
      "<page pagename=\"p\">\n"
      "<zastupcepatra src=\"media/halves.bmp\" druh=\"x\" vrstva=\"1\">\n"
      "</page>\n");
  player.start();
  ASSERT_EQ(player.platform.messages.size(), 1u);
  EXPECT_TRUE(player.form.window.enabled());
}

TEST_F(PictureElements, StredniShowsTheBackgroundItStoodOnAndPatchesIt) {
  Bitmap back = solidBitmap(320, 240, rgb(0, 100, 0));
  // A yellow square elsewhere on the background and a blue one under the piece at (10, 50).
  for (int y = 99; y < 109; ++y)
    for (int x = 294; x < 304; ++x) back.setColour(x, y, yellow);
  for (int y = 50; y < 60; ++y)
    for (int x = 10; x < 20; ++x) back.setColour(x, y, blue);
  title.writeBmp("media/back.bmp", back);
  PictureControl& piece =
      build("<img src=\"media/halves.bmp\" stredni=\"1\" pozice=\"10,50\" velikost=\"10,10\">");
  // The piece shows the blue background it stands on, and Image1 at that spot is patched with the
  // yellow.
  EXPECT_EQ(piece.pixel(0, 0), blue);
  EXPECT_EQ(player.form.Image1->pixel(10, 50), yellow);
}

// A refused line and the size text its message must contain.
struct OversizeCase {
  const char* line;
  const char* size;
};

class OversizedElements : public PictureElements,
                          public ::testing::WithParamInterface<OversizeCase> {};

TEST_P(OversizedElements, AreRefusedWithAMessageNamingTheLine) {
  title.writeDocument(std::string("<page pagename=\"p\" src=\"media/back.bmp\">\n") +
                      GetParam().line + "\n</page>\n");
  player.start();
  ASSERT_EQ(player.platform.messages.size(), 1u);
  // Messages are in CP1250, so they are converted before searching for Czech words. "Řádek 2"
  // counts the page line as 1.
  const std::string message = cp1250ToUtf8(player.platform.messages[0]);
  EXPECT_NE(message.find("Řádek 2 dokumentu"), std::string::npos) << message;
  EXPECT_NE(message.find(GetParam().size), std::string::npos) << message;
  EXPECT_NE(message.find("příliš velk"), std::string::npos) << message;
  EXPECT_TRUE(player.form.window.enabled());
}

// Sizes of 30000 x 30000, 100000 x 100000 and even 20000 x 10 are refused for pictures, 10 x 70000
// for a text line, and stredni does not lift the limit.
INSTANTIATE_TEST_SUITE_P(
    Sizes, OversizedElements,
    ::testing::Values(
        OversizeCase{"<img src=\"media/halves.bmp\" velikost=\"30000,30000\">", "30000 x 30000"},
        OversizeCase{"<img src=\"media/halves.bmp\" velikost=\"100000,100000\">",
                     "100000 x 100000"},
        OversizeCase{"<img src=\"media/halves.bmp\" velikost=\"20000,10\">", "20000 x 10"},
        OversizeCase{"<text obsah=\"a\" velikost=\"10,70000\">", "10 x 70000"},
        OversizeCase{"<img src=\"media/halves.bmp\" velikost=\"30000,30000\" stredni=\"1\">",
                     "30000 x 30000"}));

TEST_F(PictureElements, ANonIntegerValueIsNamedAsWrittenInTheDocument) {
  title.writeDocument(
      "<page pagename=\"p\" src=\"media/back.bmp\">\n"
      "<zastupcepatra src=\"media/halves.bmp\" druh=\"tři\" vrstva=\"1\">\n</page>\n");
  player.start();
  ASSERT_EQ(player.platform.messages.size(), 1u);
  const std::string message = cp1250ToUtf8(player.platform.messages[0]);
  // The value is quoted exactly as written in the document, accented letters included.
  EXPECT_NE(message.find("Hodnota atributu druh \"tři\" není celé číslo."), std::string::npos)
      << message;
}

TEST_F(PictureElements, PositionsNearTheLargestIntegerDoNotOverflow) {
  // Positions at the largest and smallest int must not wrap. The far picture lands past 1 << 20
  // with its width kept and its right edge beyond its left, and the window still renders at 1024
  // wide.
  build(
      "<img src=\"media/halves.bmp\" pozice=\"2147483647,2147483600\" velikost=\"60,40\">\n"
      "<img src=\"media/halves.bmp\" pozice=\"-2147483648,-2147483648\">");
  const PictureControl& far = *player.form.page->picture(0);
  EXPECT_GT(far.left(), 1 << 20);
  EXPECT_EQ(far.width(), 60);
  EXPECT_GT(far.bounds().right, far.left());
  Bitmap frame;
  player.form.window.render(frame);
  EXPECT_EQ(frame.width(), 1024);
}

}  // namespace
}  // namespace vd
