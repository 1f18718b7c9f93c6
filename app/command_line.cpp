#include "app/command_line.h"

#include <functional>
#include <string_view>

namespace vd {
namespace {

struct Flag {
  std::string_view name;
  std::optional<std::string> Options::*target;
};

// Every option that takes a value.
constexpr Flag flags[] = {
    {"--title", &Options::titleDir},
    {"--render-pages", &Options::renderPages},
};

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    const Flag* flag = nullptr;
    for (const Flag& f : flags) {
      if (f.name == arg) flag = &f;
    }
    if (!flag) return {std::nullopt, "unknown argument: " + arg};
    if (i + 1 >= arguments.size()) return {std::nullopt, arg + " needs a value"};
    options.*(flag->target) = arguments[++i];
  }
  return {options, ""};
}

std::string usageText() {
  return "usage: veridane [--title DIR] [--render-pages OUTDIR]\n"
         "  --title DIR           play the title in DIR (default: the program's directory)\n"
         "  --render-pages OUTDIR render every page headless into OUTDIR/NNN-PAGENAME.png\n";
}

}  // namespace vd
