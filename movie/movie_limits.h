#pragma once

#include <cstddef>

// Bounds that keep a movie from making the player allocate without end. A movie that reaches one
// while it is read ends after its last good frame; one that reaches one while it plays stands
// where it is. Either way the movie says why.

namespace vd::flash::limits {

constexpr std::size_t maxFileBytes = 32u << 20;    // the file as stored
constexpr std::size_t maxMovieBytes = 64u << 20;   // the body once unpacked
constexpr int maxStageSide = 8192;                 // pixels
constexpr int maxBitmapSide = 4096;                // pixels
constexpr long long maxBitmapPixels = 16LL << 20;  // one bitmap
constexpr long long maxMoviePixels = 32LL << 20;   // all bitmaps of a movie together
constexpr long long maxEdges = 1'000'000;          // edges of every shape, glyph and text
constexpr int maxCharacters = 20'000;
constexpr int maxFrameOps = 1'000'000;         // place and remove records of every timeline
constexpr int maxActions = 200'000;            // action records of every action list
constexpr int maxDisplayObjects = 20'000;      // objects on the stage at once, at every level
constexpr int maxNesting = 32;                 // sprites and buttons inside each other
constexpr int maxActionListsPerFrame = 1'000;  // action lists one frame may run
constexpr int maxCatchUpFrames = 250'000;      // frames played at once after a long pause

}  // namespace vd::flash::limits
