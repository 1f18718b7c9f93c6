/*
 * Implements the shared platform base (lazy audio, idle work, guarded entry points) and the
 * headless platform, whose virtual clock moves only in advance. advance runs posted work, finishes
 * idle work, then fires each scheduler entry due before the target, with the clock set to that
 * entry's due time first.
 */
#include "platform/platform.h"

#include <algorithm>
#include <filesystem>

namespace vd {

Platform::Platform(std::unique_ptr<Clock> clock) : clock_(std::move(clock)), scheduler_(*clock_) {
  // Every timer tick goes through runEntry, so an exception thrown in a tick reaches onError
  // instead of the scheduler.
  scheduler_.entry = [this](const std::function<void()>& fn) { runEntry(fn); };
}

AudioOutput& Platform::audio() {
  if (!audio_) {
    // The lambda reads muted each time AudioOutput calls it, not when audio() is first called.
    audio_ = std::make_unique<AudioOutput>(*clock_, scheduler_,
                                           [this] { return muted ? nullptr : openAudioDevice(); });
  }
  return *audio_;
}

Rect Platform::desktopArea() {
  const Size screen = screenSize();
  return Rect{0, 0, screen.width, screen.height};
}

void Platform::setIdleWork(std::function<bool()> step) {
  idleWork_ = std::move(step);
  if (idleWork_) idleWorkArrived();
}

bool Platform::idleStep() {
  if (!idleWork_) return false;
  // A step that returns false ends the work; later calls return false at once.
  if (!idleWork_()) idleWork_ = nullptr;
  return idleWork_ != nullptr;
}

void Platform::finishIdleWork() {
  while (idleStep()) {
  }
}

void Platform::runEntry(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    // Only std::exception is caught; without onError it is swallowed.
    if (onError) onError(e);
  }
}

HeadlessPlatform::HeadlessPlatform() : Platform(std::make_unique<VirtualClock>()) {
  // A fixed seed of 1 makes every headless run draw the same numbers.
  fixedSeed = 1;
}

VirtualClock& HeadlessPlatform::virtualClock() {
  return static_cast<VirtualClock&>(clock());
}

void HeadlessPlatform::randomize() {
  if (fixedSeed) {
    random().setSeed(*fixedSeed);
    return;
  }
  const TimeOfDay t = timeOfDay();
  // The seed is milliseconds since midnight, e.g. 10:00:00.000 gives 36000000.
  random().setSeed(static_cast<std::uint32_t>(((t.hour * 60 + t.minute) * 60 + t.second) * 1000 +
                                              t.millisecond));
}

TimeOfDay HeadlessPlatform::timeOfDay() {
  constexpr long long day = 24LL * 60 * 60 * 1000;
  const long long start =
      ((startTime.hour * 60LL + startTime.minute) * 60 + startTime.second) * 1000 +
      startTime.millisecond;
  // Wraps at a day: a start of 23:59:59.500 plus 1000 ms gives 00:00:00.500.
  long long ms = (start + clock().nowMs()) % day;
  TimeOfDay t;
  t.millisecond = static_cast<int>(ms % 1000);
  ms /= 1000;
  t.second = static_cast<int>(ms % 60);
  ms /= 60;
  t.minute = static_cast<int>(ms % 60);
  t.hour = static_cast<int>(ms / 60);
  return t;
}

void HeadlessPlatform::messageBox(std::string_view text) {
  messages.emplace_back(text);
}

std::optional<std::string> HeadlessPlatform::askSaveFileName(const SaveDialogRequest& request) {
  saveRequests.push_back(request);
  auto answer = std::move(nextSaveAnswer);
  nextSaveAnswer.reset();
  // With default extension pdf, "report" becomes "report.pdf"; "report.txt" is kept as it is.
  if (answer && !request.defaultExtension.empty() &&
      !std::filesystem::path(*answer).has_extension()) {
    *answer += "." + request.defaultExtension;
  }
  if (answer) savedFileNames.push_back(*answer);
  return answer;
}

void HeadlessPlatform::post(std::function<void()> fn) {
  posted_.push_back(std::move(fn));
}

void HeadlessPlatform::runPosted() {
  while (!posted_.empty()) {
    // The queue is moved out before running, so work posted meanwhile waits for the next round of
    // the loop.
    auto batch = std::move(posted_);
    posted_.clear();
    for (auto& fn : batch) runEntry(fn);
  }
}

void HeadlessPlatform::advance(long long ms) {
  // A negative ms counts as 0, but posted work and timers already due still run.
  const long long target = clock().nowMs() + std::max(ms, 0LL);
  runPosted();
  // Idle work is finished only when time actually moves.
  if (ms > 0) finishIdleWork();
  for (;;) {
    const auto due = scheduler().nextDue();
    if (!due || *due > target) break;
    // The clock never goes back, even for an entry whose due time has already passed.
    virtualClock().set(std::max(*due, clock().nowMs()));
    scheduler().tickNext();
    runPosted();
  }
  virtualClock().set(target);
  runPosted();
}

}  // namespace vd
