#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

namespace vd::monkey {

struct Options {
  std::filesystem::path titleDir;
  std::uint32_t seed = 1;
  long long events = 10000;
  int batch = 100;           // events between two checks of the window
  int watchdogSeconds = 60;  // processor seconds one event may take before the run counts as hung
};

struct Outcome {
  long long events = 0;  // events played
  int restarts = 0;      // times the title closed the player and it was started again
  int pagesVisited = 0;  // different pages shown
  std::string fault;     // empty when nothing went wrong
};

// Plays random input over a title running headless: presses, drags, releases, right clicks,
// moves and waits at places of the page's objects and anywhere in the window, and the actions
// that the title's own elements hold, over every page. After each batch it checks that the
// window is usable again once the timers have run (enabled, open or started again) and that the
// player reported no internal error. The last events go to `trace` as a script that the headless
// script runner can replay (events that have no script form are comments).
Outcome run(const Options& options, std::ostream& trace);

}  // namespace vd::monkey
