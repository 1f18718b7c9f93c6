#pragma once

#include "page/work_table.h"

namespace vd {

// The work table as the water and answer quizzes use it: field 0 of row k is 1 once sticker k
// (water quiz) or answer field k (answer quiz) is taken. Showing a page clears rows 1 to 100.
// Numbers outside the table's rows read as free and are never written.
namespace placedField {
constexpr int flag = 0;
}  // namespace placedField

bool isPlaced(const WorkTable& table, int k);
void setPlaced(WorkTable& table, int k);
// The value of the flag (0 for numbers outside the table).
int placedFlag(const WorkTable& table, int k);

}  // namespace vd
