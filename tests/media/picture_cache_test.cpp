/*
 * Tests picture caching at two levels. PictureCache is used directly: it is keyed by name, serves
 * an entry only for the bytes the picture was decoded from, and evicts the least recently used
 * entry beyond a byte bound. Tbuffik is driven through loadPicture and preparePicture over a
 * fixture title and HeadlessPlatform. Different spellings of one file should share a single
 * decoded entry, changed bytes should force a new decode, and preparing should fill only the
 * cache.
 */
#include "media/picture_cache.h"

#include <gtest/gtest.h>

#include "media/scrambling.h"
#include "media/tbuffik.h"
#include "platform/platform.h"
#include "platform/player_error.h"
#include "tests/media/picture_encoders.h"
#include "tests/support/fixture_title.h"
#include "tools/demo_title/picture_encoders.h"

namespace vd {
namespace {

namespace fs = std::filesystem;

// Source and restored both hold the single byte given, so find matches this entry only against
// ByteStream{byte}. The side sets the bitmap size and therefore byteSize, which the bound test
// relies on.
std::shared_ptr<const DecodedPicture> pictureOf(int side, std::uint8_t byte) {
  auto p = std::make_shared<DecodedPicture>();
  p->source = p->restored = std::make_shared<const ByteStream>(ByteStream{byte});
  p->bitmap = Bitmap(side, side);
  return p;
}

TEST(PictureCache, ServesAnEntryOnlyForTheBytesItWasDecodedFrom) {
  PictureCache cache;
  cache.put("a", pictureOf(2, 1));
  EXPECT_TRUE(cache.find("a", ByteStream{1}));
  EXPECT_FALSE(cache.find("a", ByteStream{2}));
  EXPECT_FALSE(cache.find("b", ByteStream{1}));
}

TEST(PictureCache, DropsTheLeastRecentlyUsedBeyondItsBound) {
  // The bound is set to exactly two pictures of side 10, so the third put must evict one of them.
  const std::size_t one = pictureOf(10, 0)->byteSize();
  PictureCache cache;
  cache.setByteBound(2 * one);
  cache.put("a", pictureOf(10, 1));
  cache.put("b", pictureOf(10, 2));
  cache.find("a", ByteStream{1});  // "b" is now the least recently used
  cache.put("c", pictureOf(10, 3));
  EXPECT_TRUE(cache.holds("a"));
  EXPECT_FALSE(cache.holds("b"));
  EXPECT_TRUE(cache.holds("c"));
  EXPECT_EQ(cache.bytesHeld(), 2 * one);
  cache.put("c", pictureOf(10, 4));  // replacing an entry counts its bytes once
  EXPECT_EQ(cache.bytesHeld(), 2 * one);
  cache.setByteBound(one / 2);  // nothing fits
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(cache.bytesHeld(), 0u);
}

// Rows and columns get distinct colours, so bitmaps of different widths compare unequal. The
// modulo keeps each channel within a byte, e.g. x 30 gives 270 % 256 = 14.
Bitmap gradient(int width, int height) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.setArgb(x, y, 0xFF000000u | (x * 9 % 256) << 16 | (y * 5 % 256) << 8 | 0x20);
  return picture;
}

// Members are built in declaration order, and media is built from platform and title.dir(), so
// those two must stay declared above it.
class DecodedPictures : public ::testing::Test {
 protected:
  testing::FixtureTitle title;
  HeadlessPlatform platform;
  Tbuffik media{platform, title.dir()};
};

TEST_F(DecodedPictures, DecodesAFileOnceForEveryNameThatLeadsToIt) {
  title.writeBytes("Obr/A.bmp", demo::encodeBmp(gradient(30, 20)));
  media.loadPicture("obr/a.bmp");
  // The pixel address of the first decode is kept. Each later load under another spelling must
  // give back the very same buffer, showing the cached bitmap was reused rather than decoded
  // again.
  const std::uint32_t* pixels = std::as_const(media.workBitmap).data();
  for (const char* name : {"OBR\\A.BMP", "buffer:obr/a.bmp", "obr/./a.bmp"}) {
    media.workBitmap = Bitmap();
    media.loadPicture(name);
    EXPECT_EQ(std::as_const(media.workBitmap).data(), pixels) << name;
  }
  EXPECT_EQ(media.pictures.size(), 1u);
  EXPECT_EQ(media.cacheKeys, std::vector<std::string>{"obr/a.bmp"});  // "buffer:" kept its meaning
}

TEST_F(DecodedPictures, DecodesAgainWhenTheFileChanged) {
  title.writeBytes("a.bmp", demo::encodeBmp(gradient(30, 20)));
  media.loadPicture("a.bmp");
  title.writeBytes("a.bmp", demo::encodeBmp(gradient(31, 20)));
  media.loadPicture("a.bmp");
  // A changed file must yield the new bitmap, and a removed one must throw rather than be served
  // from the cache.
  EXPECT_EQ(media.workBitmap, gradient(31, 20));
  fs::remove(title.dir() / "a.bmp");
  EXPECT_THROW(media.loadPicture("a.bmp"), PlayerError);
}

TEST_F(DecodedPictures, AFileReadAsGifAndAsPngByNameIsDecodedForEachAsk) {
  const Bitmap picture = gradient(12, 10);
  title.writeBytes("p.png", testing::encodePngRgba(picture));
  media.loadPicture("p.png");
  EXPECT_EQ(*media.pngImage, picture);
  EXPECT_EQ(media.workBitmap, Bitmap(12, 10));  // white: PNG pixels go to the PNG picture
  media.pngImage.reset();
  media.loadPicture("p.png");
  ASSERT_TRUE(media.pngImage);
  EXPECT_EQ(*media.pngImage, picture);
}

// The file is padded past 3000000 bytes so that it counts as large. Two loads must post two
// messages, so a cached picture does not silence the announcement.
TEST_F(DecodedPictures, AnnouncesALargeFileAtEveryLoad) {
  ByteStream large = demo::encodeBmp(gradient(8, 8));
  large.resize(3000001, 0);
  title.writeBytes("big.bmp", large);
  media.loadPicture("big.bmp");
  media.loadPicture("big.bmp");
  EXPECT_EQ(platform.messages.size(), 2u);
}

// The names cover a plain, a large, a scrambled, an undecodable, a missing and an escaping file.
// None may throw out of preparePicture, touch the work bitmap, post a message or settle the block
// length, and only the plain small file should end up cached.
TEST_F(DecodedPictures, PreparingChangesNothingButTheCache) {
  title.writeBytes("a.bmp", demo::encodeBmp(gradient(30, 20)));
  ByteStream large = demo::encodeBmp(gradient(8, 8));
  large.resize(3000001, 0);
  title.writeBytes("big.bmp", large);
  title.writeBytes("s.bmp", scrambleMedia(demo::encodeBmp(gradient(5, 5)), true));
  title.writeFile("bad.bmp", "no picture");
  for (const char* name : {"a.bmp", "big.bmp", "s.bmp", "bad.bmp", "missing.bmp", "../x.bmp"})
    media.preparePicture(name);
  EXPECT_TRUE(media.workBitmap.empty());
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_FALSE(media.titleScrambling.blockLength.settled());  // left to the real load
  EXPECT_EQ(media.pictures.size(), 1u);                       // only the plain, small picture
  media.loadPicture("a.bmp");
  EXPECT_EQ(media.workBitmap, gradient(30, 20));
}

}  // namespace
}  // namespace vd
