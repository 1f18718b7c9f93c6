#include <gtest/gtest.h>

#include "games/arrow_geometry.h"

namespace vd {
namespace {

TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbour) {
  EXPECT_EQ(roundHalfEven(2.5), 2);
  EXPECT_EQ(roundHalfEven(3.5), 4);
  EXPECT_EQ(roundHalfEven(-2.5), -2);
  EXPECT_EQ(roundHalfEven(2.51), 3);
  EXPECT_EQ(roundedDistance({0, 0}, {91, 0}), 91);
  EXPECT_EQ(roundedDistance({0, 0}, {64, 65}), 91);  // 91.22 rounds down
  EXPECT_EQ(roundedDistance({0, 0}, {65, 65}), 92);  // 91.92
}

struct WingCase {
  Point from, to;
  int head;
  Point first, second;
};

class Wings : public ::testing::TestWithParam<WingCase> {};

// The wings lie `head` pixels back from the tip and `head` pixels to either side, whichever way
// the segment points.
TEST_P(Wings, LieBehindTheTipOnBothSides) {
  const WingCase& c = GetParam();
  const ArrowWings w = arrowWings(c.from, c.to, c.head);
  EXPECT_EQ(w.first, c.first);
  EXPECT_EQ(w.second, c.second);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, Wings,
    ::testing::Values(WingCase{{0, 0}, {100, 0}, 12, {88, 12}, {88, -12}},     // right
                      WingCase{{0, 0}, {-100, 0}, 12, {-88, -12}, {-88, 12}},  // left
                      WingCase{{10, 10}, {10, 110}, 12, {-2, 98}, {22, 98}},   // down
                      WingCase{{10, 110}, {10, 10}, 12, {-2, 22}, {22, 22}},   // up
                      WingCase{{0, 0}, {100, 100}, 8, {89, 100}, {100, 89}},   // diagonal
                      WingCase{{50, 50}, {50, 50}, 12, {38, 62}, {62, 62}}));  // no length

}  // namespace
}  // namespace vd
