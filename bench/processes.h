#pragma once

#include <string>
#include <vector>

namespace bench {

// What a finished child process used.
struct ProcessCost {
  double cpuMs = 0;   // user and system time
  double peakMb = 0;  // largest resident set
  int exitStatus = -1;
};

// Runs the program with the arguments (standard output and error discarded) and waits for it.
ProcessCost runProcess(const std::vector<std::string>& command);

}  // namespace bench
