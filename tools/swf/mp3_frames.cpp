/*
 * Splits an MP3 byte buffer into its layer III frames. readMp3 skips a leading ID3 tag, then walks
 * frame headers one after another, each header's size giving the next offset. Format and channel
 * mode come from the first frame considered. An encoder information frame found there is dropped,
 * and the delay it states, when present, replaces the default. Kept frames are copied end to end
 * into one buffer, with their offsets recorded.
 */
#include "tools/swf/mp3_frames.h"

#include <array>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace vd::swf {
namespace {

constexpr std::size_t kHeaderSize = 4;
constexpr int kDecoderDelay = 529;            // what the decoder adds before the first sample
constexpr int kEncoderDelay = 576;            // what the encoder adds, when its frame does not say
constexpr std::size_t kLameDelayOffset = 21;  // from "LAME": version, quality and gain fields

constexpr std::array<int, 15> kBitratesMpeg1 = {0,   32,  40,  48,  56,  64,  80, 96,
                                                112, 128, 160, 192, 224, 256, 320};
constexpr std::array<int, 15> kBitratesMpeg2 = {0,  8,  16, 24,  32,  40,  48, 56,
                                                64, 80, 96, 112, 128, 144, 160};
constexpr std::array<int, 3> kRatesMpeg1 = {44100, 48000, 32000};

struct Header {
  bool mpeg1 = true;
  int rate = 0;
  bool stereo = false;
  std::size_t size = 0;
  int samples = 1152;
  std::size_t sideInfo = 0;  // bytes between the header and the main data
};

// Returns nothing unless the four bytes at `at` start with the 11-bit frame sync and name layer
// III with a usable bitrate and rate index. Version value 1 is reserved and refused.
std::optional<Header> header(const Bytes& b, std::size_t at) {
  if (at + kHeaderSize > b.size() || b[at] != 0xff || (b[at + 1] & 0xe0) != 0xe0) return {};
  const int version = b[at + 1] >> 3 & 3;  // 0: MPEG 2.5, 2: MPEG 2, 3: MPEG 1
  const int layer = b[at + 1] >> 1 & 3;    // 1: layer III
  const int bitrateIndex = b[at + 2] >> 4;
  const int rateIndex = b[at + 2] >> 2 & 3;
  if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) {
    return {};
  }
  Header h;
  h.mpeg1 = version == 3;
  // MPEG 2 halves the table's rates and MPEG 2.5 quarters them, so index 0 gives 44100, 22050 or
  // 11025.
  h.rate = kRatesMpeg1[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
  h.stereo = (b[at + 3] >> 6) != 3;
  const int kbps = (h.mpeg1 ? kBitratesMpeg1 : kBitratesMpeg2)[bitrateIndex];
  const std::size_t padding = b[at + 2] >> 1 & 1;
  // Bytes in the frame, header included. For example, 128 kbit/s MPEG 1 at 44100 gives 144000 *
  // 128 / 44100 = 417, or 418 with the padding bit.
  h.size = static_cast<std::size_t>((h.mpeg1 ? 144000 : 72000) * kbps / h.rate) + padding;
  h.samples = h.mpeg1 ? 1152 : 576;
  h.sideInfo = h.mpeg1 ? (h.stereo ? 32 : 17) : (h.stereo ? 17 : 9);
  return h;
}

// The bytes an ID3v2 tag takes at the start: ten header bytes, a size held in the low seven bits
// of each of four bytes, and ten more when the footer flag is set. Returns 0 without the tag.
std::size_t id3Size(const Bytes& b) {
  if (b.size() < 10 || std::memcmp(b.data(), "ID3", 3) != 0) return 0;
  const std::size_t size =
      (b[6] & 0x7fu) << 21 | (b[7] & 0x7fu) << 14 | (b[8] & 0x7fu) << 7 | (b[9] & 0x7fu);
  return 10 + size + ((b[5] & 0x10) ? 10 : 0);
}

// The encoder's delay when the frame is its information frame ("Xing" or "Info"), else nothing.
std::optional<int> informationFrame(const Bytes& b, std::size_t at, const Header& h) {
  std::size_t p = at + kHeaderSize + h.sideInfo;
  if (p + 8 > at + h.size) return {};
  if (std::memcmp(&b[p], "Xing", 4) != 0 && std::memcmp(&b[p], "Info", 4) != 0) return {};
  // The flags say which optional fields follow, so each present one is stepped over to reach where
  // a LAME tag would start.
  const std::uint8_t flags = b[p + 7];
  p += 8;
  if (flags & 1) p += 4;    // frames
  if (flags & 2) p += 4;    // bytes
  if (flags & 4) p += 100;  // seek table
  if (flags & 8) p += 4;    // quality
  if (p + kLameDelayOffset + 3 > at + h.size || std::memcmp(&b[p], "LAME", 4) != 0) {
    return kEncoderDelay;
  }
  const std::size_t d = p + kLameDelayOffset;
  // The encoder delay is the first 12 bits of the three bytes at that offset.
  return b[d] << 4 | b[d + 1] >> 4;
}

}  // namespace

Mp3 readMp3(const Bytes& file) {
  Mp3 mp3;
  mp3.delay = kEncoderDelay + kDecoderDelay;
  std::size_t at = id3Size(file);
  for (std::optional<Header> h; (h = header(file, at)) && at + h->size <= file.size();
       at += h->size) {
    // Until a frame is kept, each frame sets the format and is tested as an information frame. The
    // loop ends at the first bad header or at a frame running past the end of the file.
    if (mp3.frames.empty() && mp3.data.empty()) {
      mp3.rate = h->rate;
      mp3.stereo = h->stereo;
      mp3.samplesPerFrame = h->samples;
      if (const auto delay = informationFrame(file, at, *h)) {
        mp3.delay = *delay + kDecoderDelay;
        continue;
      }
    }
    mp3.frames.push_back({mp3.data.size(), h->size});
    mp3.data.insert(mp3.data.end(), file.begin() + static_cast<long>(at),
                    file.begin() + static_cast<long>(at + h->size));
  }
  // Reached when nothing after the ID3 tag parsed as a frame, or the only frame was the
  // information frame.
  if (mp3.frames.empty()) throw std::invalid_argument("no MP3 frames");
  return mp3;
}

}  // namespace vd::swf
