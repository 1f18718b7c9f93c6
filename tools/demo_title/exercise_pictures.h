#pragma once

#include <string>

#include "platform/bitmap.h"
#include "tools/demo_title/raster.h"

namespace vd::demo {

// The pictures of the exercise pages (sub-menu "cviceni"). Where they lie is in
// exercise_layout.h.

// The organisms of the exercise pages.
enum class Creature {
  squirrel,
  woodpecker,
  hazel,
  rosehip,
  strawberry,
  fern,
  flyAgaric,
  earthworm,
  grub,
  mole,
  frog,
  fish,
  fox,
  deer,
  bee,
  butterfly,
  owl,
  boletus,
};

// Draws the organism centred on (cx, cy), about 96 x 72 pixels at s = 0.7.
void drawCreature(Raster& r, Creature c, double cx, double cy, double s);

// Backgrounds, 1024 x 768.
Bitmap exerciseBackground();
Bitmap columnsBackground();
Bitmap springsBackground();
Bitmap pangeaBackground();
Bitmap karstBackground();
Bitmap waterBackground();

// The two layers of the forest (600 x 450) with their storey maps (cube colours for GIF).
Bitmap forestLayer(int layer);
Bitmap forestLayerMap(int layer);
// The floodplain (600 x 450) and its map.
Bitmap floodplainScene();
Bitmap floodplainMap();

// Hidden pictures the exercises copy from or judge by.
Bitmap columnsDrawing();               // "obr2" of the columns, 690 x 266
Bitmap springCaptions();               // "obr2" of the springs, full window
Bitmap pangeaNames();                  // "nazvy": the map with every name written on it
Bitmap pangeaRegions();                // "resenigif": one colour per continent
Bitmap karstRegions();                 // "resenigif": one colour per place of the cross-section
Bitmap karstInformation(int feature);  // full window, transparent but for the card
Bitmap waterCloudInformation();        // drawn into the information picture
Bitmap waterLandscapeInformation();    // cut for the information picture

// Pieces, stickers and the like.
Bitmap creaturePiece(Creature c, int width, int height);  // on transparent
Bitmap creatureOnWhite(Creature c);                       // 96 x 72, for BMP pieces
Bitmap nameSticker(const std::string& name, int width, int height);
Bitmap descriptionCard(Creature c, const std::string& line1, const std::string& line2);
Bitmap creaturePhoto(Creature c);  // 480 x 320, the enlarged picture
Bitmap slotFrame(int width, int height);
Bitmap tickMark();
Bitmap infoIcon();
Bitmap closeCross();
Bitmap infoCard();
Bitmap startButton();
Bitmap photoFrame();
Bitmap backdrop();
Bitmap magnifier();
Bitmap waterFrame(int frame);  // animac1 to animac3

}  // namespace vd::demo
