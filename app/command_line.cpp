/*
 * Turns the argument list into `Options`, or into a Czech error message. Each argument must equal
 * a flag name in `flags` exactly. A flag that takes a value consumes the next argument, and the
 * flag's reader checks and stores it. After all arguments are read, `--help` or `--version`
 * returns at once. Otherwise combinations that do not fit together are rejected in a fixed order,
 * and the first one found is reported.
 */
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
  // Zero and positive numbers are accepted; a negative number or text that is no integer fails.
  if (!n || *n < 0) return false;
  o.seed = static_cast<std::uint32_t>(*n);
  return true;
}

bool readClock(Options& o, const std::string& v) {
  int h = 0, m = 0, s = 0;
  char end = 0;
  // The trailing `%c` makes trailing text count as a fourth field. "10:00:00" gives 3 and passes;
  // "10:00:00x" gives 4 and fails. Each field takes at most two digits, so "100:00:00" stops after
  // the hour and fails.
  if (std::sscanf(v.c_str(), "%2d:%2d:%2d%c", &h, &m, &s, &end) != 3) return false;
  if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return false;
  o.clock = TimeOfDay{h, m, s, 0};
  return true;
}

bool readScrambling(Options& o, const std::string& v) {
  // The result is stored even when parsing fails; returning false ends parsing with an error
  // anyway.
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
  // Zero is accepted here, like any non-negative size in megabytes.
  if (!n || *n < 0) return false;
  o.pictureCacheMb = static_cast<std::size_t>(*n);
  return true;
}

// When `takesValue` is false, `read` gets an empty string and the next argument is read as a flag.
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
    {"--help", false, [](Options& o, const std::string&) { return o.help = true, true; }},
    {"--version", false, [](Options& o, const std::string&) { return o.version = true, true; }},
};

// The search is linear and exact, so a form like "--title=DIR" is not recognised.
const Flag* findFlag(const std::string& name) {
  for (const Flag& f : flags) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

}  // namespace

// A flag given twice keeps the later value. A value is taken as it stands even when it looks like
// a flag: "--title --mute" sets the title directory to "--mute".
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    const Flag* flag = findFlag(arg);
    if (!flag) return {std::nullopt, "neznámý argument: " + arg};
    std::string value;
    if (flag->takesValue) {
      // A value-taking flag at the very end has nothing to consume.
      if (i + 1 >= arguments.size()) return {std::nullopt, arg + " potřebuje hodnotu"};
      value = arguments[++i];
    }
    if (!flag->read(options, value))
      return {std::nullopt, "neplatná hodnota " + arg + ": " + value};
  }
  // Help and version skip the combination checks below, so they win over any other arguments
  // given.
  if (options.help || options.version) return {options, ""};
  // The remaining checks run in this order: a script needs headless mode, headless excludes full
  // screen, and JSON output needs the check mode.
  if (options.script && !options.headless) return {std::nullopt, "--script vyžaduje --headless"};
  if (options.headless && options.screen.fullScreen) {
    return {std::nullopt, "--fullscreen ukazuje okno, nejde dohromady s --headless"};
  }
  if (options.json && !options.check) return {std::nullopt, "--json vyžaduje --check"};
  return {options, ""};
}

std::string usageText() {
  return "Použití: veridane [--title SLOŽKA] [--scale fit|1|2|3] [--fullscreen] [--mute]\n"
         "                  [--render-pages SLOŽKA] [--scrambling B,P,Ř] [--picture-cache MB]\n"
         "         veridane --title SLOŽKA --headless [--seed N] [--clock HH:MM:SS]\n"
         "                  --script SOUBOR\n"
         "         veridane --check [--title SLOŽKA] [--json]\n"
         "         veridane --help | --version\n"
         "\n"
         "Přehrává výukový titul: stránky s obrázky, texty, filmy, cvičeními a hrami.\n"
         "Bez --title hraje titul ze složky programu; když tam žádný není, nabídne okno\n"
         "s výběrem titulu (naposledy otevřené tituly, ukázkový titul, výběr složky).\n"
         "\n"
         "  --title SLOŽKA         přehraje titul ze SLOŽKY (v ní leží media/defin1.htm)\n"
         "  --scale fit|1|2|3      velikost stránky na obrazovce: co největší, aby se vešla\n"
         "                         (výchozí), nebo 1, 2 či 3 body obrazovky na bod stránky\n"
         "  --fullscreen           spustí se přes celou obrazovku (F11 přepíná, Esc ukončí)\n"
         "  --mute                 bez zvuku (filmy hrají dál potichu)\n"
         "  --render-pages SLOŽKA  bez okna vykreslí každou stránku do SLOŽKA/NNN-JMÉNO.png\n"
         "  --headless             nic na obrazovce; čas běží, jen když skript čeká\n"
         "  --seed N               pevný začátek náhodných čísel (bez okna výchozí 1)\n"
         "  --clock HH:MM:SS       denní čas při startu (výchozí 10:00:00)\n"
         "  --script SOUBOR        po zobrazení 1. stránky provede skript (- čte ze vstupu)\n"
         "  --check                zkontroluje titul pro autory: každá chyba se souborem\n"
         "                         a řádkem\n"
         "  --json                 výsledek kontroly jako JSON\n"
         "  --scrambling B,P,Ř     konstanty zakódování titulu: přesunutý blok obrázků,\n"
         "                         posun bajtů ostatních souborů, posun řádků dokumentu\n"
         "                         (výchozí: naše, nebo zjištěné ze souborů titulu)\n"
         "  --picture-cache MB     paměť pro dekódované obrázky (výchozí 128)\n"
         "  --help                 vypíše tuto nápovědu\n"
         "  --version              vypíše verzi programu\n";
}

// The version string comes from the `VERIDANE_VERSION` macro, followed by a newline.
std::string versionText() {
  return std::string("veridane ") + VERIDANE_VERSION + "\n";
}

}  // namespace vd
