#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "media/scrambling.h"
#include "platform/platform.h"
#include "platform/screen_fit.h"

namespace vd {

// What the command line asks of the player.
struct Options {
  std::optional<std::string> titleDir;     // --title DIR: the program directory
  std::optional<std::string> renderPages;  // --render-pages DIR: render every page headless
  bool headless = false;                   // --headless: virtual time, nothing on screen
  std::optional<std::uint32_t> seed;       // --seed N: the random generator's fixed seed
  TimeOfDay clock;                         // --clock HH:MM:SS: the time of day at start
  std::optional<std::string> script;       // --script FILE ("-" for standard input)
  bool mute = false;                       // --mute: no sound reaches a device
  // --scrambling BLOCK,SHIFT,LINESHIFT: the title's scrambling constants, given by hand
  std::optional<ScramblingConstants> scrambling;
  // --scale fit|1|2|3 and --fullscreen: how the live window shows the page
  ScreenOptions screen;
  bool check = false;  // --check: check the title for authors instead of playing it
  bool json = false;   // --json: the check's report as JSON
  // --picture-cache MB: how much memory decoded pictures may keep (default 128)
  std::optional<std::size_t> pictureCacheMb;
  bool help = false;     // --help: print the usage and end
  bool version = false;  // --version: print the version and end
};

struct ParsedCommandLine {
  std::optional<Options> options;  // none when the arguments are not understood
  std::string error;               // what was wrong
};

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The usage text (Czech, UTF-8), printed for --help and for arguments that are not understood.
std::string usageText();

// What --version prints: the program's name and the version its package carries.
std::string versionText();

}  // namespace vd
