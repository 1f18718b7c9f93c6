#pragma once

#include <filesystem>
#include <string_view>

namespace vd {

// The user's own folders, as the desktop's base directories name them: XDG_CONFIG_HOME and
// XDG_DATA_HOME when set to absolute paths, otherwise ~/.config and ~/.local/share; the player's
// folder inside each is "veridane". Nothing is created here.
std::filesystem::path userConfigDir();
std::filesystem::path userDataDir();

// The folder of the user's data that belongs to the title in `titleDir`:
// <userDataDir>/titles/<the title folder's name>-<16 hex digits of its absolute path's hash>, so
// that two titles with the same folder name in different places keep apart.
std::filesystem::path titleDataDir(const std::filesystem::path& titleDir);

// Whether the program may create files in `dir` (false also for a read-only medium, where not
// even the superuser may write).
bool folderWritable(const std::filesystem::path& dir);

// Where the player writes a file of its own that belongs to the title in `titleDir`: into the
// title's folder when that can be written, otherwise into the title's data folder, which is
// created then. A title on a read-only medium is thus never written into.
std::filesystem::path titleOwnFile(const std::filesystem::path& titleDir, std::string_view name);

}  // namespace vd
