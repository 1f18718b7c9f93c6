/*
 * Draws the menu page's 200 x 120 buttons. menuIcon paints the motif chosen by drawMotif over the
 * whole picture, then lays a 3-pixel dark green ring along its rounded edge and cuts the corners
 * away with cutToShape. The motifs reuse scenery and creatures from the shared drawing helpers, so
 * only their placement is set here.
 */
#include "tools/demo_title/menu_icons.h"

#include "tools/demo_title/creatures.h"
#include "tools/demo_title/landscape.h"
#include "tools/demo_title/page_backgrounds.h"
#include "tools/demo_title/picture_finishing.h"
#include "tools/demo_title/scenes.h"

namespace vd::demo {

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 120;

// Two coloured panels over two small pictures below them.
void formatsMotif(Raster& r) {
  r.fill(rgb(236, 240, 248));
  r.fillRect(14, 12, 94, 56, {palette::skyBottom});
  conifer(r, 54, 56, 40);
  r.fillRect(106, 12, 186, 56, {rgb(120, 190, 240)});
  fish(r, 146, 34, 0.6, 0.3);
  butterfly(r, 54, 88, 0.7, 0.2, rgb(240, 130, 20));
  leaf(r, 146, 88, 0.55, -0.4, rgb(200, 120, 30));
}

void storeysMotif(Raster& r) {
  r.verticalGradient(0, 70, rgb(150, 200, 240), rgb(210, 236, 220));
  r.fillRect(0, 92, kWidth, 106, {rgb(90, 66, 40)});
  r.fillRect(0, 106, kWidth, kHeight, {rgb(120, 82, 50)});
  r.fillRect(96, 20, 104, 100, {palette::trunk});
  r.fillEllipse(100, 30, 50, 28, {palette::leaf});
  bush(r, 40, 92, 60, 50, rgb(70, 150, 70));
  bush(r, 160, 92, 60, 44, rgb(90, 160, 60));
  fern(r, 130, 82, 0.3);
  flyAgaric(r, 70, 92, 0.3);
  for (const double y : {52.0, 78.0, 92.0, 106.0}) {
    for (double x = 0; x < kWidth; x += 12) r.fillRect(x, y - 1, x + 7, y + 1, {colours::white});
  }
}

void cutOutsMotif(Raster& r) {
  meadow(r, 0.3);
  fox(r, 110, 76, 0.7);
  // Two nested frames make a 2-pixel dashed border around the fox.
  dashedFrame(r, 66, 44, 156, 106, rgb(255, 208, 0));
  dashedFrame(r, 67, 45, 155, 105, rgb(255, 208, 0));
  r.fillRect(16, 20, 50, 46, {rgb(244, 234, 204)});
}

void textsMotif(Raster& r) {
  r.fill(palette::paper);
  const Colour inks[] = {rgb(40, 40, 40), rgb(192, 0, 0), rgb(0, 90, 160), rgb(0, 128, 0)};
  double y = 16;
  for (int i = 0; i < 4; ++i) {
    // Bars grow taller (8, 11, 14, 17) and shorter (150 to 84 wide); y goes 16, 34, 55, 79.
    const double h = 8 + i * 3;
    r.fillRect(16, y, 16 + 150 - i * 22, y + h, {inks[i]});
    y += h + 10;
  }
}

void paragraphMotif(Raster& r) {
  r.fill(rgb(255, 255, 252));
  for (int i = 0; i < 8; ++i) {
    const double right = i == 7 ? 110 : 184;
    r.fillRect(16, 12 + i * 12.5, right, 18 + i * 12.5, {rgb(90, 90, 90)});
  }
}

void panelsMotif(Raster& r) {
  lakeView(r);
  r.fillRect(48, 24, 160, 96, {rgb(255, 243, 200)});
  // A window: blue title bar on a cream panel, with a dark top edge drawn one pixel wider.
  r.fillRect(48, 24, 160, 38, {rgb(70, 110, 170)});
  r.fillRect(47, 23, 161, 24, {rgb(60, 60, 60)});
  owl(r, 80, 70, 0.45);
  for (int i = 0; i < 3; ++i) r.fillRect(104, 50 + i * 12, 150, 55 + i * 12, {rgb(110, 90, 60)});
}

void showHideMotif(Raster& r) {
  r.verticalGradient(0, kHeight, rgb(220, 236, 250), rgb(180, 210, 240));
  // A white hexagon behind a green iris, black pupil and white highlight.
  r.fillPolygon({{30, 60}, {70, 28}, {130, 28}, {170, 60}, {130, 92}, {70, 92}}, {colours::white});
  r.fillEllipse(100, 60, 30, 30, {rgb(60, 130, 80)});
  r.fillEllipse(100, 60, 15, 15, {rgb(20, 20, 20)});
  r.fillEllipse(92, 52, 6, 6, {colours::white});
}

void flashMotif(Raster& r) {
  r.verticalGradient(0, kHeight, rgb(24, 48, 92), rgb(10, 22, 52));
  r.fillRect(20, 22, 180, 98, {rgb(0, 0, 0)});
  // Light dashes every 14 pixels along the top and bottom of the black screen.
  for (double x = 24; x < 176; x += 14) {
    r.fillRect(x, 25, x + 7, 30, {rgb(220, 220, 220)});
    r.fillRect(x, 90, x + 7, 95, {rgb(220, 220, 220)});
  }
  r.fillPolygon({{84, 40}, {84, 80}, {122, 60}}, {rgb(255, 214, 64)});
}

void drawMotif(Raster& r, MenuIcon icon) {
  // One case per MenuIcon enumerator.
  switch (icon) {
    case MenuIcon::intro:
      riverValley(r);
      break;
    case MenuIcon::formats:
      formatsMotif(r);
      break;
    case MenuIcon::storeys:
      storeysMotif(r);
      break;
    case MenuIcon::cutOuts:
      cutOutsMotif(r);
      break;
    case MenuIcon::texts:
      textsMotif(r);
      break;
    case MenuIcon::paragraph:
      paragraphMotif(r);
      break;
    case MenuIcon::panels:
      panelsMotif(r);
      break;
    case MenuIcon::showHide:
      showHideMotif(r);
      break;
    case MenuIcon::flash:
      flashMotif(r);
      break;
  }
}

}  // namespace

Bitmap menuIcon(MenuIcon icon) {
  Bitmap b(kWidth, kHeight);
  Raster r(b);
  drawMotif(r, icon);
  const Polygon outer = roundedRect(0, 0, kWidth, kHeight, 14);
  // Inset by 3 pixels with a radius 3 smaller, so the ring keeps a 3-pixel width around the
  // corners.
  const Polygon inner = roundedRect(3, 3, kWidth - 3, kHeight - 3, 11);
  // Both rings closed and joined by a bridge that is crossed twice: even-odd leaves the ring.
  Polygon border = outer;
  border.push_back(outer.front());
  border.insert(border.end(), inner.begin(), inner.end());
  border.push_back(inner.front());
  r.fillPolygon(border, {rgb(40, 90, 50)});
  // Clears the pixels outside the outer outline, which rounds the corners.
  cutToShape(b, outer);
  return b;
}

}  // namespace vd::demo
