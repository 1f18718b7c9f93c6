/*
 * Reads a tag body's fields in order. Byte reads first drop any partial bit byte and throw
 * SwfDamage at the end of the data. Bit reads take bits most significant first through a one-byte
 * buffer, and multi-byte integers are little-endian.
 */
#include "platform/swf/swf_stream.h"

namespace vd::flash {

std::uint8_t SwfStream::u8() {
  align();
  if (pos_ >= bytes_.size()) throw SwfDamage("a field runs past the end of its tag");
  return bytes_[pos_++];
}

std::uint16_t SwfStream::u16() {
  // The low byte is read in its own statement, so it is always taken first.
  const std::uint16_t low = u8();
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
  // Reads up to a zero byte, which is not stored; without one, u8 throws at the end of the tag.
  for (std::uint8_t c = u8(); c != 0; c = u8()) out.push_back(static_cast<char>(c));
  return out;
}

std::uint32_t SwfStream::bits(int count) {
  // A count of 0 returns 0 without reading.
  if (count < 0 || count > 32) throw SwfDamage("a bit field is wider than 32 bits");
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) {
    if (bitCount_ == 0) {
      if (pos_ >= bytes_.size()) throw SwfDamage("a field runs past the end of its tag");
      bitBuffer_ = bytes_[pos_++];
      bitCount_ = 8;
    }
    --bitCount_;
    value = value << 1 | (bitBuffer_ >> bitCount_ & 1);
  }
  return value;
}

std::int32_t SwfStream::signedBits(int count) {
  if (count == 0) return 0;
  const std::uint32_t raw = bits(count);
  const std::uint32_t sign = 1u << (count - 1);
  // Sign extension: with count 3 and raw 6 (110), sign is 4, 6 ^ 4 = 2 and 2 - 4 = -2; the 64-bit
  // step keeps a 32-bit field from overflowing.
  return static_cast<std::int32_t>(static_cast<std::int64_t>(raw ^ sign) - sign);
}

}  // namespace vd::flash
