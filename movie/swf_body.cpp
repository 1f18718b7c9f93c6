#include "movie/swf_body.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

#define ZLIB_CONST
#include <lzma.h>
#include <zlib.h>

namespace vd {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::size_t kChunk = 64 * 1024;
constexpr std::size_t kLzmaPropertiesSize = 5;
// The compressed length (4 bytes) and the LZMA properties precede the raw LZMA data.
constexpr std::size_t kLzmaPrefixSize = 4 + kLzmaPropertiesSize;
constexpr std::uint32_t kLzmaSmallestDictionary = 4096;

std::uint32_t readU32(Bytes b) {
  return b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t{b[3]} << 24;
}

// Grows `out` by the next chunk (at most up to `want`) and returns where the new room starts.
std::uint8_t* moreRoom(std::vector<std::uint8_t>& out, std::size_t want, std::size_t& room) {
  const std::size_t used = out.size();
  room = std::min(kChunk, want - used);
  out.resize(used + room);
  return out.data() + used;
}

struct ZlibStream {
  z_stream z{};
  bool open = inflateInit(&z) == Z_OK;
  ~ZlibStream() {
    if (open) inflateEnd(&z);
  }
};

std::vector<std::uint8_t> inflateBody(Bytes in, std::size_t want) {
  std::vector<std::uint8_t> out;
  ZlibStream s;
  if (!s.open) return out;
  s.z.next_in = in.data();
  s.z.avail_in = static_cast<uInt>(std::min<std::size_t>(in.size(), UINT_MAX));
  while (out.size() < want) {
    std::size_t room = 0;
    s.z.next_out = moreRoom(out, want, room);
    s.z.avail_out = static_cast<uInt>(room);
    const int rc = inflate(&s.z, Z_NO_FLUSH);
    out.resize(out.size() - s.z.avail_out);
    if (rc != Z_OK) break;  // the end of the stream, damaged data or no more input
  }
  return out;
}

struct LzmaStream {
  lzma_stream s = LZMA_STREAM_INIT;
  ~LzmaStream() { lzma_end(&s); }
};

std::vector<std::uint8_t> unlzmaBody(Bytes in, std::size_t want) {
  std::vector<std::uint8_t> out;
  if (in.size() < kLzmaPrefixSize) return out;
  const std::size_t dataSize = std::min<std::size_t>(readU32(in), in.size() - kLzmaPrefixSize);
  lzma_filter filters[2] = {{LZMA_FILTER_LZMA1, nullptr}, {LZMA_VLI_UNKNOWN, nullptr}};
  if (lzma_properties_decode(&filters[0], nullptr, in.data() + 4, kLzmaPropertiesSize) != LZMA_OK) {
    return out;
  }
  const std::unique_ptr<void, decltype(&std::free)> options(filters[0].options, &std::free);
  // Nothing refers further back than the start of the output, so a dictionary larger than the
  // output is never needed; this keeps a damaged size from reserving gigabytes.
  auto& lzmaOptions = *static_cast<lzma_options_lzma*>(filters[0].options);
  const auto needed = static_cast<std::uint32_t>(
      std::max<std::size_t>(kLzmaSmallestDictionary, std::min<std::size_t>(want, UINT32_MAX)));
  lzmaOptions.dict_size = std::min(lzmaOptions.dict_size, needed);

  LzmaStream d;
  if (lzma_raw_decoder(&d.s, filters) != LZMA_OK) return out;
  d.s.next_in = in.data() + kLzmaPrefixSize;
  d.s.avail_in = dataSize;
  while (out.size() < want) {
    std::size_t room = 0;
    d.s.next_out = moreRoom(out, want, room);
    d.s.avail_out = room;
    const std::size_t before = d.s.avail_in + d.s.avail_out;
    const lzma_ret rc = lzma_code(&d.s, LZMA_RUN);
    out.resize(out.size() - d.s.avail_out);
    // Each round makes progress or ends, so this stops within the input's length.
    if (rc != LZMA_OK || d.s.avail_in + d.s.avail_out == before) break;
  }
  return out;
}

}  // namespace

std::vector<std::uint8_t> unpackSwfBody(SwfCompression compression, Bytes stored,
                                        std::size_t want) {
  switch (compression) {
    case SwfCompression::none:
      return {stored.begin(), stored.begin() + static_cast<long>(std::min(want, stored.size()))};
    case SwfCompression::zlib:
      return inflateBody(stored, want);
    case SwfCompression::lzma:
      return unlzmaBody(stored, want);
  }
  return {};
}

}  // namespace vd
