// The automation script reader, driving the player over the demo title: any script runs to its
// end or stops at a malformed line with status 1, and whatever its input and actions do, the
// player reports only its own errors (never an internal one) and keeps its window usable.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/player_entry_points.h"
#include "app/script_runner.h"
#include "page/form.h"
#include "platform/cp1250_text.h"
#include "platform/platform.h"
#include "platform/text_encoding.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/scratch_dir.h"

namespace {

using vd::fuzz::expect;
namespace fs = std::filesystem;

// The longest wait and drag a script may ask for here: longer ones only cost time.
constexpr int longestWait = 3000;
constexpr int mostSteps = 200;

// A copy of the demo title that the player may write into.
const fs::path& titleCopy() {
  static const fs::path dir = [] {
    const fs::path copy = vd::fuzz::scratchDir() / "title";
    fs::copy(fs::path(VERIDANE_SOURCE_DIR) / "title", copy, fs::copy_options::recursive);
    return copy;
  }();
  return dir;
}

// Whether a line may run here: it writes no file outside the title copy (screenshots and save
// answers name any path) and asks for no long wait or drag (a drag's steps are its last word).
bool allowed(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  if (words.empty()) return true;
  const std::string& command = words.front();
  if (command == "screenshot" || command == "answer") return false;
  const auto last = vd::parseInteger(words.back());
  if (command == "wait" && last) return *last >= 0 && *last <= longestWait;
  if (command == "drag" && last && words.size() >= 4) return *last <= mostSteps;
  return true;
}

bool internalError(const std::string& message) {
  return message == vd::errorMessage(std::logic_error("")) ||
         message == vd::errorMessage(std::bad_alloc());
}

}  // namespace

VERIDANE_FUZZ_TARGET(script) {
  std::string script;
  std::istringstream lines{std::string(vd::fuzz::textOf(data))};
  for (std::string line; std::getline(lines, line);)
    if (allowed(line)) script += line + "\n";

  vd::HeadlessPlatform platform;
  platform.fixedSeed = 1;
  vd::TForm1 form(platform, titleCopy(), vd::playerEntryPoints());
  form.formCreate();
  std::istringstream in(script);
  std::ostringstream out;
  std::ostringstream err;
  const int status = vd::runScript(form, platform, in, out, err);
  expect(status == 0 || (status == 1 && !err.str().empty()),
         "a script runs, or stops at a line it names");
  for (const std::string& message : platform.messages)
    expect(!internalError(message), "the player reports only its own errors");
  if (!form.window.closed) {
    platform.advance(longestWait);
    expect(form.window.enabled(), "the window is usable once the script and its timers are done");
  }
}
