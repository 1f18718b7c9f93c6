#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace vd::monkey {

// Calls `onHang` from its own thread when `feed` has not been called for `seconds` real seconds
// (the player's thread is then stuck in a loop or waiting). Stops with the object.
class Watchdog {
 public:
  Watchdog(int seconds, std::function<void()> onHang);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  void feed();

 private:
  void watch();

  const std::chrono::seconds limit_;
  std::function<void()> onHang_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::chrono::steady_clock::time_point fed_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace vd::monkey
