/*
 * Builds a larger copy of a title. It copies the whole title directory, then appends generated
 * page and text lines to the copy's document, scrambling each line when the document's text starts
 * with "$".
 */
#include "bench/stress_title.h"

#include <fstream>
#include <iterator>
#include <string>

#include "media/scrambling.h"

namespace bench {

namespace fs = std::filesystem;

void writeStressTitle(const fs::path& title, const fs::path& dir, int extraLines) {
  // Clears whatever is already in `dir`, so the copy holds only the title.
  fs::remove_all(dir);
  fs::copy(title, dir, fs::copy_options::recursive);
  const fs::path document = dir / "media" / "defin1.htm";
  std::ifstream in(document, std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(in), {});
  in.close();
  const bool scrambled = text.starts_with("$");  // a line-scrambled document
  constexpr int linesPerPage = 200;
  std::string more;
  for (int i = 0; i < extraLines; ++i) {
    std::string line;
    // Each block of 200 lines is one page: i=200 opens page "zatez1", i=205 is a text on it and
    // i=399 closes it.
    if (i % linesPerPage == 0) {
      line = "<page pagename=\"zatez" + std::to_string(i / linesPerPage) +
             "\" src=\"media/pozadi/menu.jpg\">";
    } else if (i % linesPerPage == linesPerPage - 1) {
      line = "</page>";
    } else {
      // The vertical position cycles through 0 to 699 as i % 700.
      line = "<text obsah=\"Radek " + std::to_string(i) + "\" pozice=\"10," +
             std::to_string(i % 700) + "\" namefont=\"Arial\" height=\"-12\" onclick=\"ns-menu\">";
    }
    more += (scrambled ? vd::scrambleLine(line) : line) + "\r\n";
  }
  // Rewrites the document as its original text, unchanged, followed by the new lines, each ended
  // by CRLF.
  std::ofstream(document, std::ios::binary) << text << more;
}

}  // namespace bench
