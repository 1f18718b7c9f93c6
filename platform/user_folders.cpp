/*
 * Derives the player's per-user folders from the environment and decides where a title's own files
 * go. When the title folder cannot be written, files go to a per-title folder under the data
 * directory, named from the folder's name and a hash of its absolute path.
 */
#include "platform/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>

namespace vd {
namespace {

namespace fs = std::filesystem;

fs::path homeDir() {
  // An unset or empty HOME falls through to the password database, then to the temporary
  // directory.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return fs::temp_directory_path();
}

// The base directory named by `variable`, or `fallback` below the home folder.
fs::path baseDir(const char* variable, const char* fallback) {
  // Only a value that starts with '/' counts; a relative or empty one is ignored.
  if (const char* value = std::getenv(variable); value && *value == '/') return value;
  return homeDir() / fallback;
}

std::uint64_t fnv1a(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string hex16(std::uint64_t value) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string text(16, '0');
  // The digits are filled from the right, four bits at a time, and leading zeros stay, so the text
  // always has 16 digits.
  for (int i = 15; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = digits[value & 15];
  return text;
}

}  // namespace

fs::path userConfigDir() {
  return baseDir("XDG_CONFIG_HOME", ".config") / "veridane";
}

fs::path userDataDir() {
  return baseDir("XDG_DATA_HOME", ".local/share") / "veridane";
}

fs::path titleDataDir(const fs::path& titleDir) {
  std::error_code ec;
  fs::path absolute = fs::absolute(titleDir, ec).lexically_normal();
  // A trailing separator leaves an empty filename. "/m/a/" becomes "/m/a", so both spellings hash
  // to the same folder.
  if (!absolute.has_filename()) absolute = absolute.parent_path();
  std::string name = absolute.filename().string();
  if (name.empty()) name = "title";
  return userDataDir() / "titles" / (name + "-" + hex16(fnv1a(absolute.string())));
}

bool folderWritable(const fs::path& dir) {
  // Execute permission is needed as well as write permission to create entries in a directory.
  return access(dir.c_str(), W_OK | X_OK) == 0;
}

fs::path titleOwnFile(const fs::path& titleDir, std::string_view name) {
  if (folderWritable(titleDir)) return titleDir / name;
  const fs::path dir = titleDataDir(titleDir);
  std::error_code ec;
  // Errors are ignored here; the path is returned whether or not the folder now exists.
  fs::create_directories(dir, ec);
  return dir / name;
}

}  // namespace vd
