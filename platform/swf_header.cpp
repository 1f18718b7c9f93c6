/*
 * Reads an SWF file's header without decoding the whole movie. A three-byte signature selects the
 * compression, bytes 3 to 7 give the version and the declared length, and then at most 21 bytes at
 * the start of the body are unpacked. A local bit reader takes the stage rectangle, frame rate and
 * frame count from those bytes. Any failure, such as an unknown signature, a body too short for
 * these fields or an inverted rectangle, yields nullopt. readSwfHeaderFile passes at most the
 * first 64 KiB of a file to readSwfHeader.
 */
#include "platform/swf_header.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string_view>
#include <vector>

#define ZLIB_CONST
#include <lzma.h>
#include <zlib.h>

namespace vd {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::size_t kFileHeaderSize = 8;  // signature, version, file length
// The stage rectangle takes at most 5 + 4 * 31 bits (17 bytes); frame rate and count 4 more.
constexpr std::size_t kMaxBodyHeaderSize = 21;
constexpr std::size_t kLzmaPropertiesSize = 5;
// The compressed length (4 bytes) and the LZMA properties precede the raw LZMA data.
constexpr std::size_t kLzmaPrefixSize = 4 + kLzmaPropertiesSize;
// The header lies in the first few bytes of the body, so a small dictionary decodes it; this
// keeps a damaged dictionary size from reserving gigabytes.
constexpr std::uint32_t kLzmaDictionaryCap = 1u << 16;
// Only this much of a file is read, so a compressed body's prefix must lie within it.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

struct Signature {
  std::string_view text;
  SwfCompression compression;
};
constexpr std::array<Signature, 3> kSignatures{{
    {"FWS", SwfCompression::none},
    {"CWS", SwfCompression::zlib},
    {"ZWS", SwfCompression::lzma},
}};

std::uint32_t readU32(Bytes b) {
  // b[3] is widened to 32 bits before the shift by 24; shifted as a promoted int, a byte of 0x80
  // or more would overflow.
  return b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t{b[3]} << 24;
}

std::optional<SwfCompression> compressionOf(Bytes bytes) {
  for (const auto& s : kSignatures) {
    // Callers have already checked for at least 8 bytes, so comparing the first three stays in
    // range.
    if (std::equal(s.text.begin(), s.text.end(), bytes.begin())) return s.compression;
  }
  return std::nullopt;
}

// Reads bit fields, most significant bit first; reading past the end marks the reader failed.
class BitReader {
 public:
  explicit BitReader(Bytes bytes) : bytes_(bytes) {}
  bool failed() const { return failed_; }
  // A partly read byte counts as used: 65 bits give 9 bytes.
  std::size_t bytesUsed() const { return (bitPos_ + 7) / 8; }

  std::uint32_t unsignedBits(int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 1 | nextBit();
    return value;
  }
  std::int32_t signedBits(int count) {
    if (count == 0) return 0;
    const std::uint32_t raw = unsignedBits(count);
    const std::uint32_t sign = 1u << (count - 1);
    // Example: count 5 and raw 31 (11111) give 31 ^ 16 = 15, and 15 - 16 = -1.
    return static_cast<std::int32_t>(raw ^ sign) - static_cast<std::int32_t>(sign);
  }
  std::uint16_t u16() {
    // u16 skips to the next byte boundary, then reads the low byte before the high one.
    bitPos_ = bytesUsed() * 8;
    const std::uint32_t low = unsignedBits(8);
    return static_cast<std::uint16_t>(low | unsignedBits(8) << 8);
  }

 private:
  std::uint32_t nextBit() {
    // Past the end, each bit reads as 0 and sets `failed_`, so parsing carries on and is checked
    // once at the end.
    if (bitPos_ / 8 >= bytes_.size()) {
      failed_ = true;
      return 0;
    }
    const std::uint32_t bit = bytes_[bitPos_ / 8] >> (7 - bitPos_ % 8) & 1;
    ++bitPos_;
    return bit;
  }
  Bytes bytes_;
  std::size_t bitPos_ = 0;
  bool failed_ = false;
};

struct ZlibStream {
  z_stream z{};
  bool open = inflateInit(&z) == Z_OK;
  ~ZlibStream() {
    if (open) inflateEnd(&z);
  }
};

std::vector<std::uint8_t> inflatePrefix(Bytes in, std::size_t want) {
  ZlibStream s;
  if (!s.open) return {};
  std::vector<std::uint8_t> out(want);
  s.z.next_in = in.data();
  // avail_in is a uInt, so very large inputs are capped.
  s.z.avail_in = static_cast<uInt>(std::min<std::size_t>(in.size(), UINT_MAX));
  s.z.next_out = out.data();
  s.z.avail_out = static_cast<uInt>(want);
  // A single call is enough: whatever it produced is kept, and the rest of `out` is cut off below.
  inflate(&s.z, Z_NO_FLUSH);  // stops when the output is full, the input ends or data is bad
  out.resize(want - s.z.avail_out);
  return out;
}

struct LzmaStream {
  lzma_stream s = LZMA_STREAM_INIT;
  ~LzmaStream() { lzma_end(&s); }
};

std::vector<std::uint8_t> unlzmaPrefix(Bytes in, std::size_t want) {
  if (in.size() < kLzmaPrefixSize) return {};
  // The first four bytes give the compressed length, which is clamped to what actually follows the
  // prefix.
  const std::size_t dataSize = std::min<std::size_t>(readU32(in), in.size() - kLzmaPrefixSize);
  lzma_filter filters[2] = {{LZMA_FILTER_LZMA1, nullptr}, {LZMA_VLI_UNKNOWN, nullptr}};
  if (lzma_properties_decode(&filters[0], nullptr, in.data() + 4, kLzmaPropertiesSize) != LZMA_OK) {
    return {};
  }
  // liblzma allocates the options with malloc when no allocator is given, so std::free releases
  // them.
  const std::unique_ptr<void, decltype(&std::free)> options(filters[0].options, &std::free);
  auto& lzmaOptions = *static_cast<lzma_options_lzma*>(filters[0].options);
  lzmaOptions.dict_size = std::min(lzmaOptions.dict_size, kLzmaDictionaryCap);

  LzmaStream d;
  // The data carries no container header, so a raw decoder with the decoded properties is used.
  if (lzma_raw_decoder(&d.s, filters) != LZMA_OK) return {};
  std::vector<std::uint8_t> out(want);
  d.s.next_in = in.data() + kLzmaPrefixSize;
  d.s.avail_in = dataSize;
  d.s.next_out = out.data();
  d.s.avail_out = want;
  // Each round makes progress or ends, so this stops within the input's length.
  while (d.s.avail_out > 0 && d.s.avail_in > 0) {
    const std::size_t before = d.s.avail_in + d.s.avail_out;
    if (lzma_code(&d.s, LZMA_RUN) != LZMA_OK) break;
    // LZMA_STREAM_END, an error, or a round that consumes and produces nothing all end the loop.
    if (d.s.avail_in + d.s.avail_out == before) break;
  }
  // Only the bytes actually produced are kept; an empty result makes the bit reader fail.
  out.resize(want - d.s.avail_out);
  return out;
}

// The beginning of the uncompressed body, at most `want` bytes.
std::vector<std::uint8_t> bodyPrefix(SwfCompression compression, Bytes body, std::size_t want) {
  switch (compression) {
    case SwfCompression::none:
      return {body.begin(), body.begin() + std::min(want, body.size())};
    case SwfCompression::zlib:
      return inflatePrefix(body, want);
    case SwfCompression::lzma:
      return unlzmaPrefix(body, want);
  }
  // Reached only by values outside the listed compressions.
  return {};
}

}  // namespace

std::optional<SwfHeader> readSwfHeader(Bytes bytes) {
  if (bytes.size() < kFileHeaderSize) return std::nullopt;
  const auto compression = compressionOf(bytes);
  if (!compression) return std::nullopt;

  SwfHeader h;
  h.compression = *compression;
  h.version = bytes[3];
  h.fileLength = readU32(bytes.subspan(4));
  // The declared length includes the 8-byte file header; a smaller one asks for no body, and
  // parsing then fails.
  const std::size_t declaredBody =
      h.fileLength < kFileHeaderSize ? 0 : h.fileLength - kFileHeaderSize;
  // Example: a declared length of 100 leaves 92 body bytes, of which only 21 are unpacked.
  const auto body = bodyPrefix(h.compression, bytes.subspan(kFileHeaderSize),
                               std::min(kMaxBodyHeaderSize, declaredBody));

  BitReader r(body);
  const int bits = static_cast<int>(r.unsignedBits(5));
  const int xMin = r.signedBits(bits);
  const int xMax = r.signedBits(bits);
  const int yMin = r.signedBits(bits);
  const int yMax = r.signedBits(bits);
  h.stageTwips = {xMin, yMin, xMax, yMax};
  h.frameRateFixed = r.u16();
  h.frameCount = r.u16();
  // `failed` catches a body too short for the fields read before it.
  if (r.failed() || xMax < xMin || yMax < yMin) return std::nullopt;
  return h;
}

std::optional<SwfHeader> readSwfHeaderFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes(kMaxFileBytes);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // gcount shrinks the buffer to what was actually read, for files shorter than 64 KiB.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return readSwfHeader(bytes);
}

}  // namespace vd
