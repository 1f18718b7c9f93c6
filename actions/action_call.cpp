/*
 * Reads an action's items by position for commands, and turns a missing or non-integer argument
 * into a PlayerError that quotes the action text and the command word.
 */
#include "actions/action_call.h"

#include "platform/cp1250_text.h"
#include "platform/player_error.h"
#include "platform/text_encoding.h"

namespace vd {

void throwMissingArgument(const ActionCall& call, int needed) {
  throw PlayerError(utf8ToCp1250("V akci \"") + call.text +
                    utf8ToCp1250("\" chybí argument příkazu \"") + call.word() +
                    utf8ToCp1250("\" (potřebuje ") + std::to_string(needed) +
                    utf8ToCp1250(", má ") + std::to_string(call.argumentCount()) + ").");
}

const std::string& ActionCall::argument(int i) const {
  // Position 0 is the command word, so only 1 to argumentCount pass; the error gives the asked
  // position as the count needed.
  if (i < 1 || i > argumentCount()) throwMissingArgument(*this, i);
  return items[i];
}

std::int32_t ActionCall::integerArgument(int i) const {
  const std::string& item = argument(i);
  const auto value = parseInteger(item);
  if (!value) {
    throw PlayerError(utf8ToCp1250("V akci \"") + text + utf8ToCp1250("\" není argument \"") +
                      item + utf8ToCp1250("\" příkazu \"") + word() +
                      utf8ToCp1250("\" celé číslo."));
  }
  return *value;
}

}  // namespace vd
