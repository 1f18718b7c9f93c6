#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "movie/swf_header.h"
#include "tools/swf/movie_builder.h"

namespace vd::swf {

// A minimal movie: a white background and `frameCount` empty frames. Movies with content are
// written with MovieBuilder.
struct MovieSpec {
  int width = 0;  // stage size in pixels
  int height = 0;
  double frameRate = 12;  // frames per second, stored in 8.8 fixed point (0 to 255.99)
  int frameCount = 1;     // 0 to 65535
  SwfCompression compression = SwfCompression::none;
};

// The bytes of the movie file. Throws std::invalid_argument when a value does not fit the format.
std::vector<std::uint8_t> writeMovie(const MovieSpec& spec);

// Writes the movie to `path` (UTF-8). Throws std::invalid_argument as above and
// std::runtime_error when the file cannot be written.
void writeMovieFile(const std::string& path, const MovieSpec& spec);

}  // namespace vd::swf
