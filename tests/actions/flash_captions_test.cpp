/*
 * Tests how caption texts follow the frame of a Flash movie that a page's timer attribute ties
 * them to. captionPage builds a page with the movie line and captions named 1 to 6 and 8 that
 * share the name1 "tlacitko". CaptionPlayer writes a 600-frame movie at 10 frames per second and
 * then starts the player. Each CaptionTicks case advances the platform clock by one tick and
 * compares the visibility string. A separate test covers timer="wait", which shows a hidden movie
 * on its first tick and then stops Timer3.
 */
#include <gtest/gtest.h>

#include <string>

#include "movie/flash_player.h"
#include "tests/actions/action_player.h"
#include "tools/swf/swf_writer.h"

namespace vd {
namespace {

using testing::ActionPlayer;

// A page with a Flash line (the given attributes) and caption texts named 1 to 6 and 8.
std::string captionPage(const std::string& flashAttributes) {
  std::string page = "<page pagename=\"one\">\n";
  page += "<flash name=\"film\" pozice=\"10,10\" velikost=\"100,100\" " + flashAttributes + ">\n";
  // All seven captions share the name1 "tlacitko". The text "plain" has no name1 and must stay
  // visible through every tick.
  for (const char* name : {"1", "2", "3", "4", "5", "6", "8"}) {
    page += std::string("<text name=\"") + name +
            "\" name1=\"tlacitko\" pozice=\"10,200\" velikost=\"20,20\" obsah=\"x\">\n";
  }
  page += "<text name=\"plain\" pozice=\"10,300\" velikost=\"20,20\" obsah=\"x\">\n";
  return page + "</page>\n";
}

// The player on a caption page whose movie "media/film.swf" (600 still frames) exists.
struct CaptionPlayer {
  explicit CaptionPlayer(const std::string& flashAttributes) : p(captionPage(flashAttributes)) {
    // The movie file has to exist before start, so the page loads it when it is built.
    swf::writeMovieFile((p.title.dir() / "media/film.swf").string(),
                        {.width = 100, .height = 100, .frameRate = 10, .frameCount = 600});
    p.start();
  }
  // Visibility of the captions 1 to 6 and 8.
  std::string captions() {
    std::string shown;
    for (const char* name : {"1", "2", "3", "4", "5", "6", "8"})
      shown += p.visible(name) ? '1' : '0';
    return shown;
  }
  ActionPlayer p;
};

struct CaptionCase {
  const char* flashAttributes;
  long long waitMs;  // one tick
  const char* captions;
};

class CaptionTicks : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionTicks, ShowTheCaptionsThatTheMoviesFrameHasPassed) {
  const CaptionCase& c = GetParam();
  CaptionPlayer player(c.flashAttributes);
  // Before any tick all captions are shown; the first tick hides those the frame has not yet
  // passed.
  ASSERT_EQ(player.captions(), "1111111");
  player.p.platform().advance(c.waitMs);
  EXPECT_EQ(player.captions(), c.captions);
  EXPECT_TRUE(player.p.visible("plain"));
  // The caption timer keeps running after a tick, unlike the "wait" timer.
  EXPECT_TRUE(player.p.form().Timer3.enabled());
  EXPECT_TRUE(player.p.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Frames, CaptionTicks,
    ::testing::Values(
        CaptionCase{"src=\"media/film.swf\" timer=\"animace1\"", 500, "0000000"},
        CaptionCase{"src=\"media/film.swf\" timer=\"animace1\" frame=\"59\"", 500, "0100000"},
        CaptionCase{"src=\"media/film.swf\" timer=\"animace1\" frame=\"403\"", 500, "1111000"},
        CaptionCase{"src=\"media/film.swf\" timer=\"animace1\" frame=\"459\"", 500, "1111100"},
        // a movie that is not loaded stands at frame 0
        CaptionCase{"src=\"media/chybi.swf\" timer=\"animace1\" frame=\"459\"", 500, "0000000"},
        CaptionCase{"src=\"media/film.swf\" timer=\"animace2\" frame=\"97\"", 750, "0000000"},
        CaptionCase{"src=\"media/film.swf\" timer=\"animace2\" frame=\"500\"", 750, "0000001"}));

TEST(CaptionTicks, FollowThePlayingMovie) {
  // At 10 frames per second each 500 ms advance moves the playing movie by 5 frames: 50 becomes
  // 55, then 60.
  CaptionPlayer player("src=\"media/film.swf\" timer=\"animace1\" frame=\"50\" play=\"yes\"");
  player.p.platform().advance(500);  // frame 55
  EXPECT_EQ(player.captions(), "0000000");
  player.p.platform().advance(500);  // frame 60
  EXPECT_EQ(player.captions(), "0100000");
}

TEST(DelayedMovie, IsShownOnTheFirstTickOnly) {
  // The movie starts hidden and must appear only once the wait has passed.
  CaptionPlayer player("src=\"media/film.swf\" timer=\"wait\" visible=\"no\"");
  Control* film = player.p.object("film");
  ASSERT_NE(film, nullptr);
  // 24 ms is one short of the tick, so the movie is still hidden; the next 1 ms completes it.
  player.p.platform().advance(24);
  EXPECT_FALSE(film->visible());
  player.p.platform().advance(1);
  EXPECT_TRUE(film->visible());
  EXPECT_FALSE(player.p.form().Timer3.enabled());
}

}  // namespace
}  // namespace vd
