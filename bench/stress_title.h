#pragma once

#include <filesystem>

namespace bench {

// A copy of the title in `dir` whose document has `extraLines` more lines: pages of plain text
// lines after the title's own pages, written the way the title's document is (line-scrambled when
// it is).
void writeStressTitle(const std::filesystem::path& title, const std::filesystem::path& dir,
                      int extraLines);

}  // namespace bench
