/*
 * Provides the movie test fixture and its helpers. The constructor gives the headless window its
 * size and background colour. show adds a Flash player control to that window and loads a movie
 * that has been written to its own numbered file in the test's directory. at renders the whole
 * window into the shared frame bitmap and then reads one pixel from it. The free functions compare
 * colours channel by channel and build simple placements and shapes for movies.
 */
#include "tests/flash/movie_window.h"

#include <cstdio>
#include <cstdlib>

namespace vd::test {
namespace {

// Writes #RRGGBB in upper-case hex. Those seven characters plus the terminator fill the 8-byte
// buffer exactly.
std::string hex(Colour c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", redOf(c), greenOf(c), blueOf(c));
  return text;
}

}  // namespace

MovieWindow::MovieWindow() {
  window.setBounds(0, 0, 240, 140);
  window.colour = kWindowColour;
}

std::shared_ptr<FlashPlayer> MovieWindow::show(const swf::MovieBuilder& movie, Rect place,
                                               SwfCompression compression) {
  auto player = window.create<FlashPlayer>();
  player->setBounds(place.left, place.top, place.width(), place.height());
  // The pre-increment names the files movie1.swf, movie2.swf and so on, so each movie shown in one
  // test gets a distinct file name.
  player->setMovie(dir.write("movie" + std::to_string(++written) + ".swf", movie, compression));
  return player;
}

Colour MovieWindow::at(int x, int y) {
  // Renders again on every call, so a pixel read after advance reflects the window as it is now.
  window.render(frame);
  return frame.colour(x, y);
}

::testing::AssertionResult near(Colour actual, Colour expected, int tolerance) {
  // Each channel is checked on its own, so one channel far off fails even if the other two match
  // exactly.
  const bool close = std::abs(redOf(actual) - redOf(expected)) <= tolerance &&
                     std::abs(greenOf(actual) - greenOf(expected)) <= tolerance &&
                     std::abs(blueOf(actual) - blueOf(expected)) <= tolerance;
  if (close) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << hex(actual) << " is not within " << tolerance << " of " << hex(expected);
}

swf::Place placedAt(double x, double y) {
  swf::Place p;
  p.matrix = swf::Matrix::translate(x, y);
  return p;
}

swf::Shape rectangle(double x, double y, double w, double h, swf::Rgba colour) {
  swf::Shape s;
  // addFill's result is made the current fill with use, ahead of the rect that is drawn with it.
  s.use(s.addFill(swf::Fill::solid(colour)));
  s.rect(x, y, w, h);
  return s;
}

}  // namespace vd::test
