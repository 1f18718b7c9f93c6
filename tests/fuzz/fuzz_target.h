#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vd::fuzz {

using Bytes = std::span<const std::uint8_t>;
using TargetFunction = void (*)(Bytes);

// One fuzz target: a reader of outside input run on arbitrary bytes. A target returns normally
// when the reader kept its promises; an error of the player's own kind (PlayerError) is a clear
// answer to bad input and is caught by the target. Any other exception, a sanitizer report or a
// broken promise (`expect`) is a fault.
struct Target {
  std::string_view name;
  TargetFunction run;
};

const std::vector<Target>& targets();
const Target* findTarget(std::string_view name);

struct Registration {
  Registration(std::string_view name, TargetFunction run);
};

// Stops the process with a report when a promise of the reader is broken.
void expect(bool kept, std::string_view promise);

// The text of the bytes, as the player reads files (code page 1250 bytes, unchanged).
inline std::string_view textOf(Bytes data) {
  return {reinterpret_cast<const char*>(data.data()), data.size()};
}

}  // namespace vd::fuzz

// Defines a fuzz target: VERIDANE_FUZZ_TARGET(name) { ... uses `data` ... }
#define VERIDANE_FUZZ_TARGET(name)                                               \
  static void fuzz_##name(::vd::fuzz::Bytes data);                               \
  static const ::vd::fuzz::Registration registration_##name(#name, fuzz_##name); \
  static void fuzz_##name(::vd::fuzz::Bytes data)
