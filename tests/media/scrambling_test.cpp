/*
 * Tests the scrambling rules of the media layer. It round-trips files through scrambleMedia and
 * restoreMediaBytes, both as pictures and as other files, and checks that files without the
 * trailer are refused. It also covers parsing and printing of the three scrambling constants, and
 * the per-line byte shift used for text documents. The checks rely on visible effects: a scrambled
 * file is 5 bytes longer, a scrambled picture starts with a zeroed block, and a restored picture
 * keeps a spare copy of that block after its own bytes.
 */
#include "media/scrambling.h"

#include <gtest/gtest.h>

#include "platform/cp1250_text.h"

namespace vd {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Deterministic test data: byte i is (i * 7 + 3) mod 256, e.g. counting(3) is {3, 10, 17} and byte
// 37 is 262 mod 256 = 6. Because 7 is odd, every run of 256 bytes holds each value once, so a
// scramble that left the data alone would be caught.
Bytes counting(std::size_t n) {
  Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return b;
}

// The picture ending may sit anywhere in the path: "a.jpgx" and "a.png.txt" match, and so does the
// folder in "foto.gif/seznam.txt". A name with no such ending, including the empty one, does not.
TEST(IsPictureName, LooksForAPictureEndingAnywhereInThePath) {
  const std::pair<std::string, bool> cases[] = {
      {"media/a.jpg", true}, {"a.jpeg", true},
      {"a.bmp", true},       {"a.gif", true},
      {"a.png", true},       {"hry/foto.gif/seznam.txt", true},
      {"a.png.txt", true},   {"media/defin1.htm", false},
      {"a.jpgx", true},      {"obrazek", false},
      {"", false},
  };
  for (const auto& [name, picture] : cases) EXPECT_EQ(isPictureName(name), picture) << name;
}

TEST(ScrambleMedia, OtherFilesRestoreExactly) {
  const Bytes plain = counting(1000);
  Bytes scrambled = scrambleMedia(plain, false);
  // The 5 extra bytes are the trailer; restoring strips them again, so the sizes match afterwards.
  ASSERT_EQ(scrambled.size(), plain.size() + 5);
  EXPECT_NE(Bytes(scrambled.begin(), scrambled.begin() + 1000), plain);
  EXPECT_TRUE(restoreMediaBytes(scrambled, false));
  EXPECT_EQ(scrambled, plain);
}

// With default constants the first 64 bytes of a picture are zeroed. Restoring puts them back from
// the end of the file but leaves the moved copy behind, so 300 plain bytes restore to 364.
TEST(ScrambleMedia, PicturesRestoreWithASpareCopyOfTheirLeadingBlock) {
  const Bytes plain = counting(300);
  Bytes scrambled = scrambleMedia(plain, true);
  EXPECT_EQ(Bytes(scrambled.begin(), scrambled.begin() + 64), Bytes(64, 0));
  EXPECT_TRUE(restoreMediaBytes(scrambled, true));
  Bytes expected = plain;
  expected.insert(expected.end(), plain.begin(), plain.begin() + 64);
  EXPECT_EQ(scrambled, expected);
}

// A 10-byte picture is shorter than the 64-byte block, so only its first 10 restored bytes are
// compared; anything after them is padding or the spare copy.
TEST(ScrambleMedia, PadsPicturesShorterThanTheBlock) {
  const Bytes plain = counting(10);
  Bytes scrambled = scrambleMedia(plain, true);
  EXPECT_TRUE(restoreMediaBytes(scrambled, true));
  EXPECT_EQ(Bytes(scrambled.begin(), scrambled.begin() + 10), plain);
}

TEST(RestoreMediaBytes, LeavesFilesWithoutTheTrailerOrTooShortAlone) {
  const std::string trailer(scrambling::trailer);
  const Bytes cases[] = {
      Bytes{},
      Bytes{'%', 'C', '#', '>'},
      counting(100),
      Bytes(trailer.begin(), trailer.end()),
  };
  // Each case lacks a complete trailer, or has nothing before it, so restore reports false and
  // must not touch the bytes.
  for (const Bytes& original : cases) {
    Bytes b = original;
    EXPECT_FALSE(restoreMediaBytes(b, true));
    EXPECT_EQ(b, original);
  }
  // A picture too short to hold the moved block before the trailer.
  Bytes shortPicture = counting(63);
  // 63 bytes plus the trailer is one byte short of the 64-byte block a picture must carry, so the
  // picture restore refuses it.
  shortPicture.insert(shortPicture.end(), trailer.begin(), trailer.end());
  const Bytes original = shortPicture;
  EXPECT_FALSE(restoreMediaBytes(shortPicture, true));
  EXPECT_EQ(shortPicture, original);
  // The same bytes as another kind of file are restored by the byte shift.
  EXPECT_TRUE(restoreMediaBytes(shortPicture, false));
  EXPECT_EQ(shortPicture.size(), 63u);
}

// Constants are {block length, byte shift, line shift}. The cases include a 1-byte block, a block
// of 5000 that is longer than the 3000-byte input, and byte shifts of 0 and 255.
TEST(ScrambleMedia, RestoresWithAnyMakersConstants) {
  const ScramblingConstants makers[] = {
      {1, 1, 0}, {2, 255, 0}, {64, 7, 0}, {999, 128, 0}, {5000, 0, 0}};
  const Bytes plain = counting(3000);
  for (const ScramblingConstants& constants : makers) {
    SCOPED_TRACE(scramblingConstantsText(constants));
    Bytes text = scrambleMedia(plain, false, constants);
    EXPECT_TRUE(restoreMediaBytes(text, false, constants));
    EXPECT_EQ(text, plain);
    Bytes picture = scrambleMedia(plain, true, constants);
    EXPECT_TRUE(restoreMediaBytes(picture, true, constants));
    // A restored picture can be longer than its input because of the spare block copy or padding,
    // so only the first 3000 bytes are compared.
    ASSERT_GE(picture.size(), plain.size());
    EXPECT_EQ(Bytes(picture.begin(), picture.begin() + 3000), plain);
  }
}

// Exactly three unsigned decimal fields separated by commas, with no blanks. The block length must
// be above 0 and the shifts must be 0 to 255; the default {} prints as "64,7,255".
TEST(ScramblingConstants, AreWrittenAsBlockShiftAndLineShift) {
  const std::pair<std::string, std::optional<ScramblingConstants>> cases[] = {
      {"64,7,255", ScramblingConstants{}},
      {"1,0,1", ScramblingConstants{1, 0, 1}},
      {"5000,255,0", ScramblingConstants{5000, 255, 0}},
      {"0,7,255", std::nullopt},   // no block to move
      {"64,256,1", std::nullopt},  // shifts wrap at 256
      {"64,7,-1", std::nullopt},   // no signs
      {"64,7", std::nullopt},      // all three
      {"64,7,255,1", std::nullopt},
      {" 64,7,255", std::nullopt},  // no blanks
      {"64,$7,255", std::nullopt},  // decimal only
      {"", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(parseScramblingConstants(text), expected) << text;
    // Accepted text must print back unchanged, so parsing and printing are exact inverses on valid
    // input.
    if (expected) {
      EXPECT_EQ(scramblingConstantsText(*expected), text);
    }
  }
}

TEST(LineBrokenByShift, NamesTheFirstLineAShiftWouldBreakApart) {
  const std::string text = "<page>\r\n\xE1\tb\r\n\x0C\xFF\r\n";
  // lineBrokenByShift adds the shift to each byte and names, counting from 1, the first line that
  // would gain a CR, LF or NUL. With 255 each byte drops by one and none of these bytes lands on a
  // break.
  EXPECT_EQ(lineBrokenByShift(text, 255), std::nullopt);
  EXPECT_EQ(lineBrokenByShift(text, 1), 2u);         // the tab would become LF
  EXPECT_EQ(lineBrokenByShift("a\r\n\x0C", 1), 2u);  // form feed to CR
  EXPECT_EQ(lineBrokenByShift("a\r\n\xFF", 1), 2u);  // 0xFF to NUL
  EXPECT_EQ(lineBrokenByShift("\xE1", 256 - 0xE1), 1u);
}

TEST(ScrambleLine, IsUndoneByRestoreLineForEveryByte) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_NE(scrambleLine(all), all);
  EXPECT_EQ(restoreLine(scrambleLine(all)), all);
}

// Only text bytes (tab and 0x20 upward) are checked; control bytes may legitimately map onto line
// breaks.
TEST(ScrambleLine, NeverTurnsTextIntoLineBreaksOrNul) {
  for (int b = 0; b < 256; ++b) {
    const bool text = b == '\t' || b >= 0x20;
    if (!text) continue;
    const char scrambled = scrambleLine(std::string(1, static_cast<char>(b)))[0];
    EXPECT_NE(scrambled, '\0') << "byte " << b;
    EXPECT_NE(scrambled, '\n') << "byte " << b;
    EXPECT_NE(scrambled, '\r') << "byte " << b;
  }
}

// The scrambled document gains a first line holding the marker, so three lines become four. That
// line starts with '$' whatever the shift, and restores to documentMarker(shift).
TEST(ScrambleDocument, BeginsWithTheMarkAndRestoresLineByLine) {
  const std::string plain = "<page pagename=\"a\">\r\n\xFD\xE1\x9A\r\n</page>\r\n";
  for (const int lineShift : {255, 1, 77, 0}) {
    const auto shift = static_cast<std::uint8_t>(lineShift);
    const std::string scrambled = scrambleDocument(plain, shift);
    EXPECT_TRUE(scrambled.starts_with('$'));
    EXPECT_EQ(splitLines(scrambled).size(), 4u);
    EXPECT_EQ(restoreLine(splitLines(scrambled)[0], shift), std::string(1, documentMarker(shift)));
    EXPECT_EQ(restoreDocument(scrambled, shift), plain) << lineShift;
  }
  // A document not starting with the mark passes through unchanged.
  EXPECT_EQ(restoreDocument(plain), plain);
}

}  // namespace
}  // namespace vd
