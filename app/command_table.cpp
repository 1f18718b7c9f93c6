#include "app/command_table.h"

#include "actions/display_commands.h"
#include "actions/enlargement_commands.h"
#include "actions/fixed_name_commands.h"
#include "actions/window_commands.h"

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
    // Window: minimise, close, stay on top.
    {"minim", minim},
    {"kk", kk},
    {"staytop", staytop},
    {"stayontop", stayontop},
    {"stayontoponstart", stayontoponstart},
    // Window: flags for authors, the picture viewer.
    {"zobrazujsouradnice", zobrazujsouradnice},
    {"presunujobjekty", presunujobjekty},
    {"zf", zf, 1},
    // Display: elements by name.
    {"onoffobrenab", onoffobrenab},
    {"onoffobr", onoffobr},
    {"onoffobrtop", onoffobrtop},
    {"onoffgif", onoffgif},
    {"onobrtop", onobrtop},
    // Fixed names: the well, stickers, the description carousel, detail pictures.
    {"studnaplus", studnaplus},
    {"onstit", onstit, 1},
    {"leftpopis", leftpopis, 1},
    {"rightpopis", rightpopis, 1},
    {"onpopis", onpopis, 1},
    {"onpopisd", onpopisd, 1},
    {"onobr", onobr},
    {"offobr", offobr},
    // Display: Flash movies.
    {"flashframe", flashframe, 2},
    {"flashplay", flashplay, 2},
    {"changeflash", changeflash, 5},
    // Display: elements by name.
    {"onobrtext", onobrtext},
    // Fixed names: movable twins, the two layers.
    {"zapnipresun", zapnipresun},
    {"zapnipresunluz", zapnipresunluz},
    {"vrstva", vrstva, 1},
    // Enlargement.
    {"maxd", maxd, 1},
    // Strip scrolling.
    {"abiotprav", abiotprav, 1},
    {"abiotlev", abiotlev, 1},
    {"abiotoff", abiotoff},
    // Launch: web addresses and files of the title.
    {"spusti", spusti, 1},
    {"spustifile", spustifile, 1},
    {"ulozfile", ulozfile, 1},
};

}  // namespace

std::span<const CommandRow> commandTable() {
  return commands;
}

}  // namespace vd
