// veridane-demo-title: writes the bundled demo title (its document, pictures, texts and movie)
// into a directory, from the sources in tools/demo_title and pictures drawn by code.
#include <exception>
#include <iostream>
#include <sstream>
#include <string_view>
#include <vector>

#include "tools/demo_title/title_writer.h"

namespace {

// Printed to standard error with exit code 2 on any argument error.
constexpr std::string_view kUsage =
    "usage: veridane-demo-title [--plain-document] [--quiet] OUTDIR\n"
    "  --plain-document  write media/defin1.htm readable instead of line-scrambled\n"
    "  --quiet           do not list the files written\n";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  vd::demo::TitleOptions options;
  std::string_view outDir;
  bool quiet = false;
  // Flags may come anywhere; exactly one other argument, the output directory, is required.
  for (const std::string_view arg : args) {
    if (arg == "--plain-document") {
      options.plainDocument = true;
    } else if (arg == "--quiet") {
      quiet = true;
    } else if (arg.starts_with("-") || !outDir.empty()) {
      std::cerr << kUsage;
      return 2;
    } else {
      outDir = arg;
    }
  }
  if (outDir.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    // Quiet sends the file list to an unread string stream, so writeTitle always has a log.
    std::ostringstream discarded;
    std::ostream& log = quiet ? discarded : std::cout;
    const auto total = vd::demo::writeTitle(std::string(outDir), options, log);
    // The total goes to the same log, so --quiet hides it as well.
    log << "total: " << total << " bytes\n";
  } catch (const std::exception& e) {
    std::cerr << "veridane-demo-title: " << e.what() << '\n';
    // Any exception from writing ends with exit code 1 and its message.
    return 1;
  }
  return 0;
}
