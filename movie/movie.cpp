/*
 * Gives the drawing a character shows: a shape or text is a drawing itself, and a bitmap carries
 * one.
 */
#include "movie/movie.h"

namespace vd::flash {

const Drawing* drawingOf(const Character& character) {
  if (const auto* drawing = std::get_if<Drawing>(&character)) return drawing;
  if (const auto* bitmap = std::get_if<BitmapCharacter>(&character)) return &bitmap->drawing;
  return nullptr;
}

}  // namespace vd::flash
