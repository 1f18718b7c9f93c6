#pragma once

#include <array>

#include "tools/demo_title/raster.h"

namespace vd::demo::exercise {

// Where things lie on the exercise pages. The pictures are drawn to these numbers and
// defin1.htm uses the same ones; a change here needs the same change there.

// The two-layer forest and the floodplain: drawings and maps of 600 x 450 at (20, 70).
constexpr int kSceneLeft = 20;
constexpr int kSceneTop = 70;
constexpr int kSceneWidth = 600;
constexpr int kSceneHeight = 450;

// Storeys of the two layers, top to bottom (scene coordinates).
struct Band {
  int top;
  int bottom;
  const char* name;
};
constexpr std::array<Band, 3> kAboveGround{
    {{0, 180, "STROMOVÉ PATRO"}, {180, 310, "KEŘOVÉ PATRO"}, {310, 450, "BYLINNÉ PATRO"}}};
constexpr std::array<Band, 3> kBelowGround{
    {{0, 110, "HRABANKA"}, {110, 280, "ORNICE"}, {280, 450, "PODLOŽÍ"}}};

// The floodplain: the river lies right of x = 400 below y = 250 (scene coordinates).
constexpr int kRiverLeft = 400;
constexpr int kRiverTop = 250;
constexpr int kFloodTreeBottom = 170;
constexpr int kFloodShrubBottom = 300;

// The three columns (window coordinates) and the solved drawing "obr2" that stands for them.
constexpr int kColumnsLeft = 165;
constexpr int kColumnsTop = 139;
constexpr int kColumnWidth = 230;
constexpr int kColumnHeight = 266;
struct ColumnPiece {
  int organism;  // index into the column organisms (exercise_pictures.h)
  int column;    // 0, 1, 2 for a, b, c
  int mistoX;    // in obr2
  int mistoY;
};
constexpr std::array<ColumnPiece, 9> kColumnPieces{{{0, 0, 20, 16},
                                                    {1, 0, 110, 96},
                                                    {2, 0, 20, 178},
                                                    {3, 1, 250, 16},
                                                    {4, 1, 340, 96},
                                                    {5, 1, 250, 178},
                                                    {6, 2, 480, 16},
                                                    {7, 2, 570, 96},
                                                    {8, 2, 480, 178}}};
constexpr int kColumnPieceWidth = 96;
constexpr int kColumnPieceHeight = 72;

// Springs: the name areas (180 x 40) on the map, and the blank patch the player copies over a
// solved area.
struct Area {
  int x;
  int y;
  const char* name;
};
constexpr std::array<Area, 3> kSpringAreas{
    {{90, 170, "PRAMEN"}, {260, 380, "HORNÍ TOK"}, {420, 590, "DOLNÍ TOK"}}};
constexpr int kAreaWidth = 180;
constexpr int kAreaHeight = 40;
constexpr int kPatchLeft = 780;
constexpr int kPatchTop = 120;
constexpr int kPatchRight = 970;
constexpr int kPatchBottom = 170;

// Pangea: the continents with the point that lies surely inside each (window coordinates).
struct Place {
  const char* name;
  int x;
  int y;
};
constexpr std::array<Place, 7> kContinents{{{"SEVERNÍ AMERIKA", 220, 210},
                                            {"JIŽNÍ AMERIKA", 320, 430},
                                            {"EVROPA", 520, 170},
                                            {"AFRIKA", 545, 370},
                                            {"ASIE", 760, 200},
                                            {"AUSTRÁLIE", 850, 450},
                                            {"ANTARKTIDA", 540, 565}}};
// The map of the world lies in this rectangle.
constexpr int kMapTop = 70;
constexpr int kMapBottom = 600;

// Karst: the places of the cross-section (window coordinates) and their information pictures.
struct Feature {
  const char* name;
  const char* info;  // base name of bitm/INFO.png
  int x;
  int y;
};
constexpr std::array<Feature, 6> kKarst{{{"ZÁVRT", "zavrt", 150, 150},
                                         {"PROPAST", "propast", 330, 250},
                                         {"PONOR", "ponor", 520, 160},
                                         {"JESKYNĚ", "jeskyne", 250, 430},
                                         {"KRÁPNÍKY", "krapniky", 450, 420},
                                         {"VÝVĚR", "vyver", 610, 540}}};
constexpr int kKarstRight = 680;
constexpr int kKarstBottom = 600;
// The information picture's place.
constexpr int kInfoLeft = 700;
constexpr int kInfoTop = 440;
constexpr int kInfoWidth = 300;
constexpr int kInfoHeight = 200;

// The water cycle: target rectangles of the four stickers (150 x 32).
constexpr std::array<Area, 4> kWaterTargets{
    {{130, 330, "VÝPAR"}, {400, 120, "KONDENZACE"}, {700, 250, "SRÁŽKY"}, {560, 470, "ODTOK"}}};
constexpr int kStickerWidth = 150;
constexpr int kStickerHeight = 32;

}  // namespace vd::demo::exercise
