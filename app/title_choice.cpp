/*
 * Lets the user pick a title folder and keeps a list of recently opened ones. chooseTitle reads
 * the recent list and adds the bundled demo title when it is not already there. Each folder is
 * labelled with the first text of its first page, and the chooser's problemOf hook checks a picked
 * folder through titleProblem. The chosen folder then moves to the front of the list, which is
 * rewritten through a temporary file. Folders are compared only after plain() normalises them, so
 * the same folder written two ways counts once.
 */
#include "app/title_choice.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "document/taplikace.h"
#include "media/file_names.h"
#include "media/tbuffik.h"
#include "page/form.h"
#include "platform/platform.h"
#include "platform/text_encoding.h"
#include "platform/user_folders.h"

namespace vd {
namespace {

namespace fs = std::filesystem;

// The folder as the user reads it: absolute, without "." and ".." and a trailing slash.
fs::path plain(const fs::path& folder) {
  std::error_code ec;
  // A failing absolute leaves an empty path. lexically_normal turns "/a/./b/" into "/a/b/", whose
  // empty filename the next step drops, giving "/a/b"; the root "/" stays as it is.
  fs::path path = fs::absolute(folder, ec).lexically_normal();
  if (!path.has_filename() && path.has_parent_path() && path != path.root_path())
    path = path.parent_path();
  return path;
}

std::string folderName(const fs::path& folder) {
  const fs::path path = plain(folder);
  return path.has_filename() ? path.filename().string() : path.string();
}

// The first text that the document's first page shows, in UTF-8; empty when there is none.
std::string firstPageText(const fs::path& folder) {
  HeadlessPlatform platform;
  Tbuffik media(platform, folder);
  const Taplikace document(media, platform, titleDocumentName);
  // Pages are numbered from 1, so fewer than two names means there is no page 1; pageTable[1] is
  // that page's range of lines.
  if (document.pageNames.size() < 2) return {};
  const PageRange page = document.pageTable[1];
  for (int line = page.first; line <= page.last && document.validLine(line); ++line) {
    const AttributeList& list = document.attributes(line);
    // Only lines whose first attribute is a <text or <textjst tag count, and the first of them
    // with a non-empty obsah gives the name.
    if (list.empty() || (list[0] != "<text" && list[0] != "<textjst")) continue;
    const std::string text = document.getAttribute(line, "obsah");
    if (!text.empty()) return cp1250ToUtf8(text);
  }
  return {};
}

}  // namespace

fs::path recentTitlesFile() {
  return userConfigDir() / "recent-titles";
}

std::vector<fs::path> readRecentTitles(const fs::path& file) {
  std::vector<fs::path> folders;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Lines that are not absolute paths are skipped, and a line ending in CR LF is read like one
    // ending in LF.
    if (line.empty() || line.front() != '/') continue;
    const fs::path folder = plain(line);
    if (std::find(folders.begin(), folders.end(), folder) == folders.end())
      folders.push_back(folder);
  }
  return folders;
}

void rememberTitle(const fs::path& file, const fs::path& folder) {
  std::vector<fs::path> folders{plain(folder)};
  for (const fs::path& old : readRecentTitles(file)) {
    // The new folder stays first and any older copy of it is dropped, so a full list of ten loses
    // its last entry.
    if (old != folders.front() && folders.size() < recentTitlesKept) folders.push_back(old);
  }
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  fs::path fresh = file;
  fresh += ".new";
  {
    std::ofstream out(fresh, std::ios::trunc);
    for (const fs::path& f : folders) out << f.string() << "\n";
    out.flush();
    if (!out) {
      fs::remove(fresh, ec);
      return;
    }
  }
  fs::rename(fresh, file, ec);
  if (ec) fs::remove(fresh, ec);
}

bool holdsTitle(const fs::path& folder) {
  std::error_code ec;
  // Any exception while resolving the document's path counts as no title.
  try {
    return fs::is_regular_file(resolveMediaPath(folder, titleDocumentName), ec);
  } catch (const std::exception&) {
    return false;
  }
}

std::string titleProblem(const fs::path& folder) {
  std::error_code ec;
  const std::string shown = "„" + plain(folder).string() + "“";
  if (!fs::is_directory(folder, ec)) {
    return "Složka " + shown +
           " není dostupná (je vložené CD nebo připojený disk, na kterém leží?). Vyberte titul "
           "znovu.";
  }
  if (holdsTitle(folder)) return {};
  return "Ve složce " + shown +
         " není titul: chybí v ní soubor media/defin1.htm. Vyberte složku, ve které titul leží "
         "(tu, která obsahuje složku media).";
}

std::string titleName(const fs::path& folder) {
  const std::string name = folderName(folder);
  if (!holdsTitle(folder)) return name + " (není dostupný)";
  std::string text;
  try {
    text = firstPageText(folder);
  } catch (const std::exception&) {
    return name;
  }
  // A text of several lines is named by its first.
  text = text.substr(0, text.find_first_of("\r\n"));
  return text.empty() ? name : text + " (" + name + ")";
}

std::optional<fs::path> bundledTitle(const fs::path& programDir) {
  for (const char* relative : {"title", VERIDANE_INSTALLED_TITLE}) {
    const fs::path folder = plain(programDir / relative);
    if (holdsTitle(folder)) return folder;
  }
  return std::nullopt;
}

TitleChooserSetup titleChooserSetup(const std::vector<fs::path>& recent,
                                    const std::optional<fs::path>& bundled) {
  const auto entry = [&bundled](const fs::path& folder) {
    const std::string mark = folder == bundled ? " – ukázkový titul" : "";
    return TitleEntry{titleName(folder) + mark, folder.string()};
  };
  TitleChooserSetup setup;
  for (const fs::path& folder : recent) setup.entries.push_back(entry(folder));
  // Both sides were passed through plain(), so a bundled title already among the recent ones is
  // not listed twice.
  if (bundled && std::find(recent.begin(), recent.end(), *bundled) == recent.end())
    setup.entries.push_back(entry(*bundled));
  setup.problemOf = [](const std::string& folder) { return titleProblem(folder); };
  return setup;
}

std::optional<fs::path> chooseTitle(const fs::path& programDir) {
  const fs::path recentFile = recentTitlesFile();
  TitleChooser chooser(titleChooserSetup(readRecentTitles(recentFile), bundledTitle(programDir)));
  const auto chosen = chooser.run();
  // Cancelling the chooser leaves the recent list unchanged.
  if (!chosen) return std::nullopt;
  rememberTitle(recentFile, *chosen);
  return plain(*chosen);
}

}  // namespace vd
