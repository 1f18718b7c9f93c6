#pragma once

#include <memory>
#include <string>

#include "movie/movie.h"
#include "movie/swf_stream.h"

namespace vd::flash {

// Reads a whole movie file: null when its header cannot be read. Reading never fails beyond that:
// a damaged tag, data that ends early or a limit ends the movie after its last good frame and
// the movie's `problem` says what happened where.
std::shared_ptr<const Movie> readMovie(Bytes file);
std::shared_ptr<const Movie> readMovieFile(const std::string& path);

}  // namespace vd::flash
