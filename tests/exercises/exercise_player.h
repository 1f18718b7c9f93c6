#pragma once

#include <string>
#include <string_view>

#include "platform/controls.h"
#include "tests/actions/action_player.h"

namespace vd::testing {

// A fixture title for the exercises, with the helpers their tests share.
class ExercisePlayer : public ActionPlayer {
 public:
  using ActionPlayer::ActionPlayer;

  // Drags the named object with the mouse (pressed at its centre) so that its corner ends at
  // (left, top).
  void dragTo(std::string_view name, int left, int top);
  Point corner(std::string_view name);
  // Slot n of the record of the named element's line.
  int slot(std::string_view name, int n);
  // The colour the named picture shows at (x, y) of itself: its PNG or its bitmap.
  Colour shown(std::string_view name, int x, int y);
  // The routine the named object's press handler runs ("" for none).
  std::string downHandler(std::string_view name);
  // Lets `ms` milliseconds pass.
  void wait(long long ms);
};

}  // namespace vd::testing
