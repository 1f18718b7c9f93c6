/*
 * Steps a 32-bit linear congruential seed on every draw, then maps it to the range.
 */
#include "platform/random.h"

namespace vd {

int Random::next(int range) {
  seed_ = seed_ * 134775813u + 1u;
  if (range < 1) return 0;
  // Keeps the high 32 bits of seed times range: seed 2^31, range 10 gives 5.
  return static_cast<int>((static_cast<std::uint64_t>(seed_) * static_cast<std::uint32_t>(range)) >>
                          32);
}

double Random::nextReal() {
  seed_ = seed_ * 134775813u + 1u;
  return static_cast<double>(seed_) / 4294967296.0;
}

}  // namespace vd
