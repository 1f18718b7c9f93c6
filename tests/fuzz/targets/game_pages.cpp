// The games through the player's own entry: a small title whose game page reads the data file
// under test, played by the story script written for it. Whatever the file holds, the page is
// built, the game is played, and the player reports only its own errors and stays usable.
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/player_entry_points.h"
#include "app/script_runner.h"
#include "page/form.h"
#include "platform/platform.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/scratch_dir.h"

namespace {

using vd::fuzz::expect;
namespace fs = std::filesystem;

// A story of the scenario tests: its title folder, the data file of its game and its seed.
struct Story {
  const char* folder;
  const char* dataFile;
  std::uint32_t seed;
};

constexpr std::array<Story, 5> stories{{
    {"pairs-food-web", "hry/sit.txt", 7},
    {"team-quiz-to-the-end", "hry/otazky.txt", 5},
    {"tree-quiz-three-trees", "hry/stromy.txt", 4},
    {"puzzle-solved", "hry/fotky.txt", 11},
    {"uncovering-guess", "hry/fotky.txt", 3},
}};

const fs::path scenarios = fs::path(VERIDANE_SOURCE_DIR) / "tests" / "scenarios";

// The story's title copied once into the scratch folder, and its script without the lines that
// write files.
struct StoryCopy {
  fs::path title;
  std::string script;
};

const StoryCopy& copyOf(std::size_t k) {
  static std::array<StoryCopy, stories.size()> copies;
  StoryCopy& copy = copies[k];
  if (!copy.title.empty()) return copy;
  copy.title = vd::fuzz::scratchDir() / "games" / stories[k].folder;
  fs::create_directories(copy.title.parent_path());
  fs::copy(scenarios / stories[k].folder / "title", copy.title, fs::copy_options::recursive);
  std::ifstream in(scenarios / stories[k].folder / "script.txt");
  for (std::string line; std::getline(in, line);)
    if (!line.starts_with("screenshot") && !line.starts_with("answer")) copy.script += line + "\n";
  return copy;
}

bool internalError(const std::string& message) {
  return message == vd::errorMessage(std::logic_error("")) ||
         message == vd::errorMessage(std::bad_alloc());
}

}  // namespace

VERIDANE_FUZZ_TARGET(game_pages) {
  if (data.empty()) return;
  const std::size_t k = data[0] % stories.size();
  const StoryCopy& story = copyOf(k);
  vd::fuzz::writeScratchFile(story.title, stories[k].dataFile, data.subspan(1));

  vd::HeadlessPlatform platform;
  platform.fixedSeed = stories[k].seed;
  vd::TForm1 form(platform, story.title, vd::playerEntryPoints());
  form.formCreate();
  std::istringstream script(story.script);
  std::ostringstream out;
  std::ostringstream err;
  vd::runScript(form, platform, script, out, err);
  for (const std::string& message : platform.messages)
    expect(!internalError(message), "the player reports only its own errors");
  if (!form.window.closed) {
    platform.advance(10000);
    expect(form.window.enabled(), "the window is usable once the game's timers are done");
  }
}
