#pragma once

#include <array>
#include <cstdint>

namespace vd {

// The slots of an element record that the player itself uses.
namespace slot {
constexpr int objectIndex = 1;
constexpr int originX = 2;
constexpr int originY = 3;
constexpr int drawnWidth = 4;
constexpr int drawnHeight = 5;
constexpr int elementKind = 10;
constexpr int linkedObject = 11;
constexpr int druh = 14;
constexpr int vrstva = 15;
}  // namespace slot

// The values of the element-kind slot: which array of the page holds the line's object.
namespace kind {
constexpr int picture = 1;
constexpr int label = 2;
constexpr int panel = 3;
constexpr int justifiedLabel = 22;
}  // namespace kind

// Twenty signed 32-bit slots per document line, numbered 1 to 20; all zero when new.
struct ElementRecord {
  std::array<std::int32_t, 20> slots{};

  static bool validSlot(int n) { return n >= 1 && n <= 20; }
  // Slot n (1 to 20); reading a slot outside that range gives 0.
  std::int32_t get(int n) const { return validSlot(n) ? slots[n - 1] : 0; }
  // Writes slot n; a slot number outside 1 to 20 is ignored.
  void set(int n, std::int32_t v) {
    if (validSlot(n)) slots[n - 1] = v;
  }
  bool allZero() const {
    for (auto v : slots)
      if (v != 0) return false;
    return true;
  }
};

}  // namespace vd
