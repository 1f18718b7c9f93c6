#pragma once

#include "movie/movie.h"
#include "movie/read_budget.h"
#include "movie/swf_stream.h"

namespace vd::flash {

// Reads action records up to their end record (or the end of the data). The frame actions
// (stop, play, go to a frame or label, next and previous frame) and the target setting are kept;
// every other action is skipped by its length.
ActionList readActions(SwfStream& in, ReadBudget& budget);

}  // namespace vd::flash
