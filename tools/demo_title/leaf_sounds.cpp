#include "tools/demo_title/leaf_sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "tools/demo_title/embedded_sources.h"
#include "tools/demo_title/random_numbers.h"

namespace vd::demo {
namespace {

constexpr double kSeconds = 0.9;
constexpr double kLoudness = 9000;

struct Burst {
  double start;   // seconds
  double length;  // seconds
  double level;   // 0..1
};
constexpr Burst kBursts[] = {
    {0.00, 0.16, 1.0}, {0.14, 0.10, 0.7}, {0.27, 0.18, 0.9}, {0.48, 0.12, 0.5}, {0.62, 0.22, 0.35},
};

// How loud the bursts are together at time `t`: each rises fast and dies away.
double envelope(double t) {
  double level = 0;
  for (const Burst& b : kBursts) {
    const double into = (t - b.start) / b.length;
    if (into < 0 || into > 1) continue;
    level += b.level * std::min(1.0, into * 8) * std::pow(1 - into, 2);
  }
  return std::min(level, 1.0);
}

}  // namespace

// White noise through a high-pass and a low-pass filter (the crackle of dry leaves lies between
// about 1 and 6 kHz), with sparse clicks added, shaped by the bursts.
swf::Samples leafRustle() {
  RandomNumbers random(1717);
  const int count = static_cast<int>(kSeconds * kRustleRate);
  const double high = std::exp(-2 * std::numbers::pi * 1000 / kRustleRate);
  const double low = std::exp(-2 * std::numbers::pi * 6000 / kRustleRate);
  double previousIn = 0, highPassed = 0, lowPassed = 0;
  swf::Samples out;
  out.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    double noise = random.uniform(-1, 1);
    if (random.uniform(0, 1) < 0.004) noise *= 6;  // a click
    highPassed = high * (highPassed + noise - previousIn);
    previousIn = noise;
    lowPassed = (1 - low) * highPassed + low * lowPassed;
    const double v = lowPassed * envelope(static_cast<double>(i) / kRustleRate) * kLoudness * 2;
    out.push_back(static_cast<std::int16_t>(std::clamp(v, -32767.0, 32767.0)));
  }
  return out;
}

swf::Mp3 narration() {
  const std::string_view bytes = embeddedSource("sounds/vypraveni.mp3");
  return swf::readMp3(swf::Bytes(bytes.begin(), bytes.end()));
}

}  // namespace vd::demo
