#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "actions/command_table.h"
#include "check/finding.h"
#include "page/entry_points.h"

namespace vd {

class Taplikace;
class Tbuffik;

// What is wrong with one media file.
struct MediaProblem {
  Severity severity;
  std::string message;
};

// One run of the title check: the title as the player reads it, what the check needs of the
// layers above, and the findings so far.
struct CheckContext {
  const std::filesystem::path& programDir;
  Tbuffik& media;
  const Taplikace& doc;
  std::span<const CommandRow> commands;
  const EntryPoints& entry;
  std::vector<Finding> findings;
  // For every line, the page it belongs to (0 for lines outside every page).
  std::vector<int> pageOfLine;
  // Each media file is read once; its problems are reported wherever it is named.
  std::map<std::string, std::vector<MediaProblem>> mediaProblems;

  // A finding at a line of the document (its number in the file).
  void atLine(int line, Severity severity, const std::string& messageCp1250);
  void inFile(std::string_view file, int line, Severity severity, const std::string& messageCp1250);
  // The command row of a word; null for a word that is no command.
  const CommandRow* command(std::string_view word) const;
  // The page name as messages show it ("3" for a page without a name).
  std::string pageLabel(int page) const;
};

// The document's own file name as findings show it.
std::string documentFileName();

// A word quoted for a message, as the player's messages quote.
std::string quote(std::string_view cp1250);
// A UTF-8 text of the source in code page 1250.
std::string cz(std::string_view utf8);

}  // namespace vd
