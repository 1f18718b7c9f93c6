#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vd {

// One tree of a tree list line: "name:picture base[:...]".
struct TreeEntry {
  std::string name;         // as the pupil sees it
  std::string pictureBase;  // its pictures are "dreviny/mk/" + base + series + ".jpg"
};

// The trees of a tree list, line by line. A line with fewer than two fields, or a line past the
// 600th, ends the list with an error naming `fileName` and the line; `trees` then holds the trees
// before it. A list of fewer than three trees is an error too.
void treeListReader(const std::vector<std::string>& lines, std::vector<TreeEntry>& trees,
                    std::string_view fileName);

}  // namespace vd
