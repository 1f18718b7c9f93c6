#include "app/command_table.h"

#include "actions/display_commands.h"

namespace vd {
namespace {

// The action language, in testing order.
constexpr CommandRow commands[] = {
    // Display: status label, page switch, text style.
    {"ukaz", ukaz},
    {"ns", ns, 1, ArgumentCheck::deferredPass},
    {"texton", texton},
    {"textoff", textoff},
    // Display: panel pages.
    {"panelon", panelon, 1},
    {"paneloff", paneloff, 1},
    // Display: elements by name.
    {"onoffobrenab", onoffobrenab},
    {"onoffobr", onoffobr},
    {"onoffobrtop", onoffobrtop},
    {"onoffgif", onoffgif},
    {"onobrtop", onobrtop},
    {"onobr", onobr},
    {"offobr", offobr},
    // Display: Flash movies.
    {"flashframe", flashframe, 2},
    {"flashplay", flashplay, 2},
    {"changeflash", changeflash, 5},
    // Display: elements by name.
    {"onobrtext", onobrtext},
};

}  // namespace

std::span<const CommandRow> commandTable() {
  return commands;
}

}  // namespace vd
