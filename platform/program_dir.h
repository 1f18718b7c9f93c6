#pragma once

#include <filesystem>
#include <optional>

namespace vd {

// The directory of the running program; none when the system does not tell it.
std::optional<std::filesystem::path> executableDir();

}  // namespace vd
