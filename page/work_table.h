#pragma once

#include <array>
#include <cstdint>

namespace vd {

// The shared exercise table: rows 0 to 600 of 20 signed 32-bit fields. Row 0 holds counts and
// state, the rows from 1 on one entry each; every exercise and game uses it in turn.
struct WorkTable {
  static constexpr int rowCount = 601;
  static constexpr int fieldCount = 20;
  std::array<std::array<std::int32_t, fieldCount>, rowCount> rows{};
  std::int32_t& at(int row, int field) { return rows.at(row).at(field); }
};

}  // namespace vd
