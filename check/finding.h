#pragma once

#include <string>
#include <vector>

namespace vd {

enum class Severity {
  error,    // the title fails where a pupil meets it
  warning,  // the title works here, but likely not as its author meant
  note,     // worth knowing
};

// The word a finding's line shows for its severity (the words editors look for).
const char* severityWord(Severity severity);

// One fault found in a title: where (a file of the title, as the title names it, and its line
// from 1) and what, in code page 1250.
struct Finding {
  std::string file;
  int line = 0;
  Severity severity = Severity::error;
  std::string message;
  friend bool operator==(const Finding&, const Finding&) = default;
};

// The findings in order of file and line, each once.
void sortFindings(std::vector<Finding>& findings);
int countFindings(const std::vector<Finding>& findings, Severity severity);

}  // namespace vd
