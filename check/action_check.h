#pragma once

#include <vector>

namespace vd {

struct CheckContext;

// Every action of the pages: command words, arguments, the elements, pages and media they name.
void checkActions(CheckContext& ctx);

// For every page, the pages that its actions and game hosts lead to.
struct PageLinks {
  std::vector<std::vector<int>> switches;  // pages switched to, and pages included
  std::vector<std::vector<int>> panels;    // pages opened into it as panels
};
PageLinks pageLinks(CheckContext& ctx);

// Pages that no chain of links from page 1 reaches.
void checkReachability(CheckContext& ctx);

}  // namespace vd
