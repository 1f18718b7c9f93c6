/*
 * Pulls decoded samples for event sounds and streams. EventSoundSource decodes a DefineSound's
 * bytes loop by loop. It skips to the in point plus an MP3's lead, stops at the out point or the
 * stated sample count, gives stereo pairs and scales them by the envelope. StreamSoundSource feeds
 * a stream's blocks in order from a starting frame; it puts silence where frames have no block and
 * drops the first block's seek samples. Both turn SoundDamage into the end of the sound. make()
 * returns null when there is no decoder or, for a stream, no block at or after the frame.
 */
#include "movie/sound_sources.h"

#include <algorithm>

namespace vd::flash {
namespace {

constexpr std::size_t kMp3SeekBytes = 2;  // an MP3 event sound starts with its seek samples
constexpr std::size_t kChunk = 4096;
constexpr int kFullLevel = 32768;
constexpr std::uint64_t kEnvelopeRate = 44100;  // envelope, in and out points count at this rate

// Converts a 1/44100 s position into frames at `rate`, rounding down: 1000 at 11025 gives 250.
std::uint64_t sourceFrames(std::uint32_t at44, int rate) {
  return static_cast<std::uint64_t>(at44) * static_cast<std::uint64_t>(rate) / kEnvelopeRate;
}

// The level of an envelope's channel at `position` (1/44100 s): straight lines between its points.
int levelAt(const std::vector<EnvelopePoint>& envelope, std::uint64_t position, bool right) {
  // Levels outside 0 to 32768 are clamped, so a level never turns the sample up or inverts it.
  const auto level = [right](const EnvelopePoint& p) {
    return std::clamp(right ? p.right : p.left, 0, kFullLevel);
  };
  // The envelope must not be empty; before the first point the first level holds.
  if (position <= envelope.front().position) return level(envelope.front());
  for (std::size_t i = 1; i < envelope.size(); ++i) {
    const EnvelopePoint& a = envelope[i - 1];
    const EnvelopePoint& b = envelope[i];
    if (position > b.position) continue;
    // A point at or before the one ahead of it makes the level jump to that point's level, with no
    // division by zero.
    if (b.position <= a.position) return level(b);
    const auto span = static_cast<long long>(b.position - a.position);
    const auto into = static_cast<long long>(position - a.position);
    // Straight-line interpolation: points at 0 with level 0 and at 100 with 32768, read at 25,
    // give 8192.
    return level(a) + static_cast<int>((level(b) - level(a)) * into / span);
  }
  // Past the last point the last level holds.
  return level(envelope.back());
}

}  // namespace

std::unique_ptr<EventSoundSource> EventSoundSource::make(std::shared_ptr<const Movie> movie,
                                                         const Sound& sound,
                                                         const SoundInfo& info) {
  auto decoder = makeSoundDecoder(sound.format);
  if (!decoder) return nullptr;
  return std::unique_ptr<EventSoundSource>(
      new EventSoundSource(std::move(movie), sound, info, std::move(decoder)));
}

EventSoundSource::EventSoundSource(std::shared_ptr<const Movie> movie, const Sound& sound,
                                   const SoundInfo& info, std::unique_ptr<SoundDecoder> decoder)
    : movie_(std::move(movie)),
      sound_(sound),
      info_(info),
      decoder_(std::move(decoder)),
      loopsLeft_(std::max(info.loops, 1)) {
  startLoop();
}

void EventSoundSource::startLoop() {
  try {
    decoder_->reset();
    Bytes data = sound_.data;
    if (sound_.format.codec == SoundCodec::mp3) {
      // The MP3's seek samples: the decoder's and encoder's delay before the sound.
      if (data.size() >= kMp3SeekBytes) {
        // The first two bytes are a little-endian signed count; a negative count is taken as 0.
        const auto seek = static_cast<std::int16_t>(data[0] | data[1] << 8);
        lead_ = static_cast<std::uint64_t>(std::max<int>(0, seek));
      }
      // With fewer than 2 bytes nothing is fed, and the first read ends the loop.
      data = data.size() >= kMp3SeekBytes ? data.subspan(kMp3SeekBytes) : Bytes{};
    }
    decoder_->feed(data);
  } catch (const SoundDamage&) {
    // Damage while feeding ends the sound, and read() then returns nothing.
    ended_ = true;
  }
  loopPosition_ = 0;
}

std::size_t EventSoundSource::read(std::vector<std::int16_t>& out, std::size_t frames) {
  std::size_t count = 0;
  while (count < frames && !ended_) {
    const std::size_t got = decode(out, frames - count);
    count += got;
    if (got > 0) continue;
    // The loop is over: another one starts unless this one gave nothing at all.
    const bool gaveSome =
        loopPosition_ > sourceFrames(info_.inPoint.value_or(0), sound_.format.rate);
    if (--loopsLeft_ <= 0 || !gaveSome) {
      ended_ = true;
    } else {
      startLoop();
    }
  }
  return count;
}

// Decodes up to `frames` frames of the loop between the in and the out point.
std::size_t EventSoundSource::decode(std::vector<std::int16_t>& out, std::size_t frames) {
  const int rate = sound_.format.rate;
  // The lead frames come before the sound's own first frame, so the in point is shifted by them.
  const std::uint64_t begin = lead_ + sourceFrames(info_.inPoint.value_or(0), rate);
  std::uint64_t end = info_.outPoint ? sourceFrames(*info_.outPoint, rate) : UINT64_MAX;
  // A stated sample count of 0 puts no limit on the end.
  if (sound_.sampleCount > 0) end = std::min<std::uint64_t>(end, sound_.sampleCount);
  // The out point and the sample count are measured without the lead, so the end is shifted by it
  // too, unless it is unlimited.
  end = end == UINT64_MAX ? end : end + lead_;
  try {
    // Frames before the in point are decoded and thrown away, at most 4096 at a time.
    while (loopPosition_ < begin) {
      scratch_.clear();
      const std::size_t n =
          decoder_->read(scratch_, std::min<std::uint64_t>(kChunk, begin - loopPosition_));
      // Bytes that run out before the in point end the loop.
      if (n == 0) return 0;
      loopPosition_ += n;
    }
    if (loopPosition_ >= end) return 0;
    scratch_.clear();
    const std::size_t n =
        decoder_->read(scratch_, std::min<std::uint64_t>(frames, end - loopPosition_));
    loopPosition_ += n;
    const std::size_t first = out.size();
    const bool stereo = sound_.format.stereo;
    // Output is always stereo: a mono sample is written to both channels.
    for (std::size_t i = 0; i < n; ++i) {
      out.push_back(scratch_[stereo ? 2 * i : i]);
      out.push_back(scratch_[stereo ? 2 * i + 1 : i]);
    }
    applyEnvelope(out.data() + first, n);
    played_ += n;
    return n;
  } catch (const SoundDamage&) {
    ended_ = true;
    return 0;
  }
}

void EventSoundSource::applyEnvelope(std::int16_t* stereo, std::size_t frames) {
  if (info_.envelope.empty()) return;
  // The envelope uses the decoder's rate, since an MP3 may differ from the stated one; the max
  // guards against a rate of 0.
  const auto rate = static_cast<std::uint64_t>(std::max(decoder_->rate(), 1));
  for (std::size_t i = 0; i < frames; ++i) {
    // played_ is not reset by startLoop, so the envelope runs on across loops: 22050 frames at
    // 22050 Hz reach position 44100.
    const std::uint64_t at = (played_ + i) * kEnvelopeRate / rate;
    for (int c = 0; c < 2; ++c) {
      // A level of 16384 halves the sample and 32768 leaves it unchanged.
      stereo[2 * i + c] = static_cast<std::int16_t>(
          stereo[2 * i + c] * levelAt(info_.envelope, at, c == 1) / kFullLevel);
    }
  }
}

std::unique_ptr<StreamSoundSource> StreamSoundSource::make(std::shared_ptr<const Movie> movie,
                                                           const SoundStream& stream, int frame) {
  // A starting frame after the last block gives no source.
  if (!stream.blockFrom(frame)) return nullptr;
  auto decoder = makeSoundDecoder(stream.format);
  if (!decoder) return nullptr;
  return std::unique_ptr<StreamSoundSource>(
      new StreamSoundSource(std::move(movie), stream, frame, std::move(decoder)));
}

StreamSoundSource::StreamSoundSource(std::shared_ptr<const Movie> movie, const SoundStream& stream,
                                     int frame, std::unique_ptr<SoundDecoder> decoder)
    : movie_(std::move(movie)),
      stream_(stream),
      decoder_(std::move(decoder)),
      next_(static_cast<std::size_t>(stream.blockFrom(frame) - stream.blocks.data())),
      frame_(frame - 1) {
  // The first block's seek samples belong to the time before its frame (the decoder's delay,
  // or the end of an MP3 frame that the frame before holds): they are left out.
  const StreamBlock& first = stream.blocks[next_];
  // Only the first block's seek is used; a negative one skips nothing.
  skip_ = static_cast<std::uint64_t>(std::max(first.seekSamples, 0));
  // If the first block does not feed, the source is over before it gives anything.
  if (!nextBlock()) ended_ = true;
}

bool StreamSoundSource::nextBlock() {
  if (next_ >= stream_.blocks.size()) return false;
  const StreamBlock& block = stream_.blocks[next_++];
  // Frames without a block are filled with silence: frame_ 3 and a block at frame 6 add 2 ×
  // samplesPerFrame frames.
  const int missing = block.frame - frame_ - 1;
  if (missing > 0) silence_ += static_cast<std::uint64_t>(missing) * stream_.samplesPerFrame;
  frame_ = block.frame;
  try {
    decoder_->feed(Bytes(stream_.data).subspan(block.offset, block.size));
  } catch (const SoundDamage&) {
    // A block that does not feed ends the stream.
    return false;
  }
  return true;
}

std::size_t StreamSoundSource::read(std::vector<std::int16_t>& out, std::size_t frames) {
  const auto width = static_cast<std::size_t>(channels());
  std::size_t count = 0;
  while (count < frames && !ended_) {
    if (silence_ > 0) {
      const std::size_t n = std::min<std::uint64_t>(silence_, frames - count);
      // Silence has the stream's channel count, like the decoded samples around it.
      out.insert(out.end(), n * width, 0);
      silence_ -= n;
      count += n;
      continue;
    }
    const std::size_t first = out.size();
    std::size_t n = 0;
    try {
      n = decoder_->read(out, frames - count);
    } catch (const SoundDamage&) {
      ended_ = true;
      break;
    }
    if (n == 0) {
      // When a block is used up, the next one is fed and may bring silence first.
      if (!nextBlock()) ended_ = true;
      continue;
    }
    // Seek samples are cut from the front of what was just read: a skip of 100 with 60 frames read
    // drops all 60 and leaves 40 to skip.
    const std::size_t dropped = std::min<std::uint64_t>(skip_, n);
    out.erase(out.begin() + static_cast<long>(first),
              out.begin() + static_cast<long>(first + dropped * width));
    skip_ -= dropped;
    count += n - dropped;
  }
  return count;
}

}  // namespace vd::flash
