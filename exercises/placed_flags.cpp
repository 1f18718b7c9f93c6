/*
 * Reads and writes the taken flag in field 0 of a work-table row, where row 0 and numbers past the
 * table count as outside.
 */
#include "exercises/placed_flags.h"

namespace vd {
namespace {

bool inTable(int k) {
  return k >= 1 && k < WorkTable::rowCount;
}

}  // namespace

int placedFlag(const WorkTable& table, int k) {
  return inTable(k) ? table.rows[k][placedField::flag] : 0;
}

bool isPlaced(const WorkTable& table, int k) {
  return placedFlag(table, k) == 1;
}

void setPlaced(WorkTable& table, int k) {
  if (inTable(k)) table.rows[k][placedField::flag] = 1;
}

}  // namespace vd
