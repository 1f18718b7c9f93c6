#include "movie/sound_reader.h"

#include "movie/adpcm_decoder.h"

namespace vd::flash {
namespace {

constexpr int kRates[] = {5512, 11025, 22050, 44100};

// The samples per channel that a stream block of `size` bytes holds (MP3 blocks state theirs).
std::uint32_t blockSamples(const SoundFormat& f, Bytes data) {
  switch (f.codec) {
    case SoundCodec::pcm:
    case SoundCodec::pcmLittle:
      return static_cast<std::uint32_t>(data.size() / (f.channels() * (f.sixteenBit ? 2 : 1)));
    case SoundCodec::adpcm:
      return static_cast<std::uint32_t>(adpcmSampleCount(data, f.channels()));
    default:
      return 0;
  }
}

}  // namespace

SoundFormat readSoundFormat(SwfStream& in) {
  SoundFormat f;
  const std::uint32_t codec = in.bits(4);
  f.codec = codec <= 6    ? static_cast<SoundCodec>(codec)
            : codec == 11 ? SoundCodec::speex
                          : SoundCodec::unknown;
  f.rate = kRates[in.bits(2)];
  f.sixteenBit = in.flag();
  f.stereo = in.flag();
  // Compressed sounds always decode to 16 bits.
  if (f.codec == SoundCodec::adpcm || f.codec == SoundCodec::mp3) f.sixteenBit = true;
  return f;
}

Sound readSound(SwfStream& in) {
  Sound s;
  s.format = readSoundFormat(in);
  s.sampleCount = in.u32();
  const Bytes data = in.rest();
  s.data.assign(data.begin(), data.end());
  return s;
}

SoundInfo readSoundInfo(SwfStream& in) {
  SoundInfo info;
  in.bits(2);  // reserved
  info.stop = in.flag();
  info.noMultiple = in.flag();
  const bool envelope = in.flag();
  const bool loops = in.flag();
  const bool outPoint = in.flag();
  const bool inPoint = in.flag();
  if (inPoint) info.inPoint = in.u32();
  if (outPoint) info.outPoint = in.u32();
  if (loops) info.loops = in.u16();
  if (envelope) {
    const int points = in.u8();
    for (int i = 0; i < points; ++i) {
      EnvelopePoint p;
      p.position = in.u32();
      p.left = in.u16();
      p.right = in.u16();
      info.envelope.push_back(p);
    }
  }
  return info;
}

SoundStream readStreamHead(SwfStream& in) {
  in.u8();  // the playback format: a hint for the player's mixer
  SoundStream stream;
  stream.format = readSoundFormat(in);
  stream.samplesPerFrame = in.u16();
  // An MP3 head ends with the latency seek, which the blocks' own seek samples make up for.
  return stream;
}

void readStreamBlock(SwfStream& in, int frame, SoundStream& stream) {
  StreamBlock block;
  block.frame = frame;
  if (stream.format.codec == SoundCodec::mp3) {
    block.sampleCount = in.u16();
    block.seekSamples = in.s16();
  }
  const Bytes data = in.rest();
  if (stream.format.codec != SoundCodec::mp3) block.sampleCount = blockSamples(stream.format, data);
  // One block a frame: a second block in the same frame is left out.
  if (!stream.blocks.empty() && stream.blocks.back().frame == frame) return;
  block.offset = stream.data.size();
  block.size = data.size();
  stream.data.insert(stream.data.end(), data.begin(), data.end());
  stream.totalSamples += block.sampleCount;
  stream.blocks.push_back(block);
}

}  // namespace vd::flash
