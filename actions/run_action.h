#pragma once

#include <string_view>

namespace vd {

class TForm1;

// Runs an action. When `line` is 0 or more, `name` names an attribute of that line (for example
// "onclick") whose value is the action; when `line` is negative, `name` is the action itself.
// The action's words are joined by "-": the first is the command, the others its arguments.
// Errors of the action (a missing argument, an integer that is none) propagate to the caller.
void runAction(TForm1& form, std::string_view name, int line);

}  // namespace vd
