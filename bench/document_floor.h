#pragma once

namespace bench {

// Reads the document file argv[2] and keeps its lines, split at line ends: the least a reader
// that keeps a document's lines can cost. Run as a child process on a short and a long document,
// the difference is the floor of what the long document adds to start-up. Returns the exit status.
int documentFloor(int argc, char** argv);

}  // namespace bench
