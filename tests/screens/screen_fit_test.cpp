/*
 * Checks how page pixels map onto real screen pixels. desktopFit picks a factor and origin for the
 * window on a desktop's free area, and PixelMap converts points and rectangles both ways. The
 * tests also cover pixelExact and how fullScreenView centres the page. Each test runs a table of
 * cases and compares text forms, so a failure prints readable coordinates.
 */
#include <gtest/gtest.h>

#include "platform/screen_fit.h"

namespace vd {
namespace {

std::string text(Point p) {
  return std::to_string(p.x) + "," + std::to_string(p.y);
}

// A rectangle written as left,top-right,bottom.
std::string text(Rect r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

// Worked cases: on 4K, three times the page would be 2304 tall, more than 2160, so the factor is
// 2. At 2560x1440 twice would be 1536 tall, so it stays 1. A 736-high free area under a 768 page
// reduces to 736/768, and 1024 divided by that, about 1068.5, is seen as 1069. A forced scale is
// kept even where the page then overflows, as with 2 on full HD. An empty area falls back to
// factor 1.
TEST(ScreenFit, TheWindowTakesTheLargestWholeFactorThatFitsElseReducesSmoothly) {
  const struct {
    const char* what;
    Rect screen;
    Rect available;
    int scale;
    double factor;
    Point origin;
    Size seen;  // the screen in page pixels
  } cases[] = {
      {"small screen", {0, 0, 800, 600}, {0, 0, 800, 600}, 0, 0.78125, {0, 0}, {1024, 768}},
      {"exactly the page", {0, 0, 1024, 768}, {0, 0, 1024, 768}, 0, 1, {0, 0}, {1024, 768}},
      {"full HD", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 0, 1, {0, 0}, {1920, 1080}},
      {"not quite twice", {0, 0, 2560, 1440}, {0, 0, 2560, 1440}, 0, 1, {0, 0}, {2560, 1440}},
      {"4K", {0, 0, 3840, 2160}, {0, 0, 3840, 2160}, 0, 2, {0, 0}, {1920, 1080}},
      {"4K with a panel", {0, 0, 3840, 2160}, {0, 40, 3840, 2160}, 0, 2, {0, 40}, {1920, 1060}},
      {"page-sized screen with a panel",
       {0, 0, 1024, 768},
       {0, 32, 1024, 768},
       0,
       736.0 / 768,
       {0, 32},
       {1069, 768}},
      {"big screen with a task bar keeps its own pixels",
       {0, 0, 1280, 1024},
       {0, 0, 1280, 984},
       0,
       1,
       {0, 0},
       {1280, 1024}},
      {"second screen",
       {1920, 0, 3200, 1024},
       {1920, 0, 3200, 1024},
       0,
       1,
       {1920, 0},
       {1280, 1024}},
      {"forced 1 on a small screen", {0, 0, 800, 600}, {0, 0, 800, 600}, 1, 1, {0, 0}, {800, 600}},
      {"forced 2 too large", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 2, 2, {0, 0}, {960, 540}},
      {"forced 3 on 4K", {0, 0, 3840, 2160}, {0, 0, 3840, 2160}, 3, 3, {0, 0}, {1280, 720}},
      {"no free area at all", {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 1, {0, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    const DesktopFit fit = desktopFit(c.screen, c.available, pageSize, c.scale);
    EXPECT_DOUBLE_EQ(fit.map.factor, c.factor) << c.what;
    EXPECT_EQ(text(fit.map.origin), text(c.origin)) << c.what;
    EXPECT_EQ(text(Point{fit.screen.width, fit.screen.height}),
              text(Point{c.seen.width, c.seen.height}))
        << c.what;
  }
}

// The origin is subtracted, then the result divided by the factor and floored, not truncated:
// -0.5/2 gives -1. For 102.99, 2.99/3 stays 0. For 799.9, 799.9/0.78125 ≈ 1023.9 gives 1023.
TEST(ScreenFit, AScreenPointLiesOverThePagePixelThatHoldsIt) {
  const struct {
    double factor;
    Point origin;
    double x, y;
    Point page;
  } cases[] = {
      {1, {0, 0}, 17, 4, {17, 4}},
      {2, {0, 0}, 3, 5.9, {1, 2}},
      {2, {0, 0}, 4, 5, {2, 2}},
      {2, {0, 0}, -0.5, -3, {-1, -2}},  // left of and above the page: drags go on there
      {3, {100, 50}, 102.99, 52, {0, 0}},
      {3, {100, 50}, 103, 53, {1, 1}},
      {0.78125, {0, 0}, 799.9, 599.9, {1023, 767}},
      {0.78125, {0, 0}, 1, 1, {1, 1}},
      {0.78125, {0, 0}, 100, 50, {128, 64}},
      {1.40625, {240, 0}, 240, 1079, {0, 767}},
      {1.40625, {240, 0}, 239, 0, {-1, 0}},  // the black band beside a full screen's page
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text(PixelMap{c.factor, c.origin}.toPage(c.x, c.y)), text(c.page))
        << c.factor << " at " << c.x << "," << c.y;
  }
}

// Twice with origin 0,40: page 448,146 shows at 896,332, and screen top 0 maps to page (0-40)/2 =
// -20.
TEST(ScreenFit, PagePlacesAndAreasShowOnTheScreen) {
  const PixelMap twice{2, {0, 40}};
  EXPECT_EQ(text(twice.toScreen(Point{448, 146})), "896,332");
  EXPECT_EQ(text(twice.toPage(Rect{0, 0, 3840, 2160})), "0,-20-1920,1060");
  const PixelMap reduced{0.78125, {0, 0}};
  // Every screen pixel that shows part of a page area, and every page pixel a screen area shows.
  EXPECT_EQ(text(reduced.toScreen(Rect{10, 10, 20, 20})), "7,7-16,16");
  // Rectangles grow outward when converted: 10×0.78125 = 7.8 floors to 7, and 20×0.78125 = 15.6
  // rounds up to 16. Back again, 7/0.78125 ≈ 8.96 gives 8 and 16/0.78125 = 20.48 gives 21.
  EXPECT_EQ(text(reduced.toScreen(Rect{0, 0, 1024, 768})), "0,0-800,600");
  EXPECT_EQ(text(reduced.toPage(Rect{7, 7, 16, 16})), "8,8-21,21");
  EXPECT_EQ(text(reduced.toScreen(Point{3, 3})), "2,2");
}

// Whole factors of 1 or more are pixel exact whatever the origin; fractional reductions and
// enlargements are not.
TEST(ScreenFit, OnlyWholeEnlargementsArePixelExact) {
  EXPECT_TRUE((PixelMap{1, {}}.pixelExact()));
  EXPECT_TRUE((PixelMap{3, {5, 5}}.pixelExact()));
  EXPECT_FALSE((PixelMap{0.78125, {}}.pixelExact()));
  EXPECT_FALSE((PixelMap{1.40625, {}}.pixelExact()));
  EXPECT_FALSE((PixelMap{0.5, {}}.pixelExact()));
}

TEST(ScreenFit, FullScreenCentresThePageAsLargeAsFitsOrAtTheForcedFactor) {
  const struct {
    Size screen;
    int scale;
    double factor;
    Point origin;
  } cases[] = {
      {{1920, 1080}, 0, 1.40625, {240, 0}}, {{1024, 768}, 0, 1, {0, 0}},
      {{2048, 1536}, 0, 2, {0, 0}},         {{1280, 1024}, 0, 1.25, {0, 32}},
      {{800, 600}, 0, 0.78125, {0, 0}},     {{3840, 2160}, 2, 2, {896, 312}},
      {{800, 600}, 1, 1, {-112, -84}},  // forced larger than the screen: the middle shows
  };
  for (const auto& c : cases) {
    const PixelMap view = fullScreenView(c.screen, pageSize, c.scale);
    EXPECT_DOUBLE_EQ(view.factor, c.factor) << c.screen.width << "x" << c.screen.height;
    EXPECT_EQ(text(view.origin), text(c.origin)) << c.screen.width << "x" << c.screen.height;
  }
}

}  // namespace
}  // namespace vd
