#include "games/arrangement_log.h"

#include <fstream>
#include <sstream>
#include <string>

#include "platform/cp1250_text.h"
#include "platform/player_error.h"
#include "platform/text_encoding.h"

namespace vd {
namespace {

PlayerError fileError(std::string_view whatUtf8, const std::filesystem::path& file) {
  return PlayerError(utf8ToCp1250(whatUtf8) + " \"" + utf8ToCp1250(file.string()) + "\".");
}

std::string readAll(const std::filesystem::path& file) {
  std::error_code ec;
  // A missing file, or one whose existence cannot be checked, reads as empty.
  if (!std::filesystem::exists(file, ec)) return {};
  std::ifstream in(file, std::ios::binary);
  // A path that is not a regular file, or cannot be opened, raises.
  if (!std::filesystem::is_regular_file(file, ec) || !in) {
    throw fileError("Nelze číst soubor", file);
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw fileError("Nelze číst soubor", file);
  return text.str();
}

}  // namespace

void appendLineSafely(const std::filesystem::path& file, std::string_view line) {
  std::string text;
  // Each line splitLines yields is re-ended with CRLF, whatever ending it had before.
  for (const std::string& old : splitLines(readAll(file))) text += old + "\r\n";
  text += std::string(line) + "\r\n";

  std::filesystem::path fresh = file;
  fresh += ".new";
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing before the state check makes write errors show up here rather than unseen at close.
    out.flush();
    if (!out) throw fileError("Nelze zapsat soubor", fresh);
  }
  std::error_code ec;
  std::filesystem::rename(fresh, file, ec);
  if (ec) {
    // On a failed rename the new file is removed and the original stays as it was; an error from
    // the removal itself is ignored.
    std::filesystem::remove(fresh, ec);
    throw fileError("Nelze zapsat soubor", file);
  }
}

}  // namespace vd
