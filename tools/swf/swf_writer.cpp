/*
 * Builds a content-free movie through MovieBuilder, only empty frames, and returns its bytes or
 * writes it to a file. Both paths share the range check in emptyFrames.
 */
#include "tools/swf/swf_writer.h"

#include <stdexcept>

namespace vd::swf {
namespace {

MovieBuilder emptyFrames(const MovieSpec& spec) {
  // The frame count must fit a 16-bit field.
  if (spec.frameCount < 0 || spec.frameCount > 0xffff) {
    throw std::invalid_argument("frame count out of range");
  }
  MovieBuilder movie(spec.width, spec.height, spec.frameRate, 1);
  movie.main().showFrame(spec.frameCount);
  return movie;
}

}  // namespace

std::vector<std::uint8_t> writeMovie(const MovieSpec& spec) {
  return emptyFrames(spec).bytes(spec.compression);
}

void writeMovieFile(const std::string& path, const MovieSpec& spec) {
  emptyFrames(spec).writeFile(path, spec.compression);
}

}  // namespace vd::swf
