/*
 * Keeps slide rows in the work table. Field 0 of row 0 holds the count. append writes the next row
 * and only then raises the count, so row(i) for i up to count() always reads a row that has been
 * written.
 */
#include "exercises/slide_rows.h"

#include <algorithm>

namespace vd {

int SlideRows::count() const {
  // Clamping to rowCount - 1 keeps count() + 1 at most rowCount, so append's bound check stays
  // meaningful.
  return std::clamp<int>(table_.rows[0][slideField::count], 0, WorkTable::rowCount - 1);
}

bool SlideRows::append(const SlideRow& row) {
  const int i = count() + 1;
  if (i >= WorkTable::rowCount) return false;
  auto& fields = table_.rows[i];
  fields[slideField::dx] = row.dx;
  fields[slideField::dy] = row.dy;
  fields[slideField::startLeft] = row.startLeft;
  fields[slideField::startTop] = row.startTop;
  fields[slideField::picture] = row.picture;
  table_.at(0, slideField::count) = i;
  return true;
}

SlideRow SlideRows::row(int i) const {
  const auto& fields = table_.rows.at(i);
  return SlideRow{fields[slideField::dx], fields[slideField::dy], fields[slideField::startLeft],
                  fields[slideField::startTop], fields[slideField::picture]};
}

}  // namespace vd
