/*
 * Finds a stream's block by frame, names the codecs and tells which ones the player decodes.
 */
#include "movie/sound.h"

#include <algorithm>

namespace vd::flash {

const StreamBlock* SoundStream::blockFrom(int frame) const {
  // This is a binary search, so blocks must be in frame order: for blocks at frames 2 and 5, frame
  // 3 finds the block at frame 5.
  const auto it = std::lower_bound(blocks.begin(), blocks.end(), frame,
                                   [](const StreamBlock& b, int f) { return b.frame < f; });
  return it == blocks.end() ? nullptr : &*it;
}

const char* codecName(SoundCodec codec) {
  static const char* const names[] = {"pcm",        "adpcm",        "mp3",
                                      "pcm-le",     "nellymoser16", "nellymoser8",
                                      "nellymoser", "speex",        "unknown"};
  // The names follow the order of the enumerators.
  return names[static_cast<int>(codec)];
}

bool playable(SoundCodec codec) {
  return codec == SoundCodec::pcm || codec == SoundCodec::pcmLittle || codec == SoundCodec::adpcm ||
         codec == SoundCodec::mp3;
}

}  // namespace vd::flash
