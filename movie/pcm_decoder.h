#pragma once

#include "movie/sound_decoder.h"

namespace vd::flash {

// Uncompressed sound: 8-bit samples are unsigned, 16-bit ones signed. Sounds stored in the
// machine's own byte order (the older of the two uncompressed formats) were made little-endian
// on most machines and big-endian on some: the order whose samples run smoother is taken, once,
// from the first bytes fed.
class PcmDecoder : public SoundDecoder {
 public:
  explicit PcmDecoder(const SoundFormat& format);
  void feed(Bytes data) override;
  std::size_t read(std::vector<std::int16_t>& out, std::size_t frames) override;
  void reset() override;
  int rate() const override { return format_.rate; }
  bool bigEndian() const { return bigEndian_; }

 private:
  SoundFormat format_;
  Bytes data_;
  std::size_t pos_ = 0;
  bool orderKnown_ = false;
  bool bigEndian_ = false;
};

}  // namespace vd::flash
