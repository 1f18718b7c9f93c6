#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/title_chooser.h"

namespace vd {

// The titles opened through the chooser, newest first: one folder a line (UTF-8) in the user's
// configuration folder. A file that is not there is an empty list.
std::filesystem::path recentTitlesFile();
std::vector<std::filesystem::path> readRecentTitles(const std::filesystem::path& file);
// Puts `folder` first in the list (once), keeps at most `recentTitlesKept` folders and writes the
// file, making its folder when needed; a file that cannot be written is left as it was.
void rememberTitle(const std::filesystem::path& file, const std::filesystem::path& folder);
inline constexpr std::size_t recentTitlesKept = 10;

// Whether `folder` holds a title: its content document, in any case of the names.
bool holdsTitle(const std::filesystem::path& folder);
// Why `folder` holds no title, in a Czech sentence (UTF-8) that tells the user what to choose;
// empty when it holds one.
std::string titleProblem(const std::filesystem::path& folder);
// The name a list of titles shows: the first text of the title's first page with the folder's
// name in brackets, or the folder's name alone when the document gives none or cannot be read.
std::string titleName(const std::filesystem::path& folder);

// The demo title that comes with the player: the folder "title" beside the program, or the one
// the package installs relative to the program; none when neither holds a title.
std::optional<std::filesystem::path> bundledTitle(const std::filesystem::path& programDir);

// The chooser's lines: the recent titles, then the bundled title when it is not among them.
TitleChooserSetup titleChooserSetup(const std::vector<std::filesystem::path>& recent,
                                    const std::optional<std::filesystem::path>& bundled);

// Shows the chooser and remembers the title chosen; none when the user ends without one.
std::optional<std::filesystem::path> chooseTitle(const std::filesystem::path& programDir);

}  // namespace vd
