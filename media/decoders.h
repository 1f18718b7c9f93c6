#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/bitmap.h"
#include "platform/gif_animation.h"

namespace vd {

// Picture decoders. Each raises a PlayerError when the bytes are no picture of its kind.
Bitmap decodeBmp(std::span<const std::uint8_t> bytes);
Bitmap decodeJpeg(std::span<const std::uint8_t> bytes);  // opaque
Bitmap decodePng(std::span<const std::uint8_t> bytes);   // alpha kept
std::shared_ptr<const GifAnimation> decodeGif(std::span<const std::uint8_t> bytes);

}  // namespace vd
