#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/player_error.h"

namespace vd {

class TForm1;

// The error of a game's data file: its text names the file and the line; the parts are kept for
// readers that show them apart (the title check).
class GameFileError : public PlayerError {
 public:
  GameFileError(std::string_view fileName, int lineNumber, std::string_view whatCp1250);
  std::string fileName;    // as the title names it, code page 1250
  int lineNumber;          // counted from 1
  std::string whatCp1250;  // what is wrong, without the place
};

// The error of a game's data file: it names the file (code page 1250) and the line, counted
// from 1; `what` is written in UTF-8.
GameFileError gameFileError(std::string_view fileName, int lineNumber, std::string_view what);

// Loads a game's data file through the media store into `gameFileLines`, one item per line.
void loadGameFile(TForm1& form, std::string_view fileName);

// Runs `read`; an error it raises is shown to the user as the general error handler shows
// errors, and the page goes on being built, so that what was read before the error is usable.
// False when there was an error.
bool reportReadingErrors(TForm1& form, const std::function<void()>& read);

}  // namespace vd
