/*
 * Gives each process one scratch folder, built on the first call to scratchDir and removed by its
 * destructor at exit; writeScratchFile puts bytes below any folder, creating parent folders and
 * replacing an earlier file.
 */
#include "tests/fuzz/scratch_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace vd::fuzz {

namespace fs = std::filesystem;

namespace {
struct ScratchDir {
  ScratchDir() {
    const fs::path shm = "/dev/shm";
    std::error_code error;
    // Prefers /dev/shm, a memory-backed folder, and falls back to the system temporary directory;
    // the error code keeps a missing /dev/shm from throwing.
    const fs::path base = fs::is_directory(shm, error) ? shm : fs::temp_directory_path();
    // The process id keeps parallel fuzzing processes apart, and leftovers from an earlier process
    // with the same id are removed first.
    path = base / ("veridane-fuzz-" + std::to_string(::getpid()));
    fs::remove_all(path, error);
    fs::create_directories(path);
  }
  ~ScratchDir() {
    std::error_code error;
    fs::remove_all(path, error);
  }
  fs::path path;
};
}  // namespace

const fs::path& scratchDir() {
  static const ScratchDir dir;
  return dir.path;
}

void writeScratchFile(const fs::path& dir, const std::string& relativeName,
                      std::span<const std::uint8_t> bytes) {
  const fs::path file = dir / relativeName;
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

}  // namespace vd::fuzz
