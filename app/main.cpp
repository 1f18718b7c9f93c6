#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/form.h"
#include "app/page_renderer.h"
#include "platform/font.h"
#include "platform/gui.h"
#include "platform/platform.h"
#include "platform/text_encoding.h"

namespace {

std::filesystem::path executableDir() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = vd::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::cerr << "veridane: " << parsed.error << "\n" << vd::usageText();
    return 2;
  }
  vd::Options options = *parsed.options;
  if (!options.renderPages && !vd::GuiSession::displayAvailable()) {
    std::cout << "No display available: rendering every page into out/pages/ instead.\n";
    options.renderPages = "out/pages";
  }
  const bool headless = options.renderPages.has_value();
  vd::GuiSession gui(argc, argv, headless);
  vd::registerTitleFonts();

  const std::filesystem::path programDir =
      options.titleDir ? std::filesystem::absolute(*options.titleDir) : executableDir();
  std::unique_ptr<vd::Platform> platform;
  if (headless) {
    platform = std::make_unique<vd::HeadlessPlatform>();
  } else {
    platform = vd::makeLivePlatform();
  }
  vd::TForm1 form(*platform, programDir);
  try {
    form.formCreate();
  } catch (const std::exception& e) {
    std::cerr << "veridane: " << vd::cp1250ToUtf8(e.what()) << "\n";
    if (!headless) platform->messageBox(e.what());
    return 1;
  }
  if (headless) {
    return vd::renderAllPages(form, static_cast<vd::HeadlessPlatform&>(*platform),
                              *options.renderPages, std::cout);
  }
  return vd::runLive(form.window, *platform);
}
