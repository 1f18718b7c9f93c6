// The movie reader and the display list: any file gives no movie or a movie that plays. Playing
// it frame by frame, going to frames, working its buttons with the pointer and drawing it keep
// the playhead within the movie's frames and the movie's limits.
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "platform/swf/movie_limits.h"
#include "platform/swf/movie_reader.h"
#include "platform/swf/stage.h"
#include "platform/swf/stage_renderer.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

using vd::fuzz::expect;
namespace flash = vd::flash;

constexpr int imageSide = 48;

void checkMovie(const flash::Movie& movie) {
  expect(movie.complete || !movie.problem.empty(), "a movie cut short says why");
  expect(movie.characters.size() <= static_cast<std::size_t>(flash::limits::maxCharacters),
         "characters stay within their limit");
}

void checkPlayhead(const flash::Stage& stage) {
  expect(stage.frame() >= 0 && (stage.frameCount() == 0 || stage.frame() < stage.frameCount()),
         "the playhead stays within the movie's frames");
}

void draw(flash::StageRenderer& renderer, const flash::Stage& stage, QImage& image) {
  const QRectF box = stage.movie().stage;
  if (!(box.width() > 0 && box.height() > 0)) return;
  const double scale = std::min(imageSide / box.width(), imageSide / box.height());
  QPainter painter(&image);
  renderer.draw(
      painter, stage,
      QTransform::fromTranslate(-box.left(), -box.top()) * QTransform::fromScale(scale, scale),
      image.rect());
}

}  // namespace

VERIDANE_FUZZ_TARGET(movie) {
  const auto movie = flash::readMovie(data);
  if (!movie) return;
  checkMovie(*movie);
  flash::Stage stage(movie, true);
  flash::StageRenderer renderer;
  QImage image(imageSide, imageSide, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  const QRectF box = movie->stage;
  const QPointF points[] = {box.center(), box.topLeft(), box.bottomRight(), {-1e9, 1e9}};
  const int ticks = std::min(stage.frameCount() * 2 + 4, 40);
  for (int t = 0; t < ticks; ++t) {
    stage.tick();
    checkPlayhead(stage);
    const QPointF at = points[t % 4];
    stage.pointerMoved(at);
    if (t % 3 == 0) stage.pointerPressed(at);
    if (t % 3 == 1) stage.pointerReleased(at);
    if (t % 8 == 0) draw(renderer, stage, image);
    stage.takeChanged();
  }
  stage.pointerLeft();
  for (int frame : {-5, 0, stage.frameCount() / 2, stage.frameCount() + 3}) {
    stage.gotoFrame(frame);
    checkPlayhead(stage);
  }
  stage.setPlaying(false);
  stage.tick();
  draw(renderer, stage, image);
}
