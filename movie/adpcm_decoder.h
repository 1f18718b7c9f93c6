#pragma once

#include "movie/sound_decoder.h"

namespace vd::flash {

// The movie's ADPCM: 2 to 5 bits a sample, in packets of 4096 samples per channel that each begin
// with a whole sample and a step index; the bits run on across packets. Every feed is a sound of
// its own (a stream block starts afresh).
class AdpcmDecoder : public SoundDecoder {
 public:
  explicit AdpcmDecoder(const SoundFormat& format);
  void feed(Bytes data) override;
  std::size_t read(std::vector<std::int16_t>& out, std::size_t frames) override;
  void reset() override { feed({}); }
  int rate() const override { return rate_; }

 private:
  std::uint32_t bits(int count);
  bool has(std::size_t count) const { return bitPos_ + count <= data_.size() * 8; }
  void startPacket(std::vector<std::int16_t>& out);
  void decodeSample(std::vector<std::int16_t>& out);

  int rate_;
  int channels_;
  Bytes data_;
  std::size_t bitPos_ = 0;
  int codeBits_ = 0;
  int leftInPacket_ = 0;  // codes still to come in the packet
  int predictor_[2] = {0, 0};
  int index_[2] = {0, 0};
};

// The samples per channel that ADPCM data holds.
std::size_t adpcmSampleCount(Bytes data, int channels);

}  // namespace vd::flash
