/*
 * Whole bytes go straight into `out_`, while bit fields collect in `acc_` until eight bits form a
 * byte. Every byte-sized write and `data` call `align` first, which pads an open byte with zero
 * bits.
 */
#include "tools/swf/bit_writer.h"

#include <bit>
#include <stdexcept>

namespace vd::swf {

void BitWriter::u8(unsigned v) {
  align();
  out_.push_back(static_cast<std::uint8_t>(v & 0xff));
}

void BitWriter::u16(unsigned v) {
  u8(v);
  u8(v >> 8);
}

void BitWriter::u32(std::uint32_t v) {
  u16(v & 0xffff);
  u16(v >> 16);
}

void BitWriter::bytes(const Bytes& b) {
  align();
  out_.insert(out_.end(), b.begin(), b.end());
}

void BitWriter::string(std::string_view s) {
  for (char c : s) u8(static_cast<unsigned char>(c));
  u8(0);
}

void BitWriter::bits(std::uint32_t value, int count) {
  for (int i = count - 1; i >= 0; --i) {
    // Bits go in most significant first: bits(5, 3) adds 1, 0, 1.
    acc_ = acc_ << 1 | (value >> i & 1);
    if (++accBits_ == 8) {
      out_.push_back(static_cast<std::uint8_t>(acc_));
      acc_ = 0;
      accBits_ = 0;
    }
  }
}

void BitWriter::align() {
  if (accBits_ > 0) bits(0, 8 - accBits_);
}

const Bytes& BitWriter::data() {
  align();
  return out_;
}

int signedBitsFor(std::initializer_list<std::int64_t> values) {
  int bits = 1;
  for (std::int64_t v : values) {
    // A negative value is measured by its complement. For -4, ~v is 3, whose width is 2, plus the
    // sign bit makes 3 bits, the same as for +3.
    const std::uint64_t magnitude = static_cast<std::uint64_t>(v < 0 ? ~v : v);
    bits = std::max(bits, static_cast<int>(std::bit_width(magnitude)) + 1);
  }
  if (bits > 31) throw std::invalid_argument("a value does not fit a bit field");
  return bits;
}

// Zero needs 0 bits, and 5 needs 3.
int unsignedBitsFor(std::uint64_t value) {
  return static_cast<int>(std::bit_width(value));
}

}  // namespace vd::swf
