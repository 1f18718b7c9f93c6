/*
 * Tests the flashframe, flashplay and changeflash commands on a page with one movie and one
 * picture. SetUp writes a 600-frame movie at 10 frames per second before start and requires it to
 * be loaded. Later commands in a test act on the movie state that earlier ones left.
 */
#include <gtest/gtest.h>

#include "movie/flash_player.h"
#include "tests/actions/action_player.h"
#include "tools/swf/swf_writer.h"

namespace vd {
namespace {

using testing::ActionPlayer;

constexpr const char* flashPage =
    "<page pagename=\"one\">\n"
    "<flash name=\"film\" src=\"media/film.swf\" pozice=\"10,10\" velikost=\"100,100\">\n"
    "<img src=\"media/p.bmp\" name=\"pic\" pozice=\"300,300\">\n"
    "</page>\n";

class FlashCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    swf::writeMovieFile((p.title.dir() / "media/film.swf").string(),
                        {.width = 100, .height = 100, .frameRate = 10, .frameCount = 600});
    p.start();
    ASSERT_NE(film(), nullptr);
    ASSERT_TRUE(film()->ready());
  }
  // Gives null when the named object is missing or is not a FlashPlayer.
  FlashPlayer* film() { return dynamic_cast<FlashPlayer*>(p.object("film")); }

  ActionPlayer p{flashPage};
};

TEST_F(FlashCommands, SetTheFramePlayAndMoveTheNamedMovie) {
  p.run("flashframe-film-100");
  EXPECT_EQ(film()->currentFrame(), 100);
  EXPECT_FALSE(film()->playing());

  // The name matches without regard to case. The movie jumps to frame 7 and plays, so 1000 ms at
  // 10 frames per second gives frame 17.
  p.run("flashplay-FILM-7");
  EXPECT_EQ(film()->currentFrame(), 7);
  p.platform().advance(1000);
  EXPECT_EQ(film()->currentFrame(), 17);

  // The four numbers are left, top, width and height: 1,2 with size 3x4 gives right 4 and bottom
  // 6.
  p.run("changeflash-film-1-2-3-4");
  EXPECT_EQ(film()->bounds(), (Rect{1, 2, 4, 6}));
  EXPECT_TRUE(p.messages().empty());
}

TEST_F(FlashCommands, OtherElementsAndMissingNamesAreIgnored) {
  p.run("flashframe-pic-5");
  p.run("flashplay-nic-5");
  p.run("changeflash-pic-1-2-3-4");
  EXPECT_EQ(film()->currentFrame(), 0);
  EXPECT_EQ(p.object("pic")->left(), 300);
  EXPECT_TRUE(p.messages().empty());
}

TEST_F(FlashCommands, MalformedNumbersAndMissingArgumentsAreErrors) {
  p.run("flashframe-film-abc");
  p.run("changeflash-film-1-x-3-4");
  p.run("flashplay-film");
  EXPECT_EQ(p.messages().size(), 3u);
  // The malformed changeflash had already set left to 1 before its bad second number stopped it,
  // so the top stays 10.
  EXPECT_EQ(film()->left(), 1);  // what ran before the error stays
  EXPECT_EQ(film()->top(), 10);
  EXPECT_FALSE(film()->playing());
}

}  // namespace
}  // namespace vd
