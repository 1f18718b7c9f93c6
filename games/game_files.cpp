/*
 * Builds game data-file errors whose message names the file and line. It also loads a game file's
 * text through the media store into lines. reportReadingErrors turns a PlayerError raised by a
 * reader into a reported message and a false result.
 */
#include "games/game_files.h"

#include "media/tbuffik.h"
#include "page/form.h"
#include "platform/cp1250_text.h"
#include "platform/text_encoding.h"

namespace vd {

GameFileError::GameFileError(std::string_view fileName, int lineNumber, std::string_view whatCp1250)
    : PlayerError(utf8ToCp1250("Chyba v souboru \"") + std::string(fileName) +
                  utf8ToCp1250("\" na řádku ") + std::to_string(lineNumber) + ": " +
                  std::string(whatCp1250)),
      fileName(fileName),
      lineNumber(lineNumber),
      whatCp1250(whatCp1250) {}

GameFileError gameFileError(std::string_view fileName, int lineNumber, std::string_view what) {
  return GameFileError(fileName, lineNumber, utf8ToCp1250(what));
}

void loadGameFile(TForm1& form, std::string_view fileName) {
  form.media->loadMedia(fileName);
  form.gameFileLines = splitLines(form.media->workText());
}

bool reportReadingErrors(TForm1& form, const std::function<void()>& read) {
  try {
    read();
    return true;
  } catch (const PlayerError& error) {
    form.reportError(error);
    return false;
  }
}

}  // namespace vd
