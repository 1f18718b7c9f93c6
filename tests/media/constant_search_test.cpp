#include <gtest/gtest.h>

#include <random>

#include "media/block_length_search.h"
#include "media/byte_shift_search.h"
#include "media/scrambling.h"
#include "media/title_scrambling.h"
#include "platform/text_encoding.h"
#include "tests/media/picture_encoders.h"
#include "tests/support/fixture_title.h"
#include "tools/demo_title/picture_encoders.h"

namespace vd {
namespace {

using testing::Bytes;

Bytes cp1250Bytes(std::string_view utf8) {
  const std::string text = utf8ToCp1250(utf8);
  return Bytes(text.begin(), text.end());
}

// The bytes of a file scrambled with the constants, without the trailer.
Bytes scrambledBody(const Bytes& plain, bool picture, const ScramblingConstants& constants) {
  Bytes out = scrambleMedia(plain, picture, constants);
  out.resize(out.size() - scrambling::trailer.size());
  return out;
}

Bytes shiftedBy(const Bytes& plain, int shift) {
  return scrambledBody(plain, false, {1, static_cast<std::uint8_t>(shift), 0});
}

Bytes randomBytes(std::size_t n) {
  std::mt19937 random(5);
  Bytes out(n);
  for (auto& b : out) b = static_cast<std::uint8_t>(random());
  return out;
}

const std::string czechText =
    "Les je společenstvo rostlin a živočichů.\r\n"
    "Stromové patro tvoří duby, buky a smrky; keřové patro líska a bez.\r\n"
    "V bylinném patře kvete sasanka, v mechovém žijí mravenci (asi 20 druhů).\r\n";

TEST(FindByteShift, FindsEveryShiftOfACzechText) {
  const Bytes plain = cp1250Bytes(czechText);
  for (int shift = 0; shift < 256; ++shift)
    EXPECT_EQ(findByteShift(shiftedBy(plain, shift), 7, isPlausibleText), shift);
}

TEST(FindByteShift, FindsTheShiftOfShortListsAndSingleLines) {
  const std::string texts[] = {"a.jpg\r\n\r\nb.jpg\nc.jpg", "Smrk ztepilý", "ano\r\nne\r\n",
                               "IMG_0001.JPG\r\nIMG_0002.JPG\r\n"};
  for (const std::string& text : texts) {
    const Bytes plain = cp1250Bytes(text);
    for (const int shift : {1, 39, 128, 200, 255})
      EXPECT_EQ(findByteShift(shiftedBy(plain, shift), 7, isPlausibleText), shift) << text;
  }
}

TEST(FindByteShift, KeepsThePreferredShiftUnlessAnotherReadsClearlyBetter) {
  // "ANO" read as "ano" under a shift 32 lower would look more like Czech, but not by enough to
  // replace ours.
  EXPECT_EQ(findByteShift(shiftedBy(cp1250Bytes("ANO"), 7), 7, isPlausibleText), 7);
  // A long uniform text is good text as ours restores it, though spaces would read better.
  EXPECT_EQ(findByteShift(shiftedBy(Bytes(5000, 'b'), 7), 7, isPlausibleText), 7);
  // A line of words reads clearly better under the right shift, even one apart from ours.
  EXPECT_EQ(findByteShift(shiftedBy(cp1250Bytes("Smrk ztepilý"), 8), 7, isPlausibleText), 8);
}

TEST(FindByteShift, FindsNoShiftForBytesThatNeverReadAsText) {
  EXPECT_EQ(findByteShift(randomBytes(3000), 7, isPlausibleText), std::nullopt);
  // A text that must hold a word is found only under a shift that shows the word.
  const Bytes page = shiftedBy(cp1250Bytes("<PAGE pagename=\"a\">\r\nles\r\n"), 90);
  const TextTest holdsPage = [](const ShiftedText& t) {
    return t.plausible() && t.containsIgnoringCase("<page");
  };
  EXPECT_EQ(findByteShift(page, 7, holdsPage), 90);
  EXPECT_EQ(findByteShift(shiftedBy(cp1250Bytes(czechText), 90), 7, holdsPage), std::nullopt);
}

// A small picture of each kind the player reads, with its name.
struct NamedPicture {
  std::string name;
  Bytes bytes;
};

std::vector<NamedPicture> pictureOfEachKind() {
  Bitmap picture(40, 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) picture.setArgb(x, y, 0xFF000000u | (x * 6) << 16 | (y * 8));
  testing::GifSpec gif{.width = 4, .height = 2, .palette = {0xFF0000, 0x00FF00}};
  gif.frames = {{.width = 4, .height = 2, .indexes = {0, 1, 0, 1, 1, 0, 1, 0}}};
  return {{"obr/a.bmp", demo::encodeBmp(picture)},
          {"obr/a.jpg", testing::encodeJpeg(picture)},
          {"obr/a.jpeg", testing::encodeJpeg(picture, true)},
          {"obr/a.gif", testing::encodeGif(gif)},
          {"obr/a.png", testing::encodePngRgba(picture)}};
}

TEST(FindBlockLength, FindsBlocksFromOneByteToSeveralKilobytesInEveryKind) {
  for (const NamedPicture& picture : pictureOfEachKind()) {
    for (const std::size_t block : {1u, 2u, 3u, 8u, 64u, 65u, 1000u, 6000u}) {
      const Bytes scrambled = scrambledBody(picture.bytes, true, {block, 7, 255});
      EXPECT_EQ(findBlockLength(scrambled, 64, picture.name), block) << picture.name;
    }
  }
}

TEST(FindBlockLength, TakesTheWholePictureRatherThanTheThumbnailItHolds) {
  // A JPEG whose leading block holds a complete smaller JPEG (an EXIF thumbnail): restored with
  // a shorter block the thumbnail would come first and decode too.
  const Bytes thumbnail = testing::encodeJpeg(Bitmap(8, 8));
  const Bytes main = testing::encodeJpeg(Bitmap(64, 48));
  Bytes withThumbnail(main.begin(), main.begin() + 2);
  const std::size_t segment = 2 + 6 + thumbnail.size();
  const std::uint8_t app1[] = {0xFF,
                               0xE1,
                               static_cast<std::uint8_t>(segment >> 8),
                               static_cast<std::uint8_t>(segment & 0xFF),
                               'E',
                               'x',
                               'i',
                               'f',
                               0,
                               0};
  withThumbnail.insert(withThumbnail.end(), std::begin(app1), std::end(app1));
  withThumbnail.insert(withThumbnail.end(), thumbnail.begin(), thumbnail.end());
  withThumbnail.insert(withThumbnail.end(), main.begin() + 2, main.end());
  const std::size_t block = 12 + thumbnail.size() + 100;
  const Bytes scrambled = scrambledBody(withThumbnail, true, {block, 7, 255});
  EXPECT_EQ(findBlockLength(scrambled, 64, "a.jpg"), block);
}

TEST(FindBlockLength, KeepsThePreferredLengthWhenItShowsTheSignature) {
  // The signature is all that is checked for our own length; decoding comes later as always.
  Bytes unreadable = {'B', 'M'};
  unreadable.resize(500, 0xAB);
  EXPECT_EQ(findBlockLength(scrambledBody(unreadable, true, {64, 7, 255}), 64, "a.bmp"), 64u);
}

TEST(FindBlockLength, FindsNoLengthWhereNoneGivesAPictureOfTheNamedKind) {
  const Bytes png = testing::encodePngRgba(Bitmap(5, 5));
  EXPECT_EQ(findBlockLength(scrambledBody(png, true, {100, 7, 255}), 64, "a.bmp"), std::nullopt);
  EXPECT_EQ(findBlockLength(randomBytes(4000), 64, "a.png"), std::nullopt);
  // The signature alone is not enough: the restored picture must decode.
  Bytes damaged = scrambledBody(png, true, {100, 7, 255});
  std::fill(damaged.end() - 92, damaged.end(), 0x55);
  EXPECT_EQ(findBlockLength(damaged, 64, "a.png"), std::nullopt);
}

TEST(TitleScrambling, SettlesEachConstantOnceAndKeepsIt) {
  const Bytes text = cp1250Bytes(czechText);
  TitleScrambling title;
  EXPECT_EQ(title.byteShiftFor(shiftedBy(text, 39), isPlausibleText), 39);
  EXPECT_EQ(title.byteShift.source, ConstantSource::found);
  // Every later file is restored with the constant found, unchecked.
  EXPECT_EQ(title.byteShiftFor(shiftedBy(text, 7), isPlausibleText), 39);

  const Bytes png = testing::encodePngRgba(Bitmap(5, 5));
  EXPECT_EQ(title.blockLengthFor(scrambledBody(png, true, {64, 7, 255}), "a.png"), 64u);
  EXPECT_EQ(title.blockLength.source, ConstantSource::confirmed);
  EXPECT_EQ(title.blockLengthFor(scrambledBody(png, true, {80, 7, 255}), "a.png"), 64u);
  EXPECT_EQ(title.lineShift.source, ConstantSource::ours);
}

TEST(TitleScrambling, LeavesAConstantOpenWhenAFileShowsNone) {
  TitleScrambling title;
  EXPECT_EQ(title.byteShiftFor(randomBytes(500), isPlausibleText), std::nullopt);
  EXPECT_EQ(title.blockLengthFor(randomBytes(500), "a.gif"), 64u);
  EXPECT_FALSE(title.byteShift.settled());
  EXPECT_FALSE(title.blockLength.settled());
  const Bytes png = testing::encodePngRgba(Bitmap(5, 5));
  EXPECT_EQ(title.blockLengthFor(scrambledBody(png, true, {3, 7, 255}), "a.png"), 3u);
  EXPECT_EQ(title.blockLength.source, ConstantSource::found);
}

TEST(TitleScrambling, UsesConstantsGivenByHandWithoutLooking) {
  TitleScrambling title = TitleScrambling::givenByHand({10, 20, 30});
  EXPECT_EQ(title.byteShiftFor(randomBytes(500), isPlausibleText), 20);
  EXPECT_EQ(title.blockLengthFor(randomBytes(500), "a.gif"), 10u);
  EXPECT_EQ(title.values(), (ScramblingConstants{10, 20, 30}));
  EXPECT_EQ(title.lineShift.source, ConstantSource::given);
}

}  // namespace
}  // namespace vd
