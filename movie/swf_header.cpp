/*
 * Recognises a movie file by its three-character signature, then reads the version and declared
 * length from the fixed 8-byte file header. It unpacks only as much of the body as the stage
 * rectangle, frame rate and frame count need, and parses them with SwfStream. readSwfHeaderFile
 * loads just the file's beginning and hands those bytes to readSwfHeader. Truncation, damage or an
 * inverted stage rectangle gives nothing rather than a partial header.
 */
#include "movie/swf_header.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>
#include <vector>

#include "movie/swf_body.h"
#include "movie/swf_stream.h"

namespace vd {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::size_t kFileHeaderSize = 8;  // signature, version, file length
// The stage rectangle takes at most 5 + 4 * 31 bits (17 bytes); frame rate and count 4 more.
constexpr std::size_t kMaxBodyHeaderSize = 21;
// Only this much of a file is read, so readSwfHeader unpacks the body header from these bytes
// alone.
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
  return b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t{b[3]} << 24;
}

std::optional<SwfCompression> compressionOf(Bytes bytes) {
  for (const auto& s : kSignatures) {
    // The caller has already checked that there are at least 8 bytes, so comparing three signature
    // characters stays inside `bytes`.
    if (std::equal(s.text.begin(), s.text.end(), bytes.begin())) return s.compression;
  }
  return std::nullopt;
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
  // A declared length below 8 asks for an empty body, so the first bit read below throws and the
  // file is rejected.
  const std::size_t declaredBody =
      h.fileLength < kFileHeaderSize ? 0 : h.fileLength - kFileHeaderSize;
  const auto body = unpackSwfBody(h.compression, bytes.subspan(kFileHeaderSize),
                                  std::min(kMaxBodyHeaderSize, declaredBody));

  try {
    flash::SwfStream in(body);
    // All four rectangle fields share this one width. For example, bits = 15 takes 5 + 60 = 65
    // bits, so after alignment the frame rate starts at byte 9.
    const int bits = static_cast<int>(in.bits(5));
    const int xMin = in.signedBits(bits);
    const int xMax = in.signedBits(bits);
    const int yMin = in.signedBits(bits);
    const int yMax = in.signedBits(bits);
    h.stageTwips = {xMin, yMin, xMax, yMax};
    h.frameRateFixed = in.u16();
    h.frameCount = in.u16();
    // This counts the padding bits after the rectangle too, because u16 first skips to a whole
    // byte; in the example above it gives 13.
    h.bodyHeaderSize = in.position();
  } catch (const flash::SwfDamage&) {
    return std::nullopt;
  }
  // An inverted rectangle would give a negative stage size.
  if (h.stageTwips.right < h.stageTwips.left || h.stageTwips.bottom < h.stageTwips.top) {
    return std::nullopt;
  }
  return h;
}

std::optional<SwfHeader> readSwfHeaderFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes(kMaxFileBytes);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return readSwfHeader(bytes);
}

}  // namespace vd
