#include "actions/run_action.h"

#include <string>

#include "actions/action_call.h"
#include "actions/command_table.h"
#include "actions/deferral.h"
#include "document/attribute_list.h"
#include "document/taplikace.h"
#include "page/form.h"

namespace vd {
namespace {

// The action text: the attribute `name` of the line, or `name` itself for a negative line.
std::string actionText(const TForm1& form, std::string_view name, int line) {
  if (line < 0) return std::string(name);
  return form.document->getAttribute(line, name);
}

void checkArguments(const ActionCall& call, const CommandRow& row) {
  if (row.check == ArgumentCheck::deferredPass && !onDeferredPass(call.form)) return;
  if (call.argumentCount() < row.arguments) throwMissingArgument(call, row.arguments);
}

}  // namespace

void runAction(TForm1& form, std::string_view name, int line) {
  form.entry.runAction(form, name, line);
}

void interpretAction(TForm1& form, std::span<const CommandRow> commands, std::string_view name,
                     int line) {
  ActionCall call{form, std::string(name), line, actionText(form, name, line), {}};
  if (call.text.empty()) call.text = "-";
  call.items = splitText("-", call.text);
  // Each row tests the current item 0, so a command that rewrites it hands over to a later row.
  for (const CommandRow& row : commands) {
    if (call.word() != row.word) continue;
    checkArguments(call, row);
    row.run(call);
  }
}

}  // namespace vd
