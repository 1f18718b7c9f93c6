/*
 * Turns severities into words for output, sorts findings by file and line and drops exact repeats,
 * and counts the findings of one severity.
 */
#include "check/finding.h"

#include <algorithm>
#include <tuple>

namespace vd {

const char* severityWord(Severity severity) {
  switch (severity) {
    case Severity::error:
      return "error";
    case Severity::warning:
      return "warning";
    case Severity::note:
      return "note";
  }
  // Reached only for a value outside the three severities.
  return "error";
}

void sortFindings(std::vector<Finding>& findings) {
  // The stable sort keeps the findings on the same file and line in the order they were added.
  std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
    return std::tie(a.file, a.line) < std::tie(b.file, b.line);
  });
  // A line copied into another page by page inclusion repeats its findings there.
  std::vector<Finding> unique;
  for (Finding& f : findings) {
    // Uses Finding's equality and a linear search, so the first copy of each finding is kept.
    if (std::find(unique.begin(), unique.end(), f) == unique.end()) unique.push_back(std::move(f));
  }
  findings = std::move(unique);
}

int countFindings(const std::vector<Finding>& findings, Severity severity) {
  return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                        [&](const Finding& f) { return f.severity == severity; }));
}

}  // namespace vd
