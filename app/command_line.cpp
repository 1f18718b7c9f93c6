#include "app/command_line.h"

#include <cstdio>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/cp1250_text.h"

namespace vd {
namespace {

// Reads an option's value into the options; false when the value is not valid.
using Reader = std::function<bool(Options&, const std::string&)>;

bool readSeed(Options& o, const std::string& v) {
  const auto n = parseInteger(v);
  if (!n || *n < 0) return false;
  o.seed = static_cast<std::uint32_t>(*n);
  return true;
}

bool readClock(Options& o, const std::string& v) {
  int h = 0, m = 0, s = 0;
  char end = 0;
  if (std::sscanf(v.c_str(), "%2d:%2d:%2d%c", &h, &m, &s, &end) != 3) return false;
  if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return false;
  o.clock = TimeOfDay{h, m, s, 0};
  return true;
}

bool readScrambling(Options& o, const std::string& v) {
  o.scrambling = parseScramblingConstants(v);
  return o.scrambling.has_value();
}

bool readScale(Options& o, const std::string& v) {
  static constexpr std::pair<std::string_view, int> choices[] = {
      {"fit", 0}, {"1", 1}, {"2", 2}, {"3", 3}};
  for (const auto& [name, scale] : choices) {
    if (v == name) return o.screen.scale = scale, true;
  }
  return false;
}

bool readPictureCache(Options& o, const std::string& v) {
  const auto n = parseInteger(v);
  if (!n || *n < 0) return false;
  o.pictureCacheMb = static_cast<std::size_t>(*n);
  return true;
}

struct Flag {
  std::string_view name;
  bool takesValue;
  Reader read;
};

// Every option the player understands.
const Flag flags[] = {
    {"--title", true, [](Options& o, const std::string& v) { return o.titleDir = v, true; }},
    {"--render-pages", true,
     [](Options& o, const std::string& v) { return o.renderPages = v, true; }},
    {"--headless", false, [](Options& o, const std::string&) { return o.headless = true, true; }},
    {"--seed", true, readSeed},
    {"--clock", true, readClock},
    {"--script", true, [](Options& o, const std::string& v) { return o.script = v, true; }},
    {"--mute", false, [](Options& o, const std::string&) { return o.mute = true, true; }},
    {"--scrambling", true, readScrambling},
    {"--scale", true, readScale},
    {"--fullscreen", false,
     [](Options& o, const std::string&) { return o.screen.fullScreen = true, true; }},
    {"--check", false, [](Options& o, const std::string&) { return o.check = true, true; }},
    {"--json", false, [](Options& o, const std::string&) { return o.json = true, true; }},
    {"--picture-cache", true, readPictureCache},
};

const Flag* findFlag(const std::string& name) {
  for (const Flag& f : flags) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    const Flag* flag = findFlag(arg);
    if (!flag) return {std::nullopt, "unknown argument: " + arg};
    std::string value;
    if (flag->takesValue) {
      if (i + 1 >= arguments.size()) return {std::nullopt, arg + " needs a value"};
      value = arguments[++i];
    }
    if (!flag->read(options, value))
      return {std::nullopt, "invalid value for " + arg + ": " + value};
  }
  if (options.script && !options.headless) return {std::nullopt, "--script needs --headless"};
  if (options.headless && options.screen.fullScreen) {
    return {std::nullopt, "--fullscreen shows the window; it does not go with --headless"};
  }
  if (options.json && !options.check) return {std::nullopt, "--json needs --check"};
  return {options, ""};
}

std::string usageText() {
  return "usage: veridane [--title DIR] [--scale fit|1|2|3] [--fullscreen] [--mute]\n"
         "                [--render-pages OUTDIR] [--scrambling B,S,L] [--picture-cache MB]\n"
         "       veridane --title DIR --headless [--seed N] [--clock HH:MM:SS] --script FILE\n"
         "       veridane --check [--title DIR] [--json]\n"
         "  --title DIR           play the title in DIR (default: the program's directory)\n"
         "  --scale fit|1|2|3     how large the window shows the page: as large as fits the\n"
         "                        screen (default), or 1, 2 or 3 screen pixels per page pixel\n"
         "  --fullscreen          start on the whole screen (F11 switches, Escape leaves)\n"
         "  --mute                play no sound (movies play on in silence)\n"
         "  --render-pages OUTDIR render every page headless into OUTDIR/NNN-PAGENAME.png\n"
         "  --headless            nothing on screen; time moves only when a script waits\n"
         "  --seed N              fix the random generator (default 1 when headless)\n"
         "  --clock HH:MM:SS      the time of day at start (default 10:00:00)\n"
         "  --script FILE         run an automation script after page 1 is shown (- for stdin)\n"
         "  --check               check the title for authors: every fault with its file and line\n"
         "  --json                the check's report as JSON\n"
         "  --scrambling B,S,L    the title's scrambling constants: moved block of pictures, byte\n"
         "                        shift of other files, line shift of the document (default: "
         "ours,\n"
         "                        or those found from the title's files)\n"
         "  --picture-cache MB    memory kept for decoded pictures (default 128)\n";
}

}  // namespace vd
