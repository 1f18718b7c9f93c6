#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace bench {

// One figure of the benchmark: the player's cost beside its floor.
struct Figure {
  std::string name;
  double player = 0;  // in `unit`
  double floor = 0;   // 0: an absolute goal, no floor
  std::string unit;   // "ms", "MB", "px"
  int repeats = 0;
  std::string goal;  // the goal as text
  bool met = false;
  std::string note;

  double ratio() const { return floor > 0 ? player / floor : 0; }
};

void printTable(const std::vector<Figure>& figures, std::ostream& out);
void writeJson(const std::vector<Figure>& figures, const std::string& title, std::ostream& out);

}  // namespace bench
