/*
 * Stores a bitmap's pixels as shared, copy-on-write arrays. resize checks the size limits before
 * it touches any field, then drops the old pixels. setSize points the bitmap at a shared white
 * buffer, and setSizeForOverwrite gives it a fresh array with undefined contents. Every writer
 * goes through writable(), which forgets knownOpaque and copies the pixels when another bitmap
 * shares them.
 */
#include "platform/bitmap.h"

#include <algorithm>
#include <string>

#include "platform/player_error.h"

namespace vd {

// Only the low 8 bits of alpha are used, placed in the top byte.
std::uint32_t argbOf(Colour c, int alpha) {
  return (static_cast<std::uint32_t>(alpha & 0xff) << 24) |
         (static_cast<std::uint32_t>(redOf(c)) << 16) |
         (static_cast<std::uint32_t>(greenOf(c)) << 8) | static_cast<std::uint32_t>(blueOf(c));
}

// Drops the alpha byte.
Colour colourOfArgb(std::uint32_t argb) {
  return rgb((argb >> 16) & 0xff, (argb >> 8) & 0xff, argb & 0xff);
}

namespace {

// White pixels shared by the bitmaps of up to a full window's size that have been given a size
// and not yet written: many are drawn over whole or replaced before any pixel is written, and a
// write copies them first, as for any shared pixels. Grown to the largest such bitmap asked for.
constexpr std::size_t sharedWhiteLimit = 1024 * 768;

std::shared_ptr<std::uint32_t[]> newWhitePixels(std::size_t count) {
  auto pixels = std::make_shared_for_overwrite<std::uint32_t[]>(count);
  std::fill_n(pixels.get(), count, 0xffffffffu);
  return pixels;
}

// The buffer only grows, so a smaller request receives the larger buffer and uses its first
// pixels. Example: 640×480, then 800×600, replaces the buffer with 480000 pixels; bitmaps still
// holding the 307200-pixel buffer keep it. A later 320×200 shares the 480000 one.
std::shared_ptr<std::uint32_t[]> whitePixels(std::size_t count) {
  static std::shared_ptr<std::uint32_t[]> white;
  static std::size_t whiteCount = 0;
  if (count > sharedWhiteLimit) return newWhitePixels(count);
  if (count > whiteCount) {
    white = newWhitePixels(count);
    whiteCount = count;
  }
  return white;
}

}  // namespace

bool Bitmap::resize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // The product is taken in long long so that it cannot overflow. Example: 16384 × 16384 =
  // 268435456 is refused even though each side is within maxSide.
  if (width > maxSide || height > maxSide || static_cast<long long>(width) * height > maxPixels) {
    throw playerError("Obrázek o rozměrech " + std::to_string(width) + " x " +
                      std::to_string(height) + " bodů je příliš velký (nejvýše " +
                      std::to_string(maxSide) + " bodů na stranu a " + std::to_string(maxPixels) +
                      " bodů celkem).");
  }
  width_ = width;
  height_ = height;
  knownOpaque_ = false;
  pixels_ = nullptr;
  // A zero-sized bitmap keeps null pixels.
  return pixelCount() > 0;
}

void Bitmap::setSize(int width, int height) {
  if (resize(width, height)) pixels_ = whitePixels(pixelCount());
}

void Bitmap::setSizeForOverwrite(int width, int height) {
  if (resize(width, height))
    pixels_ = std::make_shared_for_overwrite<std::uint32_t[]>(pixelCount());
}

bool Bitmap::allOpaque() const {
  if (knownOpaque_) return true;
  const std::uint32_t* pixels = pixels_.get();
  // Alpha 255 is exactly a value of 0xff000000 or more. An empty bitmap counts as opaque.
  return std::all_of(pixels, pixels + pixelCount(),
                     [](std::uint32_t p) { return p >= 0xff000000u; });
}

void Bitmap::unshare() {
  auto own = std::make_shared_for_overwrite<std::uint32_t[]>(pixelCount());
  std::copy_n(pixels_.get(), pixelCount(), own.get());
  pixels_ = std::move(own);
}

bool operator==(const Bitmap& a, const Bitmap& b) {
  // Sharing the same array settles equality without comparing pixels; two empty bitmaps are equal
  // this way.
  return a.width_ == b.width_ && a.height_ == b.height_ &&
         (a.pixels_ == b.pixels_ ||
          std::equal(a.pixels_.get(), a.pixels_.get() + a.pixelCount(), b.pixels_.get()));
}

Colour Bitmap::colour(int x, int y) const {
  return inside(x, y) ? colourOfArgb(pixels_[index(x, y)]) : colours::black;
}

void Bitmap::setColour(int x, int y, Colour c) {
  setArgb(x, y, argbOf(c));
}

void Bitmap::setAlpha(int x, int y, int a) {
  if (!inside(x, y)) return;
  // Goes through writable(), so the pixels are unshared and knownOpaque is cleared even when the
  // new alpha is 255.
  auto& p = writable()[index(x, y)];
  p = (p & 0x00ffffffu) | (static_cast<std::uint32_t>(a & 0xff) << 24);
}

}  // namespace vd
