/*
 * Tests Tbuffik, the title's media store. It covers loading files from the title folder into
 * workText and workStream, caching files asked for with a "buffer:" prefix, restoring scrambled
 * bytes, and reporting missing or unreadable files as PlayerError texts in CP1250. It also covers
 * the large-file warning, photo lists, and decoding pictures into workBitmap, pngImage or
 * gifImage. The PictureLoading tests follow titleScrambling: it starts unsettled, the first file
 * that restores with searched or default constants sets it to found or confirmed, and later files
 * reuse it; constants given by hand skip the search.
 */
#include "media/tbuffik.h"

#include <gtest/gtest.h>

#include "media/scrambling.h"
#include "platform/cp1250_text.h"
#include "platform/platform.h"
#include "platform/player_error.h"
#include "platform/text_encoding.h"
#include "tests/media/picture_encoders.h"
#include "tests/support/fixture_title.h"
#include "tools/demo_title/picture_encoders.h"

namespace vd {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;

// Copies the characters of text into a byte vector for comparison with workStream.
Bytes bytesOf(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// Each test gets a fresh title folder, a headless platform that collects messages, and a Tbuffik
// rooted at that folder.
class MediaStore : public ::testing::Test {
 protected:
  // Loads name and returns the text view at once, so each comparison reads the result of that
  // load.
  std::string_view loaded(std::string_view name) {
    media.loadMedia(name);
    return media.workText();
  }
  testing::FixtureTitle title;
  HeadlessPlatform platform;
  // Declared after title and platform because members are built in declaration order and media
  // needs both.
  Tbuffik media{platform, title.dir()};
};

TEST_F(MediaStore, ReadsACachedFileFromDiskOnce) {
  // The file on disk is "Hry/Data.TXT" but is asked for as "Hry\\Data.txt": lookup ignores case
  // and accepts backslashes.
  title.writeFile("Hry/Data.TXT", "first");
  EXPECT_EQ(loaded("buffer:Hry\\Data.txt"), "first");
  // Removing the file proves that the next loads, with or without the prefix, are served from the
  // cache.
  fs::remove(title.dir() / "Hry" / "Data.TXT");
  EXPECT_EQ(loaded("BUFFER:hry\\data.txt"), "first");
  EXPECT_EQ(loaded("hry\\DATA.txt"), "first");  // without the prefix, served from the cache too
  // The key drops the prefix, is lowercased and keeps the backslash, so all three spellings share
  // one entry and one stream.
  EXPECT_EQ(media.cacheKeys, std::vector<std::string>{"hry\\data.txt"});
  EXPECT_EQ(media.cacheStreams.size(), 1u);
}

// The cache holds the restored text, so the second and third loads return plain text too.
TEST_F(MediaStore, CachesTheRestoredBytesOfAScrambledFile) {
  title.writeBytes("texty/a.txt", scrambleMedia(bytesOf("plain text"), false));
  EXPECT_EQ(loaded("buffer:texty/a.txt"), "plain text");
  EXPECT_EQ(loaded("buffer:texty/a.txt"), "plain text");
  EXPECT_EQ(loaded("texty/a.txt"), "plain text");
}

TEST_F(MediaStore, DoesNotCacheFilesLoadedWithoutThePrefix) {
  title.writeFile("a.txt", "text");
  EXPECT_EQ(loaded("a.txt"), "text");
  fs::remove(title.dir() / "a.txt");
  // Without the prefix nothing was cached, so once the file is gone the load fails.
  EXPECT_THROW(media.loadMedia("a.txt"), PlayerError);
  EXPECT_TRUE(media.cacheKeys.empty());
}

TEST_F(MediaStore, NamesTheMissingFileAsTheTitleWroteItAndTheFolderSearched) {
  const std::string name = utf8ToCp1250("Media\\Chybí.TXT");
  for (const std::string& asked : {name, "buffer:" + name}) {
    try {
      media.loadMedia(asked);
      ADD_FAILURE() << "no error";
    } catch (const PlayerError& e) {
      // The message shows the name with slashes in place of backslashes, keeps its original case,
      // drops the "buffer:" prefix, and names the title folder with a trailing slash.
      EXPECT_EQ(std::string(e.what()), utf8ToCp1250("Soubor nelze otevřít: Media/Chybí.TXT "
                                                    "(složka titulu: ") +
                                           utf8ToCp1250(title.dir().string()) + "/)");
    }
  }
  // A name that climbs out of the title folder with ".." is refused.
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
  // As a ".png" the bytes restore as a picture; the first 103 bytes (100 'a' plus "end") equal the
  // plain input.
  EXPECT_EQ(Bytes(media.workStream.begin(), media.workStream.begin() + 103), plain);
  media.loadMedia("x.txt");
  // As a ".txt" the same bytes only lose the 5-byte trailer and have every byte lowered by the
  // byte shift, so the zeroed block stays as shifted zeros.
  Bytes shifted(scrambled.begin(), scrambled.end() - 5);
  for (auto& b : shifted) b = static_cast<std::uint8_t>(b - scrambling::ours.byteShift);
  EXPECT_EQ(media.workStream, shifted);
}

TEST_F(MediaStore, CountsEveryFileAsAPictureInAFolderNamedLikeOne) {
  const Bytes plain = bytesOf(std::string(100, 'b'));
  title.writeBytes("tituly.gif/x.txt", scrambleMedia(plain, true));
  // The store is rooted in "tituly.gif", so the full path contains ".gif" and every file in it,
  // x.txt included, is restored as a picture.
  Tbuffik inFolder(platform, title.dir() / "tituly.gif");
  inFolder.loadMedia("x.txt");
  EXPECT_EQ(Bytes(inFolder.workStream.begin(), inFolder.workStream.begin() + 100), plain);
}

TEST_F(MediaStore, ReturnsTinyAndUnscrambledFilesUnchanged) {
  // "C#>x" is shorter than the 5-byte trailer and "<%C#" does not end with it, so both come back
  // byte for byte.
  title.writeFile("tiny.txt", "C#>x");
  EXPECT_EQ(loaded("tiny.txt"), "C#>x");
  title.writeFile("plain.txt", "<%C#");
  EXPECT_EQ(loaded("plain.txt"), "<%C#");
}

TEST_F(MediaStore, WarnsAboutFilesOfMoreThanThreeMillionBytes) {
  // Exactly 3,000,000 bytes is not yet "more than", so no message appears.
  title.writeBytes("Velky/A.txt", Bytes(3000000, 'a'));
  media.loadMedia("velky\\a.txt");
  EXPECT_TRUE(platform.messages.empty());

  const Bytes plain(3001100, 'b');
  title.writeBytes("Velky/B.txt", scrambleMedia(plain, false));
  media.loadMedia("Velky\\B.txt");
  // The warning names the lowercased full path and the on-disk size including the trailer:
  // 3,001,100 + 5 = 3,001,105. The load still completes.
  const std::string path = lowerCase(utf8ToCp1250(title.dir().string()) + "/velky\\b.txt");
  EXPECT_EQ(platform.messages,
            std::vector<std::string>{"Pozor velky soubor: " + path + " : 3001105"});
  EXPECT_EQ(media.workStream, plain);
}

TEST_F(MediaStore, ReadsPhotoListsIntoBothLists) {
  // The list mixes CRLF, an empty line and a bare LF; each break ends one entry and the empty line
  // stays as an empty name.
  title.writeBytes("hry/foto/seznam.txt",
                   scrambleMedia(bytesOf("a.jpg\r\n\r\nb.jpg\nc.jpg"), false));
  std::vector<std::string> names = {"old"}, panelNames = {"old", "older"};
  media.loadPhotoList("hry/foto/seznam.txt", names, panelNames);
  const std::vector<std::string> expected = {"a.jpg", "", "b.jpg", "c.jpg"};
  // Both lists are replaced, not appended to, so the old entries disappear.
  EXPECT_EQ(names, expected);
  EXPECT_EQ(panelNames, expected);
}

// Same fixture, grouped under its own name for the picture tests.
class PictureLoading : public MediaStore {};

// A picture with some detail in it, so that a wrongly restored one cannot pass for it.
Bitmap gradient(int width, int height) {
  // Red steps by 5 along x and green by 7 along y, with blue fixed at 0x40 and full alpha; e.g.
  // pixel (1, 2) is 0xFF050E40.
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.setArgb(x, y, 0xFF000000u | (x * 5 % 256) << 16 | (y * 7 % 256) << 8 | 0x40);
  return picture;
}

const std::string czechText = utf8ToCp1250(
    "Les je společenstvo rostlin a živočichů.\r\n"
    "Stromové patro tvoří duby, buky a smrky.\r\n");

TEST_F(PictureLoading, FindsAnyMakersConstantsOnceAndRestoresLaterFilesWithThem) {
  // Constants that differ from ours in block length and byte shift, so they can only be known by
  // searching.
  const ScramblingConstants makers{300, 39, 255};
  const Bitmap picture = gradient(40, 30);
  title.writeBytes("Obr/A.png", scrambleMedia(testing::encodePngRgba(picture), true, makers));
  title.writeBytes("Obr/b.bmp", scrambleMedia(demo::encodeBmp(picture), true, makers));
  title.writeBytes("t1.txt", scrambleMedia(bytesOf(czechText), false, makers));
  title.writeBytes("t2.txt", scrambleMedia(bytesOf("ano\r\nne\r\n"), false, makers));

  media.loadPicture("obr/A.PNG");
  EXPECT_EQ(*media.pngImage, picture);
  // Restoring the PNG fixed the block length at 300 with the source "found"; the BMP after it
  // restores with no further search.
  EXPECT_EQ(media.titleScrambling.blockLength.value, 300u);
  EXPECT_EQ(media.titleScrambling.blockLength.source, ConstantSource::found);
  media.loadPicture("obr/b.bmp");
  EXPECT_EQ(media.workBitmap, picture);
  EXPECT_EQ(loaded("t1.txt"), czechText);
  EXPECT_EQ(media.titleScrambling.byteShift.source, ConstantSource::found);
  // "ano\r\nne\r\n" alone is too short to reveal a shift, so it relies on the shift already found
  // from t1.txt.
  EXPECT_EQ(loaded("t2.txt"), "ano\r\nne\r\n");  // too short to tell, restored as found
  EXPECT_EQ(media.titleScrambling.values(), makers);
}

// None of these files carries the trailer, so none is restored. Even a text starting with '$' is
// returned as is, and no constant becomes settled.
TEST_F(PictureLoading, NeverRestoresAFileWithoutTheTrailer) {
  const Bitmap picture = gradient(20, 10);
  const Bytes png = testing::encodePngRgba(picture);
  title.writeBytes("a.png", png);
  title.writeFile("a.txt", czechText);
  title.writeFile("b.txt", "$" + czechText);
  media.loadPicture("a.png");
  EXPECT_EQ(media.workStream, png);
  EXPECT_EQ(loaded("a.txt"), czechText);
  EXPECT_EQ(loaded("b.txt"), "$" + czechText);
  EXPECT_FALSE(media.titleScrambling.blockLength.settled());
  EXPECT_FALSE(media.titleScrambling.byteShift.settled());
}

// When our own constants restore the files, their source becomes "confirmed" rather than "found".
TEST_F(PictureLoading, KeepsOurConstantsWhenTheyRestoreTheFiles) {
  const Bitmap picture = gradient(20, 10);
  title.writeBytes("a.png", scrambleMedia(testing::encodePngRgba(picture), true));
  title.writeBytes("a.txt", scrambleMedia(bytesOf(czechText), false));
  media.loadPicture("a.png");
  EXPECT_EQ(*media.pngImage, picture);
  EXPECT_EQ(loaded("a.txt"), czechText);
  EXPECT_EQ(media.titleScrambling.values(), scrambling::ours);
  EXPECT_EQ(media.titleScrambling.blockLength.source, ConstantSource::confirmed);
  EXPECT_EQ(media.titleScrambling.byteShift.source, ConstantSource::confirmed);
}

TEST_F(PictureLoading, NamesDamagedScrambledFilesAndLooksAgainInTheNextOne) {
  const ScramblingConstants makers{300, 39, 255};
  const Bytes png = testing::encodePngRgba(gradient(40, 30));
  Bytes damaged = scrambleMedia(png, true, makers);
  // The last 300 bytes before the 5-byte trailer hold the moved block, so zeroing them leaves the
  // picture unrestorable.
  std::fill(damaged.end() - 5 - 300, damaged.end() - 5, 0);  // the moved block is lost
  title.writeBytes("Obr/Vadny.png", damaged);
  title.writeBytes("Obr/dobry.png", scrambleMedia(png, true, makers));
  // Bytes i * 37 + i / 7 read as no text, so no byte shift can be confirmed from them.
  Bytes noise(2000);
  for (std::size_t i = 0; i < noise.size(); ++i)
    noise[i] = static_cast<std::uint8_t>(i * 37 + i / 7);
  title.writeBytes("Data/Sum.TXT", scrambleMedia(noise, false, makers));
  title.writeBytes("Data/text.txt", scrambleMedia(bytesOf(czechText), false, makers));

  // Runs load on name and returns the PlayerError text, or "no error" if nothing was thrown.
  const auto message = [&](std::string_view name, auto load) {
    try {
      load(name);
    } catch (const PlayerError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_TRUE(message("Obr\\Vadny.png", [&](auto n) {
                media.loadPicture(n);
              }).starts_with(utf8ToCp1250("Obrázek nelze přečíst: Obr/Vadny.png")));
  EXPECT_EQ(message("Data\\Sum.TXT", [&](auto n) { media.loadMedia(n); }),
            utf8ToCp1250("Soubor nelze přečíst: Data/Sum.TXT"));
  // Failed files settle nothing, so the next scrambled file is searched again; the good picture
  // then fixes all three values.
  EXPECT_FALSE(media.titleScrambling.blockLength.settled());
  EXPECT_FALSE(media.titleScrambling.byteShift.settled());

  media.loadPicture("obr\\dobry.png");
  EXPECT_EQ(loaded("data\\text.txt"), czechText);
  EXPECT_EQ(media.titleScrambling.values(), makers);
}

// Hand-given constants are used as they are and keep the source "given" even after files restore
// with them.
TEST_F(PictureLoading, UsesConstantsGivenByHandWithoutLooking) {
  const ScramblingConstants given{5, 1, 2};
  media.titleScrambling = TitleScrambling::givenByHand(given);
  const Bitmap picture = gradient(20, 10);
  title.writeBytes("a.png", scrambleMedia(testing::encodePngRgba(picture), true, given));
  title.writeBytes("a.txt", scrambleMedia(bytesOf("DUB"), false, given));
  media.loadPicture("a.png");
  EXPECT_EQ(*media.pngImage, picture);
  EXPECT_EQ(loaded("a.txt"), "DUB");
  EXPECT_EQ(media.titleScrambling.byteShift.source, ConstantSource::given);
}

TEST_F(PictureLoading, DecodesByTheEndingOfTheName) {
  Bitmap red(4, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) red.setArgb(x, y, 0xFFFF0000);
  title.writeBmp("Obr/A.BMP", red);
  title.writeBytes("Obr/b.jpg", testing::encodeJpeg(red));
  title.writeBmp("Obr/a.bmp.dat", red);
  title.writeFile("Obr/c.txt", "text");

  // The decoder is picked by the ending in the name, ignoring case.
  media.loadPicture("obr\\a.bmp");
  EXPECT_EQ(media.workBitmap, red);
  media.loadPicture("OBR\\B.JPG");
  EXPECT_EQ(media.workBitmap.width(), 4);
  EXPECT_EQ(media.workBitmap.alpha(1, 1), 255);

  media.loadPicture("obr\\a.bmp.dat");
  // "a.bmp.dat" still decodes as BMP because ".bmp" appears in the name.
  EXPECT_EQ(media.workBitmap, red);  // ".bmp" anywhere in the name
  media.loadPicture("obr\\c.txt");
  // A name with no picture ending yields an empty bitmap without an error.
  EXPECT_TRUE(media.workBitmap.empty());
}

TEST_F(PictureLoading, FlattensTheFirstGifFrameOverDarkGrey) {
  // Frame 0 paints index 1 (green) as transparent, so only its first pixel is opaque red.
  testing::GifSpec spec{.width = 2, .height = 1, .palette = {0xFF0000, 0x00FF00}};
  spec.frames = {{.width = 2, .height = 1, .indexes = {0, 1}, .transparent = 1},
                 {.width = 2, .height = 1, .indexes = {1, 1}}};
  title.writeBytes("sip.gif", scrambleMedia(testing::encodeGif(spec), true));
  media.loadPicture("buffer:SIP.gif");
  EXPECT_EQ(media.workBitmap.argb(0, 0), 0xFFFF0000u);
  // workBitmap is frame 0 alone, laid over dark grey 0x101010. The full frame list and the
  // transparency stay in gifImage.
  EXPECT_EQ(media.workBitmap.argb(1, 0), 0xFF101010u);
  ASSERT_TRUE(media.gifImage);
  EXPECT_EQ(media.gifImage->frames.size(), 2u);
  EXPECT_EQ(media.gifImage->frames[0].image.alpha(1, 0), 0);
}

// For a PNG, workBitmap is only a blank bitmap of the same 3 x 2 size; the real pixels, including
// alpha 0x80, live in pngImage.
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
  // The BMP loads first so that workBitmap is non-empty, proving the failed GIF clears it.
  media.loadPicture("ok.bmp");
  title.writeFile("Obr/Vadny.GIF", "GIF89a nonsense");
  try {
    media.loadPicture("Obr\\Vadny.GIF");
    ADD_FAILURE() << "no error";
  } catch (const PlayerError& e) {
    EXPECT_NE(std::string(e.what()).find("Obr/Vadny.GIF"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(media.workBitmap.empty());
}

}  // namespace
}  // namespace vd
