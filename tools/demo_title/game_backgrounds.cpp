/*
 * Paints the 1024 x 768 backgrounds for the game pages by starting from one shared paper sheet and
 * adding each page's fixed furniture: framed boxes, plates, dashed drop zones and card grids. The
 * games menu draws six cards in a 3 x 2 grid and puts a small motif on each, chosen by the card's
 * index. The relations page and its menu motif share a cream card colour and three marker colours,
 * and the page also places fifteen organism pieces at home cells that pieceHome derives from the
 * piece number. Each public function returns a fresh Bitmap and changes no shared state.
 */
#include <cmath>
#include <numbers>

#include "tools/demo_title/creatures.h"
#include "tools/demo_title/game_organisms.h"
#include "tools/demo_title/game_pictures.h"
#include "tools/demo_title/landscape.h"
#include "tools/demo_title/page_backgrounds.h"
#include "tools/demo_title/scenes.h"

namespace vd::demo {

namespace {

// Used for the solid frame that shadowedBox draws and for the tree quiz's dashed name frames.
constexpr Colour kFrameColour = rgb(110, 130, 160);
// Shared by the relations background's blank card and the nine cells of the relations menu motif,
// so both show the same cream.
constexpr Colour kCardColour = rgb(244, 234, 204);

// The relations page: pieces of 72 x 72 at their home places, and the blank card that the
// player copies over each place a piece is cut from.
constexpr int kPieceSize = 72;
// Pieces are numbered 1 to 15, which fills five columns by three rows of home cells.
constexpr int kPieceCount = 15;
// Top-left corner of the blank card. It lies inside the dark grid frame that relationsBackground
// draws from 36, 96 to 444, 499.
constexpr int kCardLeft = 294;
constexpr int kCardTop = 99;

// Pieces count from 1, so piece 1 sits at 480, 100 and each later piece moves one 90 px step
// right, wrapping after five columns. For example, piece 7 gives column 1 and row 1, which is 570,
// 190, and piece 15 gives 840, 280. That leaves 18 px between 72 px pieces, and the last row ends
// at 352, inside the plate that reaches 366.
PointF pieceHome(int piece) {
  return {480.0 + 90 * ((piece - 1) % 5), 100.0 + 90 * ((piece - 1) / 5)};
}

// Every game page starts from this sheet, which has a pale vertical gradient and six faint leaves
// along the bottom. The leaves alternate between y 748 and 724 and turn by a further 0.35 rad
// each.
Bitmap gamePaper() {
  Bitmap b(kPageWidth, kPageHeight);
  Raster r(b);
  r.verticalGradient(0, kPageHeight, rgb(250, 250, 238), rgb(230, 236, 212));
  for (int i = 0; i < 6; ++i) {
    leaf(r, 90 + i * 170, 748 - (i % 2) * 24, 0.45, 0.6 - i * 0.35, rgb(212, 224, 190));
  }
  pageFrame(r);
  return b;
}

// Paints a soft shadow offset 4 to 6 px down-right at alpha 40, then a solid frame 2 px larger
// than the box on every side. The order matters: if the frame were painted first, the shadow would
// darken it.
void shadowedBox(Raster& r, double left, double top, double right, double bottom) {
  r.fillPolygon(roundedRect(left + 4, top + 5, right + 5, bottom + 6, 6), {rgb(0, 0, 0), 40});
  r.fillRect(left - 2, top - 2, right + 2, bottom + 2, {kFrameColour});
}

// Takes the polygon by value so that repeating its first point, which closes the outline for
// strokePolyline, leaves the caller's polygon unchanged.
void outline(Raster& r, Polygon shape, double width, Colour colour) {
  shape.push_back(shape.front());
  r.strokePolyline(shape, width, {colour});
}

// The motifs of the sub-menu's cards, centred on (cx, cy) in a 240 x 130 area.
void foodWebMotif(Raster& r, double cx, double cy) {
  // Three spots form a triangle, with two lower spots 70 px either side of the centre and one 34
  // px above it. The two green links stop 14 px to the side of and 22 px below the top spot, so
  // they end at its disc's rim instead of crossing the organism.
  const PointF spots[] = {{cx - 70, cy + 36}, {cx, cy - 34}, {cx + 70, cy + 36}};
  r.strokeLine(spots[0], {spots[1].x - 14, spots[1].y + 22}, 5, {rgb(0, 128, 0)});
  r.strokeLine(spots[2], {spots[1].x + 14, spots[1].y + 22}, 5, {rgb(0, 128, 0)});
  // The white discs go on after the links so that they hide the ends of the lines.
  for (const PointF& p : spots) r.fillEllipse(p.x, p.y, 26, 26, {colours::white});
  drawOrganism(r, Organism::hazel, spots[0].x, spots[0].y, 0.4);
  drawOrganism(r, Organism::owl, spots[1].x, spots[1].y, 0.4);
  drawOrganism(r, Organism::earthworm, spots[2].x, spots[2].y, 0.4);
}

// Draws a 180 x 120 photo split into a 4 x 3 grid of 45 x 40 cells, each with a 1 px white edge on
// its top and left.
void photoMotif(Raster& r, double cx, double cy, bool covered) {
  Bitmap photo(180, 120);
  Raster p(photo);
  riverValley(p);
  for (int i = 0; i < 12; ++i) {
    const double x = (i % 4) * 45, y = (i / 4) * 40;
    // When covered, only cells with i % 3 == 1 stay visible: indexes 1, 4, 7 and 10, one on each
    // diagonal step. The other eight cells are blacked out.
    if (covered && i % 3 != 1) p.fillRect(x, y, x + 45, y + 40, {rgb(16, 16, 16)});
    p.fillRect(x, y, x + 45, y + 1, {colours::white});
    p.fillRect(x, y, x + 1, y + 40, {colours::white});
  }
  r.drawBitmap(photo, static_cast<int>(cx - 90), static_cast<int>(cy - 60));
  // When not covered, a grey cell is painted over the photo's right column at cx + 45 to cx + 90,
  // and a blue 45 x 40 loose piece is drawn outside the photo at cx + 96. The menu passes cx - 20
  // for this case so that the loose piece ends at 121 px right of the card's centre, inside the
  // card's 140 px half-width.
  if (!covered) {
    r.fillRect(cx + 96, cy - 50, cx + 141, cy - 10, {rgb(90, 150, 200)});
    r.fillRect(cx + 45, cy - 20, cx + 90, cy + 20, {rgb(221, 221, 221)});
  }
}

void teamsMotif(Raster& r, double cx, double cy) {
  // Two broadleaf trees of heights 70 and 110 stand on one soil strip. The strip is drawn after
  // the trees, so it covers their trunk bases.
  broadleafTree(r, cx - 60, cy + 56, 70, rgb(60, 124, 50));
  broadleafTree(r, cx + 60, cy + 56, 110, rgb(112, 170, 64));
  r.fillRect(cx - 110, cy + 56, cx + 110, cy + 62, {palette::soil});
}

void treesMotif(Raster& r, double cx, double cy) {
  // Two broadleaf trees of height 100, one green and one autumn yellow, stand either side of a
  // conifer of height 110, all on the same ground line.
  broadleafTree(r, cx - 75, cy + 56, 100, rgb(60, 124, 50));
  conifer(r, cx, cy + 56, 110);
  broadleafTree(r, cx + 75, cy + 56, 100, rgb(230, 190, 50));
}

void relationsMotif(Raster& r, double cx, double cy) {
  const Colour kinds[] = {rgb(144, 194, 49), rgb(247, 212, 23), rgb(193, 130, 92)};
  for (int i = 0; i < 9; ++i) {
    // Nine 38 px cells on a 40 px pitch leave 2 px gaps. With the grid starting at cx - 60, the
    // cell centres fall at cx - 41, cx - 1 and cx + 39.
    const double x = cx - 60 + (i % 3) * 40, y = cy - 60 + (i / 3) * 40;
    r.fillRect(x, y, x + 38, y + 38, {kCardColour});
  }
  for (int i = 0; i < 4; ++i) {
    // The four bars start at cx - 21 and cx + 19, which is 1 px before the gaps in front of the
    // second and third columns, on the top two rows. kinds[i % 3] gives the colour order 0, 1, 2,
    // 0.
    const double x = cx - 21 + (i % 2) * 40, y = cy - 60 + (i / 2) * 40;
    r.fillRect(x, y + 4, x + 3, y + 34, {kinds[i % 3]});
  }
  // The organisms sit on the centres of the top-left, top-middle and centre cells.
  drawOrganism(r, Organism::squirrel, cx - 41, cy - 41, 0.3);
  drawOrganism(r, Organism::hazel, cx - 1, cy - 41, 0.3);
  drawOrganism(r, Organism::bee, cx - 1, cy - 1, 0.3);
}

void pieceCard(Raster& r, int piece) {
  const PointF at = pieceHome(piece);
  r.fillRect(at.x, at.y, at.x + kPieceSize, at.y + kPieceSize, {rgb(255, 253, 244)});
  outline(r, roundedRect(at.x + 1, at.y + 1, at.x + kPieceSize - 1, at.y + kPieceSize - 1, 4), 2,
          rgb(150, 110, 60));
  // The cast makes piece n draw the organism with enum value n - 1, so pieces 1 to 15 cover oak
  // through owl in the header's order, and fallenLeaves is never drawn here.
  drawOrganism(r, static_cast<Organism>(piece - 1), at.x + kPieceSize / 2.0,
               at.y + kPieceSize / 2.0, 0.55);
}

}  // namespace

Bitmap gamesMenuBackground() {
  Bitmap b = gamePaper();
  Raster r(b);
  for (int card = 0; card < 6; ++card) {
    // Cards are 280 px squares on a 320 x 300 pitch. For example, card 4 is at column 1 and row 1,
    // which gives left 372 and top 396. The motif centre is 140 px in from the left and 84 px down
    // from the top.
    const double left = 52 + (card % 3) * 320, top = 96 + (card / 3) * 300;
    // The shadow is drawn 5 to 6 px offset at alpha 35 before the card face, so only its
    // lower-right edge shows.
    r.fillPolygon(roundedRect(left + 5, top + 6, left + 285, top + 286, 16), {rgb(0, 0, 0), 35});
    r.fillPolygon(roundedRect(left, top, left + 280, top + 280, 16), {rgb(255, 253, 245)});
    outline(r, roundedRect(left, top, left + 280, top + 280, 16), 2, rgb(150, 170, 120));
    const double cx = left + 140, cy = top + 84;
    switch (card) {
      case 0:
        foodWebMotif(r, cx, cy);
        break;
      case 1:
        photoMotif(r, cx - 20, cy, false);
        break;
      case 2:
        photoMotif(r, cx, cy, true);
        break;
      case 3:
        teamsMotif(r, cx, cy);
        break;
      case 4:
        treesMotif(r, cx, cy);
        break;
      // Every index from 5 up draws the relations motif, although the loop only reaches 5.
      default:
        relationsMotif(r, cx, cy);
        break;
    }
  }
  return b;
}

Bitmap gamesBackground() {
  return gamePaper();
}

Bitmap puzzleBackground() {
  Bitmap b = gamePaper();
  Raster r(b);
  // A framed box on the left, with a tray beside it whose dashed frame sits 4 px inside its edges,
  // and a translucent plate on the right.
  shadowedBox(r, 40, 96, 466, 417);
  r.fillPolygon(roundedRect(486, 96, 656, 420, 8), {rgb(236, 228, 204)});
  dashedFrame(r, 490, 100, 652, 416, rgb(150, 110, 60));
  plate(r, 680, 90, 1000, 470, 200);
  return b;
}

Bitmap uncoveringBackground() {
  Bitmap b = gamePaper();
  Raster r(b);
  shadowedBox(r, 40, 96, 466, 417);
  // Two plates fill the right side: a tall one from 90 to 440 and a lower one from 456 to 690.
  plate(r, 486, 90, 1000, 440, 200);
  plate(r, 680, 456, 1000, 690, 200);
  return b;
}

Bitmap teamQuizBackground() {
  Bitmap b = gamePaper();
  Raster r(b);
  plate(r, 240, 92, 790, 198, 220);
  // Three answer plates, each reaching from 6 px above y to 66 px below it, so they span 204 to
  // 276, 284 to 356 and 364 to 436, leaving 8 px between them.
  for (const double y : {210.0, 290.0, 370.0}) plate(r, 240, y - 6, 790, y + 66, 220);
  for (const double x : {120.0, 904.0}) {
    // At each side a translucent brown ellipse is drawn at y 384 and a rounded label at the top,
    // both centred on x 120 and x 904.
    r.fillEllipse(x, 384, 110, 18, {rgb(120, 90, 50), 160});
    r.fillPolygon(roundedRect(x - 100, 86, x + 100, 136, 12), {rgb(255, 253, 245), 220});
  }
  return b;
}

Bitmap treeQuizBackground() {
  Bitmap b = gamePaper();
  Raster r(b);
  // Three 261 px columns starting at 17, 284 and 551 leave 6 px gaps. Each column gets a dashed
  // frame and a rule 30 px in from its sides at y 536.
  for (const double left : {17.0, 284.0, 551.0}) {
    r.fillPolygon(roundedRect(left, 145, left + 261, 577, 10), {rgb(255, 253, 245), 200});
    dashedFrame(r, left, 145, left + 261, 577, kFrameColour);
    r.fillRect(left + 30, 536, left + 231, 538, {rgb(150, 130, 90)});
  }
  plate(r, 820, 120, 1008, 690, 210);
  return b;
}

Bitmap relationsBackground() {
  Bitmap b = gamePaper();
  Raster r(b);
  // A dark frame 4 px larger on every side than the 400 x 395 relations grid placed at 40, 100.
  r.fillRect(36, 96, 444, 499, {rgb(90, 70, 50)});
  r.fillRect(kCardLeft, kCardTop, kCardLeft + kPieceSize, kCardTop + kPieceSize, {kCardColour});
  dashedFrame(r, kCardLeft + 6, kCardTop + 6, kCardLeft + kPieceSize - 6, kCardTop + kPieceSize - 6,
              rgb(190, 160, 110));
  // A 1 px line in the frame colour is repainted along the card's top edge after the card and its
  // dashed frame.
  r.fillRect(kCardLeft, kCardTop, kCardLeft + kPieceSize, kCardTop + 1, {rgb(90, 70, 50)});
  plate(r, 470, 90, 1000, 366, 190);
  for (int piece = 1; piece <= kPieceCount; ++piece) pieceCard(r, piece);
  plate(r, 470, 382, 1000, 690, 200);
  const Colour kinds[] = {rgb(144, 194, 49), rgb(247, 212, 23), rgb(193, 130, 92)};
  // Three legend bars, 40 x 6 px on a 34 px pitch, in the same three colours as the menu motif's
  // bars.
  for (int i = 0; i < 3; ++i) r.fillRect(490, 430 + i * 34, 530, 436 + i * 34, {kinds[i]});
  return b;
}

}  // namespace vd::demo
