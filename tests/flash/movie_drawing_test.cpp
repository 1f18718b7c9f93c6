#include <gtest/gtest.h>

#include "tests/flash/movie_window.h"

// What the movie control draws, read back from the window's pixels at known places.

namespace vd {
namespace {

using swf::Fill;
using swf::MovieBuilder;
using swf::Rgba;
using swf::Shape;
using test::kWindowColour;
using test::near;

using namespace test::movie_colours;
constexpr Colour white = rgb(255, 255, 255);

// A movie of one frame that shows `shape` at depth 1.
MovieBuilder oneShape(const Shape& shape, int version = 3, double width = 100, double height = 50) {
  MovieBuilder movie(width, height, 12);
  movie.main().place(movie.shape(shape, version), 1);
  movie.main().showFrame();
  return movie;
}

class MovieDrawing : public test::MovieWindow {};

// The stage is scaled to fit the control keeping its aspect ratio and centred; the background
// colour of the movie is never painted.
TEST_F(MovieDrawing, ShowAllPlacesAStageRectangleOnKnownWindowPixels) {
  struct Case {
    const char* what;
    Rect control;
    Point inside;   // window pixels that the red rectangle covers
    Point outside;  // and ones it does not
  };
  // Stage 100 x 50, the rectangle from (10, 10) to (30, 20).
  const Case cases[] = {
      // 200 x 100: twice the size, no border. The rectangle: x 30..70, y 30..50.
      {"same aspect", {10, 10, 210, 110}, {31, 31}, {71, 31}},
      // 200 x 140: twice the size, 20 pixels above and below. The rectangle: x 30..70, y 50..70.
      {"taller control", {10, 10, 210, 150}, {31, 51}, {31, 49}},
      // 240 x 60: 1.2 times the size, 60 pixels left and right. The rectangle: x 82..106, y 22..34.
      {"wider control", {10, 10, 250, 70}, {83, 23}, {81, 23}},
  };
  MovieBuilder movie = oneShape(test::rectangle(10, 10, 20, 10, kRed));
  movie.background = Rgba{0, 255, 0};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto player = show(movie, c.control);
    EXPECT_TRUE(near(at(c.inside.x, c.inside.y), red));
    EXPECT_TRUE(near(at(c.outside.x, c.outside.y), kWindowColour)) << "the page shows through";
    EXPECT_TRUE(near(at(c.control.left + 2, c.control.top + 2), kWindowColour));
    window.destroy(*player);
  }
}

// An object turned or skewed by its placement lands where its matrix takes it; a mirrored or
// transposed matrix would put it elsewhere. Inside a sprite, the inner placement applies first.
TEST_F(MovieDrawing, TurnedAndSkewedObjectsLandWhereTheirMatrixTakesThem) {
  struct Case {
    const char* what;
    Size bar;  // a red bar from the origin
    swf::Matrix matrix;
    bool inSprite;  // the bar placed 10 pixels right inside a sprite that the matrix places
    Point inside;   // a stage point the bar covers
    Point outside;  // where a mirrored or transposed matrix, or the wrong order, would put it
  };
  const swf::Matrix turn = swf::Matrix::rotate(90).then(swf::Matrix::translate(50, 10));
  const Case cases[] = {
      // (x, y) -> (50 - y, 10 + x): x 0..20, y 0..4 become x 46..50, y 10..30.
      {"turned", {20, 4}, turn, false, {48, 20}, {52, 5}},
      // (x, y) -> (10 + x + y, 5 + y): at y 20 the bar x 0..4, y 0..20 lies at x 25..29.
      {"skewed", {4, 20}, swf::Matrix{1, 0, 1, 1, 10, 5}, false, {27, 20}, {12, 20}},
      // The bar first moves to x 10..30, then turns to x 46..50, y 20..40.
      {"turned sprite", {20, 4}, turn, true, {48, 35}, {48, 15}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MovieBuilder movie(100, 50, 12);
    const auto shape = movie.shape(test::rectangle(0, 0, c.bar.width, c.bar.height, kRed));
    swf::Place place;
    place.matrix = c.matrix;
    if (c.inSprite) {
      swf::Timeline inner;
      inner.place(shape, 1, test::placedAt(10, 0));
      inner.showFrame();
      movie.main().place(movie.sprite(inner), 1, place);
    } else {
      movie.main().place(shape, 1, place);
    }
    movie.main().showFrame();
    auto player = show(movie);
    EXPECT_TRUE(near(atStage(c.inside.x, c.inside.y), red));
    EXPECT_TRUE(near(atStage(c.outside.x, c.outside.y), kWindowColour));
    window.destroy(*player);
  }
}

TEST_F(MovieDrawing, SolidFillsWithAlphaBlendOverThePage) {
  Shape shape;
  shape.use(shape.addFill(Fill::solid(Rgba{0, 0, 255, 128})));
  shape.rect(0, 0, 50, 50);
  show(oneShape(shape, 3));
  EXPECT_TRUE(near(atStage(25, 25), rgb(5, 10, 143), 3));
}

TEST_F(MovieDrawing, ShapeVersionsReadTheirColoursAndStyleTables) {
  for (int version : {1, 2, 3, 4}) {
    SCOPED_TRACE(version);
    Shape shape;
    shape.use(shape.addFill(Fill::solid(kRed)));
    shape.rect(0, 0, 40, 50);
    if (version >= 2) {  // a second table of styles, numbered from 1 again
      shape.newStyles();
      shape.use(shape.addFill(Fill::solid(kBlue)));
      shape.rect(60, 0, 40, 50);
    }
    auto player = show(oneShape(shape, version));
    EXPECT_TRUE(near(atStage(20, 25), red));
    EXPECT_TRUE(near(atStage(80, 25), version >= 2 ? blue : kWindowColour));
    EXPECT_TRUE(near(atStage(50, 25), kWindowColour));
    window.destroy(*player);
  }
}

// Edges of one fill may come in any order and on either side: they are linked into outlines,
// holes included. Here a ring is drawn as an outer square with the fill on its right and an inner
// square with the fill on its left, and an ellipse of curves.
TEST_F(MovieDrawing, EdgesAreLinkedIntoOutlinesWithHolesAndCurves) {
  Shape shape;
  const int fill = shape.addFill(Fill::solid(kGreen));
  shape.use(fill);
  shape.moveTo(0, 0);
  shape.lineTo(40, 0);
  shape.lineTo(40, 40);
  shape.use(0, 0,
            fill);  // the same outline's other half, drawn backwards with the fill on its left
  shape.moveTo(0, 0);
  shape.lineTo(0, 40);
  shape.lineTo(40, 40);
  shape.use(0, 0, fill);  // the hole
  shape.rect(10, 10, 20, 20);
  shape.use(fill);
  shape.ellipse(75, 25, 20, 20);
  show(oneShape(shape));
  EXPECT_TRUE(near(atStage(5, 20), green));
  EXPECT_TRUE(near(atStage(35, 35), green));
  EXPECT_TRUE(near(atStage(20, 20), kWindowColour)) << "the hole";
  EXPECT_TRUE(near(atStage(75, 25), green));
  EXPECT_TRUE(near(atStage(90, 10), kWindowColour)) << "outside the ellipse's curve";
  EXPECT_TRUE(near(atStage(75, 8), green)) << "inside the curve near its top";
}

TEST_F(MovieDrawing, LinesHaveTheirWidthColourAndCaps) {
  Shape shape;
  shape.use(0, shape.addLine(swf::Line::solid(4, kRed)));
  shape.moveTo(10, 10);
  shape.lineTo(90, 10);
  const swf::Line flat = swf::Line::solid(10, kBlue, 1);
  const swf::Line square = swf::Line::solid(10, kGreen, 2);
  shape.use(0, shape.addLine(flat));
  shape.moveTo(20, 30);
  shape.lineTo(40, 30);
  shape.use(0, shape.addLine(square));
  shape.moveTo(60, 30);
  shape.lineTo(80, 30);
  show(oneShape(shape, 4));
  EXPECT_TRUE(near(atStage(50, 10), red));
  EXPECT_TRUE(near(atStage(50, 11.5), red)) << "4 pixels wide";
  EXPECT_TRUE(near(atStage(50, 13), kWindowColour));
  EXPECT_TRUE(near(atStage(30, 33), blue));
  EXPECT_TRUE(near(atStage(18, 30), kWindowColour)) << "a flat cap ends at the end point";
  EXPECT_TRUE(near(atStage(58, 30), green)) << "a square cap reaches beyond it";
}

TEST_F(MovieDrawing, GradientsRunBetweenTheirStops) {
  Shape shape;
  shape.use(shape.addFill(Fill::linear({0, 0}, {40, 0}, {{0, kRed}, {255, kBlue}})));
  shape.rect(0, 0, 60, 20);
  shape.use(shape.addFill(Fill::linear({0, 0}, {20, 0}, {{0, kRed}, {255, kBlue}}, 2)));
  shape.rect(0, 30, 60, 20);  // repeating
  shape.use(shape.addFill(Fill::radial({80, 25}, 20, {{0, kGreen}, {255, kBlue}})));
  shape.rect(60, 5, 40, 40);
  show(oneShape(shape));
  EXPECT_TRUE(near(atStage(0.5, 10), red, 12));
  EXPECT_TRUE(near(atStage(20, 10), rgb(128, 0, 127), 12));
  EXPECT_TRUE(near(atStage(39.5, 10), blue, 12));
  EXPECT_TRUE(near(atStage(55, 10), blue)) << "padded beyond the end";
  EXPECT_TRUE(near(atStage(25, 40), rgb(191, 0, 64), 14)) << "repeats from the start";
  EXPECT_TRUE(near(atStage(80, 25), green, 12)) << "the centre";
  EXPECT_TRUE(near(atStage(61, 6), blue)) << "beyond the radius";
}

TEST_F(MovieDrawing, FocalGradientStartsAtItsFocalPoint) {
  Shape shape;
  shape.use(shape.addFill(Fill::radial({50, 25}, 24, {{0, kRed}, {255, kBlue}}, 0.75)));
  shape.rect(0, 0, 100, 50);
  show(oneShape(shape, 4));
  EXPECT_TRUE(near(atStage(68, 25), red, 40)) << "at the focal point";
  EXPECT_TRUE(near(atStage(50, 25), blue, 150));
  EXPECT_GT(redOf(atStage(68, 25)), redOf(atStage(40, 25)) + 60);
}

swf::Picture quadrants() {
  swf::Picture p(2, 2);
  p.at(0, 0) = 0xffff0000u;
  p.at(1, 0) = 0xff00ff00u;
  p.at(0, 1) = 0xff0000ffu;
  p.at(1, 1) = 0xffffffffu;
  return p;
}

// A bitmap of four colours, each 20 x 20 stage pixels, drawn by a fill of a 40 x 40 rectangle.
MovieBuilder bitmapMovie(std::uint16_t (*define)(MovieBuilder&), bool clipped = true,
                         double size = 40) {
  MovieBuilder movie(100, 50, 12);
  const std::uint16_t bitmap = define(movie);
  Shape shape;
  shape.use(shape.addFill(Fill::bitmapFill(bitmap, swf::Matrix::scale(20, 20), clipped, false)));
  shape.rect(0, 0, size, size);
  movie.main().place(movie.shape(shape), 1);
  movie.main().showFrame();
  return movie;
}

TEST_F(MovieDrawing, BitmapsOfEveryKindFillShapes) {
  struct Case {
    const char* what;
    std::uint16_t (*define)(MovieBuilder&);
    int tolerance;
  };
  const Case cases[] = {
      {"lossless", [](MovieBuilder& m) { return m.losslessBitmap(quadrants(), false); }, 0},
      {"lossless with alpha", [](MovieBuilder& m) { return m.losslessBitmap(quadrants(), true); },
       0},
      {"colour-mapped", [](MovieBuilder& m) { return m.colourMappedBitmap(quadrants(), false); },
       0},
      {"colour-mapped with alpha",
       [](MovieBuilder& m) { return m.colourMappedBitmap(quadrants(), true); }, 0},
      {"15-bit", [](MovieBuilder& m) { return m.fifteenBitBitmap(quadrants()); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto player = show(bitmapMovie(c.define));
    EXPECT_TRUE(near(atStage(10, 10), red, c.tolerance));
    EXPECT_TRUE(near(atStage(30, 10), green, c.tolerance));
    EXPECT_TRUE(near(atStage(10, 30), blue, c.tolerance));
    EXPECT_TRUE(near(atStage(30, 30), white, c.tolerance));
    window.destroy(*player);
  }
}

// JPEG pictures: flat areas come back close to their colours.
TEST_F(MovieDrawing, JpegBitmapsWithOwnOrSharedTablesAndAlpha) {
  const auto blocks = [] {
    swf::Picture p(32, 32);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) p.at(x, y) = x < 16 ? 0xffff0000u : 0x800000ffu;
    }
    return p;
  };
  struct Case {
    const char* what;
    std::uint16_t (*define)(MovieBuilder&);
  };
  static swf::Picture picture = blocks();
  const Case cases[] = {
      {"DefineBitsJPEG2", [](MovieBuilder& m) { return m.jpegBitmap(picture); }},
      {"DefineBits", [](MovieBuilder& m) { return m.jpegBitmapWithSharedTables(picture); }},
      {"DefineBitsJPEG3", [](MovieBuilder& m) { return m.jpegAlphaBitmap(picture); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MovieBuilder movie(100, 50, 12);
    const std::uint16_t bitmap = c.define(movie);
    Shape shape;
    shape.use(shape.addFill(Fill::bitmapFill(bitmap, swf::Matrix::scale(1.25, 1.25), true)));
    shape.rect(0, 0, 40, 40);
    movie.main().place(movie.shape(shape), 1);
    movie.main().showFrame();
    auto player = show(movie);
    EXPECT_TRUE(near(atStage(8, 20), red, 8));
    const bool alpha = std::string(c.what) == "DefineBitsJPEG3";
    EXPECT_TRUE(near(atStage(32, 20), alpha ? rgb(5, 10, 143) : blue, 8));
    window.destroy(*player);
  }
}

TEST_F(MovieDrawing, ClippedBitmapFillsPaintOnlyTheBitmapRepeatingOnesTileIt) {
  const auto define = [](MovieBuilder& m) { return m.losslessBitmap(quadrants(), false); };
  auto clipped = show(bitmapMovie(define, true, 50));
  EXPECT_TRUE(near(atStage(10, 10), red));
  EXPECT_TRUE(near(atStage(45, 10), kWindowColour)) << "beyond the bitmap";
  window.destroy(*clipped);
  show(bitmapMovie(define, false, 50));
  EXPECT_TRUE(near(atStage(45, 10), red)) << "the next tile";
}

// A font whose glyph 0 is a square filling the em box above the baseline and glyph 1 is a bar.
std::vector<swf::Glyph> blockGlyphs() {
  return {swf::Glyph{{{{0, -1024}, {1024, -1024}, {1024, 0}, {0, 0}}}, 1024},
          swf::Glyph{{{{0, -1024}, {256, -1024}, {256, 0}, {0, 0}}}, 512}};
}

TEST_F(MovieDrawing, TextsDrawTheirFontsGlyphsInTheirColour) {
  for (int fontVersion : {1, 2, 3}) {
    for (int textVersion : {1, 2}) {
      const bool wide = textVersion == 2;  // DefineFont2 and 3 with either width of offsets
      SCOPED_TRACE(testing::Message() << "font " << fontVersion << ", text " << textVersion);
      MovieBuilder movie(100, 50, 12);
      const std::uint16_t font = movie.font(blockGlyphs(), fontVersion, wide);
      // Glyphs 20 pixels high from (10, 30): a square to x 30, then a bar from 30 to 35.
      swf::TextRun run{font, 20, Rgba{0, 0, 255, 255}, 10, 30, {0, 1}, {20, 10}};
      movie.main().place(movie.text({run}, swf::Matrix::translate(0, 5), textVersion), 1);
      movie.main().showFrame();
      auto player = show(movie);
      EXPECT_TRUE(near(atStage(20, 25), blue));
      EXPECT_TRUE(near(atStage(32, 25), blue));
      EXPECT_TRUE(near(atStage(38, 25), kWindowColour));
      EXPECT_TRUE(near(atStage(20, 12), kWindowColour)) << "the text matrix moves it down";
      window.destroy(*player);
    }
  }
}

}  // namespace
}  // namespace vd
