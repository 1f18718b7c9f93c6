#pragma once

#include "page/work_table.h"

namespace vd {

// The work table as the solution slides use it: field 0 of row 0 counts the rows, and each row
// from row 1 on moves one picture of the page.
namespace slideField {
constexpr int count = 0;  // of row 0
constexpr int dx = 0;     // the horizontal distance to go
constexpr int dy = 1;     // the vertical distance to go
constexpr int startLeft = 2;
constexpr int startTop = 3;
constexpr int picture = 4;  // the index of the picture in the page's pictures
}  // namespace slideField

struct SlideRow {
  int dx = 0;
  int dy = 0;
  int startLeft = 0;
  int startTop = 0;
  int picture = 0;
};

class SlideRows {
 public:
  explicit SlideRows(WorkTable& table) : table_(table) {}

  void clear() { table_.at(0, slideField::count) = 0; }
  // The number of rows, kept within the table whatever row 0 holds.
  int count() const;
  // Appends a row; false (and nothing written) when the table is full.
  bool append(const SlideRow& row);
  SlideRow row(int i) const;  // i from 1 to count()

 private:
  WorkTable& table_;
};

}  // namespace vd
