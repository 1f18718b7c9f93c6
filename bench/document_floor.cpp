/*
 * Reads the whole file named by argv[2] into one string and splits it into lines at CRLF, a lone
 * CR or a lone LF. It keeps nothing else, so its cost is only the read and the split.
 */
#include "bench/document_floor.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

int documentFloor(int argc, char** argv) {
  if (argc < 3) return 2;
  std::ifstream in(argv[2], std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  std::vector<std::string> lines;
  std::string_view rest = text;
  while (!rest.empty()) {
    // find_first_of gives npos when no line end is left, and min turns that into the rest's size,
    // so a last line without a line end is still kept whole.
    const std::size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
    lines.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end);
    // CRLF counts as one line end and a lone CR or LF as one each, so "a\r\n\r\nb" gives the lines
    // "a", "" and "b".
    if (rest.starts_with("\r\n"))
      rest.remove_prefix(2);
    else if (!rest.empty())
      rest.remove_prefix(1);
  }
  // An empty or unopenable file leaves no lines and exits with 1, otherwise 0.
  return lines.empty() ? 1 : 0;
}

}  // namespace bench
