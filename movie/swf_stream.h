#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace vd::flash {

using Bytes = std::span<const std::uint8_t>;

// A movie's bytes do not hold what their structure promises (a field runs past the end of its
// tag, a count is impossible). Reading stops at the tag where it happens.
struct SwfDamage : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the little-endian numbers and the bit fields of a movie, never past its bytes: a read past
// the end throws SwfDamage. Bit fields are read most significant bit first; any byte-sized read
// first skips to the next whole byte.
class SwfStream {
 public:
  explicit SwfStream(Bytes bytes) : bytes_(bytes) {}

  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return bytes_.size() - pos_; }
  bool atEnd() const { return remaining() == 0; }

  std::uint8_t u8();
  std::uint16_t u16();
  std::int16_t s16() { return static_cast<std::int16_t>(u16()); }
  std::uint32_t u32();
  // The next `count` bytes.
  Bytes bytes(std::size_t count);
  // The bytes up to the end.
  Bytes rest() { return bytes(remaining()); }
  void skip(std::size_t count) { (void)bytes(count); }
  // A string ended by a zero byte (the zero is read but not returned).
  std::string string();

  std::uint32_t bits(int count);
  std::int32_t signedBits(int count);
  // A 16.16 fixed-point number of `count` bits.
  double fixedBits(int count) { return signedBits(count) / 65536.0; }
  bool flag() { return bits(1) != 0; }
  // Drops the bits left of the current byte.
  void align() { bitCount_ = 0; }

 private:
  Bytes bytes_;
  std::size_t pos_ = 0;
  std::uint32_t bitBuffer_ = 0;
  int bitCount_ = 0;  // bits of bitBuffer_ not yet read
};

}  // namespace vd::flash
