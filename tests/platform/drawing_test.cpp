/*
 * Exercises the vector drawing layer: matrix composition and inversion, premultiplied pixels, area
 * and line-coverage queries on paths, and scenes painted by paintScene onto images that are read
 * back as packed ARGB words. The helpers build closed rectangle paths, wrap them as filled shapes
 * or transformed groups, and paint a scene onto a fresh image. Pixels that nothing covers read 0,
 * so a fresh image starts transparent black.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/drawing_painter.h"

// The vector drawing vocabulary: its geometry, its path services, and scenes painted onto images,
// read back at known pixels.

namespace vd::draw {
namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
// The packed 0xAARRGGBB words that the opaque paints above read back as.
constexpr std::uint32_t kOpaqueRed = 0xffff0000u;
constexpr std::uint32_t kOpaqueBlue = 0xff0000ffu;

// Traced the same way round for every size, so two of them nested wind in the same direction.
std::shared_ptr<const Path> rectangle(double x, double y, double w, double h) {
  auto p = std::make_shared<Path>();
  p->moveTo({x, y});
  p->lineTo({x + w, y});
  p->lineTo({x + w, y + h});
  p->lineTo({x, y + h});
  p->close();
  return p;
}

// A missing stroke makes the shape a fill only.
Item fill(std::shared_ptr<const Path> path, Paint paint) {
  return {Shape{std::move(path), std::move(paint), std::nullopt}};
}

Item group(Matrix m, std::vector<Item> items) {
  return {Group{m, std::move(items)}};
}

Image painted(const Scene& scene, int w = 40, int h = 40) {
  Image image(w, h);
  paintScene(image, scene);
  return image;
}

// row(y) gives the row's packed pixels, indexed here by x.
std::uint32_t at(const Image& image, int x, int y) {
  return image.row(y)[x];
}

TEST(DrawingGeometry, MatricesComposeFirstThenSecondAndInvert) {
  // The six numbers map x' = a·x + c·y + e, y' = b·x + d·y + f; e.g. the skewed case sends (4, 8)
  // to (4 + 8·0.25, 4·0.5 + 8) = (6, 10).
  const Matrix rotate{0, 1, -1, 0, 0, 0};  // a quarter turn: (x, y) -> (-y, x)
  const Matrix shift = Matrix::translation(20, 0);
  struct Case {
    const char* what;
    Matrix m;
    PointF from;
    PointF to;
  };
  // A * B applies A first: turn then shift sends (10, 4) to (-4, 10) then (16, 10); shift then
  // turn sends it to (30, 4) then (-4, 30).
  const Case cases[] = {
      {"turn, then shift", rotate * shift, {10, 4}, {16, 10}},
      {"shift, then turn", shift * rotate, {10, 4}, {-4, 30}},
      {"scale, then shift", Matrix::scaling(2, 3) * shift, {1, 1}, {22, 3}},
      {"skewed", Matrix{1, 0.5, 0.25, 1, 0, 0}, {4, 8}, {6, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.m.map(c.from), c.to);
    const auto back = c.m.inverted();
    ASSERT_TRUE(back.has_value());
    const PointF again = back->map(c.to);
    EXPECT_NEAR(again.x, c.from.x, 1e-9);
    EXPECT_NEAR(again.y, c.from.y, 1e-9);
  }
  // A zero scale flattens the plane, so inverted gives no value.
  EXPECT_FALSE(Matrix::scaling(0, 1).inverted().has_value()) << "a map onto a line";
  // The corners map to (0,0), (0,10), (-4,10) and (-4,0); their bounds, as left, top, right,
  // bottom, are -4, 0, 0, 10.
  const RectF turned = rotate.mapRect({0, 0, 10, 4});
  EXPECT_EQ(turned, (RectF{-4, 0, 0, 10}));
}

TEST(DrawingPixels, PremultiplyingRoundsEachChannelToTheNearest) {
  struct Case {
    std::uint32_t straight;
    std::uint32_t premultiplied;
  };
  const Case cases[] = {
      {0xffabcdefu, 0xffabcdefu},  // opaque stays
      {0x00abcdefu, 0x00000000u},  // transparent is black
      {0x80ff8001u, 0x80804001u},  // 255 * 128 / 255 = 128, 128 * 128 / 255 = 64.25, 0.502 -> 1
      {0x40ff0000u, 0x40400000u},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(premultiplied(c.straight), c.premultiplied) << std::hex << c.straight;
  }
  // A premultiplied pixel made straight and premultiplied again comes back whole.
  for (std::uint32_t a : {1u, 2u, 7u, 128u, 200u, 254u}) {
    for (std::uint32_t c = 0; c <= a; ++c) {
      // Each colour channel is at most the alpha (red c, green a − c, blue c / 2), so p is a valid
      // premultiplied pixel.
      const std::uint32_t p = a << 24 | c << 16 | (a - c) << 8 | c / 2;
      ASSERT_EQ(premultiplied(unpremultiplied(p)), p) << std::hex << p;
    }
  }
}

TEST(DrawingPaths, AreasFollowTheirFillRuleAndClipToAnother) {
  Path nested;  // two squares, one inside the other, both drawn the same way round
  for (const double side : {20.0, 10.0}) {
    // Centres the square: the 20 side starts at 0 and the 10 side at 5.
    const double at = (20 - side) / 2;
    nested.append(*rectangle(at, at, side, side));
  }
  // Odd-even is the rule a path has until setFillRule changes it.
  EXPECT_FALSE(areaContains(nested, {10, 10})) << "odd-even: the inner square is a hole";
  EXPECT_TRUE(areaContains(nested, {2, 2}));
  nested.setFillRule(FillRule::winding);
  EXPECT_TRUE(areaContains(nested, {10, 10})) << "winding: wound round twice";

  // The clip starts at x = 5, so the clipped square keeps only x 5..20.
  const Path clip = *rectangle(5, 0, 100, 100);
  const Path inside = clipped(*rectangle(0, 0, 20, 20), clip);
  EXPECT_TRUE(areaContains(inside, {10, 10}));
  EXPECT_FALSE(areaContains(inside, {2, 10})) << "left of the clip";
  const Path whole = *rectangle(10, 10, 5, 5);
  // A path lying wholly inside the clip comes back with the same points.
  EXPECT_EQ(clipped(whole, clip).points(), whole.points()) << "held whole: unchanged";

  Path line;
  line.moveTo({0, 0});
  line.lineTo({100, 0});
  // A width of 4 covers 2 on each side of y = 0: 1.5 is inside, 3 is not.
  EXPECT_TRUE(lineCovers(line, 4, {50, 1.5}));
  EXPECT_FALSE(lineCovers(line, 4, {50, 3}));
}

// A rotated group places its shapes where the rotation takes them: a mirrored or transposed map
// would put them elsewhere.
TEST(DrawingScenes, GroupsPlaceTheirItemsByTheirMatrix) {
  const Matrix turnAndShift = Matrix{0, 1, -1, 0, 0, 0} * Matrix::translation(20, 0);
  // The rectangle x 0..10, y 0..4 turns a quarter to x -4..0, y 0..10, then moves to x 16..20.
  const Image image =
      painted({group(turnAndShift, {fill(rectangle(0, 0, 10, 4), Paint::solid(kRed))})});
  EXPECT_EQ(at(image, 18, 5), kOpaqueRed);
  EXPECT_EQ(at(image, 18, 12), 0u);
  EXPECT_EQ(at(image, 5, 2), 0u) << "where it would lie unturned";
  EXPECT_EQ(at(image, 22, 5), 0u);
  // Nested groups apply the inner matrix first.
  const Image nested = painted(
      {group(Matrix::translation(10, 0),
             {group(Matrix::scaling(2, 2), {fill(rectangle(0, 0, 5, 5), Paint::solid(kBlue))})})});
  // The inner scale makes the square x 0..10, y 0..10, then the shift moves it to x 10..20;
  // shifting first would land it at x 20..30.
  EXPECT_EQ(at(nested, 19, 9), kOpaqueBlue);
  EXPECT_EQ(at(nested, 21, 5), 0u);
  EXPECT_EQ(at(nested, 9, 5), 0u);
}

TEST(DrawingScenes, MaskedContentShowsOnlyInsideTheMask) {
  // The mask items only shape where the content shows; their paint is not drawn.
  Masked masked;
  masked.mask.push_back(fill(rectangle(10, 10, 10, 10), Paint::solid(kBlue)));
  masked.content.push_back(fill(rectangle(0, 0, 40, 40), Paint::solid(kRed)));
  const Image image = painted({{std::move(masked)}});
  EXPECT_EQ(at(image, 15, 15), kOpaqueRed) << "the mask's colour does not show";
  EXPECT_EQ(at(image, 5, 5), 0u);
  EXPECT_EQ(at(image, 25, 15), 0u);
}

TEST(DrawingScenes, PaintsFillWithColourGradientAndImage) {
  Paint gradient;
  gradient.kind = Paint::Kind::gradient;
  // Stops at 0 and 1 run from red to blue along x 0..40.
  gradient.gradient.stops = {{0, kRed}, {1, kBlue}};
  gradient.gradient.start = {0, 0};
  gradient.gradient.end = {40, 0};
  const Image shaded = painted({fill(rectangle(0, 0, 40, 40), gradient)});
  EXPECT_EQ(at(shaded, 20, 20) >> 24, 255u);
  EXPECT_GT(at(shaded, 1, 20) >> 16 & 0xff, 240u) << "red at the start";
  EXPECT_GT(at(shaded, 38, 20) & 0xff, 240u) << "blue at the end";

  auto picture = std::make_shared<Image>(2, 1);
  picture->pixels = {kOpaqueRed, kOpaqueBlue};
  Paint tiles;
  tiles.kind = Paint::Kind::image;
  // The scale makes each source pixel 10 device pixels wide, so the two-pixel image repeats every
  // 20: red at x 0..10, blue at 10..20, red again at 20..30.
  tiles.image = {picture, Matrix::scaling(10, 10), false};
  const Image tiled = painted({fill(rectangle(0, 0, 40, 10), tiles)});
  EXPECT_EQ(at(tiled, 5, 5), kOpaqueRed);
  EXPECT_EQ(at(tiled, 15, 5), kOpaqueBlue);
  EXPECT_EQ(at(tiled, 25, 5), kOpaqueRed) << "the image repeats";
}

TEST(DrawingScenes, ThinLinesKeepTheirSmallestDeviceWidth) {
  Path across;
  // At y 20.5 the line is centred on pixel row 20.
  across.moveTo({0, 20.5});
  across.lineTo({40, 20.5});
  const auto line = std::make_shared<const Path>(across);
  // Width 0.05 device pixels with a smallest device width of 0 at first; setting that field to 1
  // below widens the same line to one pixel.
  Stroke thin{0.05, Cap::flat, Join::miter, 3, 0};
  const Image faint = painted({{Shape{line, Paint::solid(kRed), thin}}});
  thin.minDeviceWidth = 1;
  const Image kept = painted({{Shape{line, Paint::solid(kRed), thin}}});
  EXPECT_LT(at(faint, 20, 20) >> 24, 40u) << "a twentieth of a pixel covers little";
  EXPECT_GT(at(kept, 20, 20) >> 24, 200u) << "drawn one device pixel wide";
}

}  // namespace
}  // namespace vd::draw
