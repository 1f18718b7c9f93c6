/*
 * Keeps the title's three scrambling constants and settles the block length and the byte shift on
 * demand, from the first scrambled file that needs them. A search runs only while its constant is
 * still ours. Once it is settled, later calls return the stored value without searching. A
 * constant given by hand counts as settled, so it is never searched for.
 */
#include "media/title_scrambling.h"

#include "media/block_length_search.h"

namespace vd {

const char* constantSourceName(ConstantSource source) {
  switch (source) {
    case ConstantSource::confirmed:
      return "confirmed";
    case ConstantSource::found:
      return "found";
    case ConstantSource::given:
      return "given";
    default:
      return "ours";
  }
}

TitleScrambling TitleScrambling::givenByHand(const ScramblingConstants& constants) {
  TitleScrambling title;
  title.blockLength = {constants.blockLength, ConstantSource::given};
  title.byteShift = {constants.byteShift, ConstantSource::given};
  title.lineShift = {constants.lineShift, ConstantSource::given};
  return title;
}

ScramblingConstants TitleScrambling::values() const {
  return {blockLength.value, byteShift.value, lineShift.value};
}

std::size_t TitleScrambling::blockLengthFor(std::span<const std::uint8_t> scrambled,
                                            std::string_view lowerCasedPath) {
  // A failed search leaves the constant unsettled, so the next picture searches again while this
  // one gets the current length.
  if (!blockLength.settled()) {
    if (const auto length = findBlockLength(scrambled, blockLength.value, lowerCasedPath))
      blockLength.settle(*length);
  }
  return blockLength.value;
}

std::optional<std::uint8_t> TitleScrambling::byteShiftFor(std::span<const std::uint8_t> scrambled,
                                                          const TextTest& test) {
  if (byteShift.settled()) return byteShift.value;
  // Unlike the block length, a failed search returns none rather than the current shift, so the
  // caller can tell that no shift reads as text.
  const auto shift = findByteShift(scrambled, byteShift.value, test);
  if (shift) byteShift.settle(*shift);
  return shift;
}

}  // namespace vd
