/*
 * Starts a program with posix_spawn, with its standard output and error opened on /dev/null, and
 * waits for it with wait4. It then turns the child's resource usage into a ProcessCost. A spawn
 * that fails leaves every field at its default, with exit status -1.
 */
#include "bench/processes.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace bench {

ProcessCost runProcess(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  // The pointers point into the strings of `command`, which outlive the spawn, and the trailing
  // null ends the argument list.
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  ProcessCost cost;
  // argv[0] is taken as the program's path, with no search of PATH.
  if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    // Seconds and microseconds are summed apart: 1 s + 250000 µs of user time and 0 s + 500000 µs
    // of system time give 1000 + 750 = 1750 ms.
    cost.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                 (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    // ru_maxrss counts kilobytes on Linux, so 204800 becomes 200 MB.
    cost.peakMb = usage.ru_maxrss / 1024.0;
    // A child ended by a signal has no exit code and reports -1.
    cost.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  return cost;
}

}  // namespace bench
