/*
 * Draws the pictures for the commands sub-menu. These are the page background, the well with its
 * water level, a full-well sign, two seasonal layers of a meadow, a wide river strip with its
 * arrows, and the enlargement backdrop, frame and creature photos. It also builds a hand-made
 * one-page PDF. Each picture is a Bitmap drawn through a Raster made on it. Pictures meant to lie
 * over other content start from transparentBitmap, and some then have regions cleared with
 * setAlpha. The scenes with scattered items draw positions from RandomNumbers with a fixed seed.
 */
#include "tools/demo_title/command_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/demo_title/creatures.h"
#include "tools/demo_title/landscape.h"
#include "tools/demo_title/page_backgrounds.h"
#include "tools/demo_title/picture_finishing.h"
#include "tools/demo_title/random_numbers.h"
#include "tools/demo_title/scenes.h"

namespace vd::demo {

namespace {

constexpr Colour kStone = rgb(150, 146, 136);
constexpr Colour kStoneDark = rgb(104, 100, 92);

// Fills the whole area with the dark mortar colour, then lays 16 x 12 bricks on an 18 x 14 grid so
// a 1-pixel joint stays around each one. Every other course is shifted by 9 pixels, which is half
// a brick. The value (x + y) % 3 shades each brick toward dark by 0, 0.2 or 0.4.
void stoneWall(Raster& r, double left, double top, double right, double bottom) {
  r.fillRect(left, top, right, bottom, {kStoneDark});
  for (double y = top; y < bottom; y += 14) {
    const double shift = static_cast<int>((y - top) / 14) % 2 ? 9 : 0;
    for (double x = left - shift; x < right; x += 18) {
      // The clamps keep shifted or edge bricks inside the wall. On an odd course the first brick
      // starts at left - 9, so it is drawn only from left to left + 8.
      r.fillRect(std::max(x + 1, left), y + 1, std::min(x + 17, right), std::min(y + 13, bottom),
                 {mix(kStone, kStoneDark, 0.2 * (static_cast<int>(x + y) % 3))});
    }
  }
}

// A picture of a creature on a meadow, the creature about `scale` of its natural size.
void portrait(Raster& r, Portrait who) {
  meadow(r, 0.45);
  const double w = r.width(), h = r.height();
  // Sizes the creature by picture height, so the 600 x 400 photo uses s = 4 and the 150 x 100
  // preview uses s = 1, and both show the same composition.
  const double s = h / 100;
  switch (who) {
    case Portrait::fox:
      fox(r, w * 0.5, h * 0.62, s * 0.9);
      break;
    case Portrait::owl:
      broadleafTree(r, w * 0.18, h * 0.9, h * 0.8, palette::leaf);
      owl(r, w * 0.55, h * 0.55, s * 0.9);
      break;
    case Portrait::hedgehog:
      hedgehog(r, w * 0.5, h * 0.7, s * 0.8);
      break;
  }
}

}  // namespace

Bitmap commandsBackground() {
  Bitmap b(kPageWidth, kPageHeight);
  Raster r(b);
  r.verticalGradient(0, kPageHeight, rgb(236, 244, 236), rgb(214, 228, 206));
  for (int i = 0; i < 7; ++i) {
    // Alternate leaves sit 26 pixels higher, and each leaf is turned 0.3 radians further than the
    // one before.
    leaf(r, 80 + i * 150, 690 - (i % 2) * 26, 0.45, 0.4 - i * 0.3, rgb(196, 214, 186));
  }
  pageFrame(r);
  return b;
}

Bitmap wellPicture(int level) {
  Bitmap b = transparentBitmap(160, 220);
  Raster r(b);
  stoneWall(r, 0, 30, 160, 220);
  const double innerTop = 44, innerBottom = 206;
  r.fillRect(22, innerTop, 138, innerBottom, {rgb(40, 36, 32)});
  // Level 0 to 9 maps linearly onto the 162-pixel shaft. Level 9 puts the water surface at
  // innerTop, level 3 gives 206 - 54 = 152, and level 0 leaves a gradient of zero height.
  const double water = innerBottom - (innerBottom - innerTop) * level / 9.0;
  r.verticalGradient(static_cast<int>(water), static_cast<int>(innerBottom), palette::waterLight,
                     palette::water);
  // A wooden beam across the rim, with a lighter strip along its top edge.
  r.fillRect(0, 22, 160, 34, {rgb(110, 84, 56)});
  r.fillRect(0, 22, 160, 24, {rgb(150, 120, 80)});
  cutToShape(b, roundedRect(0, 0, 160, 220, 6));
  // The cut-out keeps the top transparent above the wall's rim.
  for (int y = 0; y < 22; ++y) {
    for (int x = 0; x < 160; ++x) b.setAlpha(x, y, 0);
  }
  return b;
}

Bitmap fullWellSign() {
  Bitmap b = transparentBitmap(170, 60);
  Raster r(b);
  r.fillPolygon(roundedRect(0, 0, 170, 60, 14), {rgb(40, 110, 190)});
  // A faint white band over the upper half gives the sign a sheen.
  r.fillPolygon(roundedRect(3, 3, 167, 30, 12), {colours::white, 50});
  const Polygon drop{{30, 12}, {42, 32}, {42, 40}, {36, 48}, {24, 48}, {18, 40}, {18, 32}};
  r.fillPolygon(drop, {palette::waterLight});
  r.glow(140, 18, 14, {colours::white, 160});
  return b;
}

Bitmap summerLayer() {
  Bitmap b(560, 340);
  Raster r(b);
  meadow(r, 0.42);
  sun(r, 470, 60, 34);
  broadleafTree(r, 120, 300, 230, palette::leaf);
  bush(r, 420, 300, 110, 60, palette::leafLight);
  return b;
}

Bitmap winterLayer() {
  Bitmap b(560, 340);
  Raster r(b);
  r.verticalGradient(0, 200, rgb(150, 164, 184), rgb(222, 228, 236));
  hills(r, 150, 10, 300, 0.6, rgb(232, 236, 244));
  hills(r, 200, 8, 420, 1.7, rgb(246, 248, 252));
  broadleafTree(r, 120, 300, 230, rgb(120, 104, 90));
  for (int i = 0; i < 4; ++i) conifer(r, 360 + i * 50, 250 + (i % 2) * 12, 90 + (i % 3) * 14);
  RandomNumbers rng(11);
  for (int i = 0; i < 120; ++i) {
    r.fillEllipse(rng.uniform(0, 560), rng.uniform(0, 340), 2, 2, {colours::white, 220});
  }
  return b;
}

Bitmap riverStrip() {
  Bitmap b(2400, 220);
  Raster r(b);
  r.verticalGradient(0, 120, palette::skyTop, palette::skyBottom);
  for (int i = 0; i < 6; ++i) cloud(r, 200 + i * 400, 30 + (i % 2) * 20, 0.5);
  // Mountains on the left give way to lowland on the right.
  r.fillBetween(
      0, 2400, [](double x) { return 40 + x * 0.04 + 22 * std::sin(x / 70.0); },
      [](double) { return 220.0; }, {rgb(120, 150, 160)});
  // The meadow hills sit in front of the mountain band.
  hills(r, 150, 10, 500, 0.3, palette::grass);
  // The river widens from a trickle at its spring to a broad stream in the lowland.
  for (double x = 20; x < 2400; x += 8) {
    // The river centre sinks from about y 118 toward 202 across the strip, and its width grows as
    // 3 + x / 60, from about 3 pixels at x = 20 to about 43 at the right end. Each 8-pixel segment
    // is computed from both of its end x values, so neighbouring segments meet.
    const auto y = [](double at) { return 118 + at * 0.035 + 9 * std::sin(at / 80.0); };
    r.strokeLine({x, y(x)}, {x + 8, y(x + 8)}, 3 + x / 60, {palette::water});
  }
  RandomNumbers rng(5);
  for (int i = 0; i < 40; ++i) {
    const double x = rng.uniform(0, 2400);
    // Conifers go on the left, mountain half of the strip and broadleaf trees on the right,
    // lowland half.
    if (x < 1200) {
      conifer(r, x, rng.uniform(150, 175), rng.uniform(40, 70));
    } else {
      broadleafTree(r, x, rng.uniform(150, 175), rng.uniform(40, 70), palette::leaf);
    }
  }
  return b;
}

Bitmap stripArrow(bool right) {
  Bitmap b = transparentBitmap(36, 64);
  Raster r(b);
  // A rounded, partly transparent dark-green tab behind the white triangle.
  r.fillPolygon(roundedRect(0, 0, 36, 64, 8), {rgb(30, 70, 40), 200});
  const Polygon arrow =
      right ? Polygon{{10, 12}, {28, 32}, {10, 52}} : Polygon{{26, 12}, {8, 32}, {26, 52}};
  r.fillPolygon(arrow, {colours::white});
  return b;
}

Bitmap enlargementBackdrop() {
  Bitmap b = transparentBitmap(kPageWidth, kPageHeight);
  Raster r(b);
  // Dark green at alpha 190 dims the page while still letting it show through.
  r.fillRect(0, 0, kPageWidth, kPageHeight, {rgb(16, 32, 20), 190});
  return b;
}

Bitmap enlargementFrame() {
  Bitmap b = transparentBitmap(752, 497);
  Raster r(b);
  r.fillPolygon(roundedRect(0, 0, 752, 497, 12), {rgb(120, 84, 48)});
  r.fillPolygon(roundedRect(4, 4, 748, 493, 10), {rgb(176, 132, 80)});
  // Clears everything inside a 10-pixel border, leaving a 732 x 477 opening. The border is 4
  // pixels of the dark outer rim and then 6 of the lighter inner one.
  for (int y = 10; y < 487; ++y) {
    for (int x = 10; x < 742; ++x) b.setAlpha(x, y, 0);
  }
  return b;
}

Bitmap organismPhoto(Portrait who) {
  Bitmap b(600, 400);
  Raster r(b);
  portrait(r, who);
  return b;
}

Bitmap organismPreview(Portrait who) {
  Bitmap b(150, 100);
  Raster r(b);
  portrait(r, who);
  return b;
}

// Assembles the PDF by hand. The five objects are numbered 1 to 5 in array order, and the
// references such as "2 0 R" and "5 0 R" depend on that order. The content stream's /Length is
// taken from text.size(), so the text can change without breaking it.
Bytes worksheetPdf() {
  const std::string text =
      "BT /F1 28 Tf 72 760 Td (Veridane - pracovni list) Tj ET\n"
      "BT /F1 16 Tf 72 720 Td (Napiste tri organismy, ktere ziji v lese.) Tj ET\n";
  const std::string objects[] = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
      "/Resources << /Font << /F1 5 0 R >> >> >>",
      "<< /Length " + std::to_string(text.size()) + " >>\nstream\n" + text + "endstream",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
  };
  std::string pdf = "%PDF-1.4\n";
  // Covers objects 0 to 5; object 0 is the head of the free list. Adding an object means changing
  // this count and /Size in the trailer.
  std::string xref = "xref\n0 6\n0000000000 65535 f \n";
  int number = 1;
  for (const std::string& object : objects) {
    char entry[32];
    // Records where the object starts before it is appended. The offset is padded to 10 digits, so
    // with " 00000 n \n" each entry is exactly 20 bytes, as the cross-reference table needs.
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", pdf.size());
    xref += entry;
    pdf += std::to_string(number++) + " 0 obj\n" + object + "\nendobj\n";
  }
  // startxref must give the byte offset of the "xref" keyword, which comes straight after the last
  // object.
  const std::size_t xrefStart = pdf.size();
  pdf += xref + "trailer\n<< /Size 6 /Root 1 0 R >>\nstartxref\n" + std::to_string(xrefStart) +
         "\n%%EOF\n";
  return Bytes(pdf.begin(), pdf.end());
}

}  // namespace vd::demo
