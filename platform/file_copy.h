#pragma once

#include <filesystem>

namespace vd {

// Copies `source` to `target`, replacing an existing target. The copy is written into a new file
// beside the target and renamed over it only once it is complete, so a failed copy leaves the
// target as it was and no half-written file behind. False when the copy failed.
bool copyFileReplacing(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace vd
