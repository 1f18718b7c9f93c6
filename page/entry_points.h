#pragma once

#include <span>
#include <string_view>

#include "platform/controls.h"

namespace vd {

class TForm1;
class Container;

// Handlers of one control's mouse events, given the form they work on.
using PressEntry = void (*)(TForm1&, Control&, MouseButton, ShiftState, int x, int y);
using MoveEntry = void (*)(TForm1&, Control&, ShiftState, int x, int y);
using NotifyEntry = void (*)(TForm1&, Control&);
using FormEntry = void (*)(TForm1&);

// Press, move and release of a control that the user drags, and the names of these routines.
struct DragEntries {
  PressEntry down = nullptr;
  MoveEntry move = nullptr;
  PressEntry up = nullptr;
  std::string_view downName;
  std::string_view moveName;
  std::string_view upName;
};

// A builder of the lines that start with `tag`. `parent` is where its control goes (the main
// window when null).
struct TagBuilder {
  std::string_view tag;
  void (*build)(TForm1&, int line, Container* parent);
};

// A value of a Flash line's `timer` attribute and what it does to Timer3.
struct FlashTimerSetting {
  std::string_view value;
  int intervalMs;
  std::string_view handlerName;
  FormEntry handler;
  bool tagsMovie;  // Timer3's tag := the index of the line's movie
};

// What the page layer calls in the layers above it. The application fills these in; the page
// layer never includes those layers.
struct EntryPoints {
  // Runs an action: the attribute `name` of `line`, or `name` itself for a negative line.
  void (*runAction)(TForm1&, std::string_view name, int line) = nullptr;
  // Connects a new page object's mouse events, tooltip and cursor to its line's attributes.
  void (*bindElementEvents)(TForm1&, Control&, int line) = nullptr;
  // Gives the fixed timers their tick handlers when the form is created.
  FormEntry bindTimers = nullptr;
  // The drag handlers of movable elements ("on") and of sliding strips ("onspecialni1"); the
  // window-moving bar is pressed with `drag.down`.
  DragEntries drag;
  DragEntries stripDrag;
  // Mouse-move of the window-moving bar.
  MoveEntry moveWindow = nullptr;
  // Builders of the tags that the layers above the page layer own (the game hosts).
  std::span<const TagBuilder> moreBuilders;
  std::span<const FlashTimerSetting> flashTimers;
};

}  // namespace vd
