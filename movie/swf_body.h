#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "movie/swf_header.h"

namespace vd {

// The body of a movie file (everything after its first 8 bytes) unpacked, at most `want` bytes.
// Stops early, without an error, where the stored data ends or turns out damaged; the caller sees
// a shorter body. Memory grows with the data actually unpacked, never ahead to `want`.
std::vector<std::uint8_t> unpackSwfBody(SwfCompression compression,
                                        std::span<const std::uint8_t> stored, std::size_t want);

}  // namespace vd
