/*
 * Builds the title's Flash movie as bytes: a landscape of stacked shapes and looping sprites, and
 * a leaf that falls from a tree and floats down a river. One smoothed course through fixed points
 * gives both the river's outline and the leaf's path, so the leaf stays on the water. Frame 0 of
 * the main timeline sets up every layer with a play button and a stop action. Each later frame
 * moves the leaf by leafAt and feeds one narration block, and the last frame brings back a button
 * that replays.
 */
#include "tools/demo_title/leaf_movie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/demo_title/leaf_sounds.h"
#include "tools/demo_title/random_numbers.h"
#include "tools/swf/movie_builder.h"
#include "tools/swf/pixel_font.h"

namespace vd::demo {
namespace {

using swf::Actions;
using swf::Fill;
using swf::Line;
using swf::Matrix;
using swf::MovieBuilder;
using swf::Place;
using swf::Point;
using swf::Rgba;
using swf::Shape;

// Stage size in pixels; every shape below is drawn in this space, e.g. the play button sits at
// (300, 200).
constexpr double kWidth = 600;
constexpr double kHeight = 400;
constexpr double kFrameRate = 25;
// Frame 0 is the still with the button; the loop in leafMovie adds frames 1 to kFrames - 1.
constexpr int kFrames = 600;
constexpr double kPi = std::numbers::pi;

// The frames where the leaf reaches each part of the river (the page's captions follow them).
constexpr int kReachesSpring = 59;
constexpr int kReachesUpperCourse = 113;
constexpr int kReachesMiddleCourse = 359;
constexpr int kReachesLowerCourse = 403;
constexpr int kReachesFloodplain = 459;
// The leaf reaches 96% of the course by this frame and stays there until the end.
constexpr int kComesToRest = 560;

// Depths of the picture, back to front.
enum Depth {
  kSky = 1,
  kSun,
  kClouds,
  kMountains,
  kMeadow,
  kFloodplainForest,
  kRiver,
  kRiverMask,
  kRipples,
  kSpringRings,
  kTree,
  kLeaf,
  kTitleShadow,
  kTitle,
  kButton,
};

// The river's course: the spring, then the points where each part of it ends.
const std::vector<Point> kCourse = {
    {150, 192}, {172, 204}, {196, 222}, {220, 240}, {246, 254}, {275, 262},  // upper course
    {300, 252}, {322, 258}, {338, 280}, {362, 292}, {388, 280}, {408, 264},
    {430, 272},                                      // middle course
    {448, 292}, {472, 308}, {500, 320}, {530, 334},  // lower course
    {556, 346}, {578, 356}, {592, 362},              // floodplain
};
// Indices into kCourse of the last point of the upper, middle and lower course; shareAt turns them
// into shares of the length for leafAt.
constexpr int kUpperEnd = 5;
constexpr int kMiddleEnd = 12;
constexpr int kLowerEnd = 16;
constexpr int kSamples = 8;  // points of the smooth line between two points of the course

// t = 0 gives a, t = 1 gives b, t = 0.5 the midpoint.
Point lerp(Point a, Point b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// The course through its points, smoothed (Catmull-Rom).
std::vector<Point> smoothCourse() {
  std::vector<Point> line;
  const int n = static_cast<int>(kCourse.size());
  // Indices outside the course are clamped, so the first and last segments reuse their end point
  // as the missing neighbour.
  const auto at = [&](int i) { return kCourse[std::clamp(i, 0, n - 1)]; };
  for (int i = 0; i + 1 < n; ++i) {
    const Point p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    for (int k = 0; k < kSamples; ++k) {
      // At t = 0 the blend gives p1 exactly, so course point j is line[j * kSamples]; 20 course
      // points give 19 * 8 = 152 samples plus the end point, 153 in all.
      const double t = static_cast<double>(k) / kSamples, t2 = t * t, t3 = t2 * t;
      const auto blend = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                      (-a + 3 * b - 3 * c + d) * t3);
      };
      line.push_back({blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  // No segment samples t = 1, so the mouth is appended here.
  line.push_back(kCourse.back());
  return line;
}

// The smooth course with the distance along it of every point.
struct Course {
  // Member initialisers run before the constructor body, so points is filled before distance is
  // built from it.
  std::vector<Point> points = smoothCourse();
  std::vector<double> distance;

  Course() {
    // distance[i] is the polyline length from points[0] to points[i]; it never decreases, which
    // upper_bound in at() relies on.
    distance.push_back(0);
    for (std::size_t i = 1; i < points.size(); ++i) {
      distance.push_back(distance.back() +
                         std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y));
    }
  }
  double length() const { return distance.back(); }
  // The share of the length at which course point `index` lies.
  double shareAt(int index) const {
    // Relies on line[index * kSamples] being course point index; index must lie within
    // 0..kCourse.size() - 1.
    return distance[static_cast<std::size_t>(index) * kSamples] / length();
  }
  Point at(double share) const {
    const double d = std::clamp(share, 0.0, 1.0) * length();
    // The first distance beyond d marks the segment end; clamping to 1..size-1 also covers d =
    // length, where upper_bound returns end, and the span test guards against coincident points.
    const auto it = std::upper_bound(distance.begin(), distance.end(), d);
    const std::size_t i = std::clamp<std::size_t>(it - distance.begin(), 1, points.size() - 1);
    const double span = distance[i] - distance[i - 1];
    return lerp(points[i - 1], points[i], span > 0 ? (d - distance[i - 1]) / span : 0);
  }
  // The river's width at a share of its length.
  static double width(double share) { return 5 + 22 * std::pow(share, 1.4); }
};

// The river as one outline: its left bank down, its right bank back up.
std::vector<Point> riverOutline(const Course& c) {
  std::vector<Point> left, right;
  // Each point's direction comes from its neighbours (one-sided at the ends); the banks lie half
  // the width away along the perpendicular, 2.5 at the spring and 13.5 at the mouth.
  for (std::size_t i = 0; i < c.points.size(); ++i) {
    const Point a = c.points[i == 0 ? 0 : i - 1];
    const Point b = c.points[std::min(i + 1, c.points.size() - 1)];
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    const double half = Course::width(c.distance[i] / c.length()) / 2;
    const Point p = c.points[i];
    left.push_back({p.x - dy / len * half, p.y + dx / len * half});
    right.push_back({p.x + dy / len * half, p.y - dx / len * half});
  }
  // The right bank reversed closes one loop: down the left bank, back up the right.
  left.insert(left.end(), right.rbegin(), right.rend());
  return left;
}

// The meadow's upper edge stays above y = 260 everywhere, so it covers the gradient's lower end.
Shape sky() {
  Shape s;
  s.use(s.addFill(
      Fill::linear({0, 0}, {0, 260}, {{0, Rgba{96, 160, 226}}, {255, Rgba{214, 234, 250}}})));
  s.rect(0, 0, kWidth, 260);
  return s;
}

// Each puff has a fill of its own, like the tree's crown.
Shape clouds() {
  Shape s;
  // Two groups of overlapping ellipses.
  constexpr Point puffs[] = {{300, 52}, {338, 46}, {362, 56}, {110, 30}, {140, 26}};
  for (const Point& p : puffs) {
    s.use(s.addFill(Fill::solid(Rgba{246, 249, 253})));
    s.ellipse(p.x, p.y, 26, 12);
  }
  return s;
}

Shape sunDisc() {
  Shape s;
  // Fades to transparent at the rim; centred on the origin so the sun sprite's matrix places it.
  s.use(s.addFill(Fill::radial(
      {0, 0}, 30,
      {{0, Rgba{255, 255, 230}}, {150, Rgba{255, 222, 80}}, {255, Rgba{255, 170, 40, 0}}}, -0.4)));
  s.ellipse(0, 0, 30, 30);
  return s;
}

Shape sunRays() {
  // Twelve thin triangles 30 degrees apart, from radius 26 out to 48, around the origin.
  Shape s;
  s.use(s.addFill(Fill::solid(Rgba{255, 230, 120, 150})));
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6, w = 0.09;
    s.polygon({{std::cos(a - w) * 26, std::sin(a - w) * 26},
               {std::cos(a) * 48, std::sin(a) * 48},
               {std::cos(a + w) * 26, std::sin(a + w) * 26}});
  }
  return s;
}

Shape mountains() {
  Shape s;
  s.use(s.addFill(Fill::linear(
      {0, 40}, {0, 230},
      {{0, Rgba{120, 116, 128}}, {150, Rgba{110, 124, 104}}, {255, Rgba{84, 130, 70}}})));
  s.polygon({{0, 236},
             {0, 120},
             {40, 100},
             {88, 52},
             {124, 92},
             {168, 34},
             {214, 104},
             {250, 150},
             {282, 206},
             {300, 236}});
  // Snow caps whose top points coincide with the peaks (88, 52) and (168, 34).
  s.use(s.addFill(Fill::solid(Rgba{248, 250, 255})));
  s.polygon({{74, 66}, {88, 52}, {102, 68}, {94, 64}, {86, 72}});
  s.polygon({{152, 56}, {168, 34}, {186, 60}, {176, 56}, {166, 64}, {160, 58}});
  return s;
}

swf::Picture grassTexture() {
  // Fixed seed, so the texture is the same on every run.
  RandomNumbers random(2024);
  swf::Picture p(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Faint vertical stripes with a 16-pixel period; 64 holds four periods, so the left and
      // right edges match.
      const double shade = random.uniform(0.9, 1.04) + 0.04 * std::sin(x * kPi / 8);
      const auto channel = [&](double v) {
        return static_cast<std::uint32_t>(std::clamp(v * shade, 0.0, 255.0));
      };
      // Shade 1.0 gives 96, 158, 64 in the lower three bytes, under an opaque top byte; other
      // shades are clamped to 0..255.
      p.at(x, y) = 0xff000000u | channel(96) << 16 | channel(158) << 8 | channel(64);
    }
  }
  return p;
}

swf::Picture barkTexture() {
  swf::Picture p(8, 8);
  for (int y = 0; y < 8; ++y) {
    // Integer division shifts the dark columns by one every three rows.
    for (int x = 0; x < 8; ++x) p.at(x, y) = (x + y / 3) % 4 == 0 ? 0xff4a2e18u : 0xff7a5232u;
  }
  return p;
}

Shape meadow(std::uint16_t grass) {
  Shape s;
  s.use(s.addFill(Fill::bitmapFill(grass, Matrix::scale(1.5, 1.5), false)));
  // Upper edge as two quadratic curves across the width, then down the sides, closing at its
  // start.
  s.moveTo(0, 232);
  s.curveTo(150, 196, 300, 226);
  s.curveTo(450, 252, 600, 228);
  s.lineTo(600, 400);
  s.lineTo(0, 400);
  s.lineTo(0, 232);
  return s;
}

// Round trees of the floodplain forest and the lake of the flooded floodplain.
Shape floodplain() {
  Shape s;
  // The half-transparent lake goes first so the trees cover it.
  s.use(s.addFill(Fill::solid(Rgba{70, 130, 200, 190})));
  s.ellipse(566, 368, 72, 26);
  // One trunk fill serves every tree; each crown gets its own fill so overlapping crowns leave no
  // holes.
  const int trunk = s.addFill(Fill::solid(Rgba{92, 64, 40}));
  constexpr Point trees[] = {{486, 332}, {512, 392}, {546, 322}, {600, 330}, {466, 378}};
  for (const Point& p : trees) {
    s.use(trunk);
    s.rect(p.x - 2, p.y - 6, 4, 12);
    s.use(s.addFill(
        Fill::radial({p.x - 5, p.y - 19}, 18, {{0, Rgba{110, 170, 80}}, {255, Rgba{40, 96, 40}}})));
    s.ellipse(p.x, p.y - 14, 13, 13);
  }
  return s;
}

Shape river(const Course& c) {
  Shape s;
  s.use(s.addFill(Fill::linear({150, 190}, {590, 370},
                               {{0, Rgba{52, 110, 190}}, {255, Rgba{84, 150, 220}}})),
        s.addLine(Line::solid(1, Rgba{40, 80, 150})));
  s.polygon(riverOutline(c));
  return s;
}

Shape riverMask(const Course& c) {
  Shape s;
  s.use(s.addFill(Fill::solid(Rgba{0, 0, 0})));
  s.polygon(riverOutline(c));
  return s;
}

Shape ripples() {
  RandomNumbers random(77);
  Shape s;
  // Fill 0 means lines only: 140 dashes 7 pixels long, starting left of the spring at x = 120 so
  // the sprite's shift of up to 18 pixels still covers the water.
  s.use(0, s.addLine(Line::solid(1.2, Rgba{230, 245, 255, 150})));
  for (int i = 0; i < 140; ++i) {
    const double x = random.uniform(120, 620), y = random.uniform(180, 390);
    s.moveTo(x, y);
    s.lineTo(x + 7, y);
  }
  return s;
}

Shape ring() {
  Shape s;
  s.use(0, s.addLine(Line::solid(1.5, Rgba{235, 248, 255, 230})));
  s.ellipse(0, 0, 10, 5);
  return s;
}

Shape tree(std::uint16_t bark) {
  Shape s;
  // The bark bitmap drawn at twice its size, then two unfilled branch strokes.
  s.use(s.addFill(Fill::bitmapFill(bark, Matrix::scale(2, 2), false)));
  s.polygon({{194, 206}, {198, 120}, {210, 120}, {214, 206}});
  s.use(0, s.addLine(Line::solid(3, Rgba{90, 60, 36})));
  s.moveTo(204, 150);
  s.lineTo(226, 124);
  s.moveTo(203, 160);
  s.lineTo(184, 136);
  // Each part of the crown has a fill of its own: outlines of one fill that overlap would leave
  // holes.
  struct Round {
    double x, y, r;
  };
  constexpr Round rounds[] = {{180, 118, 22}, {232, 116, 24}, {204, 100, 34}};
  for (const Round& r : rounds) {
    s.use(s.addFill(Fill::radial({r.x - r.r * 0.3, r.y - r.r * 0.4}, r.r * 1.3,
                                 {{0, Rgba{150, 200, 90}}, {255, Rgba{52, 110, 44}}})));
    s.ellipse(r.x, r.y, r.r, r.r * 0.85);
  }
  return s;
}

Shape leaf() {
  Shape s;
  // Gradient along the leaf from green to red; its two curves meet at (-12, 0) and (12, 0), and
  // the vein runs past the tip to x = 15.
  s.use(s.addFill(Fill::linear(
            {-12, 0}, {12, 0},
            {{0, Rgba{120, 160, 40}}, {140, Rgba{230, 180, 40}}, {255, Rgba{210, 90, 30}}})),
        s.addLine(Line::solid(0.8, Rgba{110, 60, 20})));
  s.moveTo(-12, 0);
  s.curveTo(0, -10, 12, 0);
  s.curveTo(0, 10, -12, 0);
  s.use(0, s.addLine(Line::solid(1, Rgba{110, 70, 20})));
  s.moveTo(-12, 0);
  s.lineTo(15, -2);
  return s;
}

// The play button's face: a green disc with a white triangle.
Shape playFace() {
  Shape s;
  s.use(
      s.addFill(Fill::radial({-10, -12}, 44, {{0, Rgba{150, 230, 140}}, {255, Rgba{30, 120, 50}}})),
      s.addLine(Line::solid(3, Rgba{255, 255, 255, 230})));
  s.ellipse(0, 0, 38, 38);
  s.use(s.addFill(Fill::solid(Rgba{255, 255, 255})));
  s.polygon({{-12, -18}, {20, 0}, {-12, 18}});
  return s;
}

// Same radius as the face, so the clickable area matches the drawn disc.
Shape disc(double r) {
  Shape s;
  s.use(s.addFill(Fill::solid(Rgba{0, 0, 0})));
  s.ellipse(0, 0, r, r);
  return s;
}

Place placedAt(const Matrix& m) {
  Place p;
  p.matrix = m;
  return p;
}

// Multipliers of 256 keep each channel; add shifts red, green and blue and leaves alpha, so 40
// lightens and -40 darkens.
swf::ColourTransform brighter(int add) {
  return {{256, 256, 256, 256}, {add, add, add, 0}};
}

// A button of the play face: brighter when the pointer is over it, pressed in when down.
std::uint16_t playButton(MovieBuilder& movie, std::uint16_t face, std::uint16_t hitArea,
                         const Actions& onRelease) {
  using swf::ButtonRecord;
  // The face shows in each visible state on layer 1; the hit disc on layer 2 only takes clicks.
  // Pressed, the face shrinks to 92% and darkens.
  return movie.button2(
      {ButtonRecord(face, 1, swf::up), ButtonRecord(face, 1, swf::over, Matrix{}, brighter(40)),
       ButtonRecord(face, 1, swf::down, Matrix::scale(0.92, 0.92), brighter(-40)),
       ButtonRecord(hitArea, 2, swf::hit)},
      {{swf::onRelease, onRelease}});
}

// Placed at depth 1 in frame 0, then moved every frame by the matrix, and optionally colour,
// computed for that frame.
std::uint16_t sprite(MovieBuilder& movie, std::uint16_t shape, int frames,
                     Matrix (*frameMatrix)(int frame, int frames),
                     swf::ColourTransform (*frameColour)(int frame, int frames) = nullptr) {
  swf::Timeline t;
  for (int f = 0; f < frames; ++f) {
    Place p = placedAt(frameMatrix(f, frames));
    if (frameColour) p.colour = frameColour(f, frames);
    if (f == 0) {
      t.place(shape, 1, p);
    } else {
      t.move(1, p);
    }
    t.showFrame();
  }
  return movie.sprite(t);
}

// Where the leaf is in each frame: on the tree, falling, at the spring, then down the river.
Matrix leafAt(int frame, const Course& c) {
  // Just right of the end of the branch drawn to (226, 124).
  const Point onTree{236, 124};
  const Point spring = c.at(0);
  if (frame == 0) return Matrix::rotate(-30).then(Matrix::translate(onTree.x, onTree.y));
  // t runs over frames 0..58; t^1.3 starts slow and speeds up, the sway dies to 0 at the spring,
  // and the sine lifts the path into an arc.
  if (frame < kReachesSpring) {
    const double t = static_cast<double>(frame) / kReachesSpring;
    const Point p = lerp(onTree, spring, std::pow(t, 1.3));
    const double sway = 22 * std::sin(t * 2.5 * kPi) * (1 - t);
    return Matrix::translate(p.x + sway, p.y - 12 * std::sin(t * kPi));
  }
  struct Leg {
    int from, to;
    double start, end;
  };
  // Each leg maps its frames linearly onto a stretch of the course; the first keeps the leaf at
  // the spring until frame 113.
  const Leg legs[] = {
      {kReachesSpring, kReachesUpperCourse, 0, 0},
      {kReachesUpperCourse, kReachesMiddleCourse, 0, c.shareAt(kUpperEnd)},
      {kReachesMiddleCourse, kReachesLowerCourse, c.shareAt(kUpperEnd), c.shareAt(kMiddleEnd)},
      {kReachesLowerCourse, kReachesFloodplain, c.shareAt(kMiddleEnd), c.shareAt(kLowerEnd)},
      {kReachesFloodplain, kComesToRest, c.shareAt(kLowerEnd), 0.96},
      {kComesToRest, kFrames, 0.96, 0.96},
  };
  // The first leg ending after frame is used; e.g. frame 236 is halfway through 113..359, so share
  // = shareAt(kUpperEnd) / 2.
  for (const Leg& leg : legs) {
    if (frame >= leg.to) continue;
    const double t = static_cast<double>(frame - leg.from) / (leg.to - leg.from);
    const double share = leg.start + (leg.end - leg.start) * t;
    const Point p = c.at(share);
    const double bob = 1.5 * std::sin(frame * 0.35);
    return Matrix::scale(0.9, 0.9).then(Matrix::translate(p.x, p.y - 2 + bob));
  }
  return Matrix::translate(spring.x, spring.y);
}

void title(MovieBuilder& movie) {
  const std::string text = "CESTA LISTU";
  const auto font = movie.font(swf::pixelGlyphs(text), 2);
  swf::TextRun run{font, 22, Rgba{255, 255, 255, 240}, 20, 40, {}, {}};
  for (std::size_t i = 0; i < text.size(); ++i) {
    run.glyphs.push_back(static_cast<int>(i));
    // Fixed advance of 0.6 of the size 22, i.e. 13.2 pixels.
    run.advances.push_back(22 * 0.6);
  }
  const auto id = movie.text({run});
  Place shadow = placedAt(Matrix::translate(2, 2));
  // Red, green and blue multiplied by 0, so only the added (20, 40, 20) shows, at alpha 120/256,
  // offset 2 pixels below the title.
  shadow.colour = swf::ColourTransform{{0, 0, 0, 120}, {20, 40, 20, 0}};
  movie.main().place(id, kTitleShadow, shadow);
  movie.main().place(id, kTitle);
}

}  // namespace

std::vector<std::uint8_t> leafMovie() {
  // One course serves the river, its mask, the spring and the leaf's path.
  const Course course;
  MovieBuilder movie(kWidth, kHeight, kFrameRate);
  movie.background = Rgba{0, 0, 0};  // never painted: the page shows around the picture
  auto& t = movie.main();

  t.place(movie.shape(sky()), kSky);
  swf::Timeline sun;
  // The rays turn 30 degrees per 24 frames; as they are 30 degrees apart, each loop restarts
  // without a visible jump.
  sun.place(sprite(movie, movie.shape(sunRays()), 24,
                   [](int f, int n) { return Matrix::rotate(30.0 * f / n); }),
            1);
  sun.place(movie.shape(sunDisc(), 4), 2);
  sun.showFrame();
  t.place(movie.sprite(sun), kSun, placedAt(Matrix::translate(520, 64)));
  t.place(movie.shape(clouds()), kClouds);
  t.place(movie.shape(mountains()), kMountains);
  t.place(movie.shape(meadow(movie.jpegBitmap(grassTexture(), 80))), kMeadow);
  t.place(movie.shape(floodplain()), kFloodplainForest);
  t.place(movie.shape(river(course)), kRiver);
  Place mask;
  // The river outline clips the depths above it up to kRipples, so ripples show only on the water.
  mask.clipDepth = kRipples;
  t.place(movie.shape(riverMask(course)), kRiverMask, mask);
  t.place(sprite(movie, movie.shape(ripples()), 10,
                 [](int f, int) { return Matrix::translate(2.0 * f, 0); }),
          kRipples);
  t.place(movie.shape(tree(movie.losslessBitmap(barkTexture(), false))), kTree);
  const auto leafShape = movie.shape(leaf(), 4);
  // One full sine swing per 16 frames, so the loop repeats smoothly.
  const auto swaying = sprite(movie, leafShape, 16, [](int f, int n) {
    return Matrix::rotate(24 * std::sin(2 * kPi * f / n));
  });
  t.place(swaying, kLeaf, placedAt(leafAt(0, course)));
  title(movie);
  const auto face = movie.shape(playFace());
  const auto hitArea = movie.shape(disc(38));
  const Place centre = placedAt(Matrix::translate(kWidth / 2, kHeight / 2));
  // The stop action holds the movie here until the button's play.
  t.place(playButton(movie, face, hitArea, Actions().play()), kButton, centre);
  t.act(Actions().stop());
  t.showFrame();

  // Scale grows from 0.4 to about 1.93 while alpha falls to 0 over 24 frames.
  const auto rings = sprite(
      movie, movie.shape(ring()), 24,
      [](int f, int n) { return Matrix::scale(0.4 + 1.6 * f / n, 0.4 + 1.6 * f / n); },
      [](int f, int n) {
        return swf::ColourTransform{{256, 256, 256, 256 * (n - f) / n}, {0, 0, 0, 0}};
      });
  const Point spring = course.at(0);
  // As the leaf comes off the tree it rustles, and the narration begins.
  const auto rustle = movie.sound({swf::SoundCodec::adpcm, kRustleRate, true, false}, leafRustle());
  const swf::StreamSound told = swf::mp3Stream(narration(), kFrameRate);
  // The stream head precedes every block.
  t.streamHead(told.head);
  for (int frame = 1; frame < kFrames; ++frame) {
    // Playback resumes at frame 1: the button goes and the rustle starts.
    if (frame == 1) {
      t.remove(kButton);
      t.startSound(rustle);
    }
    // Block k goes out in frame k + 1; later frames carry none.
    if (frame - 1 < static_cast<int>(told.blocks.size())) t.streamBlock(told.blocks[frame - 1]);
    if (frame == kReachesSpring)
      t.place(rings, kSpringRings, placedAt(Matrix::translate(spring.x, spring.y)));
    t.move(kLeaf, placedAt(leafAt(frame, course)));
    // The last frame gets a button that goes back and plays, then stops.
    if (frame == kFrames - 1) {
      t.place(playButton(movie, face, hitArea, Actions().gotoFrame(1).play()), kButton, centre);
      t.act(Actions().stop());
    }
    t.showFrame();
  }
  return movie.bytes(SwfCompression::zlib);
}

}  // namespace vd::demo
