/*
 * Tests the player's background preparation of the pages that the current page's "ns-" click
 * actions lead to. It checks which pages count as reachable and which pictures each of them needs.
 * It also checks that those pictures are decoded into the picture cache only when the platform
 * clock moves forward, and that showing another page replaces the pending work.
 */
#include "page/page_preparation.h"

#include <gtest/gtest.h>

#include "document/taplikace.h"
#include "media/tbuffik.h"
#include "page/page_switching.h"
#include "tests/support/fixture_title.h"

namespace vd {
namespace {

using testing::FixturePlayer;
using testing::FixtureTitle;

// Page 1 leads to "dalsi" and "treti" (twice, and once in other capitals) and to itself;
// "dalsi" has two pictures and a movie, "treti" one picture.
constexpr std::string_view document =
    "<page pagename=\"prvni\">\n"
    "<img src=\"a.bmp\" pozice=\"0,0\" onclick=\"ns-dalsi\">\n"
    "<text obsah=\"x\" pozice=\"0,0\" onclick=\"ns-TRETI\" onover=\"texton-underline\">\n"
    "<text obsah=\"y\" pozice=\"0,0\" onclick=\"ns-treti\" onout=\"ns-prvni\">\n"
    "<text obsah=\"z\" pozice=\"0,0\" onclick=\"ns-chybi\">\n"
    "</page>\n"
    "<page pagename=\"dalsi\" src=\"b.bmp\">\n"
    "<img src=\"buffer:c.bmp\" pozice=\"0,0\">\n"
    "<flash src=\"m.swf\" pozice=\"0,0\">\n"
    "</page>\n"
    "<page pagename=\"treti\">\n"
    "<img src=\"d.bmp\" pozice=\"0,0\">\n"
    "</page>\n";

class PagePreparation : public ::testing::Test {
 protected:
  PagePreparation() {
    // The document and pictures are written before start, so the player opens on page 1 with them
    // in place.
    title.writeDocument(document);
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp", "d.bmp"})
      title.writeBmp(name, testing::solidBitmap(4, 4, rgb(200, 0, 0)));
    player.start();
  }
  FixtureTitle title;
  FixturePlayer player{title.dir()};
};

TEST_F(PagePreparation, FindsThePagesAnActionSwitchesToAndTheirPictures) {
  const Taplikace& doc = *player.form.document;
  // "ns-TRETI" and "ns-treti" give page 3 once; the link to page 1 itself and to the unknown
  // "chybi" add nothing.
  EXPECT_EQ(pagesReachableFrom(doc, 1), (std::vector<int>{2, 3}));
  // The page's own src comes before its img sources, and the "buffer:" prefix is kept as written.
  EXPECT_EQ(picturesOfPage(doc, 2), (std::vector<std::string>{"b.bmp", "buffer:c.bmp"}));
  EXPECT_TRUE(pagesReachableFrom(doc, 3).empty());
  EXPECT_TRUE(picturesOfPage(doc, 99).empty());
}

TEST_F(PagePreparation, DecodesTheReachablePagesWhileTimePassesAndOnlyThen) {
  PictureCache& cache = player.form.media->pictures;
  // Start decodes only what page 1 shows; advance(0) lets no time pass, so nothing more is
  // prepared.
  EXPECT_EQ(cache.size(), 1u);  // page 1's own picture
  player.platform.advance(0);
  EXPECT_EQ(cache.size(), 1u);
  player.platform.advance(1);
  // One step of time adds b.bmp, c.bmp and d.bmp: 1 + 3 = 4 cached pictures.
  EXPECT_EQ(cache.size(), 4u);
  EXPECT_TRUE(player.form.media->cacheKeys.empty());  // preparing is no load with "buffer:"
  EXPECT_TRUE(player.platform.messages.empty());
}

TEST_F(PagePreparation, AFreshPageHandsOverNewWork) {
  player.platform.runEntry([&] { showPage(player.form, "treti", 0); });
  // Page 3 links nowhere, so only its d.bmp joins a.bmp.
  player.platform.advance(1);
  EXPECT_EQ(player.form.media->pictures.size(), 2u);  // a.bmp and d.bmp; nothing reachable
}

}  // namespace
}  // namespace vd
