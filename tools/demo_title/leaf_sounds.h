#pragma once

#include "tools/swf/mp3_frames.h"
#include "tools/swf/sound_writer.h"

namespace vd::demo {

// The sounds of the Flash page's movie.

// A dry leaf's rustle: a few bursts of filtered noise, 0.9 s at 22050 Hz, mono.
constexpr int kRustleRate = 22050;
swf::Samples leafRustle();

// The narration "Podzimní list padá do pramene. Řeka ho nese až do nivy." (3.9 s, 22050 Hz, mono
// MP3), from sounds/vypraveni.mp3 (see sounds/README.md).
swf::Mp3 narration();

}  // namespace vd::demo
