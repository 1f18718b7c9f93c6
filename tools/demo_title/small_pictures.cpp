/*
 * Draws the title's small stand-alone pictures and its two buttons and home icon, each on a fresh
 * Bitmap through its own Raster, using the scene and creature helpers. None of the functions keeps
 * state of its own. Pictures started with transparentBitmap either keep their alpha or are
 * flattened onto a key colour with flattenOnKey before being returned. The others start as
 * Bitmap(w, h) and are painted directly.
 */
#include "tools/demo_title/small_pictures.h"

#include "tools/demo_title/creatures.h"
#include "tools/demo_title/landscape.h"
#include "tools/demo_title/picture_finishing.h"
#include "tools/demo_title/scenes.h"

namespace vd::demo {

namespace {

constexpr Colour kMagenta = rgb(255, 0, 255);

// Both buttons use this. It paints a vertical gradient, then a white wash at alpha 40 over the top
// half as a highlight, then cuts the result to a rounded rectangle whose corner radius is a third
// of the height (a 40 px button gets 13.3).
Bitmap button(int width, int height, Colour top, Colour bottom) {
  Bitmap b(width, height);
  Raster r(b);
  r.verticalGradient(0, height, top, bottom);
  r.fillRect(0, 0, width, height / 2.0, {colours::white, 40});
  cutToShape(b, roundedRect(0, 0, width, height, height / 3.0));
  return b;
}

}  // namespace

Bitmap treePicture() {
  Bitmap b(160, 120);
  Raster r(b);
  r.verticalGradient(0, 120, palette::skyTop, palette::skyBottom);
  hills(r, 96, 6, 140, 0.5, palette::grass);
  conifer(r, 36, 104, 70);
  broadleafTree(r, 100, 108, 100, palette::leaf);
  return b;
}

Bitmap landscapePicture() {
  Bitmap b(160, 120);
  Raster r(b);
  riverValley(r);
  return b;
}

Bitmap leafPicture() {
  // The shadow is drawn first on its own layer: the same leaf, 10 px right of and 12 px below the
  // real one. This lets its alpha be cut to a third (255 becomes 85) before it is composited.
  Bitmap shadow = transparentBitmap(160, 120);
  Raster s(shadow);
  leaf(s, 88, 70, 1.2, -0.5, rgb(20, 20, 20));
  for (int y = 0; y < shadow.height(); ++y) {
    for (int x = 0; x < shadow.width(); ++x) shadow.setAlpha(x, y, shadow.alpha(x, y) / 3);
  }
  Bitmap b = transparentBitmap(160, 120);
  Raster r(b);
  // Order matters here: glow, then shadow, then leaf, so the leaf lies over its own shadow.
  r.glow(80, 60, 72, {rgb(255, 236, 120), 140});
  r.drawBitmap(shadow, 0, 0);
  leaf(r, 78, 58, 1.2, -0.5, rgb(200, 120, 30));
  return b;
}

Bitmap beePicture() {
  Bitmap b(100, 80);
  Raster r(b);
  r.fill(rgb(255, 246, 200));
  flower(r, 20, 60, 8, rgb(230, 90, 180));
  bee(r, 54, 36, 1.2, 0.1);
  return b;
}

Bitmap mushroomPicture() {
  Bitmap b = transparentBitmap(120, 110);
  Raster r(b);
  r.fillEllipse(60, 100, 56, 10, {palette::grass});
  flyAgaric(r, 60, 58, 1.4);
  // Flattened onto magenta, the key colour the header gives this picture; the hedgehog and the oak
  // use white.
  return flattenOnKey(b, kMagenta);
}

Bitmap flowerPicture() {
  Bitmap b = transparentBitmap(80, 80);
  Raster r(b);
  leaf(r, 26, 62, 0.3, -0.4, palette::leaf);
  leaf(r, 54, 64, 0.3, 0.5, palette::leaf);
  r.strokeLine({40, 40}, {40, 78}, 3, {palette::grassDark});
  flower(r, 40, 30, 22, rgb(235, 70, 120));
  return b;
}

Bitmap pondPicture() {
  Bitmap b(160, 120);
  Raster r(b);
  pond(r);
  return b;
}

Bitmap owlPicture() {
  Bitmap b = transparentBitmap(100, 110);
  Raster r(b);
  r.strokeLine({4, 98}, {96, 98}, 8, {palette::trunk});
  owl(r, 50, 52, 1.15);
  return b;
}

Bitmap cutPlaceholder() {
  Bitmap b(8, 8);
  Raster(b).fill(rgb(244, 234, 204));
  return b;
}

Bitmap foxPicture() {
  Bitmap b = transparentBitmap(150, 100);
  Raster r(b);
  fox(r, 70, 52, 1.15);
  return b;
}

Bitmap hedgehogPicture() {
  Bitmap b = transparentBitmap(130, 90);
  Raster r(b);
  hedgehog(r, 60, 44, 1.25);
  return flattenOnKey(b, colours::white);
}

Bitmap deerPicture() {
  Bitmap b = transparentBitmap(140, 110);
  Raster r(b);
  deer(r, 62, 60, 1.3);
  return b;
}

Bitmap oakPicture() {
  Bitmap b = transparentBitmap(180, 240);
  Raster r(b);
  broadleafTree(r, 90, 236, 210, rgb(60, 130, 50));
  return flattenOnKey(b, colours::white);
}

Bitmap greenButton() {
  return button(160, 40, rgb(70, 160, 80), rgb(30, 100, 45));
}

Bitmap blueButton() {
  return button(230, 36, rgb(80, 130, 200), rgb(40, 80, 150));
}

Bitmap homeIcon() {
  Bitmap b = transparentBitmap(44, 40);
  Raster r(b);
  r.fillPolygon({{2, 20}, {22, 2}, {42, 20}}, {rgb(190, 50, 40)});
  r.fillRect(8, 19, 36, 38, {rgb(245, 230, 190)});
  r.fillRect(18, 25, 26, 38, {rgb(120, 78, 44)});
  r.fillRect(28, 23, 34, 29, {rgb(120, 180, 230)});
  return b;
}

}  // namespace vd::demo
