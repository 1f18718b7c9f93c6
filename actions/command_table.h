#pragma once

#include <span>
#include <string_view>

namespace vd {

struct ActionCall;

using CommandHandler = void (*)(ActionCall&);

// When the dispatcher checks that the action has the arguments a command reads.
enum class ArgumentCheck {
  always,
  // Only when Timer1 is enabled: the command reads its arguments only on the deferred pass.
  deferredPass,
};

// One command of the action language: the word that selects it (compared exactly), what runs,
// and how many arguments (items after the word) it reads at least.
struct CommandRow {
  std::string_view word;
  CommandHandler run;
  int arguments = 0;
  ArgumentCheck check = ArgumentCheck::always;
};

}  // namespace vd
