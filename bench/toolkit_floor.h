#pragma once

namespace bench {

// The bare toolkit start-up, the decode of the files named from argv[2] on and one painted
// window: the least a player's start-up to its first page can cost. Returns the exit status.
int toolkitFloor(int argc, char** argv);

}  // namespace bench
