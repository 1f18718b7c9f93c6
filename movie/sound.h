#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The sounds of a movie as read from its file: event sounds that frames start and stop, and the
// stream that a timeline carries frame by frame.

namespace vd::flash {

enum class SoundCodec : std::uint8_t {
  pcm,           // uncompressed in the byte order of the machine that made the movie
  adpcm,         // 2 to 5 bits a sample
  mp3,           //
  pcmLittle,     // uncompressed, little-endian
  nellymoser16,  // not played
  nellymoser8,   // not played
  nellymoser,    // not played
  speex,         // not played
  unknown,
};

struct SoundFormat {
  SoundCodec codec = SoundCodec::pcm;
  int rate = 44100;  // samples a second: 5512, 11025, 22050 or 44100
  bool sixteenBit = true;
  bool stereo = false;
  int channels() const { return stereo ? 2 : 1; }
};

// The short name of a codec, as the dump shows it.
const char* codecName(SoundCodec codec);
// Whether the player decodes sounds of the codec.
bool playable(SoundCodec codec);

// DefineSound: an event sound.
struct Sound {
  SoundFormat format;
  std::uint32_t sampleCount = 0;  // as the movie states it, per channel
  std::vector<std::uint8_t> data;
};

// A point of a volume envelope: from `position` on (in 1/44100 s from the start of the sound),
// the channels' levels go towards these (0 silent, 32768 full).
struct EnvelopePoint {
  std::uint32_t position = 0;
  int left = 32768;
  int right = 32768;
};

// How one start of an event sound plays.
struct SoundInfo {
  bool stop = false;                      // stops the sound instead of starting it
  bool noMultiple = false;                // starts it only when it is not playing already
  std::optional<std::uint32_t> inPoint;   // in 1/44100 s from the start of the sound
  std::optional<std::uint32_t> outPoint;  // in 1/44100 s: where the sound ends
  int loops = 1;                          // how many times it plays
  std::vector<EnvelopePoint> envelope;
};

// StartSound or StartSound2: one start or stop of an event sound in a frame.
struct SoundStart {
  std::uint16_t character = 0;
  std::string className;  // StartSound2: the exported name, resolved when it plays
  SoundInfo info;
};

// One SoundStreamBlock: the stream's data for the frame it lies in.
struct StreamBlock {
  int frame = 0;
  std::size_t offset = 0;  // into SoundStream::data
  std::size_t size = 0;
  std::uint32_t sampleCount = 0;  // per channel
  int seekSamples = 0;            // MP3: samples to skip after the block's first frame starts
};

// SoundStreamHead or SoundStreamHead2 with the blocks of its timeline, in frame order.
struct SoundStream {
  SoundFormat format;
  int samplesPerFrame = 0;
  std::vector<std::uint8_t> data;  // every block's sound data, one after the other
  std::vector<StreamBlock> blocks;
  std::uint64_t totalSamples = 0;  // per channel, every block together

  // The first block at or after `frame`; null when none is.
  const StreamBlock* blockFrom(int frame) const;
};

}  // namespace vd::flash
