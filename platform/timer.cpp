/*
 * Registers each timer with its scheduler for the timer's whole life and turns its settings into
 * an absolute due time on the scheduler's clock. Every change that may move a due time calls
 * Scheduler::changed, so a host waiting on nextDue can re-arm its wake-up, and tickNext then runs
 * the earliest due timer.
 */
#include "platform/timer.h"

#include <algorithm>

namespace vd {

Timer::Timer(Scheduler& scheduler, std::string name, int intervalMs)
    : scheduler_(scheduler), name_(std::move(name)), interval_(intervalMs) {
  scheduler_.add(this);
}

Timer::~Timer() {
  scheduler_.remove(this);
}

void Timer::restart() {
  due_ = scheduler_.clock().nowMs() + std::max(interval_, 1);
  scheduler_.changed();
}

void Timer::setEnabled(bool on) {
  enabled_ = on;
  if (on) {
    restart();
  } else {
    scheduler_.changed();
  }
}

void Timer::setInterval(int ms) {
  interval_ = ms;
  if (enabled_) restart();
}

void Timer::setHandler(std::string name, std::function<void()> handler) {
  handlerName_ = std::move(name);
  handler_ = std::move(handler);
}

void Scheduler::add(Timer* t) {
  timers_.push_back(t);
}

void Scheduler::remove(Timer* t) {
  std::erase(timers_, t);
}

void Scheduler::changed() {
  if (onChanged) onChanged();
}

std::optional<long long> Scheduler::nextDue() const {
  std::optional<long long> due;
  for (const Timer* t : timers_) {
    if (t->enabled_ && t->interval_ > 0 && (!due || t->due_ < *due)) due = t->due_;
  }
  return due;
}

bool Scheduler::tickNext() {
  Timer* next = nullptr;
  for (Timer* t : timers_) {
    if (t->enabled_ && t->interval_ > 0 && (!next || t->due_ < next->due_)) next = t;
  }
  const long long now = clock_.nowMs();
  if (!next || next->due_ > now) return false;
  // The next period counts from this tick's due time; a tick that came late is not repeated.
  const long long tickDue = next->due_;
  // Example: interval 100 and due 1000; a clock at 1030 gives 1100, while a clock at 1250 gives
  // 1250. The value is set before the handler runs, so a restart or disable inside the handler
  // wins.
  next->due_ = std::max(tickDue + next->interval_, now);
  // This is a copy, so the callable stays alive even if the handler replaces it through
  // setHandler.
  auto handler = next->handler_;
  if (handler) {
    if (entry) {
      entry(handler);
    } else {
      handler();
    }
  }
  changed();
  return true;
}

}  // namespace vd
