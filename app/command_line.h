#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vd {

// What the command line asks of the player.
struct Options {
  std::optional<std::string> titleDir;     // --title DIR: the program directory
  std::optional<std::string> renderPages;  // --render-pages DIR: render every page headless
};

struct ParsedCommandLine {
  std::optional<Options> options;  // none when the arguments are not understood
  std::string error;               // what was wrong
};

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The usage text printed for arguments that are not understood.
std::string usageText();

}  // namespace vd
