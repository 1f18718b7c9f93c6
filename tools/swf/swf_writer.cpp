#include "tools/swf/swf_writer.h"

#include <array>
#include <bit>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include <lzma.h>
#include <zlib.h>

namespace vd::swf {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Format {
  SwfCompression compression;
  std::string_view signature;
  std::uint8_t version;  // the first version of the format that reads this compression
};
constexpr std::array<Format, 3> kFormats{{
    {SwfCompression::none, "FWS", 1},
    {SwfCompression::zlib, "CWS", 6},
    {SwfCompression::lzma, "ZWS", 13},
}};

constexpr int kTwipsPerPixel = 20;
constexpr int kMaxPixels = ((1 << 30) - 1) / kTwipsPerPixel;  // the stage fits 31-bit fields
constexpr std::uint16_t kTagEnd = 0;
constexpr std::uint16_t kTagShowFrame = 1;
constexpr std::uint16_t kTagSetBackgroundColor = 9;
constexpr std::uint32_t kLzmaDictionary = 1u << 16;  // the movies written are tiny
constexpr std::size_t kLzmaPropertiesSize = 5;

void appendU16(Bytes& out, unsigned v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xff));
  out.push_back(static_cast<std::uint8_t>(v >> 8 & 0xff));
}
void appendU32(Bytes& out, std::uint32_t v) {
  appendU16(out, v & 0xffff);
  appendU16(out, v >> 16);
}

void appendTag(Bytes& out, std::uint16_t code, const Bytes& payload = {}) {
  appendU16(out, static_cast<unsigned>(code << 6 | payload.size()));  // short record header
  out.insert(out.end(), payload.begin(), payload.end());
}

// The stage rectangle (0, width, 0, height in twips) as a bit-packed RECT.
void appendStage(Bytes& out, int width, int height) {
  const std::array<std::uint32_t, 4> fields{0, static_cast<std::uint32_t>(width * kTwipsPerPixel),
                                            0, static_cast<std::uint32_t>(height * kTwipsPerPixel)};
  // Signed fields: one bit more than the largest value needs.
  const int bits = static_cast<int>(std::bit_width(std::max(fields[1], fields[3]))) + 1;
  std::uint64_t acc = 0;
  int accBits = 0;
  auto put = [&](std::uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) {
      acc = acc << 1 | (value >> i & 1);
      if (++accBits == 8) {
        out.push_back(static_cast<std::uint8_t>(acc));
        acc = 0;
        accBits = 0;
      }
    }
  };
  put(static_cast<std::uint32_t>(bits), 5);
  for (auto f : fields) put(f, bits);
  if (accBits > 0) out.push_back(static_cast<std::uint8_t>(acc << (8 - accBits)));
}

Bytes body(const MovieSpec& spec) {
  Bytes out;
  appendStage(out, spec.width, spec.height);
  appendU16(out, static_cast<unsigned>(std::lround(spec.frameRate * 256)));
  appendU16(out, static_cast<unsigned>(spec.frameCount));
  appendTag(out, kTagSetBackgroundColor, {0xff, 0xff, 0xff});
  for (int i = 0; i < spec.frameCount; ++i) appendTag(out, kTagShowFrame);
  appendTag(out, kTagEnd);
  return out;
}

Bytes zlibCompress(const Bytes& in) {
  Bytes out(compressBound(static_cast<uLong>(in.size())));
  uLongf size = static_cast<uLongf>(out.size());
  if (compress2(out.data(), &size, in.data(), static_cast<uLong>(in.size()), Z_BEST_COMPRESSION) !=
      Z_OK) {
    throw std::runtime_error("zlib compression failed");
  }
  out.resize(size);
  return out;
}

struct LzmaEncoder {
  lzma_stream s = LZMA_STREAM_INIT;
  ~LzmaEncoder() { lzma_end(&s); }
};

// LZMA in the ".lzma" form: 5 bytes of properties, 8 bytes of size, then the raw data.
Bytes lzmaAloneCompress(const Bytes& in) {
  lzma_options_lzma options;
  lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
  options.dict_size = kLzmaDictionary;
  LzmaEncoder e;
  if (lzma_alone_encoder(&e.s, &options) != LZMA_OK) {
    throw std::runtime_error("LZMA encoder failed to start");
  }
  Bytes out(in.size() + 1024);
  e.s.next_in = in.data();
  e.s.avail_in = in.size();
  e.s.next_out = out.data();
  e.s.avail_out = out.size();
  lzma_ret rc = LZMA_OK;
  while (rc == LZMA_OK) {
    if (e.s.avail_out == 0) {
      const std::size_t used = out.size();
      out.resize(used * 2);
      e.s.next_out = out.data() + used;
      e.s.avail_out = out.size() - used;
    }
    rc = lzma_code(&e.s, LZMA_FINISH);
  }
  if (rc != LZMA_STREAM_END) throw std::runtime_error("LZMA compression failed");
  out.resize(out.size() - e.s.avail_out);
  return out;
}

// The body as stored after the 8-byte file header.
Bytes storedBody(SwfCompression compression, const Bytes& plain) {
  switch (compression) {
    case SwfCompression::none:
      return plain;
    case SwfCompression::zlib:
      return zlibCompress(plain);
    case SwfCompression::lzma: {
      constexpr std::size_t kAloneHeader = kLzmaPropertiesSize + 8;
      const Bytes alone = lzmaAloneCompress(plain);
      Bytes out;
      appendU32(out, static_cast<std::uint32_t>(alone.size() - kAloneHeader));
      out.insert(out.end(), alone.begin(), alone.begin() + kLzmaPropertiesSize);
      out.insert(out.end(), alone.begin() + kAloneHeader, alone.end());
      return out;
    }
  }
  return plain;
}

const Format& formatOf(SwfCompression compression) {
  for (const auto& f : kFormats) {
    if (f.compression == compression) return f;
  }
  throw std::invalid_argument("unknown compression");
}

void check(const MovieSpec& spec) {
  if (spec.width < 0 || spec.width > kMaxPixels || spec.height < 0 || spec.height > kMaxPixels) {
    throw std::invalid_argument("stage size out of range");
  }
  if (!(spec.frameRate >= 0 && std::lround(spec.frameRate * 256) <= 0xffff)) {
    throw std::invalid_argument("frame rate out of range");
  }
  if (spec.frameCount < 0 || spec.frameCount > 0xffff) {
    throw std::invalid_argument("frame count out of range");
  }
}

}  // namespace

Bytes writeMovie(const MovieSpec& spec) {
  check(spec);
  const Format& format = formatOf(spec.compression);
  const Bytes plain = body(spec);
  Bytes out(format.signature.begin(), format.signature.end());
  out.push_back(format.version);
  appendU32(out, static_cast<std::uint32_t>(8 + plain.size()));
  const Bytes stored = storedBody(spec.compression, plain);
  out.insert(out.end(), stored.begin(), stored.end());
  return out;
}

void writeMovieFile(const std::string& path, const MovieSpec& spec) {
  const Bytes bytes = writeMovie(spec);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace vd::swf
