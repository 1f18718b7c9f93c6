#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "actions/command_table.h"
#include "check/finding.h"
#include "media/scrambling.h"
#include "page/entry_points.h"

namespace vd {

// What the title check is given: the title, and the command table and entry points of the player
// that would play it.
struct TitleCheckSetup {
  std::filesystem::path programDir;
  std::span<const CommandRow> commands;
  const EntryPoints& entry;
  std::optional<ScramblingConstants> scramblingByHand;
};

// Reads the whole title as the player reads it, without showing anything, and returns every
// fault found, in order of file and line.
std::vector<Finding> checkTitle(const TitleCheckSetup& setup);

}  // namespace vd
