#pragma once

#include <filesystem>
#include <string_view>

namespace vd {

// The file on disk that a media name (code page 1250, either slash direction, any case) names
// below the program directory. Each component is matched without regard to case; a component
// that matches nothing is kept as written. A name that would leave the program directory (an
// absolute path, a drive, a ".." component) is refused with a PlayerError.
std::filesystem::path resolveMediaPath(const std::filesystem::path& programDir,
                                       std::string_view name);

// A media name as messages show it: as the title wrote it, with forward slashes only.
std::string messageFileName(std::string_view name);

}  // namespace vd
