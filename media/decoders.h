#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/bitmap.h"
#include "platform/gif_animation.h"

namespace vd {

// Pictures larger than this are refused (as undecodable) before memory is taken for them.
constexpr int maxPictureSide = Bitmap::maxSide;
constexpr long long maxPicturePixels = Bitmap::maxPixels;
// Every frame of an animation is a whole logical screen; a GIF whose frames would together hold
// more pixels than this is refused too, however few bytes each frame takes in the file.
constexpr long long maxAnimationPixels = 4 * maxPicturePixels;

// Picture decoders. Each raises a PlayerError (a Czech text that says what is wrong, without the
// file's name) when the bytes are no picture of its kind.
Bitmap decodeBmp(std::span<const std::uint8_t> bytes);   // opaque
Bitmap decodeJpeg(std::span<const std::uint8_t> bytes);  // opaque
Bitmap decodePng(std::span<const std::uint8_t> bytes);   // alpha kept
// Every frame composed onto the logical screen (disposal methods and transparency honoured);
// loopCount is the count of the NETSCAPE extension (0: forever), 1 when the GIF has none.
std::shared_ptr<const GifAnimation> decodeGif(std::span<const std::uint8_t> bytes);

}  // namespace vd
