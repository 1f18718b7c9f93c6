/*
 * Drives a movie in a control by the wall clock rather than by counting timer ticks. setMovie
 * loads the file into a Playback. Every query and event first calls catchUp, which ticks the stage
 * up to the frames due since clockStartMs. It hands each frame's sound cues to MovieSound at the
 * moment that frame was due. Jumping, playing or stopping restarts the clock at the current frame.
 * Before a movie is loaded, the requested frame and playing state are held and applied on load.
 * Painting and pointer events share one mapping that fits the stage into the control.
 */
#include "movie/flash_player.h"

#include <algorithm>

#include "movie/movie_limits.h"
#include "movie/movie_reader.h"
#include "movie/movie_sound.h"
#include "movie/stage.h"
#include "movie/stage_renderer.h"
#include "platform/drawing_painter.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace vd {
namespace {

// A fixed rate r plays r/256 frames a second, so n frames take n*256000/r ms.
constexpr long long kMsPerFixedRate = 256 * 1000;  // the rate is frames per second in 8.8

// Maps the stage (twips) into a control of `size`: scaled to fit, keeping the aspect ratio,
// centred. Nothing when the stage is empty.
std::optional<draw::Matrix> showAll(const draw::RectF& stage, Size size) {
  if (stage.width() <= 0 || stage.height() <= 0) return std::nullopt;
  // Example: an 11000 by 8000 twip stage in a 550 by 550 control scales by 0.05. That gives 550 by
  // 400, with 75 pixels above and below.
  const double scale = std::min(size.width / stage.width(), size.height / stage.height());
  const double dx = (size.width - stage.width() * scale) / 2;
  const double dy = (size.height - stage.height() * scale) / 2;
  return draw::Matrix::translation(-stage.left, -stage.top) * draw::Matrix::scaling(scale, scale) *
         draw::Matrix::translation(dx, dy);
}

}  // namespace

struct FlashPlayer::Playback {
  Playback(std::shared_ptr<const flash::Movie> m, bool playing) : movie(m), stage(m, playing) {}
  std::shared_ptr<const flash::Movie> movie;
  flash::Stage stage;
  flash::StageRenderer renderer;
  draw::ScenePainter painter;  // keeps its layer between paints
  long long clockStartMs = 0;
  long long framesPlayed = 0;  // frame periods played since clockStartMs
  std::unique_ptr<Timer> heartbeat;
  std::unique_ptr<flash::MovieSound> sound;  // in a window only
};

FlashPlayer::FlashPlayer() = default;
FlashPlayer::~FlashPlayer() = default;

void FlashPlayer::setMovie(const std::string& path) {
  // The playing state of the movie being replaced is carried over to the new one.
  playing_ = playing();
  movie_ = path;
  playback_.reset();
  if (auto movie = flash::readMovieFile(path)) {
    playback_ = std::make_unique<Playback>(movie, playing_);
    if (window()) {
      // Sound is made only inside a window; leftWindow drops it again.
      playback_->sound = std::make_unique<flash::MovieSound>(movie, window()->platform().audio());
    }
    // A frame asked for before any movie was loaded is applied now.
    if (pendingFrame_) playback_->stage.gotoFrame(*pendingFrame_);
    pendingFrame_.reset();
    playSounds(nowMs());
    // Change flags from loading are cleared, since invalidate below repaints the whole control.
    playback_->stage.takeChanged();  // the whole control is repainted below
    restartClock();
  }
  cursor = Cursor::standard;
  invalidate();
}

int FlashPlayer::frameCount() const {
  return playback_ ? playback_->stage.frameCount() : 0;
}

double FlashPlayer::frameRate() const {
  return playback_ ? playback_->movie->frameRateFixed / 256.0 : 0;
}

Size FlashPlayer::stageSize() const {
  if (!playback_) return {};
  const draw::RectF& stage = playback_->movie->stage;
  // A twip is a twentieth of a pixel.
  return {static_cast<int>(stage.width()) / 20, static_cast<int>(stage.height()) / 20};
}

int FlashPlayer::currentFrame() const {
  if (!playback_) return 0;
  // The stage is ticked up to the current time before its frame is reported.
  catchUp();
  return playback_->stage.frame();
}

void FlashPlayer::setFrame(int frame) {
  if (!playback_) {
    pendingFrame_ = frame;
    return;
  }
  catchUp();
  playback_->stage.gotoFrame(frame);
  playSounds(nowMs());
  restartClock();
  afterChange();
}

void FlashPlayer::play() {
  if (!playback_) {
    playing_ = true;
    return;
  }
  catchUp();
  // Playing already leaves the running clock alone.
  if (playback_->stage.playing()) return;
  playback_->stage.setPlaying(true);
  playSounds(nowMs());
  restartClock();
}

void FlashPlayer::stop() {
  if (!playback_) {
    playing_ = false;
    return;
  }
  catchUp();
  // Unlike play, stop restarts the clock even when the movie was already stopped.
  playback_->stage.setPlaying(false);
  playSounds(nowMs());
  restartClock();
}

bool FlashPlayer::playing() const {
  if (!playback_) return playing_;
  catchUp();
  return playback_->stage.playing();
}

std::string FlashPlayer::problem() const {
  return playback_ ? playback_->stage.problem() : std::string();
}

std::vector<MovieSoundStart> FlashPlayer::soundsStarted() const {
  std::vector<MovieSoundStart> list;
  if (!playback_ || !playback_->sound) return list;
  catchUp();
  for (const flash::SoundStarted& s : playback_->sound->started()) {
    list.push_back({s.character, s.stream, s.frame, flash::codecName(s.format.codec), s.format.rate,
                    s.format.channels(), static_cast<long long>(s.samples)});
  }
  return list;
}

void FlashPlayer::paint(Canvas& canvas) {
  if (!playback_) return;
  catchUp();
  playback_->stage.takeChanged();
  const auto toControl = showAll(playback_->movie->stage, Size{width(), height()});
  // Nothing is painted when the stage or the clip is empty.
  if (!toControl || canvas.clip().empty()) return;
  playback_->painter.paint(canvas, playback_->renderer.render(playback_->stage, *toControl));
}

long long FlashPlayer::nowMs() const {
  return window() ? window()->platform().clock().nowMs() : 0;
}

void FlashPlayer::catchUp() const {
  Playback& p = *playback_;
  const long long rate = p.movie->frameRateFixed;
  // A zero rate never advances frames.
  if (rate == 0) return;
  const long long elapsed = std::max(0LL, nowMs() - p.clockStartMs);
  const long long due = elapsed * rate / kMsPerFixedRate;
  // After a long pause the movie skips what it cannot play in reasonable time.
  p.framesPlayed = std::max(p.framesPlayed, due - flash::limits::maxCatchUpFrames);
  while (p.framesPlayed < due) {
    p.stage.tick();
    ++p.framesPlayed;
    // The moment the frame was due.
    playSounds(p.clockStartMs + (p.framesPlayed * kMsPerFixedRate + rate - 1) / rate);
  }
}

void FlashPlayer::playSounds(long long atMs) const {
  std::vector<flash::SoundCue> cues = playback_->stage.takeSoundCues();
  // Cues are taken even without sound, so they do not pile up for later.
  if (playback_->sound && !cues.empty()) {
    playback_->sound->play(cues, playback_->stage.frame(), atMs);
  }
}

void FlashPlayer::restartClock() {
  playback_->clockStartMs = nowMs();
  playback_->framesPlayed = 0;
  armHeartbeat();
}

// Wakes when the next frame is due, so that a live window repaints the movie as it plays.
void FlashPlayer::armHeartbeat() {
  Playback& p = *playback_;
  const long long rate = p.movie->frameRateFixed;
  if (!window() || rate == 0) return;
  if (!p.heartbeat) {
    p.heartbeat = std::make_unique<Timer>(window()->platform().scheduler(), "flash", 1);
    p.heartbeat->setHandler("flash", [this] { heartbeat(); });
  }
  // The first millisecond at which one more frame period has passed.
  const long long next =
      p.clockStartMs + ((p.framesPlayed + 1) * kMsPerFixedRate + rate - 1) / rate;
  // At least 1 ms so an overdue frame fires soon, and at most 2^30 so the value fits an int.
  p.heartbeat->setInterval(static_cast<int>(std::clamp(next - nowMs(), 1LL, 1LL << 30)));
  p.heartbeat->setEnabled(true);
}

void FlashPlayer::heartbeat() {
  if (!playback_ || !window()) {
    // Without a window or a movie the timer is stopped rather than rearmed.
    if (playback_ && playback_->heartbeat) playback_->heartbeat->setEnabled(false);
    return;
  }
  catchUp();
  armHeartbeat();
  afterChange();
}

void FlashPlayer::ownMouseMove(int x, int y) {
  pointer(x, y, [](Playback& p, double sx, double sy) { p.stage.pointerMoved({sx, sy}); });
}

void FlashPlayer::ownMouseDown(MouseButton button, int x, int y) {
  // Only the left button is passed to the stage.
  if (button != MouseButton::left) return;
  pointer(x, y, [](Playback& p, double sx, double sy) { p.stage.pointerPressed({sx, sy}); });
}

void FlashPlayer::ownMouseUp(MouseButton button, int x, int y) {
  if (button != MouseButton::left) return;
  pointer(x, y, [](Playback& p, double sx, double sy) { p.stage.pointerReleased({sx, sy}); });
}

void FlashPlayer::ownMouseLeave() {
  if (!playback_) return;
  catchUp();
  playback_->stage.pointerLeft();
  playSounds(nowMs());
  cursor = Cursor::standard;
  afterChange();
}

// Out of the window the movie stands still and is silent.
void FlashPlayer::leftWindow() {
  if (playback_) playback_->sound.reset();
}

void FlashPlayer::pointer(int x, int y, void (*event)(Playback&, double, double)) {
  if (!playback_) return;
  catchUp();
  const auto toControl = showAll(playback_->movie->stage, Size{width(), height()});
  // The inverse of the paint mapping; when there is none, the event is ignored.
  const auto fromControl = toControl ? toControl->inverted() : std::nullopt;
  if (!fromControl) return;
  // The pixel's centre, mapped into stage twips.
  const draw::PointF at = fromControl->map({x + 0.5, y + 0.5});
  event(*playback_, at.x, at.y);
  playSounds(nowMs());
  // The hand cursor shows while the pointer is over a button.
  cursor = playback_->stage.overButton() ? Cursor::hand : Cursor::standard;
  afterChange();
}

// Repaints the movie's rectangle when what it shows has changed.
void FlashPlayer::afterChange() {
  // takeChanged both tests and clears the flag, so each change is repainted once; without a window
  // it is cleared and never shown.
  if (!playback_ || !playback_->stage.takeChanged() || !window() || !showing()) return;
  const Point origin = windowOrigin();
  window()->invalidateArea(Rect{origin.x, origin.y, origin.x + width(), origin.y + height()});
}

}  // namespace vd
