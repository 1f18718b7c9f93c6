#pragma once

#include <memory>

#include "movie/sound_decoder.h"

namespace vd::flash {

// MP3 frames decoded by libmpg123, fed piece by piece: the frames of a stream run on from block
// to block. The output has the channels the movie states (mpg123 mixes or doubles them).
class Mp3Decoder : public SoundDecoder {
 public:
  explicit Mp3Decoder(const SoundFormat& format);
  ~Mp3Decoder() override;
  void feed(Bytes data) override;
  std::size_t read(std::vector<std::int16_t>& out, std::size_t frames) override;
  void reset() override;
  int rate() const override { return rate_; }

 private:
  struct Handle;
  std::unique_ptr<Handle> handle_;
  int channels_;
  int rate_;
};

}  // namespace vd::flash
