#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "page/form.h"
#include "platform/controls.h"
#include "tests/support/fixture_title.h"

namespace vd::testing {

// A fixture title for the action language: a document plus the 20 x 20 red picture
// "media/p.bmp", played headless once `start` is called.
class ActionPlayer {
 public:
  explicit ActionPlayer(std::string_view documentUtf8);

  FixtureTitle title;
  // Starts the player: loads the document and shows page 1.
  void start();

  TForm1& form() { return player_->form; }
  HeadlessPlatform& platform() { return player_->platform; }
  const std::vector<std::string>& messages() { return platform().messages; }

  // Runs an action text (UTF-8) with no own line, as an event would: an error goes to the
  // general error handler.
  void run(std::string_view actionUtf8, int line = -1);

  // The first line of the current page whose name is `name`, and its object (null when none).
  int line(std::string_view name);
  Control* object(std::string_view name);
  PictureControl* picture(std::string_view name);
  LabelControl* text(std::string_view name);
  bool visible(std::string_view name);

  // Mouse input at a point of the object (its own coordinates, default its centre).
  Point at(std::string_view name, int x = -1, int y = -1);
  void click(std::string_view name, MouseButton button = MouseButton::left);

 private:
  std::unique_ptr<FixturePlayer> player_;
};

}  // namespace vd::testing
