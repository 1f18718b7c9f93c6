#pragma once

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace bench {

// CPU time of this process in milliseconds.
inline double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

inline double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The CPU time of one run of `step`.
inline double cpuMsOf(const std::function<void()>& step) {
  const double start = cpuMs();
  step();
  return cpuMs() - start;
}

// The median CPU time of `repeats` runs of `step`, each after `before` (not timed).
inline double medianCpuMs(int repeats, const std::function<void()>& before,
                          const std::function<void()>& step) {
  std::vector<double> ms;
  for (int i = 0; i < repeats; ++i) {
    before();
    ms.push_back(cpuMsOf(step));
  }
  return median(ms);
}

}  // namespace bench
