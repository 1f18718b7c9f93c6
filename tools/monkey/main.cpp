// veridane-monkey: random input over a title, to find what breaks the player (see the README).
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "page/form.h"
#include "platform/font.h"
#include "platform/gui.h"
#include "platform/text_encoding.h"
#include "tools/monkey/monkey.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* usage =
    "usage: veridane-monkey --title DIR [--seed N] [--events N] [--batch N] [--watchdog SECONDS]\n"
    "Plays N random events (default 10000) over the title in a copy of DIR, checking the window\n"
    "after every batch; exits 1 with the last events as a script when something breaks.\n";

template <class T>
std::optional<T> number(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1)
    return std::nullopt;
  return value;
}

std::optional<vd::monkey::Options> parse(int argc, char** argv) {
  vd::monkey::Options options;
  // Arguments are read as flag/value pairs, and a repeated flag overwrites the earlier value.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    const std::string_view value = argv[i + 1];
    bool ok = true;
    if (flag == "--title") {
      options.titleDir = value;
    } else if (flag == "--seed") {
      const auto n = number<std::uint32_t>(value);
      // "0" is still a valid seed, even though number rejects it.
      ok = n.has_value() || value == "0";
      options.seed = n.value_or(0);
    } else if (flag == "--events") {
      ok = number<long long>(value).has_value();
      options.events = number<long long>(value).value_or(0);
    } else if (flag == "--batch") {
      ok = number<int>(value).has_value();
      options.batch = number<int>(value).value_or(0);
    } else if (flag == "--watchdog") {
      ok = number<int>(value).has_value();
      options.watchdogSeconds = number<int>(value).value_or(0);
    } else {
      ok = false;
    }
    if (!ok) return std::nullopt;
  }
  // An even argc means a flag was left without a value (as in "veridane-monkey --title", where
  // argc is 2), which the loop stopped before.
  if (argc % 2 == 0 || options.titleDir.empty()) return std::nullopt;
  return options;
}

// The title in a folder of this run: the player may write into its title's folder.
struct TitleCopy {
  explicit TitleCopy(const fs::path& title)
      : dir(fs::temp_directory_path() / ("veridane-monkey-" + std::to_string(::getpid()))) {
    fs::remove_all(dir);
    fs::copy(title, dir, fs::copy_options::recursive);
  }
  ~TitleCopy() {
    std::error_code error;
    // Uses the error_code overload so the destructor does not throw.
    fs::remove_all(dir, error);
  }
  fs::path dir;
};

}  // namespace

int main(int argc, char** argv) {
  auto options = parse(argc, argv);
  if (!options) {
    std::cerr << usage;
    return 2;
  }
  if (!fs::is_directory(options->titleDir)) {
    std::cerr << "veridane-monkey: no title folder " << options->titleDir << "\n";
    return 2;
  }
  vd::GuiSession gui(/*headless=*/true);
  vd::registerTitleFonts();
  const TitleCopy title(options->titleDir);
  // From here the run only sees the copy, so nothing the player writes reaches the folder that was
  // given.
  options->titleDir = title.dir;
  try {
    const vd::monkey::Outcome outcome = vd::monkey::run(*options, std::cout);
    std::cout << "# " << outcome.events << " events, seed " << options->seed << ", "
              << outcome.pagesVisited << " pages visited, " << outcome.restarts
              << " restarts after the title closed the player\n";
    // Exit code 0 means no fault, 1 a fault or an error escaping run, and 2 bad arguments or a
    // missing folder.
    return outcome.fault.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "veridane-monkey: the title cannot be played: "
              << vd::cp1250ToUtf8(vd::errorMessage(e)) << "\n";
    return 1;
  }
}
