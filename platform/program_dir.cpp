/*
 * Reads the /proc/self/exe link; any error gives no directory.
 */
#include "platform/program_dir.h"

namespace vd {

std::optional<std::filesystem::path> executableDir() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::nullopt;
  return exe.parent_path();
}

}  // namespace vd
