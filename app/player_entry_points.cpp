/*
 * Wires the player's upper layers into one static EntryPoints table that the form calls into. The
 * table holds the interpreter bound to the full command table, event binding, two drag handler
 * triples with their names, window moving, the game-host builders and the flash timer settings.
 * playerEntryPoints returns a reference to that table, which lives for the whole program.
 */
#include "app/player_entry_points.h"

#include "actions/deferral.h"
#include "actions/event_binding.h"
#include "actions/run_action.h"
#include "actions/window_moving.h"
#include "app/command_table.h"
#include "exercises/drag_engine.h"
#include "exercises/drop_dispatch.h"
#include "exercises/slide_animation.h"
#include "exercises/strip_drag.h"
#include "games/connect_pairs.h"
#include "exercises/water_animation.h"
#include "games/flash_captions.h"
#include "games/photo_puzzle.h"
#include "games/relations_game.h"
#include "games/team_quiz.h"
#include "games/tree_quiz.h"
#include "games/uncovering_game.h"
#include "page/form.h"

namespace vd {
namespace {

// Binds interpretAction to the whole command table, so the form can run an action without knowing
// the table.
void runWithCommandTable(TForm1& form, std::string_view name, int line) {
  interpretAction(form, commandTable(), name, line);
}

// The fixed timers' tick handlers as the window's layout names them; the timers that the
// exercises and games set up themselves get their handlers when they start.
void bindFixedTimers(TForm1& form) {
  // Each handler is registered together with the name the layout gives it; the lambdas capture
  // form by reference, so they must not outlive it.
  form.Timer1.setHandler("vyvolej_pozdeji", [&form] { vyvolej_pozdeji(form); });
  form.Timer2.setHandler("Timerluz", [&form] { slideAnimation(form, SlideKind::floodplain); });
  form.Timer3.setHandler("Animace2", [&form] { Animace2(form); });
  form.Timer4.setHandler("Timer4timer", [&form] { Timer4timer(form); });
  form.Timer5.setHandler("Timer5Timer", [&form] { Timer5Timer(form); });
  form.Timer6.setHandler("vodatece", [&form] { vodatece(form); });
}

constexpr FlashTimerSetting flashTimers[] = {
    {"animace1", 500, "animace1", animace1, false},
    {"animace2", 750, "Animace2", Animace2, false},
    {"wait", 25, "Timer3Wait", Timer3Wait, true},
};

// The game hosts: lines that set up a game of the page.
constexpr TagBuilder gameHosts[] = {
    {"<puzzle", buildPuzzleHost},
    {"<odkryvacka", buildUncoveringHost},
    {"<odkryvackastara", buildOldUncoveringHost},
    {"<otazky", buildTeamQuizHost},
    {"<kvizstromy", buildTreeQuizHost},
    {"<spojovani", buildPairGameHost},
};

// Designated initializers must follow the declaration order of EntryPoints' fields, so any
// reordering here has to match that struct.
const EntryPoints entryPoints{
    .runAction = runWithCommandTable,
    .bindElementEvents = bindElementEvents,
    .bindTimers = bindFixedTimers,
    .drag = {presunMouseDown, presunMouseMove, presunMouseUp, "presunMouseDown", "presunMouseMove",
             "presunMouseUp"},
    .stripDrag = {presunMouseDown1, presunMouseMove1, presunMouseUp1, "presunMouseDown1",
                  "presunMouseMove1", "presunMouseUp1"},
    .moveWindow = formPresun,
    .moreBuilders = gameHosts,
    .flashTimers = flashTimers,
};

}  // namespace

const EntryPoints& playerEntryPoints() {
  return entryPoints;
}

}  // namespace vd
