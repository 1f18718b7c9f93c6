#pragma once

#include "movie/movie.h"
#include "movie/read_budget.h"
#include "movie/swf_stream.h"

namespace vd::flash {

// DefineButton (`version` 1: its actions run on release) and DefineButton2 (actions for the state
// changes they name). The tag body after the button id.
Button readButton(SwfStream& in, int version, ReadBudget& budget);

}  // namespace vd::flash
