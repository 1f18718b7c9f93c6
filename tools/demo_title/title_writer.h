#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>

#include "tools/demo_title/title_files.h"

namespace vd::demo {

// Writes every file of the demo title into `outDir`. The directory must be missing, empty, or
// an earlier demo title (it holds media/defin1.htm); an earlier title is removed first, so the
// result is exactly the generator's output. Prints one line per file to `log`. Returns the
// total size in bytes. Throws std::runtime_error when the directory is something else or a
// file cannot be written.
std::uintmax_t writeTitle(const std::filesystem::path& outDir, const TitleOptions& options,
                          std::ostream& log);

}  // namespace vd::demo
