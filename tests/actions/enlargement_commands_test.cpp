/*
 * Tests maxd, which shows an enlarged organism: a photograph from velkeobr is centred in ramecek2,
 * a drawing taken from page horni2 goes into ramecek3, and mlici and ramecek1 are shown too. SetUp
 * writes a PNG drawing with a transparent top row, a BMP drawing and two white JPEG photographs
 * before the player starts. Gradient pictures encode each pixel's coordinates in its colour, so a
 * test can tell which source pixel landed where. The tests cover size and shift from the drawing's
 * line, an organism with no drawing on horni2, and malformed arguments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page/tstrana.h"
#include "platform/window.h"
#include "tests/actions/action_player.h"
#include "tools/demo_title/picture_encoders.h"

namespace vd {
namespace {

using testing::ActionPlayer;
using testing::solidBitmap;

// horni2 holds the drawings: d5 as a PNG at its own size, d6 as a BMP cut to 10 x 8 starting at
// the source pixel (5, 4).
constexpr const char* pages =
    "<page pagename=\"one\">\n"
    "<img src=\"media/p.bmp\" name=\"mlici\" pozice=\"0,0\" visible=\"no\">\n"
    "<img src=\"media/p.bmp\" name=\"ramecek1\" pozice=\"40,110\" visible=\"no\">\n"
    "<img src=\"media/p.bmp\" name=\"ramecek2\" pozice=\"60,130\" visible=\"no\">\n"
    "<img src=\"media/p.bmp\" name=\"ramecek3\" pozice=\"800,600\" visible=\"no\">\n"
    "<img src=\"media/p.bmp\" name=\"over\" pozice=\"500,300\">\n"
    "</page>\n"
    "<page pagename=\"horni2\">\n"
    "<img name1=\"d5\" src=\"media/kresba.png\" png=\"1\">\n"
    "<img name1=\"d6\" src=\"media/kresba.bmp\" velikost=\"10,8\" posun=\"5,4\">\n"
    "</page>\n";

// A picture whose pixel at (x, y) has the red value x and the green value y.
Bitmap gradient(int width, int height) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y) {
    // Red equals x and green equals y, so rgb(5, 4, 0) can only come from source pixel (5, 4).
    for (int x = 0; x < width; ++x) b.setColour(x, y, rgb(x, y, 0));
  }
  return b;
}

class Enlargement : public ::testing::Test {
 protected:
  void SetUp() override {
    Bitmap drawing = gradient(30, 20);
    // Makes the drawing's top row fully transparent so its alpha can be checked after loading.
    for (int x = 0; x < 30; ++x) drawing.setAlpha(x, 0, 0);
    p.title.writeBytes("media/kresba.png", demo::encodePng(drawing));
    p.title.writeBmp("media/kresba.bmp", gradient(30, 20));
    // ho5 is 400 x 300 and ho6 is 800 x 500, so the photograph's size shows in ramecek2's bounds.
    p.title.writeBytes("velkeobr/ho5.jpg",
                       demo::encodeJpeg(solidBitmap(400, 300, colours::white), 90));
    p.title.writeBytes("velkeobr/ho6.jpg",
                       demo::encodeJpeg(solidBitmap(800, 500, colours::white), 90));
    p.start();
  }
  PictureControl& picture(const char* name) { return *p.picture(name); }
  // Looks at the `count` topmost graphic children, top first, and names those that are among the
  // five known pictures; other controls add no name.
  std::vector<std::string> onTop(int count) {
    std::vector<std::string> names;
    const auto& children = p.form().window.graphicChildren();
    for (int i = 0; i < count; ++i) {
      for (const char* name : {"mlici", "ramecek1", "ramecek2", "ramecek3", "over"}) {
        if (children[children.size() - 1 - i].get() == p.object(name)) names.push_back(name);
      }
    }
    return names;
  }

  ActionPlayer p{pages};
};

TEST_F(Enlargement, MaxdShowsTheDrawingAndTheCentredPhotographInTheFrame) {
  // hod5 shows the 400 x 300 ho5 photograph and the PNG drawing d5.
  p.run("maxd-hod5");
  EXPECT_TRUE(p.messages().empty()) << p.messages()[0];
  for (const char* name : {"mlici", "ramecek1", "ramecek2", "ramecek3"}) {
    EXPECT_TRUE(p.visible(name)) << name;
  }
  // The moving bar stays on top of everything; below it the frame's pictures in order.
  EXPECT_EQ(onTop(5), (std::vector<std::string>{"ramecek3", "ramecek2", "ramecek1", "mlici"}));
  // The photograph is centred on (417, 361): 217 + 400 / 2 = 417 and 211 + 300 / 2 = 361.
  EXPECT_EQ(picture("ramecek2").bounds(), (Rect{217, 211, 617, 511}));
  // ramecek3 keeps its place at (800, 600) and takes the drawing's 30 x 20 size.
  EXPECT_EQ(picture("ramecek3").bounds(), (Rect{800, 600, 830, 620}));
  ASSERT_NE(picture("ramecek3").png(), nullptr);
  // Pixel (3, 0) lies in the transparent top row; pixel (3, 5) keeps its gradient colour.
  EXPECT_EQ(picture("ramecek3").png()->alpha(3, 0), 0);
  EXPECT_EQ(picture("ramecek3").png()->colour(3, 5), rgb(3, 5, 0));
}

TEST_F(Enlargement, TheDrawingTakesItsLinesSizeAndShift) {
  p.run("maxd-hod6");
  // 800 x 500 centred on (417, 362): 17 + 400 = 417 and 112 + 250 = 362.
  EXPECT_EQ(picture("ramecek2").bounds(), (Rect{17, 112, 817, 612}));
  // The drawing takes the 10 x 8 size from its line instead of the bitmap's 30 x 20.
  EXPECT_EQ(picture("ramecek3").bounds(), (Rect{800, 600, 810, 608}));
  ASSERT_NE(picture("ramecek3").png(), nullptr);
  // The first pixel shown is source pixel (5, 4), the line's shift.
  EXPECT_EQ(picture("ramecek3").png()->colour(0, 0), rgb(5, 4, 0));
}

TEST_F(Enlargement, AnOrganismMissingFromItsPageKeepsThePreviousDrawing) {
  // ho9 exists as a photograph, but horni2 has no d9 line.
  p.title.writeBytes("velkeobr/ho9.jpg",
                     demo::encodeJpeg(solidBitmap(100, 50, colours::white), 90));
  p.run("maxd-hod6");
  p.run("maxd-hod9");
  EXPECT_TRUE(p.visible("ramecek1"));
  // The 100 x 50 photograph is centred on (417, 361), while ramecek3 keeps the 10 x 8 drawing from
  // hod6.
  EXPECT_EQ(picture("ramecek2").bounds(), (Rect{367, 336, 467, 386}));
  EXPECT_EQ(picture("ramecek3").bounds(), (Rect{800, 600, 810, 608}));
}

TEST_F(Enlargement, AnUnknownSectionChangesNothing) {
  // None of these arguments names a known section, so nothing is shown.
  for (const char* action : {"maxd-xxd5", "maxd-h", "maxd-"}) p.run(action);
  for (const char* name : {"mlici", "ramecek1", "ramecek2", "ramecek3"}) {
    EXPECT_FALSE(p.visible(name)) << name;
  }
  p.run("maxd");
  // Only maxd with no argument at all is reported, so the three calls above gave no messages.
  EXPECT_EQ(p.messages().size(), 1u);
}

}  // namespace
}  // namespace vd
