/*
 * Encodes samples for sound definitions and streams: raw PCM bytes, ADPCM packets, the DefineSound
 * body, sound-info records, and MP3 data with its seek value. Stream functions cut the sound into
 * one block per movie frame. PCM and ADPCM go through cutStream, whose rounded boundaries leave no
 * gaps between blocks. MP3 groups whole MP3 frames around each movie frame's start. Every stream's
 * head is a SoundStreamHead body from streamHead.
 */
#include "tools/swf/sound_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "movie/adpcm_tables.h"

namespace vd::swf {
namespace {

using vd::flash::adpcm::kIndexMoves;
using vd::flash::adpcm::kMaxIndex;
using vd::flash::adpcm::kSamplesPerPacket;
using vd::flash::adpcm::kSteps;
constexpr int kMaxHeaderIndex = 63;  // the packet header holds 6 bits

// One channel of the ADPCM encoder; it follows the decoder's arithmetic to stay in step with it.
struct AdpcmChannel {
  int predictor = 0;
  int index = 0;

  int encode(int sample, int bits) {
    // The code's top bit is the sign and the remaining bits the magnitude.
    const int signBit = 1 << (bits - 1);
    int left = sample - predictor;
    const int sign = left < 0 ? signBit : 0;
    left = std::abs(left);
    int magnitude = 0;
    int step = kSteps[index];
    // Successive approximation: each lower bit weighs half the step of the bit above. With 4 bits
    // and step 16, a difference of 21 sets bits 4 and 1 (16 + 4), leaving 1.
    for (int bit = signBit >> 1; bit != 0; bit >>= 1, step >>= 1) {
      if (left >= step) {
        magnitude |= bit;
        left -= step;
      }
    }
    // The decoder's difference for this code.
    step = kSteps[index];
    int difference = 0;
    for (int bit = signBit >> 1; bit != 0; bit >>= 1, step >>= 1) {
      if (magnitude & bit) difference += step;
    }
    // The decoder adds the step left after the loop, step >> (bits - 1), to every difference. In
    // the example above that gives 16 + 4 + 2 = 22, the amount the predictor moves by.
    difference += step;
    predictor = std::clamp(predictor + (sign ? -difference : difference), -32768, 32767);
    // The index moves by the table row for this code size, so encoder and decoder keep choosing
    // the same step.
    index = std::clamp(index + kIndexMoves[bits - 2][magnitude], 0, kMaxIndex);
    return sign | magnitude;
  }
};

// The step index that suits the first differences of a channel.
int startingIndex(const Samples& samples, int channels, int channel) {
  long long sum = 0;
  int count = 0;
  // Samples are interleaved, so a channel's neighbour is `channels` places back. At most 16
  // differences are averaged, and a sound too short for any gives index 0.
  for (std::size_t i = channels + channel; i < samples.size() && count < 16; i += channels) {
    sum += std::abs(samples[i] - samples[i - channels]);
    ++count;
  }
  const long long typical = count ? sum / count : 0;
  int index = 0;
  while (index < kMaxHeaderIndex && kSteps[index] < typical) ++index;
  return index;
}

// Only the four rates the 2-bit rate field can state are accepted; any other rate throws.
int rateIndex(int rate) {
  constexpr int rates[] = {5512, 11025, 22050, 44100};
  for (int i = 0; i < 4; ++i) {
    if (rates[i] == rate) return i;
  }
  throw std::invalid_argument(
      "a movie's sound runs at 5512, 11025, 22050 or 44100 samples a second");
}

void writeFormat(BitWriter& out, const SoundFormat& f) {
  out.bits(static_cast<unsigned>(f.codec), 4);
  out.bits(static_cast<unsigned>(rateIndex(f.rate)), 2);
  out.flag(f.sixteenBit);
  out.flag(f.stereo);
}

// Playback format first (4 reserved bits, rate, size, channels), then the stream format and
// samples per frame. The latency seek is written only when given.
Bytes streamHead(const SoundFormat& f, int samplesPerFrame, std::optional<int> latencySeek) {
  BitWriter out;
  out.bits(0, 4);
  out.bits(static_cast<unsigned>(rateIndex(f.rate)), 2);
  out.flag(f.sixteenBit);
  out.flag(f.stereo);
  writeFormat(out, f);
  out.u16(static_cast<unsigned>(samplesPerFrame));
  if (latencySeek) out.s16(*latencySeek);
  return out.data();
}

// The samples of frame `k` at `perFrame` samples a frame.
std::pair<std::size_t, std::size_t> frameSpan(std::size_t k, double perFrame, std::size_t frames) {
  // Boundaries are rounded from k * perFrame and clamped to the sound's end. At 22050 samples a
  // second and 12 frames a second, perFrame is 1837.5, so frame 0 covers 0 to 1838 and frame 1
  // covers 1838 to 3675.
  const auto at = [&](std::size_t i) {
    return std::min(frames,
                    static_cast<std::size_t>(std::llround(static_cast<double>(i) * perFrame)));
  };
  return {at(k), at(k + 1)};
}

template <class Encode>
StreamSound cutStream(const Samples& samples, const SoundFormat& format, double frameRate,
                      Encode encode) {
  if (frameRate <= 0) throw std::invalid_argument("a stream needs a frame rate");
  const double perFrame = format.rate / frameRate;
  const std::size_t channels = static_cast<std::size_t>(format.channels());
  const std::size_t frames = samples.size() / channels;
  StreamSound stream;
  stream.head = streamHead(format, static_cast<int>(std::lround(perFrame)), std::nullopt);
  for (std::size_t k = 0;; ++k) {
    const auto [begin, end] = frameSpan(k, perFrame, frames);
    // The first empty span marks the end of the sound.
    if (begin >= end) break;
    stream.blocks.push_back(encode(Samples(samples.begin() + static_cast<long>(begin * channels),
                                           samples.begin() + static_cast<long>(end * channels))));
  }
  return stream;
}

}  // namespace

Bytes pcmBytes(const Samples& samples, bool sixteenBit, bool bigEndian) {
  Bytes out;
  out.reserve(samples.size() * (sixteenBit ? 2 : 1));
  for (std::int16_t s : samples) {
    const auto u = static_cast<std::uint16_t>(s);
    if (!sixteenBit) {
      // 8-bit PCM is unsigned: the high byte with the sign bit flipped, so 0 becomes 0x80 and
      // -32768 becomes 0x00.
      out.push_back(static_cast<std::uint8_t>((u >> 8) ^ 0x80));
    } else if (bigEndian) {
      out.push_back(static_cast<std::uint8_t>(u >> 8));
      out.push_back(static_cast<std::uint8_t>(u & 0xff));
    } else {
      out.push_back(static_cast<std::uint8_t>(u & 0xff));
      out.push_back(static_cast<std::uint8_t>(u >> 8));
    }
  }
  return out;
}

Bytes adpcmBytes(const Samples& samples, int channels, int bits) {
  if (bits < 2 || bits > 5) throw std::invalid_argument("ADPCM has 2 to 5 bits a sample");
  if (channels < 1 || channels > 2) throw std::invalid_argument("one or two channels");
  BitWriter out;
  // Two bits give the code size less 2.
  out.bits(static_cast<unsigned>(bits - 2), 2);
  AdpcmChannel state[2];
  for (int c = 0; c < channels; ++c) state[c].index = startingIndex(samples, channels, c);
  const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
  for (std::size_t f = 0; f < frames; ++f) {
    for (int c = 0; c < channels; ++c) {
      AdpcmChannel& s = state[c];
      const int sample = samples[f * channels + c];
      // Each packet starts, per channel, with the exact sample in 16 bits and the step index in 6
      // bits. The predictor is reset to that sample, and the index is capped to what the header
      // field holds.
      if (f % kSamplesPerPacket == 0) {
        s.predictor = sample;
        s.index = std::min(s.index, kMaxHeaderIndex);
        out.signedBits(sample, 16);
        out.bits(static_cast<unsigned>(s.index), 6);
      } else {
        out.bits(static_cast<unsigned>(s.encode(sample, bits)), bits);
      }
    }
  }
  return out.data();
}

Bytes soundInfoBytes(const SoundInfo& info) {
  BitWriter out;
  // Flags follow two reserved bits, in tag order. The optional fields are then written in the
  // reverse order of their flags: in-point, out-point, loops, envelope.
  out.bits(0, 2);
  out.flag(info.stop);
  out.flag(info.noMultiple);
  out.flag(!info.envelope.empty());
  out.flag(info.loops.has_value());
  out.flag(info.outPoint.has_value());
  out.flag(info.inPoint.has_value());
  if (info.inPoint) out.u32(*info.inPoint);
  if (info.outPoint) out.u32(*info.outPoint);
  if (info.loops) out.u16(static_cast<unsigned>(*info.loops));
  if (!info.envelope.empty()) {
    out.u8(static_cast<unsigned>(info.envelope.size()));
    for (const Envelope& e : info.envelope) {
      out.u32(e.position);
      out.u16(static_cast<unsigned>(e.left));
      out.u16(static_cast<unsigned>(e.right));
    }
  }
  return out.data();
}

Bytes soundBody(const SoundFormat& format, std::uint32_t sampleCount, const Bytes& data) {
  BitWriter out;
  writeFormat(out, format);
  out.u32(sampleCount);
  out.bytes(data);
  return out.data();
}

Bytes mp3SoundData(const Mp3& mp3) {
  BitWriter out;
  // The count of samples to skip comes first, then the frames.
  out.s16(mp3.delay);
  out.bytes(mp3.data);
  return out.data();
}

StreamSound pcmStream(const Samples& samples, const SoundFormat& format, double frameRate,
                      bool bigEndian) {
  return cutStream(samples, format, frameRate, [&](const Samples& frame) {
    return pcmBytes(frame, format.sixteenBit, bigEndian);
  });
}

StreamSound adpcmStream(const Samples& samples, const SoundFormat& format, double frameRate,
                        int adpcmBits) {
  return cutStream(samples, format, frameRate, [&](const Samples& frame) {
    return adpcmBytes(frame, format.channels(), adpcmBits);
  });
}

StreamSound mp3Stream(const Mp3& mp3, double frameRate) {
  if (frameRate <= 0) throw std::invalid_argument("a stream needs a frame rate");
  const double perFrame = mp3.rate / frameRate;
  const SoundFormat format{SoundCodec::mp3, mp3.rate, true, mp3.stereo};
  StreamSound stream;
  stream.head = streamHead(format, static_cast<int>(std::lround(perFrame)), mp3.delay);
  const std::size_t n = mp3.frames.size();
  const double length = static_cast<double>(mp3.samplesPerFrame);
  // For example, at 44100 samples a second, 12 frames a second and a delay of 1105, movie frame 0
  // starts at 1105 and takes MP3 frames 0 to 4 (all starting below 4780), with seek 1105. Frame 1
  // starts at 4780 and takes frames 5 to 7, with seek 4780 - 5760 = -980.
  for (std::size_t k = 0, j = 0; j < n; ++k) {
    // The decoded sample where movie frame k starts.
    const double start = static_cast<double>(k) * perFrame + mp3.delay;
    const std::size_t first = j;
    while (j < n && static_cast<double>(j) * length < start + perFrame) ++j;
    BitWriter block;
    // The block gives the samples its MP3 frames cover, then the seek from the first frame's start
    // to the movie frame's start. A block with no frames gets 0 for both.
    block.u16(static_cast<unsigned>((j - first) * mp3.samplesPerFrame));
    block.s16(j > first ? static_cast<int>(std::lround(start - static_cast<double>(first) * length))
                        : 0);
    for (std::size_t i = first; i < j; ++i) {
      const auto& f = mp3.frames[i];
      block.bytes(Bytes(mp3.data.begin() + static_cast<long>(f.offset),
                        mp3.data.begin() + static_cast<long>(f.offset + f.size)));
    }
    stream.blocks.push_back(block.data());
  }
  return stream;
}

}  // namespace vd::swf
