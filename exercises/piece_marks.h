#pragma once

#include "platform/geometry.h"

namespace vd {

class PictureControl;
class TForm1;

// The marks that evaluations draw into pieces.
namespace markColour {
constexpr Colour wrong = rgb(255, 0, 0);
constexpr Colour right = rgb(0, 255, 30);
constexpr Colour karstRight = rgb(17, 190, 52);
}  // namespace markColour

inline Colour markFor(bool right) {
  return right ? markColour::right : markColour::wrong;
}

// A line 4 pixels wide across the piece, `above` pixels above its bottom edge, drawn into a PNG
// copy of its picture that becomes its picture.
void underlinePiece(PictureControl& piece, int above, Colour colour);
// A bar 18 pixels wide along the right edge, in a PNG copy of the picture.
void barPiece(PictureControl& piece, Colour colour);
// A red cross from corner to corner (4-pixel pen).
void crossPiece(PictureControl& piece);
// A green tick at the bottom right (4-pixel pen).
void tickPiece(PictureControl& piece);
// An outline from 10 pixels in from the left edge round the piece (2-pixel pen).
void outlinePiece(PictureControl& piece, Colour colour);
// The magnifier picture "bitm/ikonkaurc.gif" at the top right.
void magnifyPiece(TForm1& form, PictureControl& piece);

}  // namespace vd
