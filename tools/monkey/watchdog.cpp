/*
 * A background thread started by the constructor wakes about once a second and compares the
 * process's processor time and the steady clock against the stamps that the last `feed` stored.
 * The mutex guards those stamps and `stopping_`, so `feed` may be called from the player's thread
 * at any time, and the destructor stops the thread and joins it.
 */
#include "tools/monkey/watchdog.h"

#include <ctime>

namespace vd::monkey {

namespace {
std::chrono::nanoseconds processorTime() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}
// With the usual limit of 60 seconds, real time may run to 1200 seconds before the hang callback
// fires.
constexpr int realTimeFactor = 20;
}  // namespace

Watchdog::Watchdog(int seconds, std::function<void()> onHang)
    : limit_(seconds),
      onHang_(std::move(onHang)),
      fed_(std::chrono::steady_clock::now()),
      fedCpu_(processorTime()),
      thread_([this] { watch(); }) {}

Watchdog::~Watchdog() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void Watchdog::feed() {
  const std::lock_guard lock(mutex_);
  fed_ = std::chrono::steady_clock::now();
  fedCpu_ = processorTime();
}

void Watchdog::watch() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (processorTime() - fedCpu_ > limit_ ||
        std::chrono::steady_clock::now() - fed_ > limit_ * realTimeFactor) {
      // The lock is released before the callback, so the callback may take the mutex. The thread
      // then ends, so `onHang` runs at most once for each Watchdog.
      lock.unlock();
      onHang_();
      return;
    }
    wake_.wait_for(lock, std::chrono::seconds(1));
  }
}

}  // namespace vd::monkey
