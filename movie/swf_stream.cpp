/*
 * Implements the checked reads of SwfStream over one span. Byte fields align first and throw
 * SwfDamage once pos_ reaches the end. Bit fields pull whole bytes into bitBuffer_ and consume
 * them from the most significant bit down, tracked by bitCount_.
 */
#include "movie/swf_stream.h"

#include <algorithm>

namespace vd::flash {

std::uint8_t SwfStream::u8() {
  align();
  if (pos_ >= bytes_.size()) throw SwfDamage("a field runs past the end of its tag");
  return bytes_[pos_++];
}

std::uint16_t SwfStream::u16() {
  const std::uint16_t low = u8();
  // The data is little-endian, so the first byte is the low one. Reading it into a named local
  // fixes the order of the two calls.
  return static_cast<std::uint16_t>(low | u8() << 8);
}

std::uint32_t SwfStream::u32() {
  const std::uint32_t low = u16();
  return low | static_cast<std::uint32_t>(u16()) << 16;
}

Bytes SwfStream::bytes(std::size_t count) {
  align();
  if (count > remaining()) throw SwfDamage("a field runs past the end of its tag");
  const Bytes out = bytes_.subspan(pos_, count);
  pos_ += count;
  return out;
}

std::string SwfStream::string() {
  std::string out;
  // A missing terminator ends in SwfDamage from u8, never in a string that runs to the end.
  for (std::uint8_t c = u8(); c != 0; c = u8()) out.push_back(static_cast<char>(c));
  return out;
}

std::uint32_t SwfStream::bits(int count) {
  if (count < 0 || count > 32) throw SwfDamage("a bit field is wider than 32 bits");
  std::uint64_t value = 0;
  while (count > 0) {
    if (bitCount_ == 0) {
      if (pos_ >= bytes_.size()) throw SwfDamage("a field runs past the end of its tag");
      bitBuffer_ = bytes_[pos_++];
      bitCount_ = 8;
    }
    // As many of the field's bits as the current byte still holds, at once.
    const int take = std::min(count, bitCount_);
    bitCount_ -= take;
    // For example, with bitCount_ 8 and count 3: take is 3, bitCount_ becomes 5, and (buffer >> 5)
    // & 7 gives the byte's top three bits. take is never above 8, so the shift stays small.
    value = value << take | (bitBuffer_ >> bitCount_ & ((1u << take) - 1));
    count -= take;
  }
  return static_cast<std::uint32_t>(value);
}

std::int32_t SwfStream::signedBits(int count) {
  if (count == 0) return 0;
  const std::uint32_t raw = bits(count);
  const std::uint32_t sign = 1u << (count - 1);
  // This flips the sign bit and subtracts its weight. With count 4, raw 14 becomes 6 − 8 = −2. The
  // 64-bit step keeps count 32 from overflowing.
  return static_cast<std::int32_t>(static_cast<std::int64_t>(raw ^ sign) - sign);
}

}  // namespace vd::flash
