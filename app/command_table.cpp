#include "app/command_table.h"

#include "actions/display_commands.h"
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
    // Games: the river-section frame of the photo.
    {"ramecekupuzzle", ramecekupuzzle},
    // Games: relations grid, connect-the-pairs.
    {"vyhodnocenistrednihra", vyhodnocenistrednihra},
    {"resenistredni", resenistredni},
    {"resenistredni2", resenistredni2},
    {"spravnepropojeni", spravnepropojeni},
    // Display: panel pages.
    {"panelon", panelon, 1},
    {"paneloff", paneloff, 1},
    // Games: photo puzzle, uncovering game, team quiz.
    {"startpuzzle", startpuzzle, 1},
    {"startodkr", startodkr, 1},
    {"odkrNE", odkrNE, 1},
    {"zacatekotazek", zacatekotazek},
    {"novaotazka", novaotazka},
    {"volbaotazkovnik", volbaotazkovnik, 1},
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
    // Games: tree quiz.
    {"vyhodnotkvizstromu", vyhodnotkvizstromu},
    {"spravnekvizstromu", spravnekvizstromu},
    {"statistika", statistika, 1},
};

}  // namespace

std::span<const CommandRow> commandTable() {
  return commands;
}

}  // namespace vd
