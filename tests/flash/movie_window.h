#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "movie/flash_player.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "tests/flash/movie_dir.h"
#include "tools/swf/movie_builder.h"

namespace vd::test {

constexpr Colour kWindowColour = rgb(10, 20, 30);

// The colours of the test movies: as a movie writes them (kRed) and as the window shows them (red).
namespace movie_colours {
constexpr swf::Rgba kRed{255, 0, 0};
constexpr swf::Rgba kGreen{0, 255, 0};
constexpr swf::Rgba kBlue{0, 0, 255};
constexpr Colour red = rgb(255, 0, 0);
constexpr Colour green = rgb(0, 255, 0);
constexpr Colour blue = rgb(0, 0, 255);
}  // namespace movie_colours

// A headless window of 240 x 140 pixels in a dark colour that shows movies; its clock moves only
// when a test advances it. With the default place, a movie whose stage is 100 x 50 pixels is drawn
// at twice its size with its top-left at window pixel (10, 10).
class MovieWindow : public ::testing::Test {
 protected:
  MovieWindow();

  // Shows `movie` in a new control placed at `place` (window pixels).
  std::shared_ptr<FlashPlayer> show(const swf::MovieBuilder& movie, Rect place = {10, 10, 210, 110},
                                    SwfCompression compression = SwfCompression::none);
  // The window's pixel at (x, y) once composed.
  Colour at(int x, int y);
  // The window pixel of stage point (x, y) with the default place.
  Colour atStage(double x, double y) {
    return at(static_cast<int>(10 + 2 * x), static_cast<int>(10 + 2 * y));
  }
  void advance(long long ms) { platform.advance(ms); }

  HeadlessPlatform platform;
  Window window{platform};
  MovieDir dir;
  Bitmap frame;
  int written = 0;
};

// Whether two colours differ by at most `tolerance` in each channel.
::testing::AssertionResult near(Colour actual, Colour expected, int tolerance = 2);

// A place that moves its object to stage point (x, y).
swf::Place placedAt(double x, double y);

// A shape of one solid rectangle in stage pixels.
swf::Shape rectangle(double x, double y, double w, double h, swf::Rgba colour);

}  // namespace vd::test
