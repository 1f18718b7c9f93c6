#pragma once

#include <memory>

#include "movie/movie.h"
#include "movie/sound_decoder.h"
#include "platform/sound_mixer.h"

// The movie's sounds as the mixer plays them. Damaged data ends the sound where it is met.

namespace vd::flash {

// One start of an event sound: from its in point to its out point (or its end), as many times
// as it loops, its channels' levels following its envelope. Always stereo.
class EventSoundSource : public SoundSource {
 public:
  // Null when the sound's codec is not played.
  static std::unique_ptr<EventSoundSource> make(std::shared_ptr<const Movie> movie,
                                                const Sound& sound, const SoundInfo& info);
  int rate() const override { return decoder_->rate(); }
  int channels() const override { return 2; }
  std::size_t read(std::vector<std::int16_t>& out, std::size_t frames) override;

 private:
  EventSoundSource(std::shared_ptr<const Movie> movie, const Sound& sound, const SoundInfo& info,
                   std::unique_ptr<SoundDecoder> decoder);
  void startLoop();
  std::size_t decode(std::vector<std::int16_t>& out, std::size_t frames);
  void applyEnvelope(std::int16_t* stereo, std::size_t frames);

  std::shared_ptr<const Movie> movie_;  // keeps the sound's bytes
  const Sound& sound_;
  const SoundInfo& info_;
  std::unique_ptr<SoundDecoder> decoder_;
  int loopsLeft_;
  std::uint64_t lead_ = 0;          // decoded frames before the sound's first sample
  std::uint64_t loopPosition_ = 0;  // frames decoded in this loop, from the sound's start
  std::uint64_t played_ = 0;        // frames given out, every loop together
  bool ended_ = false;
  std::vector<std::int16_t> scratch_;
};

// A timeline's stream from one of its frames on: the blocks one after the other, with silence
// for frames that have none, until the last block.
class StreamSoundSource : public SoundSource {
 public:
  // Null when the stream's codec is not played or no block lies at or after `frame`.
  static std::unique_ptr<StreamSoundSource> make(std::shared_ptr<const Movie> movie,
                                                 const SoundStream& stream, int frame);
  int rate() const override { return decoder_->rate(); }
  int channels() const override { return stream_.format.channels(); }
  std::size_t read(std::vector<std::int16_t>& out, std::size_t frames) override;

 private:
  StreamSoundSource(std::shared_ptr<const Movie> movie, const SoundStream& stream, int frame,
                    std::unique_ptr<SoundDecoder> decoder);
  // Feeds the next block after the silence before it; false after the last.
  bool nextBlock();

  std::shared_ptr<const Movie> movie_;
  const SoundStream& stream_;
  std::unique_ptr<SoundDecoder> decoder_;
  std::size_t next_;           // the block to feed next
  int frame_;                  // the frame the data fed so far reaches
  std::uint64_t silence_ = 0;  // frames of silence before the data goes on
  std::uint64_t skip_ = 0;     // decoded frames still to drop (the first block's seek)
  bool ended_ = false;
};

}  // namespace vd::flash
