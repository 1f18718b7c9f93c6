/*
 * Reads uncompressed 8-bit or 16-bit samples straight from the fed bytes. The first feed of at
 * least 4 bytes settles the byte order of older-format 16-bit data for good.
 */
#include "movie/pcm_decoder.h"

#include <algorithm>
#include <cstdlib>

namespace vd::flash {
namespace {

// Compares at most this many samples from the start of the data.
constexpr std::size_t kOrderProbeSamples = 4096;

std::int16_t sample16(const std::uint8_t* p, bool bigEndian) {
  // Two bytes make one unsigned value; the cast to int16_t reads it as two's complement.
  const unsigned value = bigEndian ? (p[0] << 8 | p[1]) : (p[1] << 8 | p[0]);
  return static_cast<std::int16_t>(value);
}

// How far neighbouring samples lie apart in total, read in one byte order.
long long roughness(Bytes data, bool bigEndian) {
  long long sum = 0;
  const std::size_t count = std::min(data.size() / 2, kOrderProbeSamples);
  for (std::size_t i = 1; i < count; ++i) {
    sum += std::abs(sample16(&data[2 * i], bigEndian) - sample16(&data[2 * i - 2], bigEndian));
  }
  return sum;
}

}  // namespace

PcmDecoder::PcmDecoder(const SoundFormat& format) : format_(format) {
  // Only the older format leaves the byte order open.
  orderKnown_ = format.codec != SoundCodec::pcm || !format.sixteenBit;
}

void PcmDecoder::feed(Bytes data) {
  data_ = data;
  pos_ = 0;
  // With fewer than 4 bytes the order stays open and is tried again on the next feed.
  if (orderKnown_ || data.size() < 4) return;
  // Big-endian is taken only when it is less than half as rough. Close or equal scores keep
  // little-endian, e.g. 900 against 1500 keeps little-endian.
  bigEndian_ = 2 * roughness(data, true) < roughness(data, false);
  orderKnown_ = true;
}

std::size_t PcmDecoder::read(std::vector<std::int16_t>& out, std::size_t frames) {
  const std::size_t bytesPerSample = format_.sixteenBit ? 2 : 1;
  const std::size_t frameBytes = bytesPerSample * format_.channels();
  // Only whole frames are read; a trailing partial frame is left unread.
  const std::size_t count = std::min(frames, (data_.size() - pos_) / frameBytes);
  const std::size_t samples = count * format_.channels();
  out.reserve(out.size() + samples);
  for (std::size_t i = 0; i < samples; ++i, pos_ += bytesPerSample) {
    out.push_back(format_.sixteenBit ? sample16(&data_[pos_], bigEndian_)
                                     : static_cast<std::int16_t>((data_[pos_] - 128) << 8));
  }
  return count;
}

void PcmDecoder::reset() {
  data_ = {};
  pos_ = 0;
}

}  // namespace vd::flash
