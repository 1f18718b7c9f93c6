#include "movie/swf_stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vd::flash {
namespace {

// Bit fields are read most significant bit first, across byte boundaries, up to 32 bits wide;
// byte reads and `align` skip to the next whole byte.
TEST(SwfBitFields, ReadAcrossBytesMostSignificantBitFirst) {
  const std::vector<std::uint8_t> bytes = {0b1011'0011, 0b1100'0101, 0b1110'0000, 0x2a,       0x12,
                                           0x34,        0x56,        0x78,        0b1001'1010};
  SwfStream in(bytes);
  EXPECT_EQ(in.bits(1), 1u);
  EXPECT_EQ(in.bits(3), 0b011u);
  EXPECT_EQ(in.bits(6), 0b0011'11u);  // the rest of the first byte and two bits of the second
  EXPECT_EQ(in.signedBits(6), 5);
  EXPECT_EQ(in.bits(0), 0u);
  EXPECT_EQ(in.bits(3), 0b111u);
  in.align();
  EXPECT_EQ(in.u8(), 0x2a);
  EXPECT_EQ(in.bits(32), 0x12345678u);
  EXPECT_EQ(in.signedBits(4), -7);
  EXPECT_TRUE(in.flag());
  EXPECT_THROW(in.bits(33), SwfDamage);
  EXPECT_THROW(in.bits(4), SwfDamage);  // three bits are left
}

TEST(SwfBitFields, AFullWidthFieldOffTheByteBoundary) {
  const std::vector<std::uint8_t> bytes = {0x0f, 0xff, 0xff, 0xff, 0xf5, 0x80, 0, 0, 0};
  SwfStream in(bytes);
  EXPECT_EQ(in.bits(4), 0u);
  EXPECT_EQ(in.bits(32), 0xffffffffu);
  EXPECT_EQ(in.bits(4), 5u);
  EXPECT_EQ(in.signedBits(32), INT32_MIN);
}

}  // namespace
}  // namespace vd::flash
