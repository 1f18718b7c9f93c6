#pragma once

#include <filesystem>

namespace vd {

// The directory of the running program (the current directory when it cannot be found).
std::filesystem::path executableDir();

}  // namespace vd
