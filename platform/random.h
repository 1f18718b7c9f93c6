#pragma once

#include <cstdint>

namespace vd {

// The seeded random generator of the original platform: a 32-bit linear congruential generator
// (seed := seed * 134775813 + 1), so that a fixed seed deals the same photos on every run.
class Random {
 public:
  std::uint32_t seed() const { return seed_; }
  void setSeed(std::uint32_t s) { seed_ = s; }
  // An integer from 0 to range - 1 (0 when range is below 1).
  int next(int range);
  // A real number from 0 (included) to 1 (excluded).
  double nextReal();

 private:
  std::uint32_t seed_ = 0;
};

}  // namespace vd
