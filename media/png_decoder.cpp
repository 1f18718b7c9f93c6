#include <bit>

#include <png.h>

#include "media/decoders.h"
#include "platform/player_error.h"

// PNG pictures through libpng's simplified reader: palette and grey pictures are expanded, 16-bit
// samples reduced, and the alpha channel kept (not premultiplied).

namespace vd {

namespace {

constexpr png_uint_32 pixelLayout =
    std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

PlayerError badPng() {
  return playerError("Neplatný nebo poškozený obrázek PNG.");
}

struct ImageGuard {
  png_image& image;
  ~ImageGuard() { png_image_free(&image); }
};

}  // namespace

Bitmap decodePng(std::span<const std::uint8_t> bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ImageGuard guard{image};
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) throw badPng();
  if (image.width > static_cast<png_uint_32>(maxPictureSide) ||
      image.height > static_cast<png_uint_32>(maxPictureSide) ||
      static_cast<long long>(image.width) * image.height > maxPicturePixels)
    throw badPng();
  image.format = pixelLayout;
  Bitmap out;
  out.setSizeForOverwrite(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, out.data(), 0, nullptr)) throw badPng();
  return out;
}

}  // namespace vd
