#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

#include "check/finding.h"
#include "media/scrambling.h"

namespace vd {

// The findings as lines "FILE:LINE: severity: message" and a summary, in UTF-8.
void writeFindingsText(const std::vector<Finding>& findings, std::ostream& out);
// The findings and the summary as one JSON object, in UTF-8.
void writeFindingsJson(const std::vector<Finding>& findings, std::ostream& out);

// `veridane --check`: checks the title in `programDir` with the player's command table and entry
// points and writes the report. 0 when no error was found, 1 otherwise.
int runTitleCheck(const std::filesystem::path& programDir,
                  const std::optional<ScramblingConstants>& scramblingByHand, bool json,
                  std::ostream& out);

}  // namespace vd
