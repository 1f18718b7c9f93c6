#pragma once

#include "page/entry_points.h"

namespace vd {

// The layers above the page layer as the form calls them: the interpreter with the whole command
// table, event binding, the drag engine, the timers' tick handlers and the game hosts.
const EntryPoints& playerEntryPoints();

}  // namespace vd
