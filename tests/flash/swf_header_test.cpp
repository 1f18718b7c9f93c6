/*
 * Tests the SWF header reader on files and on byte buffers. The parameterised suite runs once per
 * compression, under names from nameOf. It covers round trips through the movie writer, every
 * truncation, and random damage checked by the sanitizers. The plain tests cover exact header
 * ends, hand-made bad signatures, lengths, LZMA fields and stage rectangles, random bytes after
 * each signature, and unreadable files. Results are compared with the values that were written or
 * with the header the whole file gives.
 */
#include "movie/swf_header.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/flash/movie_dir.h"
#include "tools/swf/swf_writer.h"

namespace vd {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The three compressions the parameterised suite is instantiated with.
constexpr SwfCompression kCompressions[] = {SwfCompression::none, SwfCompression::zlib,
                                            SwfCompression::lzma};

std::string nameOf(SwfCompression c) {
  switch (c) {
    case SwfCompression::none:
      return "none";
    case SwfCompression::zlib:
      return "zlib";
    case SwfCompression::lzma:
      return "lzma";
  }
  // Reached only for a value outside the enumerators, since the switch has no default.
  return "?";
}

swf::MovieSpec spec(int w, int h, double rate, int frames, SwfCompression c) {
  return {.width = w, .height = h, .frameRate = rate, .frameCount = frames, .compression = c};
}

// The bytes are taken by value, so the patch lands in a copy; the patch must fit inside that copy.
Bytes with(Bytes bytes, std::size_t at, const Bytes& patch) {
  std::copy(patch.begin(), patch.end(), bytes.begin() + static_cast<long>(at));
  return bytes;
}

class SwfHeaderFiles : public testing::TestWithParam<SwfCompression> {
 protected:
  test::MovieDir dir;
};

TEST_P(SwfHeaderFiles, ReadsWhatTheWriterWrote) {
  struct Case {
    int width, height;
    double rate;
    int frames;
  };
  // 255.99609375 is 255 + 255/256, the largest 8.8 fixed-point rate, and 1/256 is the smallest
  // step. At 20 twips a pixel, 53687091 pixels is 1073741820 twips, which still fits a signed
  // 31-bit field.
  const Case cases[] = {
      {
          640,
          480,
          12.5,
          100,
      },
      {1024, 768, 30, 1},
      {1, 1, 255.99609375, 65535},  // largest rate and count; the file exceeds 64 KiB
      {0, 0, 0, 0},
      {53687091, 7, 1.0 / 256, 2},  // largest stage: 31-bit fields
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.rate << " fps");
    const auto movie = spec(c.width, c.height, c.rate, c.frames, GetParam());
    const auto header = readSwfHeaderFile(dir.write("movie.swf", movie));
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->compression, GetParam());
    EXPECT_EQ(header->stageSize(), (Size{c.width, c.height}));
    EXPECT_EQ(header->stageTwips.left, 0);
    EXPECT_DOUBLE_EQ(header->frameRate(), c.rate);
    EXPECT_EQ(header->frameCount, c.frames);
    auto plain = movie;
    plain.compression = SwfCompression::none;
    // fileLength is compared with the uncompressed writing even for compressed files, so the
    // reader must report the length before compression.
    EXPECT_EQ(header->fileLength, swf::writeMovie(plain).size());
  }
}

// Every cut of a movie file either lacks the header or gives exactly the whole file's header.
TEST_P(SwfHeaderFiles, TruncatedFileGivesNothingOrTheWholeHeader) {
  const Bytes movie = swf::writeMovie(spec(640, 480, 24, 50, GetParam()));
  const auto whole = readSwfHeader(movie);
  ASSERT_TRUE(whole.has_value());
  // Tries every proper prefix, from empty up to one byte short of the whole file.
  for (std::size_t n = 0; n < movie.size(); ++n) {
    const Bytes cut(movie.begin(), movie.begin() + static_cast<long>(n));
    const auto header = readSwfHeader(cut);
    // The first 8 bytes hold only the signature, version and length, with no stage rectangle yet.
    if (n <= 8) {
      EXPECT_FALSE(header.has_value()) << n;
    }
    if (header) {
      EXPECT_EQ(*header, *whole) << n;
    }
  }
}

TEST_P(SwfHeaderFiles, DamagedBytesNeverReadOutOfBounds) {
  const Bytes movie = swf::writeMovie(spec(800, 600, 12, 20, GetParam()));
  std::mt19937 random(1234);
  for (int round = 0; round < 2000; ++round) {
    Bytes damaged = movie;
    // Damage starts at byte 8, so the signature and length survive and the reader goes past them.
    // The resize always keeps at least one byte.
    for (int k = 0; k < 4; ++k) damaged[8 + random() % (damaged.size() - 8)] = random() & 0xff;
    damaged.resize(random() % damaged.size() + 1);
    (void)readSwfHeader(damaged);  // the sanitizers watch the reads
  }
}

INSTANTIATE_TEST_SUITE_P(AllCompressions, SwfHeaderFiles, testing::ValuesIn(kCompressions),
                         [](const auto& info) { return nameOf(info.param); });

TEST(SwfHeader, UncompressedHeaderEndsExactlyAfterFrameCount) {
  // 640 x 480: 15-bit fields, so the stage takes 65 bits (9 bytes); rate and count 4 more.
  const Bytes movie = swf::writeMovie(spec(640, 480, 12, 3, SwfCompression::none));
  // 640 pixels is 12800 twips and needs 15 signed bits. The 5-bit width field plus 4 × 15 bits
  // make 65 bits, which round up to 9 bytes; rate and frame count add 2 bytes each.
  const std::size_t headerEnd = 8 + 9 + 4;
  // One byte short of the header end must fail, and the exact end must succeed.
  EXPECT_FALSE(readSwfHeader(Bytes(movie.begin(), movie.begin() + headerEnd - 1)).has_value());
  EXPECT_TRUE(readSwfHeader(Bytes(movie.begin(), movie.begin() + headerEnd)).has_value());
}

TEST(SwfHeader, RejectsWhatIsNoMovieHeader) {
  const Bytes plain = swf::writeMovie(spec(640, 480, 12, 3, SwfCompression::none));
  const Bytes zlib = swf::writeMovie(spec(640, 480, 12, 3, SwfCompression::zlib));
  const Bytes lzma = swf::writeMovie(spec(640, 480, 12, 3, SwfCompression::lzma));
  struct Case {
    const char* what;
    Bytes bytes;
  };
  // These patches rely on the byte layout of each format. Byte 0 holds the signature and byte 4
  // the length. A zlib body starts at byte 8. An LZMA file has its compressed length at byte 8 and
  // five property bytes from 12, so a cut at 14 leaves the properties partial.
  const Case cases[] = {
      {"empty", {}},
      {"signature only", {'F', 'W', 'S'}},
      {"lower-case signature", with(plain, 0, {'f', 'w', 's'})},
      {"other signature", with(plain, 0, {'G', 'I', 'F'})},
      {"file length shorter than its header", with(plain, 4, {20, 0, 0, 0})},
      {"file length 0", with(plain, 4, {0, 0, 0, 0})},
      {"zlib body that is no zlib stream", with(zlib, 8, {0x12, 0x34, 0x56, 0x78})},
      {"invalid LZMA properties", with(lzma, 12, {0xff})},
      {"LZMA compressed length 0", with(lzma, 8, {0, 0, 0, 0})},
      {"LZMA without properties", Bytes(lzma.begin(), lzma.begin() + 14)},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(readSwfHeader(c.bytes).has_value()) << c.what;
  }
}

// Hand-packed stage rectangles of 8-bit signed fields (x min, x max, y min, y max in twips),
// placed over the stage of a written movie.
TEST(SwfHeader, ReadsSignedStageFields) {
  const Bytes plain = swf::writeMovie(spec(640, 480, 12, 3, SwfCompression::none));
  struct Case {
    const char* what;
    Bytes stage;
    std::optional<Size> size;
  };
  // The first five bits, 01000, give 8-bit fields. At 20 twips a pixel, 100 twips is 5 pixels, 50
  // twips rounds down to 2, and −40 to 100 spans 140 twips, which is 7 pixels.
  const Case cases[] = {
      {"0 100 0 50", {0x40, 0x03, 0x20, 0x01, 0x90}, Size{5, 2}},
      {"-40 100 0 50", {0x46, 0xc3, 0x20, 0x01, 0x90}, Size{7, 2}},
      {"0 100 50 0: bottom above top", {0x40, 0x03, 0x21, 0x90, 0x00}, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto header = readSwfHeader(with(plain, 8, c.stage));
    ASSERT_EQ(header.has_value(), c.size.has_value()) << c.what;
    if (header) {
      EXPECT_EQ(header->stageSize(), *c.size) << c.what;
    }
  }
}

TEST(SwfHeader, LargeLzmaDictionaryInPropertiesStillReads) {
  const Bytes lzma = swf::writeMovie(spec(320, 200, 15, 9, SwfCompression::lzma));
  // Dictionary size (bytes 13 to 16) 4 GiB - 1: decoding the header must not reserve it.
  const auto header = readSwfHeader(with(lzma, 13, {0xff, 0xff, 0xff, 0xff}));
  ASSERT_TRUE(header.has_value());
  EXPECT_EQ(header->stageSize(), (Size{320, 200}));
  EXPECT_EQ(header->frameCount, 9);
}

TEST(SwfHeader, RandomBytesAfterEachSignatureAreSafe) {
  std::mt19937 random(99);
  // The signatures of uncompressed, zlib and LZMA files.
  for (const char* signature : {"FWS", "CWS", "ZWS"}) {
    for (int round = 0; round < 1000; ++round) {
      Bytes bytes(signature, signature + 3);
      // Each buffer is 3 to 66 bytes long, the signature included.
      bytes.resize(3 + random() % 64);
      for (std::size_t i = 3; i < bytes.size(); ++i) bytes[i] = random() & 0xff;
      (void)readSwfHeader(bytes);
    }
  }
}

TEST(SwfHeaderFile, MissingOrUnreadableFilesGiveNothing) {
  test::MovieDir dir;
  EXPECT_FALSE(readSwfHeaderFile(dir.path("missing.swf")).has_value());
  // An empty name gives the directory's own path.
  EXPECT_FALSE(readSwfHeaderFile(dir.path("")).has_value()) << "a directory";
  EXPECT_FALSE(readSwfHeaderFile(dir.writeBytes("empty.swf", {})).has_value());
  EXPECT_FALSE(
      readSwfHeaderFile(dir.writeBytes("text.swf", {'h', 'e', 'l', 'l', 'o'})).has_value());
}

}  // namespace
}  // namespace vd
