#pragma once

#include <span>
#include <string_view>

namespace vd {

class TForm1;
struct CommandRow;

// Runs an action. When `line` is 0 or more, `name` names an attribute of that line (for example
// "onclick") whose value is the action; when `line` is negative, `name` is the action itself.
// The action's words are joined by "-": the first is the command, the others its arguments.
// Errors of the action (a missing argument, an integer that is none) propagate to the caller.
// The action runs through the command table that the application hands the form.
void runAction(TForm1& form, std::string_view name, int line);

// Runs an action with the given command table: each row whose word equals item 0 runs, in the
// table's order.
void interpretAction(TForm1& form, std::span<const CommandRow> commands, std::string_view name,
                     int line);

}  // namespace vd
