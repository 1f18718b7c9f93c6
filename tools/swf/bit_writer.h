#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vd::swf {

using Bytes = std::vector<std::uint8_t>;

// Writes the little-endian numbers and the bit fields of a movie. Bit fields are written most
// significant bit first; a byte-sized write first pads the bits to a whole byte.
class BitWriter {
 public:
  void u8(unsigned v);
  void u16(unsigned v);
  void u32(std::uint32_t v);
  void s16(int v) { u16(static_cast<unsigned>(v) & 0xffff); }
  void bytes(const Bytes& b);
  void string(std::string_view s);  // ended by a zero byte

  void bits(std::uint32_t value, int count);
  void signedBits(std::int32_t value, int count) { bits(static_cast<std::uint32_t>(value), count); }
  void flag(bool on) { bits(on ? 1 : 0, 1); }
  void align();

  const Bytes& data();

 private:
  Bytes out_;
  std::uint32_t acc_ = 0;
  int accBits_ = 0;
};

// The bits a signed field needs to hold every value.
int signedBitsFor(std::initializer_list<std::int64_t> values);
// The bits an unsigned field needs to hold `value`.
int unsignedBitsFor(std::uint64_t value);

}  // namespace vd::swf
