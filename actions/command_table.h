#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

struct ActionCall;

using CommandHandler = void (*)(ActionCall&);

// When the dispatcher checks that the action has the arguments a command reads.
enum class ArgumentCheck {
  always,
  // Only when Timer1 is enabled: the command reads its arguments only on the deferred pass.
  deferredPass,
};

// What an argument of a command is, for readers of actions other than the interpreter (the
// title check): the interpreter itself reads every item as text.
enum class ArgumentKind : unsigned char {
  text,       // read as it is, or not at all
  element,    // the name of an element of the current page
  elements,   // this item and every later one name elements of the current page
  page,       // the name of a page
  panelPage,  // the name of a page that is opened into the current one as a panel
  integer,    // a decimal integer; anything else is an error of the action
  grid,       // the size of a game's grid, "CxR"
  trayGrid,   // the same, for a game that also lays out one tray place per row
  picture,    // a picture file of the title
  file,       // a file of the title
};

// What an action names by names built from its items: pictures it loads and pages it reads
// elements from.
struct BuiltNames {
  std::vector<std::string> pictures;
  std::vector<std::string> pages;
};
using BuiltNamesOf = BuiltNames (*)(const std::vector<std::string>& items);

// One command of the action language: the word that selects it (compared exactly), what runs,
// how many arguments (items after the word) it reads at least, what its first arguments are and
// what it names by built names.
struct CommandRow {
  std::string_view word;
  CommandHandler run;
  int arguments = 0;
  ArgumentCheck check = ArgumentCheck::always;
  std::array<ArgumentKind, 5> kinds{};
  BuiltNamesOf builtNames = nullptr;
};

}  // namespace vd
