#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vd {

// Milliseconds since the player started; a virtual clock in headless runs.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual long long nowMs() const = 0;
};

class VirtualClock : public Clock {
 public:
  long long nowMs() const override { return now_; }
  void set(long long ms) { now_ = ms; }

 private:
  long long now_ = 0;
};

class Scheduler;

// A window timer. It ticks on the user-interface thread, never interrupts a running handler and
// has at most one tick pending. Enabling it or changing its interval restarts its period.
class Timer {
 public:
  Timer(Scheduler& scheduler, std::string name, int intervalMs);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const std::string& name() const { return name_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  int interval() const { return interval_; }
  void setInterval(int ms);
  // The tick handler and the name the window's layout gives it.
  void setHandler(std::string name, std::function<void()> handler);
  const std::string& handlerName() const { return handlerName_; }

  int tag = 0;

 private:
  friend class Scheduler;
  void restart();
  Scheduler& scheduler_;
  std::string name_;
  bool enabled_ = false;
  int interval_;
  long long due_ = 0;
  std::string handlerName_;
  std::function<void()> handler_;
};

// Knows every timer and when each is due. Ticks run through `entry`, the general error handler.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}
  const Clock& clock() const { return clock_; }

  // The earliest due time of an enabled timer.
  std::optional<long long> nextDue() const;
  // Ticks the earliest due timer if it is due at or before the clock's time; false when none is.
  // Ties go to the timer created first. After the tick the timer is due one interval later,
  // unless its handler restarted or disabled it; a tick that is late is not repeated.
  bool tickNext();

  // Wraps every tick (set by the application: the general error handler).
  std::function<void(const std::function<void()>&)> entry;
  // Called whenever the due times may have changed (the live host re-arms its wake-up).
  std::function<void()> onChanged;

 private:
  friend class Timer;
  void add(Timer* t);
  void remove(Timer* t);
  void changed();
  const Clock& clock_;
  std::vector<Timer*> timers_;
};

}  // namespace vd
