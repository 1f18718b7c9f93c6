#pragma once

#include <span>

#include "actions/command_table.h"

namespace vd {

// Every command of the action language, in the order in which the interpreter tests item 0
// against them.
std::span<const CommandRow> commandTable();

}  // namespace vd
