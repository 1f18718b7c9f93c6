#pragma once

#include <cstddef>
#include <vector>

#include "tools/swf/bit_writer.h"

namespace vd::swf {

// An MP3 file cut into its frames (MPEG 1, 2 and 2.5 layer III). Tags before the first frame and
// the encoder's information frame are left out; the delay the encoder and the decoder add
// before the sound is taken from that frame where it tells.
struct Mp3 {
  struct Frame {
    std::size_t offset = 0;  // into data
    std::size_t size = 0;
  };
  Bytes data;
  std::vector<Frame> frames;
  int rate = 0;
  bool stereo = false;
  int samplesPerFrame = 1152;
  int delay = 0;  // samples of silence the decoded sound starts with

  std::size_t sampleCount() const {
    return frames.size() * static_cast<std::size_t>(samplesPerFrame);
  }
};

// Throws std::invalid_argument when the bytes hold no MP3 frames.
Mp3 readMp3(const Bytes& file);

}  // namespace vd::swf
