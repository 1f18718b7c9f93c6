#pragma once

#include <cstdint>
#include <span>

namespace bench {

// Decodes a picture's bytes (JPEG, PNG, GIF or BMP, told by its first bytes) straight with the
// picture libraries into 32-bit pixels, the least work any player has to do to show it. Returns
// the pixels made (0 for bytes it does not know).
long long decodeFloor(std::span<const std::uint8_t> bytes);

}  // namespace bench
