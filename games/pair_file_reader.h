#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vd {

struct WorkTable;

// The layout of connect-the-pairs in the shared work table.
namespace pairs {
constexpr int hitRadius = 91;
constexpr int maxPoints = 600;       // rows 1 to 600
constexpr int maxPredecessors = 17;  // fields 3 to 19 of a row
// Row 0.
constexpr int countField = 0;
constexpr int radiusField = 1;
constexpr int startField = 2;  // the point the arrow being drawn began at; 0 when none
constexpr int resultPictureField = 9;
// Rows 1 and up: one point each.
constexpr int xField = 0;
constexpr int yField = 1;
constexpr int predecessorCountField = 2;
constexpr int firstPredecessorField = 3;
}  // namespace pairs

// Reads a pairing file: line i is point i, "label:hint:x,y:predecessors" with the predecessors
// (the points from which an arrow to point i is right) separated by commas, possibly none.
// `texts` gets " " and then the hint of every point; the table row 0 the number of points and
// the hit radius, row i the point's centre and predecessors. A line that breaks the format, more
// than 600 lines or more than 17 predecessors raise an error naming `fileName` and the line; the
// points before that line stay in the table and are counted.
void pairFileReader(const std::vector<std::string>& lines, std::vector<std::string>& texts,
                    WorkTable& table, std::string_view fileName);

}  // namespace vd
