/*
 * Feeds the player movies that are cut short, damaged at random bytes, or past the player's
 * limits, all built with the movie builder. exercise loads the bytes, plays, clicks inside the
 * control and optionally draws, so each damaged file passes through loading, frame stepping, mouse
 * handling and rendering. A cut movie must keep a frame count that never drops as more bytes are
 * kept, and must stand at its last frame. Each limit case must name its problem in the player's
 * text and stand at a given frame.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "tests/flash/movie_window.h"
#include "tools/swf/pixel_font.h"

// Damaged, cut and oversized movies: the player never crashes, the movie stands at its last good
// frame and says why. The sanitizers watch every read.

namespace vd {
namespace {

using swf::Actions;
using swf::MovieBuilder;
using swf::Rgba;
using test::rectangle;

// Each damage test runs over all three encodings, so the uncompressed reader and both
// decompressors see the cut and changed bytes.
constexpr SwfCompression kCompressions[] = {SwfCompression::none, SwfCompression::zlib,
                                            SwfCompression::lzma};

// Gives each pixel a value from its coordinates with the top byte set, so neighbouring pixels
// differ.
swf::Picture smallPicture(int w, int h) {
  swf::Picture p(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      p.at(x, y) = 0x80000000u | static_cast<unsigned>(x * 40 << 8 | y * 40);
  }
  return p;
}

// A movie with a tag of nearly every kind that is read, spread over six frames.
MovieBuilder everyKind() {
  // The frames hold, in order: a gradient ellipse with actions; a bitmap-filled rectangle; a
  // labelled text; a sprite and a lossless bitmap; a button whose release goes to the label, and a
  // JPEG bitmap; the removal of depth 1 with a goto action.
  MovieBuilder movie(100, 50, 10);
  auto& t = movie.main();
  swf::Shape shape;
  shape.use(shape.addFill(
                swf::Fill::linear({0, 0}, {20, 0}, {{0, Rgba{255, 0, 0}}, {255, Rgba{0, 0, 255}}})),
            shape.addLine(swf::Line::solid(2, Rgba{0, 0, 0})));
  shape.ellipse(20, 20, 10, 8);
  t.place(movie.shape(shape, 2), 1);
  t.act(Actions().stop().play());
  t.showFrame();
  const auto bitmap = movie.colourMappedBitmap(smallPicture(3, 3), true);
  swf::Shape filled;
  filled.use(filled.addFill(swf::Fill::bitmapFill(bitmap, swf::Matrix::scale(5, 5), false)));
  filled.rect(40, 0, 30, 30);
  t.place(movie.shape(filled, 4), 2);
  t.showFrame();
  const auto font = movie.font(swf::pixelGlyphs("AB"), 2);
  t.place(movie.text({{font, 12, Rgba{0, 128, 0, 255}, 5, 45, {0, 1}, {8, 8}}}), 3);
  t.label("middle");
  t.showFrame();
  swf::Timeline clip;
  clip.place(movie.shape(rectangle(0, 0, 5, 5, Rgba{0, 0, 255})), 1);
  clip.showFrame(2);
  t.place(movie.sprite(clip), 4);
  t.place(movie.losslessBitmap(smallPicture(4, 2), false), 5);
  t.showFrame();
  const auto up = movie.shape(rectangle(0, 0, 10, 10, Rgba{255, 255, 0}));
  t.place(movie.button2({{up, 1, swf::up | swf::hit}},
                        {{swf::onRelease, Actions().gotoLabel("middle")}}),
          6);
  t.place(movie.jpegBitmap(smallPicture(8, 8), 50), 7);
  t.showFrame();
  t.remove(1);
  t.act(Actions().gotoFrame(1));
  t.showFrame();
  return movie;
}

class MovieDamage : public test::MovieWindow {
 protected:
  // Loads the bytes, plays every frame, presses the movie and draws it.
  std::shared_ptr<FlashPlayer> exercise(const std::vector<std::uint8_t>& bytes, bool draw = true) {
    // At the builder's 10 fps, the 700 ms advanced covers seven frame steps, more than the six
    // frames. The click at window point (40, 40) falls inside the bounds set here.
    auto player = window.create<FlashPlayer>();
    player->setBounds(10, 10, 200, 100);
    player->setMovie(dir.writeBytes("damaged.swf", bytes));
    player->play();
    advance(700);
    window.mouseDown({40, 40}, MouseButton::left);
    window.mouseUp({40, 40}, MouseButton::left);
    if (draw) window.render(frame);
    return player;
  }
};

TEST_F(MovieDamage, CutMovieStandsAtItsLastGoodFrameAndSaysWhy) {
  auto reader = window.create<FlashPlayer>();
  for (SwfCompression compression : kCompressions) {
    const std::vector<std::uint8_t> whole = everyKind().bytes(compression);
    reader->setMovie(dir.writeBytes("whole.swf", whole));
    ASSERT_TRUE(reader->ready());
    ASSERT_EQ(reader->frameCount(), 6);
    ASSERT_EQ(reader->problem(), "");
    int previousFrames = 0;
    // Uncompressed movies are cut at every length from 8 bytes. Compressed ones are cut at every
    // 13th length, since one lost byte can spoil the rest of the stream.
    for (std::size_t n = 8; n < whole.size(); n += compression == SwfCompression::none ? 1 : 13) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(compression) << ": " << n << " bytes");
      const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(n));
      reader->setMovie(dir.writeBytes("cut.swf", cut));
      if (!reader->ready()) continue;  // the header itself is cut
      // A compressed movie may lose only bytes after its last tag.
      if (compression == SwfCompression::none || reader->frameCount() < 6) {
        EXPECT_NE(reader->problem(), "");
      }
      // Keeping more bytes must never lose frames that a shorter cut already read.
      EXPECT_GE(reader->frameCount(), previousFrames);
      previousFrames = reader->frameCount();
      // Only every 37th length is played, and of those only every 74th is drawn.
      if (n % 37 != 0) continue;
      auto player = exercise(cut, n % 74 == 0);
      // A movie with frames stands at its last one, and an empty one at 0.
      EXPECT_EQ(player->currentFrame(), std::max(player->frameCount() - 1, 0));
      EXPECT_FALSE(player->playing());
      // Each exercised player is removed, so later ones do not share the window with it.
      window.destroy(*player);
    }
  }
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(MovieDamage, DamagedBytesNeverCrashThePlayer) {
  // The fixed seed makes every run damage the same bytes.
  std::mt19937 random(4321);
  for (SwfCompression compression : kCompressions) {
    const std::vector<std::uint8_t> whole = everyKind().bytes(compression);
    for (int round = 0; round < 120; ++round) {
      std::vector<std::uint8_t> damaged = whole;
      const int changes = 1 + static_cast<int>(random() % 6);
      for (int k = 0; k < changes; ++k) {
        // Indices run from 8 to the last byte, so the first eight bytes are never changed. A
        // random byte may equal the old one, so a round can change fewer than `changes` bytes.
        damaged[8 + random() % (damaged.size() - 8)] = static_cast<std::uint8_t>(random());
      }
      auto player = exercise(damaged, round % 4 == 0);
      window.destroy(*player);
    }
  }
  EXPECT_TRUE(platform.messages.empty());
}

// movie is a plain function pointer, so the captureless lambdas in the table convert to it, and
// each test builds its own movie.
struct LimitCase {
  const char* what;
  MovieBuilder (*movie)();
  const char* problem;
  int standsAt;  // the frame the movie stands at after playing
};

class MovieLimits : public test::MovieWindow, public testing::WithParamInterface<LimitCase> {};

TEST_P(MovieLimits, MovieStandsAndSaysWhy) {
  const LimitCase& c = GetParam();
  auto player = show(c.movie());
  player->play();
  advance(2000);
  // Only a substring is matched, so the player may add more text around the expected problem.
  EXPECT_NE(player->problem().find(c.problem), std::string::npos) << player->problem();
  EXPECT_EQ(player->currentFrame(), c.standsAt);
  EXPECT_FALSE(player->playing());
  window.render(frame);
  EXPECT_TRUE(platform.messages.empty());
}

const LimitCase kLimitCases[] = {
    {"a bitmap beyond the size limit",
     [] {
       MovieBuilder m(100, 50, 10);
       m.main().showFrame(2);
       m.losslessBitmap(swf::Picture(5000, 1), false);
       m.main().showFrame(3);
       return m;
     },
     "a bitmap is too large (DefineBitsLossless in frame 2)", 1},
    {"a stage beyond the size limit",
     [] {
       MovieBuilder m(9000, 50, 10);
       m.main().showFrame(3);
       return m;
     },
     "the stage is larger than the player draws", 0},
    {"a sprite inside itself",
     [] {
       MovieBuilder m(100, 50, 10);
       swf::Timeline self;
       self.place(1, 1);  // the sprite is the movie's first character
       self.showFrame();
       m.sprite(self);
       m.main().showFrame();
       m.main().place(1, 1);
       m.main().showFrame(3);
       return m;
     },
     "sprites and buttons lie too deep inside each other", 1},
    {"too many objects at once",
     [] {
       MovieBuilder m(100, 50, 10);
       const auto dot = m.shape(rectangle(0, 0, 1, 1, Rgba{0, 0, 0}));
       swf::Timeline many;
       // 200 dots in the sprite, placed 120 times below, puts 24000 objects on the stage at once.
       for (int d = 1; d <= 200; ++d) many.place(dot, d);
       many.showFrame();
       const auto sprite = m.sprite(many);
       m.main().showFrame();
       for (int d = 1; d <= 120; ++d) m.main().place(sprite, d);
       m.main().showFrame(2);
       return m;
     },
     "too many objects on the stage", 1},
    {"actions that go to frames without end",
     [] {
       MovieBuilder m(100, 50, 10);
       m.main().showFrame();
       // The two action lists send frames 1 and 2 to each other, so playback never settles without
       // a limit.
       m.main().act(Actions().gotoFrame(2));
       m.main().showFrame();
       m.main().act(Actions().gotoFrame(1));
       m.main().showFrame(2);
       return m;
     },
     "actions go from frame to frame without end", 1},
};

// Test names may hold only letters, digits and underscores, so "a sprite inside itself" becomes
// a_sprite_inside_itself.
INSTANTIATE_TEST_SUITE_P(EveryLimit, MovieLimits, testing::ValuesIn(kLimitCases),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace vd
