#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/page_renderer.h"
#include "app/player_entry_points.h"
#include "app/script_runner.h"
#include "app/title_check_report.h"
#include "app/title_choice.h"
#include "media/tbuffik.h"
#include "page/form.h"
#include "platform/font.h"
#include "platform/gui.h"
#include "platform/platform.h"
#include "platform/program_dir.h"
#include "platform/text_encoding.h"

namespace {

std::unique_ptr<vd::Platform> makePlatform(const vd::Options& options) {
  if (!options.headless) return vd::makeLivePlatform(options.screen);
  auto headless = std::make_unique<vd::HeadlessPlatform>();
  headless->fixedSeed = options.seed.value_or(1);
  headless->startTime = options.clock;
  return headless;
}

// What a headless run does after start-up: run the script, or render every page.
int runHeadless(vd::TForm1& form, vd::HeadlessPlatform& platform, const vd::Options& options) {
  if (options.script) {
    if (*options.script == "-")
      return vd::runScript(form, platform, std::cin, std::cout, std::cerr);
    std::ifstream script(*options.script);
    if (!script) {
      std::cerr << "veridane: cannot read the script " << *options.script << "\n";
      return 1;
    }
    return vd::runScript(form, platform, script, std::cout, std::cerr);
  }
  if (options.renderPages) {
    return vd::renderAllPages(form, platform, *options.renderPages, std::cout);
  }
  return 0;
}

// The folder of the title to play: the one given, else the program's own folder when it holds a
// title or the run is headless (scripts and checks never ask), else the one the user chooses;
// none when the user ends the chooser.
std::optional<std::filesystem::path> titleFolder(const vd::Options& options) {
  if (options.titleDir) return std::filesystem::absolute(*options.titleDir);
  const auto programDir = vd::executableDir().value_or(std::filesystem::current_path());
  if (options.headless || vd::holdsTitle(programDir)) return programDir;
  return vd::chooseTitle(programDir);
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = vd::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::cerr << "veridane: " << parsed.error << "\n" << vd::usageText();
    return 2;
  }
  vd::Options options = *parsed.options;
  if (options.help || options.version) {
    std::cout << (options.help ? vd::usageText() : vd::versionText());
    return 0;
  }
  if (options.check) options.headless = true;
  if (options.renderPages) options.headless = true;
  if (!options.headless && !vd::GuiSession::displayAvailable()) {
    std::cout << "No display available: rendering every page into out/pages/ instead.\n";
    options.headless = true;
    options.renderPages = "out/pages";
  }
  vd::GuiSession gui(options.headless);
  vd::registerTitleFonts();

  const auto programDir = titleFolder(options);
  if (!programDir) return 0;  // the user closed the title chooser
  if (options.check)
    return vd::runTitleCheck(*programDir, options.scrambling, options.json, std::cout);
  const auto platform = makePlatform(options);
  platform->muted = options.mute;
  vd::TForm1 form(*platform, *programDir, vd::playerEntryPoints());
  form.scramblingByHand = options.scrambling;
  try {
    form.formCreate();
  } catch (const std::exception& e) {
    // The title cannot be played: the user is told why, and the player ends.
    const std::string message = vd::errorMessage(e);
    if (!options.headless) platform->messageBox(message);
    std::cerr << "veridane: " << vd::cp1250ToUtf8(message) << "\n";
    return 1;
  }
  if (options.pictureCacheMb) form.media->pictures.setByteBound(*options.pictureCacheMb << 20);
  if (options.headless) {
    return runHeadless(form, static_cast<vd::HeadlessPlatform&>(*platform), options);
  }
  return vd::runLive(form.window, *platform);
}
