#pragma once

#include <cstdint>
#include <vector>

namespace vd::demo {

// The Flash page's movie (600 x 400 pixels, 25 frames per second, 600 frames): a leaf falls from
// a tree into the spring of a river and floats down its course to the floodplain. It stands at
// its first frame with a play button inside the picture; the page's captions follow the frames
// where the leaf reaches the spring (59), the upper (113), middle (359) and lower course (403)
// and the floodplain (459). At the last frame it stops with a button that plays it again. The
// sun's rays, the leaf's swaying, the spring's rings and the ripples are sprites that play on
// while the movie stands. From frame 1 the leaf rustles (an ADPCM event sound) and a narration
// streamed as MP3 follows the frames for about four seconds.
std::vector<std::uint8_t> leafMovie();

}  // namespace vd::demo
