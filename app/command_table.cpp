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

using enum ArgumentCheck;
using enum ArgumentKind;

// The action language, in testing order.
constexpr CommandRow commands[] = {
    // Display: status label, page switch, text style.
    {"ukaz", ukaz},
    {"ns", ns, 1, deferredPass, {page}},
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
    {"zvoda", zvoda, 2, always, {}, zvodaNames},
    {"zvodapng", zvodapng, 2, always, {}, zvodaNames},
    {"vyhodnotkras", vyhodnotkras, 1},
    {"vyhodnotpangea", vyhodnotpangea, 1},
    {"vyhodnotpangea2", vyhodnotpangea2, 1},
    {"vyhodnotvoda3", vyhodnotvoda3, 1, always, {integer}},
    {"vyhodnotveri", vyhodnotveri, 1},
    {"startvoda", startvoda},
    // Games: relations grid, connect-the-pairs.
    {"vyhodnocenistrednihra", vyhodnocenistrednihra},
    {"resenistredni", resenistredni},
    {"resenistredni2", resenistredni2},
    {"spravnepropojeni", spravnepropojeni},
    // Placement exercises: spring areas.
    {"vyhodnotpram", vyhodnotpram, 1, always, {integer}},
    // Display: panel pages.
    {"panelon", panelon, 1, always, {panelPage}},
    {"paneloff", paneloff, 1, always, {panelPage}},
    // Games: photo puzzle, uncovering game.
    {"startpuzzle", startpuzzle, 1, always, {trayGrid}},
    {"startodkr", startodkr, 1, always, {grid}},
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
    {"zf", zf, 1, always, {picture}},
    // Display: elements by name.
    {"onoffobrenab", onoffobrenab, 0, always, {elements}},
    {"onoffobr", onoffobr, 0, always, {elements}},
    {"onoffobrtop", onoffobrtop, 0, always, {elements}},
    {"onoffgif", onoffgif, 0, always, {elements}},
    {"onobrtop", onobrtop, 0, always, {elements}},
    // Fixed names: the well, stickers, the description carousel, detail pictures.
    {"studnaplus", studnaplus},
    {"onstit", onstit, 1, always, {element}},
    {"leftpopis", leftpopis, 1},
    {"rightpopis", rightpopis, 1},
    {"onpopis", onpopis, 1, always, {element}},
    {"onpopisd", onpopisd, 1},
    {"onobr", onobr, 0, always, {elements}},
    {"offobr", offobr, 0, always, {elements}},
    // Display: Flash movies.
    {"flashframe", flashframe, 2, always, {element, integer}},
    {"flashplay", flashplay, 2, always, {element, integer}},
    {"changeflash", changeflash, 5, always, {element, integer, integer, integer, integer}},
    // Display: elements by name.
    {"onobrtext", onobrtext, 0, always, {elements}},
    // Fixed names: movable twins, the two layers.
    {"zapnipresun", zapnipresun},
    {"zapnipresunluz", zapnipresunluz},
    {"vrstva", vrstva, 1},
    // Enlargement.
    {"maxd", maxd, 1, always, {text}, maxdNames},
    // Games: tree quiz.
    {"vyhodnotkvizstromu", vyhodnotkvizstromu},
    {"spravnekvizstromu", spravnekvizstromu},
    {"statistika", statistika, 1},
    // Strip scrolling.
    {"abiotprav", abiotprav, 1, always, {element}},
    {"abiotlev", abiotlev, 1, always, {element}},
    {"abiotoff", abiotoff},
    // Launch: web addresses and files of the title.
    {"spusti", spusti, 1},
    {"spustifile", spustifile, 1, always, {file}},
    {"ulozfile", ulozfile, 1, always, {file}},
};

}  // namespace

std::span<const CommandRow> commandTable() {
  return commands;
}

}  // namespace vd
