/*
 * Test encoders that build JPEG, PNG and GIF bytes in memory from Bitmaps or explicit specs, using
 * libjpeg, libpng's simplified png_image API and giflib. The channel helpers split a packed ARGB
 * word into its channels, and the grey encoders use the green channel as the grey sample. Failures
 * reported by libpng or giflib are rethrown as std::runtime_error. libjpeg errors go through its
 * standard error manager.
 */
#include "tests/media/picture_encoders.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>

namespace vd::testing {

namespace {

// Channels are taken from packed ARGB: alpha in bits 24 to 31, red 16 to 23, green 8 to 15, blue 0
// to 7.
std::uint8_t red(std::uint32_t argb) {
  return (argb >> 16) & 0xFF;
}
std::uint8_t green(std::uint32_t argb) {
  return (argb >> 8) & 0xFF;
}
std::uint8_t blue(std::uint32_t argb) {
  return argb & 0xFF;
}
std::uint8_t alpha(std::uint32_t argb) {
  return argb >> 24;
}

// The first call passes a null buffer and only learns the size; the second writes into a buffer of
// that size. The resize trims to the size actually written. Stride 0 lets libpng derive the row
// length from format and width, which fits the unpadded rows built here.
Bytes writePng(png_image& image, const void* pixels, const void* colormap) {
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, colormap))
    throw std::runtime_error(image.message);
  Bytes out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels, 0, colormap))
    throw std::runtime_error(image.message);
  out.resize(size);
  return out;
}

png_image pngImage(int width, int height, png_uint_32 format) {
  // The struct is value-initialised so that every field not set below starts at zero, as the
  // simplified API expects before writing.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = format;
  return image;
}

// This is giflib's output callback. UserData is the Bytes passed to EGifOpen, and returning length
// reports every byte as written.
int appendGifBytes(GifFileType* gif, const GifByteType* data, int length) {
  auto& out = *static_cast<Bytes*>(gif->UserData);
  out.insert(out.end(), data, data + length);
  return length;
}

void check(int result) {
  if (result != GIF_OK) throw std::runtime_error("giflib failed");
}

void putLoopExtension(GifFileType* gif, int loops) {
  // The sub-block is 1 followed by the loop count, low byte first. For example, 3 loops gives 1,
  // 3, 0.
  const GifByteType loopBlock[] = {1, static_cast<GifByteType>(loops & 0xFF),
                                   static_cast<GifByteType>(loops >> 8)};
  check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE));
  check(EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0"));
  check(EGifPutExtensionBlock(gif, 3, loopBlock));
  check(EGifPutExtensionTrailer(gif));
}

// Each frame gets a graphics control extension carrying disposal, delay and transparent index,
// where a negative index means none. It is followed by an image descriptor without a local palette
// and one row at a time read from indexes in row-major order. indexes must therefore hold width *
// height entries.
void putFrame(GifFileType* gif, const GifFrameSpec& frame) {
  GraphicsControlBlock control{frame.disposal, false, frame.delayHundredths,
                               frame.transparent < 0 ? NO_TRANSPARENT_COLOR : frame.transparent};
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);
  check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension));
  check(EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height, false, nullptr));
  std::vector<GifPixelType> row(frame.width);
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) row[x] = frame.indexes[y * frame.width + x];
    check(EGifPutLine(gif, row.data(), frame.width));
  }
}

}  // namespace

namespace {

// Compresses a JPEG at quality 100; `fillRow` writes the samples of row y.
Bytes compressJpeg(int width, int height, int components, J_COLOR_SPACE space,
                   const std::function<void(int y, std::vector<JSAMPLE>& row)>& fillRow) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The error manager must be installed before jpeg_create_compress. jpeg_mem_dest allocates
  // buffer, which is freed with std::free once it has been copied into out.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = components;
  info.in_color_space = space;
  // jpeg_set_defaults reads in_color_space, so it must come after the input format is set.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * components);
  for (int y = 0; y < height; ++y) {
    fillRow(y, row);
    // One row buffer is reused: fillRow overwrites it and it is written as a single scanline each
    // time.
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  // Only after finishing does buffer hold the whole file and size its length.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  Bytes out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

}  // namespace

// Alpha is dropped. In grey mode one sample per pixel is taken from the green channel.
Bytes encodeJpeg(const Bitmap& picture, bool grey) {
  return compressJpeg(picture.width(), picture.height(), grey ? 1 : 3,
                      grey ? JCS_GRAYSCALE : JCS_RGB, [&](int y, std::vector<JSAMPLE>& row) {
                        for (int x = 0; x < picture.width(); ++x) {
                          const std::uint32_t p = picture.argb(x, y);
                          if (grey) {
                            row[x] = green(p);
                          } else {
                            row[x * 3] = red(p);
                            row[x * 3 + 1] = green(p);
                            row[x * 3 + 2] = blue(p);
                          }
                        }
                      });
}

// Every pixel gets the same CMYK bytes, so cmyk is expected to hold exactly four values.
Bytes encodeJpegCmyk(int width, int height, const std::vector<std::uint8_t>& cmyk) {
  return compressJpeg(width, height, 4, JCS_CMYK, [&](int, std::vector<JSAMPLE>& row) {
    for (int x = 0; x < width; ++x) std::copy(cmyk.begin(), cmyk.end(), row.begin() + x * 4);
  });
}

Bytes encodePngRgba(const Bitmap& picture) {
  png_image image = pngImage(picture.width(), picture.height(), PNG_FORMAT_RGBA);
  Bytes pixels;
  // Packs unpadded RGBA rows, four bytes per pixel, which matches the stride 0 passed to writePng.
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const std::uint32_t p = picture.argb(x, y);
      pixels.insert(pixels.end(), {red(p), green(p), blue(p), alpha(p)});
    }
  return writePng(image, pixels.data(), nullptr);
}

Bytes encodePngGrey(const Bitmap& picture) {
  png_image image = pngImage(picture.width(), picture.height(), PNG_FORMAT_GRAY);
  Bytes pixels;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) pixels.push_back(green(picture.argb(x, y)));
  return writePng(image, pixels.data(), nullptr);
}

// indexes holds one byte per pixel in row-major order. Each palette entry is written as four RGBA
// bytes, matching PNG_FORMAT_RGBA_COLORMAP, and colormap_entries is set from the palette size.
Bytes encodePngPalette(int width, int height, const std::vector<std::uint8_t>& indexes,
                       const std::vector<std::uint32_t>& palette) {
  png_image image = pngImage(width, height, PNG_FORMAT_RGBA_COLORMAP);
  image.colormap_entries = static_cast<png_uint_32>(palette.size());
  Bytes colormap;
  for (std::uint32_t p : palette)
    colormap.insert(colormap.end(), {red(p), green(p), blue(p), alpha(p)});
  return writePng(image, indexes.data(), colormap.data());
}

Bytes encodeGif(const GifSpec& spec) {
  Bytes out;
  int error = 0;
  // Output goes through appendGifBytes into out. On failure EGifOpen returns null and sets error.
  GifFileType* gif = EGifOpen(&out, appendGifBytes, &error);
  if (!gif) throw std::runtime_error("giflib failed to open");
  std::vector<GifColorType> colours;
  for (std::uint32_t c : spec.palette)
    colours.push_back({static_cast<GifByteType>(c >> 16), static_cast<GifByteType>(c >> 8),
                       static_cast<GifByteType>(c)});
  ColorMapObject* map = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
  // Passing true selects the 89a version, which the graphics control and application extensions
  // belong to.
  EGifSetGifVersion(gif, true);
  check(EGifPutScreenDesc(gif, spec.width, spec.height, 8, 0, map));
  // The map is freed once the screen descriptor, with colour resolution 8 and background index 0,
  // has been written.
  GifFreeMapObject(map);
  if (spec.loops) putLoopExtension(gif, *spec.loops);
  for (const GifFrameSpec& frame : spec.frames) putFrame(gif, frame);
  // Closing flushes the trailer into out and frees the GifFileType.
  check(EGifCloseFile(gif, &error));
  return out;
}

}  // namespace vd::testing
