#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/geometry.h"

namespace vd {

// How the body of a movie file (everything after its first 8 bytes) is stored.
enum class SwfCompression {
  none,  // "FWS"
  zlib,  // "CWS": a zlib stream
  lzma,  // "ZWS": compressed length (4 bytes), LZMA properties (5 bytes), raw LZMA data
};

// What the header of a Flash movie file says about the movie.
struct SwfHeader {
  SwfCompression compression = SwfCompression::none;
  int version = 0;
  std::uint32_t fileLength = 0;      // the whole movie, uncompressed
  Rect stageTwips;                   // the stage rectangle in twips (1/20 pixel)
  std::uint16_t frameRateFixed = 0;  // frames per second in 8.8 fixed point
  int frameCount = 0;
  std::size_t bodyHeaderSize = 0;  // bytes of the unpacked body before its first tag

  Size stageSize() const { return {stageTwips.width() / 20, stageTwips.height() / 20}; }
  double frameRate() const { return frameRateFixed / 256.0; }
  friend bool operator==(const SwfHeader&, const SwfHeader&) = default;
};

// Reads the header from the bytes of a movie file (the whole file or its beginning). Nothing when
// the bytes are no movie or end inside the header. Only as much of a compressed body is unpacked
// as the header needs.
std::optional<SwfHeader> readSwfHeader(std::span<const std::uint8_t> bytes);

// Reads the header of the movie file at `path` (UTF-8); nothing when the file cannot be read or
// holds no movie. Reads at most the file's first 64 KiB.
std::optional<SwfHeader> readSwfHeaderFile(const std::string& path);

}  // namespace vd
