#pragma once

#include <cstdint>
#include <memory>

#include "platform/geometry.h"

namespace vd {

// A picture in memory: 32-bit pixels 0xAARRGGBB, not premultiplied, rows top to bottom.
// A bitmap that is given a size is opaque white. Copies share their pixels until one of them is
// written to (any non-const access to the pixels), so handing a decoded picture around is cheap;
// a pointer from row() or data() is valid until the bitmap is copied or resized.
class Bitmap {
 public:
  // The largest bitmap there can be; a larger one is refused with a PlayerError before any
  // memory is taken for it.
  static constexpr int maxSide = 16384;
  static constexpr long long maxPixels = 64LL * 1024 * 1024;

  Bitmap() = default;
  Bitmap(int width, int height) { setSize(width, height); }

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }

  // Resizes and fills with opaque white (negative sizes count as 0). A size over the limits
  // raises a PlayerError and leaves the bitmap as it was.
  void setSize(int width, int height);
  // As setSize, but the pixels are left undefined: for a bitmap that is written whole at once.
  void setSizeForOverwrite(int width, int height);

  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // The pixel as 0xAARRGGBB; 0 outside the bitmap.
  std::uint32_t argb(int x, int y) const { return inside(x, y) ? pixels_[index(x, y)] : 0; }
  void setArgb(int x, int y, std::uint32_t argb) {
    if (inside(x, y)) writable()[index(x, y)] = argb;
  }
  // The colour of a pixel without its alpha; black outside the bitmap.
  Colour colour(int x, int y) const;
  void setColour(int x, int y, Colour c);  // opaque
  int alpha(int x, int y) const { return argb(x, y) >> 24; }
  void setAlpha(int x, int y, int a);

  std::uint32_t* row(int y) { return writable() + static_cast<std::size_t>(y) * width_; }
  const std::uint32_t* row(int y) const {
    return pixels_.get() + static_cast<std::size_t>(y) * width_;
  }
  std::uint32_t* data() { return writable(); }
  const std::uint32_t* data() const { return pixels_.get(); }
  // Whether every pixel is known to have alpha 255 (as a decoder of opaque pictures marks its
  // result); any non-const access to the pixels forgets it.
  bool knownOpaque() const { return knownOpaque_; }
  void markOpaque() { knownOpaque_ = true; }
  // Whether every pixel has alpha 255: known, or found by looking at every pixel.
  bool allOpaque() const;
  // Whether the bitmap has pixels that no copy shares (writing them needs no copy first).
  bool ownsPixels() const { return pixels_ && pixels_.use_count() == 1; }
  // The bytes the pixels take.
  std::size_t byteSize() const { return pixelCount() * sizeof(std::uint32_t); }

  friend bool operator==(const Bitmap& a, const Bitmap& b);

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
  std::size_t pixelCount() const { return static_cast<std::size_t>(width_) * height_; }
  // The pixels for writing, no longer shared with any copy.
  std::uint32_t* writable() {
    knownOpaque_ = false;
    if (pixels_.use_count() > 1) unshare();
    return pixels_.get();
  }
  void unshare();
  bool resize(int width, int height);
  int width_ = 0;
  int height_ = 0;
  std::shared_ptr<std::uint32_t[]> pixels_;
  bool knownOpaque_ = false;
};

std::uint32_t argbOf(Colour c, int alpha = 255);
Colour colourOfArgb(std::uint32_t argb);

}  // namespace vd
