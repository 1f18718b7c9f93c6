#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "media/scrambling.h"
#include "page/entry_points.h"
#include "page/game_state.h"
#include "page/work_table.h"
#include "platform/controls.h"
#include "platform/geometry.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace vd {

class Taplikace;
class Tbuffik;
class Tstrana;
class TJstLabel;

// The content document of every title, relative to the program directory.
inline constexpr std::string_view titleDocumentName = "media\\defin1.htm";

// The main window `Form1` with its fixed controls, its six timers, the three central objects and
// the state that the player's parts share.
class TForm1 {
 public:
  // Creates the window with its fixed controls and timers (all timers disabled). `entry` are the
  // layers above the page layer, which the form calls back.
  TForm1(Platform& platform, std::filesystem::path programDir, const EntryPoints& entry);
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // The start-up: shared state, window placement, the media store, the page container, the
  // content document, then page 1. Errors propagate to the caller.
  void formCreate();

  Platform& platform;
  const EntryPoints entry;
  Window window;  // Form1

  std::shared_ptr<PictureControl> Image1;
  std::shared_ptr<LabelControl> Label1;
  std::shared_ptr<Panel> Panel1;
  std::shared_ptr<PictureControl> Image2;
  std::shared_ptr<PushButton> Button1;
  std::shared_ptr<PushButton> Button2;
  std::shared_ptr<EditBox> Edit1;
  std::shared_ptr<TJstLabel> JstLabel1;

  Timer Timer1;
  Timer Timer2;
  Timer Timer3;
  Timer Timer4;
  Timer Timer5;
  Timer Timer6;

  std::filesystem::path programDir;
  // The title's scrambling constants given by hand, for the media store that formCreate makes.
  std::optional<ScramblingConstants> scramblingByHand;
  std::unique_ptr<Tbuffik> media;
  std::unique_ptr<Tstrana> page;
  std::unique_ptr<Taplikace> document;

  // Shared state, given its start value by formCreate.
  int showCoordinates = 0;
  int bestRelationsScore = 0;
  int stayOnTopDone = 0;
  int moveAll = 0;
  int clickX = 0;
  int clickY = 0;
  int questionsTotal = 0;
  int questionsCorrect = 0;
  int treeQuizQuestion = -1;
  Point grabPoint;
  std::string deferredAction;
  int deferredLine = 0;
  int photoIndex = 0;
  std::vector<std::string> gameFileLines;
  std::vector<std::string> gameTexts;
  std::vector<std::string> photoPanelNames;
  std::vector<std::string> photoNames;
  WorkTable workTable;
  GameState games;
  // The water animation: how many frames it has (0 while idle) and the frame on show.
  int waterFrameCount = 0;
  int waterFrame = 0;

  // The general error handler: shows the error's text in a message box and leaves the player
  // usable (the window enabled again, the cursors back to default).
  void reportError(const std::exception& error);
};

// The Czech text shown for an error: the player's own errors say what went wrong; any other
// (the C++ library's, in English) is told in general words.
std::string errorMessage(const std::exception& error);

}  // namespace vd
