#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "media/byte_shift_search.h"
#include "media/scrambling.h"

namespace vd {

// Where the value of one of a title's scrambling constants comes from.
enum class ConstantSource {
  ours,       // our constant; no file scrambled that way has been restored yet
  confirmed,  // our constant, and it restored a file of the title validly
  found,      // found from a file of the title that ours did not restore
  given,      // given by hand (--scrambling)
};
const char* constantSourceName(ConstantSource source);

// One constant of the title. Once settled it serves every later file unchecked, as the title
// uses one value for all its files.
template <class T>
struct TitleConstant {
  T value;
  ConstantSource source = ConstantSource::ours;

  bool settled() const { return source != ConstantSource::ours; }
  // Takes a value that restored a file validly.
  void settle(T v) {
    source = v == value ? ConstantSource::confirmed : ConstantSource::found;
    value = v;
  }
};

// The scrambling constants of the title being played: ours until a file needs others, then the
// ones found from the title's files (each looked for once, from the bytes already read), or all
// three given by hand.
struct TitleScrambling {
  TitleConstant<std::size_t> blockLength{scrambling::ours.blockLength};
  TitleConstant<std::uint8_t> byteShift{scrambling::ours.byteShift};
  TitleConstant<std::uint8_t> lineShift{scrambling::ours.lineShift};

  static TitleScrambling givenByHand(const ScramblingConstants& constants);
  ScramblingConstants values() const;

  // The block length to restore a scrambled picture with (its bytes without the trailer, its
  // path lower-cased); settles the constant when the picture shows it. A picture that no length
  // restores leaves it unsettled and gets the current one, so that it fails as undecodable.
  std::size_t blockLengthFor(std::span<const std::uint8_t> scrambled,
                             std::string_view lowerCasedPath);
  // The byte shift to restore another scrambled file with, under which its text passes `test`;
  // none when no shift does. Settles the constant when a shift is found.
  std::optional<std::uint8_t> byteShiftFor(std::span<const std::uint8_t> scrambled,
                                           const TextTest& test);
};

}  // namespace vd
