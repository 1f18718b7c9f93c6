#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/swf/bit_writer.h"
#include "tools/swf/mp3_frames.h"

// Sounds for movies: the codecs' bytes, DefineSound bodies, the sound info of StartSound and the
// head and blocks of a stream.

namespace vd::swf {

enum class SoundCodec : std::uint8_t { pcmNative = 0, adpcm = 1, mp3 = 2, pcmLittle = 3 };

struct SoundFormat {
  SoundCodec codec = SoundCodec::pcmLittle;
  int rate = 22050;  // 5512, 11025, 22050 or 44100
  bool sixteenBit = true;
  bool stereo = false;
  int channels() const { return stereo ? 2 : 1; }
};

// 16-bit samples, interleaved by channel.
using Samples = std::vector<std::int16_t>;

// Uncompressed bytes: 8-bit samples unsigned (the high byte of each sample), 16-bit ones signed,
// in either byte order.
Bytes pcmBytes(const Samples& samples, bool sixteenBit, bool bigEndian = false);
// ADPCM with `bits` (2 to 5) bits a sample: packets of 4096 samples per channel.
Bytes adpcmBytes(const Samples& samples, int channels, int bits);

struct Envelope {
  std::uint32_t position = 0;  // 1/44100 s
  int left = 32768;
  int right = 32768;
};

// How StartSound plays a sound.
struct SoundInfo {
  bool stop = false;
  bool noMultiple = false;
  std::optional<std::uint32_t> inPoint = {};  // 1/44100 s
  std::optional<std::uint32_t> outPoint = {};
  std::optional<int> loops = {};
  std::vector<Envelope> envelope = {};
};
Bytes soundInfoBytes(const SoundInfo& info);

// DefineSound after the id. An MP3's data is the seek samples and its frames (mp3SoundData).
Bytes soundBody(const SoundFormat& format, std::uint32_t sampleCount, const Bytes& data);
Bytes mp3SoundData(const Mp3& mp3);

// A stream: the head (SoundStreamHead2) and one block for each frame from the first.
struct StreamSound {
  Bytes head;
  std::vector<Bytes> blocks;
};
// Uncompressed or ADPCM (`adpcmBits` 2 to 5) samples cut into the frames of `frameRate`.
StreamSound pcmStream(const Samples& samples, const SoundFormat& format, double frameRate,
                      bool bigEndian = false);
StreamSound adpcmStream(const Samples& samples, const SoundFormat& format, double frameRate,
                        int adpcmBits);
// An MP3's frames dealt out to the movie's frames; each block states the samples its MP3 frames
// hold and how many of them belong to the frame before.
StreamSound mp3Stream(const Mp3& mp3, double frameRate);

}  // namespace vd::swf
