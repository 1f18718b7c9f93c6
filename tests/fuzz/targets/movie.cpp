// The movie reader and the display list: any file gives no movie or a movie that plays. Playing
// it frame by frame, going to frames, working its buttons with the pointer and drawing it keep
// the playhead within the movie's frames and the movie's limits.
#include <algorithm>

#include "movie/movie_limits.h"
#include "movie/movie_reader.h"
#include "movie/stage.h"
#include "movie/stage_renderer.h"
#include "platform/drawing_painter.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

using vd::fuzz::expect;
namespace flash = vd::flash;

// Side in pixels of the square image the movie is drawn into.
constexpr int imageSide = 48;

void checkMovie(const flash::Movie& movie) {
  // A movie read only in part must give its reason in problem.
  expect(movie.complete || !movie.problem.empty(), "a movie cut short says why");
  expect(movie.characters.size() <= static_cast<std::size_t>(flash::limits::maxCharacters),
         "characters stay within their limit");
}

void checkPlayhead(const flash::Stage& stage) {
  // A movie with no frames only needs a playhead that is not negative.
  expect(stage.frame() >= 0 && (stage.frameCount() == 0 || stage.frame() < stage.frameCount()),
         "the playhead stays within the movie's frames");
}

void draw(flash::StageRenderer& renderer, const flash::Stage& stage, vd::draw::Image& image) {
  const vd::draw::RectF box = stage.movie().stage;
  // A box with no area is not drawn; the negated comparison also turns away NaN sizes, which would
  // give a NaN scale.
  if (!(box.width() > 0 && box.height() > 0)) return;
  // Fits the whole box into the image: a 480 by 240 box gives scale min(0.1, 0.2) = 0.1.
  const double scale = std::min(imageSide / box.width(), imageSide / box.height());
  vd::draw::paintScene(image,
                       renderer.render(stage, vd::draw::Matrix::translation(-box.left, -box.top) *
                                                  vd::draw::Matrix::scaling(scale, scale)));
}

}  // namespace

VERIDANE_FUZZ_TARGET(movie) {
  const auto movie = flash::readMovie(data);
  if (!movie) return;
  checkMovie(*movie);
  flash::Stage stage(movie, true);
  flash::StageRenderer renderer;
  vd::draw::Image image(imageSide, imageSide);
  const vd::draw::RectF box = movie->stage;
  // Pointer positions taken in turn by tick: the centre, two corners and a point far outside the
  // stage.
  const vd::draw::PointF points[] = {{(box.left + box.right) / 2, (box.top + box.bottom) / 2},
                                     {box.left, box.top},
                                     {box.right, box.bottom},
                                     {-1e9, 1e9}};
  // Twice the frame count plus four ticks, capped at 40: 3 frames give 10 ticks, 100 frames give
  // 40.
  const int ticks = std::min(stage.frameCount() * 2 + 4, 40);
  for (int t = 0; t < ticks; ++t) {
    stage.tick();
    checkPlayhead(stage);
    const vd::draw::PointF at = points[t % 4];
    stage.pointerMoved(at);
    // In a cycle of three ticks, a press, a release and a plain move follow each other over the
    // four points.
    if (t % 3 == 0) stage.pointerPressed(at);
    if (t % 3 == 1) stage.pointerReleased(at);
    if (t % 8 == 0) draw(renderer, stage, image);
    stage.takeChanged();
  }
  stage.pointerLeft();
  // Goes to a frame before the start, the first, the middle and one past the end; each must leave
  // the playhead in range.
  for (int frame : {-5, 0, stage.frameCount() / 2, stage.frameCount() + 3}) {
    stage.gotoFrame(frame);
    checkPlayhead(stage);
  }
  // One more tick and drawing once playback has stopped.
  stage.setPlaying(false);
  stage.tick();
  draw(renderer, stage, image);
}
