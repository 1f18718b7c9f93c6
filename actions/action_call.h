#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vd {

class TForm1;

// One run of an action: what runAction was given and the action's items. Item 0 is the command
// word, items 1, 2, ... its arguments. Commands may rewrite items; later rows of the command
// table see the rewritten items.
struct ActionCall {
  TForm1& form;
  std::string name;  // as given to runAction: an attribute name, or the action text itself
  int line;          // the own line of the action (negative when the action came as text)
  std::string text;  // the action text, "-" when it was empty
  std::vector<std::string> items;

  const std::string& word() const { return items.front(); }
  int argumentCount() const { return static_cast<int>(items.size()) - 1; }
  // Item i (1 or more); a missing item is an error of the action.
  const std::string& argument(int i) const;
  // Item i read as an integer; a missing item or one that is no integer is an error.
  std::int32_t integerArgument(int i) const;
  // Items 1 to the last.
  std::vector<std::string> arguments() const { return {items.begin() + 1, items.end()}; }
};

// The error of an action that lacks arguments its command reads.
[[noreturn]] void throwMissingArgument(const ActionCall& call, int needed);

}  // namespace vd
