#pragma once

#include <cstdint>

namespace vd::demo {

// A small deterministic generator (xorshift32): the same seed gives the same pictures on every
// machine, unlike the standard library's distributions.
class RandomNumbers {
 public:
  explicit RandomNumbers(std::uint32_t seed) : state_(seed == 0 ? 1 : seed) {}

  // A number from `low` up to (not including) `high`.
  double uniform(double low, double high) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return low + (high - low) * (state_ / 4294967296.0);
  }

 private:
  std::uint32_t state_;
};

}  // namespace vd::demo
