#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace vd::monkey {

// Calls `onHang` from its own thread when, since `feed` was last called, the process has spent
// `seconds` of processor time (the player's thread is stuck in a loop), or twenty times as many
// real seconds have passed (it waits for something that never comes). Processor time keeps the
// watchdog fair on a busy machine. Stops with the object.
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
  std::chrono::nanoseconds fedCpu_{};
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace vd::monkey
