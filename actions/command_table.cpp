#include "actions/command_table.h"

#include "actions/display_commands.h"

namespace vd {
namespace {

// The action language, in testing order. The numbers are the rows' places in the full table;
// commands of other groups take the places that are missing here.
constexpr CommandRow commands[] = {
    // Display: status label, page switch, text style.
    {"ukaz", ukaz},                              // 1
    {"ns", ns, 1, ArgumentCheck::deferredPass},  // 2
    {"texton", texton},                          // 3
    {"textoff", textoff},                        // 4
    // Display: panel pages.
    {"panelon", panelon, 1},    // 28
    {"paneloff", paneloff, 1},  // 29
    // Display: elements by name.
    {"onoffobrenab", onoffobrenab},  // 44
    {"onoffobr", onoffobr},          // 45
    {"onoffobrtop", onoffobrtop},    // 46
    {"onoffgif", onoffgif},          // 47
    {"onobrtop", onobrtop},          // 48
    {"onobr", onobr},                // 55
    {"offobr", offobr},              // 56
    // Display: Flash movies.
    {"flashframe", flashframe, 2},    // 57
    {"flashplay", flashplay, 2},      // 58
    {"changeflash", changeflash, 5},  // 59
    // Display: elements by name.
    {"onobrtext", onobrtext},  // 60
};

}  // namespace

std::span<const CommandRow> commandTable() {
  return commands;
}

}  // namespace vd
