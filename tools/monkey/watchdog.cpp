#include "tools/monkey/watchdog.h"

namespace vd::monkey {

Watchdog::Watchdog(int seconds, std::function<void()> onHang)
    : limit_(seconds),
      onHang_(std::move(onHang)),
      fed_(std::chrono::steady_clock::now()),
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
}

void Watchdog::watch() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (std::chrono::steady_clock::now() - fed_ > limit_) {
      lock.unlock();
      onHang_();
      return;
    }
    wake_.wait_for(lock, std::chrono::seconds(1));
  }
}

}  // namespace vd::monkey
