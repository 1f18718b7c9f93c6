#pragma once

#include <string_view>

namespace vd {

// The size of a game's grid, written "CxR": C columns and R rows. What is not a number reads
// as 5 columns or 4 rows.
struct GridSize {
  int columns = 5;
  int rows = 4;
  int cells() const { return columns * rows; }
};

// Reads the size. A grid without cells, or one whose cells (and, `withTray`, one tray place per
// row) do not fit into the rows 1 to 600 of the work table, is an error.
GridSize readGridSize(std::string_view text, bool withTray);

}  // namespace vd
