#include "app/command_table.h"

#include "actions/display_commands.h"
#include "actions/enlargement_commands.h"
#include "actions/fixed_name_commands.h"
#include "actions/window_commands.h"
#include "exercises/exercise_commands.h"
#include "games/connect_pairs.h"
#include "games/photo_puzzle.h"
#include "games/relations_game.h"
#include "games/team_quiz.h"
#include "games/tree_quiz.h"
#include "games/uncovering_game.h"

namespace vd {
namespace {

// The action language, in testing order.
constexpr CommandRow commands[] = {
    // Display: status label, page switch, text style.
    {"ukaz", ukaz},
    {"ns", ns, 1, ArgumentCheck::deferredPass},
    {"texton", texton},
    {"textoff", textoff},
    // Placement exercises: forest storeys and answer slots.
    {"vyhodnotles", vyhodnotles},
    {"vyhodnotles2", vyhodnotles2},
    {"spravneles", spravneles},
    {"spravneluz", spravneluz},
    {"spravneluz2", spravneluz2},
    {"spravneles2", spravneles2},
    {"vyhodnotluz", vyhodnotluz},
    {"vyhodnotluzspr2", vyhodnotluzspr2},
    // Games: the river-section frame of the photo.
    {"ramecekupuzzle", ramecekupuzzle},
    // Placement exercises: label quizzes and information pictures.
    {"zkras", zkras, 1},
    {"zvoda", zvoda, 2},
    {"zvodapng", zvodapng, 2},
    {"vyhodnotkras", vyhodnotkras, 1},
    {"vyhodnotpangea", vyhodnotpangea, 1},
    {"vyhodnotpangea2", vyhodnotpangea2, 1},
    {"vyhodnotvoda3", vyhodnotvoda3, 1},
    {"vyhodnotveri", vyhodnotveri, 1},
    {"startvoda", startvoda},
    // Games: relations grid, connect-the-pairs.
    {"vyhodnocenistrednihra", vyhodnocenistrednihra},
    {"resenistredni", resenistredni},
    {"resenistredni2", resenistredni2},
    {"spravnepropojeni", spravnepropojeni},
    // Placement exercises: spring areas.
    {"vyhodnotpram", vyhodnotpram, 1},
    // Display: panel pages.
    {"panelon", panelon, 1},
    {"paneloff", paneloff, 1},
    // Games: photo puzzle, uncovering game.
    {"startpuzzle", startpuzzle, 1},
    {"startodkr", startodkr, 1},
    {"odkrNE", odkrNE, 1},
    // Window: minimise, close, stay on top.
    {"minim", minim},
    {"kk", kk},
    {"staytop", staytop},
    // Games: team quiz.
    {"zacatekotazek", zacatekotazek},
    {"novaotazka", novaotazka},
    {"volbaotazkovnik", volbaotazkovnik, 1},
    // Window: stay on top through the deferral.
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
    // Games: tree quiz.
    {"vyhodnotkvizstromu", vyhodnotkvizstromu},
    {"spravnekvizstromu", spravnekvizstromu},
    {"statistika", statistika, 1},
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
