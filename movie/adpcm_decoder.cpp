/*
 * Decodes the movie's ADPCM sound bit by bit. feed takes one block and reads its 2-bit code width.
 * read then alternates packet headers and codes for every channel until the requested frames or
 * the data run out. adpcmSampleCount predicts the frame count from the size alone. The predictor
 * and step index of each channel carry over from startPacket to decodeSample. feed resets the bit
 * position and the packet count but not these, which the next packet header overwrites.
 */
#include "movie/adpcm_decoder.h"

#include <algorithm>

#include "movie/adpcm_tables.h"

namespace vd::flash {
namespace {

constexpr int kHeaderBits = 16 + 6;  // the whole sample and the step index
using adpcm::kIndexMoves;
using adpcm::kMaxIndex;
using adpcm::kSamplesPerPacket;
using adpcm::kSteps;

}  // namespace

AdpcmDecoder::AdpcmDecoder(const SoundFormat& format)
    : rate_(format.rate), channels_(format.channels()) {}

void AdpcmDecoder::feed(Bytes data) {
  data_ = data;
  bitPos_ = 0;
  leftInPacket_ = 0;
  // Empty data gives codeBits_ 0, which makes read return nothing; the field values 0 to 3 give
  // codes of 2 to 5 bits.
  codeBits_ = has(2) ? static_cast<int>(bits(2)) + 2 : 0;
}

std::uint32_t AdpcmDecoder::bits(int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i, ++bitPos_) {
    value = value << 1 | (data_[bitPos_ / 8] >> (7 - bitPos_ % 8) & 1);
  }
  return value;
}

std::size_t AdpcmDecoder::read(std::vector<std::int16_t>& out, std::size_t frames) {
  std::size_t count = 0;
  while (codeBits_ != 0 && count < frames) {
    if (leftInPacket_ == 0) {
      // A header or code is read only when the bits for all channels are present, so a trailing
      // partial frame is dropped.
      if (!has(static_cast<std::size_t>(kHeaderBits) * channels_)) break;
      startPacket(out);
    } else {
      if (!has(static_cast<std::size_t>(codeBits_) * channels_)) break;
      decodeSample(out);
    }
    ++count;
  }
  return count;
}

void AdpcmDecoder::startPacket(std::vector<std::int16_t>& out) {
  for (int c = 0; c < channels_; ++c) {
    predictor_[c] = static_cast<std::int16_t>(bits(16));
    index_[c] = static_cast<int>(bits(6));
    out.push_back(static_cast<std::int16_t>(predictor_[c]));
  }
  // The header sample counts as the packet's first, so one fewer code follows.
  leftInPacket_ = kSamplesPerPacket - 1;
}

// A code is a sign bit and a magnitude; the difference it stands for is about (magnitude + 1/2)
// steps scaled down by the magnitude's bits, summed from halved steps bit by bit.
void AdpcmDecoder::decodeSample(std::vector<std::int16_t>& out) {
  const int signBit = 1 << (codeBits_ - 1);
  for (int c = 0; c < channels_; ++c) {
    const int code = static_cast<int>(bits(codeBits_));
    const int magnitude = code & (signBit - 1);
    int step = kSteps[index_[c]];
    int difference = 0;
    for (int bit = signBit >> 1; bit != 0; bit >>= 1, step >>= 1) {
      if (magnitude & bit) difference += step;
    }
    // The final half step. Example: 3-bit codes, step 16, magnitude 2 (binary 10). Bit 2 adds 16,
    // bit 1 is unset at step 8, and the step halves to 4, which is added here: the difference is
    // 20.
    difference += step;
    predictor_[c] =
        std::clamp(predictor_[c] + (code & signBit ? -difference : difference), -32768, 32767);
    // The index move is looked up by code width and magnitude, then kept within the step table.
    index_[c] = std::clamp(index_[c] + kIndexMoves[codeBits_ - 2][magnitude], 0, kMaxIndex);
    out.push_back(static_cast<std::int16_t>(predictor_[c]));
  }
  --leftInPacket_;
}

std::size_t adpcmSampleCount(Bytes data, int channels) {
  if (data.empty()) return 0;
  // The first two bits give the code width, as in feed; the remaining size*8-2 bits are split into
  // packets.
  const std::size_t codeBits = (data[0] >> 6) + 2u;
  const std::size_t header = static_cast<std::size_t>(kHeaderBits) * channels;
  const std::size_t code = codeBits * channels;
  std::size_t left = data.size() * 8 - 2;
  std::size_t count = 0;
  while (left >= header) {
    left -= header;
    const std::size_t codes = std::min<std::size_t>(kSamplesPerPacket - 1, left / code);
    count += 1 + codes;
    left -= codes * code;
    // A packet with fewer than the full codes means the data ended inside it. Example: mono, 4-bit
    // codes, 10 bytes leave 78 bits; the header takes 22, leaving 56, which is 14 codes, so the
    // count is 15.
    if (codes < kSamplesPerPacket - 1) break;
  }
  return count;
}

}  // namespace vd::flash
