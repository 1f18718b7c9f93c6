#include "media/tbuffik.h"

#include <gtest/gtest.h>

#include "media/scrambling.h"
#include "platform/cp1250_text.h"
#include "platform/platform.h"
#include "platform/player_error.h"
#include "platform/text_encoding.h"
#include "tests/media/picture_encoders.h"
#include "tests/support/fixture_title.h"

namespace vd {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;

Bytes bytesOf(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

class MediaStore : public ::testing::Test {
 protected:
  std::string_view loaded(std::string_view name) {
    media.loadMedia(name);
    return media.workText();
  }
  testing::FixtureTitle title;
  HeadlessPlatform platform;
  Tbuffik media{platform, title.dir()};
};

TEST_F(MediaStore, ReadsACachedFileFromDiskOnce) {
  title.writeFile("Hry/Data.TXT", "first");
  EXPECT_EQ(loaded("buffer:Hry\\Data.txt"), "first");
  fs::remove(title.dir() / "Hry" / "Data.TXT");
  EXPECT_EQ(loaded("BUFFER:hry\\data.txt"), "first");
  EXPECT_EQ(loaded("hry\\DATA.txt"), "first");  // without the prefix, served from the cache too
  EXPECT_EQ(media.cacheKeys, std::vector<std::string>{"hry\\data.txt"});
  EXPECT_EQ(media.cacheStreams.size(), 1u);
}

TEST_F(MediaStore, DoesNotCacheFilesLoadedWithoutThePrefix) {
  title.writeFile("a.txt", "text");
  EXPECT_EQ(loaded("a.txt"), "text");
  fs::remove(title.dir() / "a.txt");
  EXPECT_THROW(media.loadMedia("a.txt"), PlayerError);
  EXPECT_TRUE(media.cacheKeys.empty());
}

TEST_F(MediaStore, NamesTheMissingFileAsTheTitleWroteIt) {
  const std::string name = utf8ToCp1250("Media\\Chybí.TXT");
  for (const std::string& asked : {name, "buffer:" + name}) {
    try {
      media.loadMedia(asked);
      ADD_FAILURE() << "no error";
    } catch (const PlayerError& e) {
      EXPECT_EQ(std::string(e.what()), utf8ToCp1250("Soubor nelze otevřít: ") + name);
    }
  }
  EXPECT_THROW(media.loadMedia("..\\secret.txt"), PlayerError);
}

TEST_F(MediaStore, RestoresByTheKindOfName) {
  // Bytes scrambled as a picture read as no text: the byte shift is given, so that it is used.
  media.titleScrambling = TitleScrambling::givenByHand(scrambling::ours);
  const Bytes plain = bytesOf(std::string(100, 'a') + "end");
  const Bytes scrambled = scrambleMedia(plain, true);
  title.writeBytes("x.png", scrambled);
  title.writeBytes("x.txt", scrambled);
  media.loadMedia("x.png");
  EXPECT_EQ(Bytes(media.workStream.begin(), media.workStream.begin() + 103), plain);
  media.loadMedia("x.txt");
  Bytes shifted(scrambled.begin(), scrambled.end() - 5);
  for (auto& b : shifted) b = static_cast<std::uint8_t>(b - scrambling::ours.byteShift);
  EXPECT_EQ(media.workStream, shifted);
}

TEST_F(MediaStore, CountsEveryFileAsAPictureInAFolderNamedLikeOne) {
  const Bytes plain = bytesOf(std::string(100, 'b'));
  title.writeBytes("tituly.gif/x.txt", scrambleMedia(plain, true));
  Tbuffik inFolder(platform, title.dir() / "tituly.gif");
  inFolder.loadMedia("x.txt");
  EXPECT_EQ(Bytes(inFolder.workStream.begin(), inFolder.workStream.begin() + 100), plain);
}

TEST_F(MediaStore, ReturnsTinyAndUnscrambledFilesUnchanged) {
  title.writeFile("tiny.txt", "C#>x");
  EXPECT_EQ(loaded("tiny.txt"), "C#>x");
  title.writeFile("plain.txt", "<%C#");
  EXPECT_EQ(loaded("plain.txt"), "<%C#");
}

TEST_F(MediaStore, WarnsAboutFilesOfMoreThanThreeMillionBytes) {
  title.writeBytes("Velky/A.txt", Bytes(3000000, 'a'));
  media.loadMedia("velky\\a.txt");
  EXPECT_TRUE(platform.messages.empty());

  const Bytes plain(3001100, 'b');
  title.writeBytes("Velky/B.txt", scrambleMedia(plain, false));
  media.loadMedia("Velky\\B.txt");
  const std::string path = lowerCase(utf8ToCp1250(title.dir().string()) + "/velky\\b.txt");
  EXPECT_EQ(platform.messages,
            std::vector<std::string>{"Pozor velky soubor: " + path + " : 3001105"});
  EXPECT_EQ(media.workStream, plain);
}

TEST_F(MediaStore, ReadsPhotoListsIntoBothLists) {
  title.writeBytes("hry/foto/seznam.txt",
                   scrambleMedia(bytesOf("a.jpg\r\n\r\nb.jpg\nc.jpg"), false));
  std::vector<std::string> names = {"old"}, panelNames = {"old", "older"};
  media.loadPhotoList("hry/foto/seznam.txt", names, panelNames);
  const std::vector<std::string> expected = {"a.jpg", "", "b.jpg", "c.jpg"};
  EXPECT_EQ(names, expected);
  EXPECT_EQ(panelNames, expected);
}

class PictureLoading : public MediaStore {};

TEST_F(PictureLoading, DecodesByTheEndingOfTheName) {
  Bitmap red(4, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) red.setArgb(x, y, 0xFFFF0000);
  title.writeBmp("Obr/A.BMP", red);
  title.writeBytes("Obr/b.jpg", testing::encodeJpeg(red));
  title.writeBmp("Obr/a.bmp.dat", red);
  title.writeFile("Obr/c.txt", "text");

  media.loadPicture("obr\\a.bmp");
  EXPECT_EQ(media.workBitmap, red);
  media.loadPicture("OBR\\B.JPG");
  EXPECT_EQ(media.workBitmap.width(), 4);
  EXPECT_EQ(media.workBitmap.alpha(1, 1), 255);

  media.loadPicture("obr\\a.bmp.dat");
  EXPECT_EQ(media.workBitmap, red);  // ".bmp" anywhere in the name
  media.loadPicture("obr\\c.txt");
  EXPECT_TRUE(media.workBitmap.empty());
}

TEST_F(PictureLoading, FlattensTheFirstGifFrameOverDarkGrey) {
  testing::GifSpec spec{.width = 2, .height = 1, .palette = {0xFF0000, 0x00FF00}};
  spec.frames = {{.width = 2, .height = 1, .indexes = {0, 1}, .transparent = 1},
                 {.width = 2, .height = 1, .indexes = {1, 1}}};
  title.writeBytes("sip.gif", scrambleMedia(testing::encodeGif(spec), true));
  media.loadPicture("buffer:SIP.gif");
  EXPECT_EQ(media.workBitmap.argb(0, 0), 0xFFFF0000u);
  EXPECT_EQ(media.workBitmap.argb(1, 0), 0xFF101010u);
  ASSERT_TRUE(media.gifImage);
  EXPECT_EQ(media.gifImage->frames.size(), 2u);
  EXPECT_EQ(media.gifImage->frames[0].image.alpha(1, 0), 0);
}

TEST_F(PictureLoading, LeavesPngPixelsToThePngPicture) {
  Bitmap source(3, 2);
  source.setArgb(0, 0, 0x80123456);
  title.writeBytes("a.png", testing::encodePngRgba(source));
  media.loadPicture("a.png");
  EXPECT_EQ(media.workBitmap, Bitmap(3, 2));
  ASSERT_TRUE(media.pngImage);
  EXPECT_EQ(*media.pngImage, source);
}

TEST_F(PictureLoading, NamesTheFileOfAnUndecodablePicture) {
  title.writeBmp("ok.bmp", Bitmap(1, 1));
  media.loadPicture("ok.bmp");
  title.writeFile("Obr/Vadny.GIF", "GIF89a nonsense");
  try {
    media.loadPicture("Obr\\Vadny.GIF");
    ADD_FAILURE() << "no error";
  } catch (const PlayerError& e) {
    EXPECT_NE(std::string(e.what()).find("Obr\\Vadny.GIF"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(media.workBitmap.empty());
}

}  // namespace
}  // namespace vd
