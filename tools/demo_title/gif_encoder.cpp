/*
 * Writes one or more equally sized bitmaps as a GIF into a byte vector, using giflib with a fixed
 * 256-colour global palette. Encoder owns the giflib handle and appends output to the caller's
 * Bytes through a write callback. ColourMap owns the palette object. Calls must run in order:
 * screen descriptor, then the loop extension for animations, then each frame, and close last,
 * which writes the trailer. Pixels map to their nearest palette index, or to the transparent index
 * when their alpha is below half.
 */
#include <gif_lib.h>

#include <array>
#include <stdexcept>
#include <string>

#include "tools/demo_title/gif_palette.h"
#include "tools/demo_title/picture_encoders.h"

namespace vd::demo {

namespace {

// Alpha below 128 becomes fully transparent, and anything at or above it is written opaque,
// because a GIF has no partial transparency.
constexpr int kOpaqueAlpha = 128;

// giflib's write callback. UserData holds the Bytes that EGifOpen was given, and returning the
// full length reports success for every write.
int appendBytes(GifFileType* gif, const GifByteType* data, int length) {
  auto* out = static_cast<Bytes*>(gif->UserData);
  out->insert(out->end(), data, data + length);
  return length;
}

void check(int result, const char* what) {
  if (result != GIF_OK) throw std::runtime_error(std::string("GIF: cannot write ") + what);
}

// Owns the giflib encoder; closing it writes the trailer.
class Encoder {
 public:
  // Opens the encoder with output going straight into out, which must outlive this object. An open
  // failure turns giflib's error code into an exception.
  explicit Encoder(Bytes& out) {
    int error = 0;
    gif_ = EGifOpen(&out, appendBytes, &error);
    if (gif_ == nullptr) throw std::runtime_error("GIF: " + std::string(GifErrorString(error)));
  }
  // Used when an exception leaves encodeGif before close(). In that case the handle is released
  // and any error from giflib is ignored.
  ~Encoder() {
    if (gif_ != nullptr) EGifCloseFile(gif_, nullptr);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  GifFileType* get() { return gif_; }
  // The handle is cleared before the result is checked, so a failed close that throws does not
  // make the destructor close the same handle again.
  void close() {
    int error = 0;
    const int result = EGifCloseFile(gif_, &error);
    gif_ = nullptr;
    check(result, "the end of the file");
  }

 private:
  GifFileType* gif_ = nullptr;
};

struct ColourMap {
  ColorMapObject* map;
  // Fills all 256 entries from the shared palette, including the transparent slot, so the indexes
  // that putFrame writes refer to this map.
  ColourMap() : map(GifMakeMapObject(gif_palette::size, nullptr)) {
    if (map == nullptr) throw std::runtime_error("GIF: no memory");
    for (int i = 0; i < gif_palette::size; ++i) {
      const Colour c = paletteColour(i);
      map->Colors[i] = {static_cast<GifByteType>(redOf(c)), static_cast<GifByteType>(greenOf(c)),
                        static_cast<GifByteType>(blueOf(c))};
    }
  }
  ~ColourMap() { GifFreeMapObject(map); }
  ColourMap(const ColourMap&) = delete;
  ColourMap& operator=(const ColourMap&) = delete;
};

void putLoopForever(GifFileType* gif) {
  static constexpr std::array<GifByteType, 11> kApplication{'N', 'E', 'T', 'S', 'C', 'A',
                                                            'P', 'E', '2', '.', '0'};
  // Must follow the application extension block. Its effect is that viewers repeat the animation
  // endlessly.
  static constexpr std::array<GifByteType, 3> kLoop{1, 0, 0};  // sub-block 1, count 0: forever
  check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE), "the loop extension");
  check(EGifPutExtensionBlock(gif, kApplication.size(), kApplication.data()), "the loop extension");
  check(EGifPutExtensionBlock(gif, kLoop.size(), kLoop.data()), "the loop extension");
  check(EGifPutExtensionTrailer(gif), "the loop extension");
}

void putFrame(GifFileType* gif, const GifFrame& frame, bool transparency) {
  GraphicsControlBlock control{};
  // Each frame is drawn over the full canvas and cleared to the background after its delay, which
  // is given in centiseconds as GIF requires.
  control.DisposalMode = DISPOSE_BACKGROUND;
  control.UserInputFlag = false;
  control.DelayTime = frame.delayCs;
  control.TransparentColor = transparency ? gif_palette::transparentIndex : NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const std::size_t length = EGifGCBToExtension(&control, extension);
  check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension),
        "a frame's timing");
  const Bitmap& p = frame.picture;
  // Every frame covers the whole screen at 0, 0 with no local colour map, so it uses the global
  // palette.
  check(EGifPutImageDesc(gif, 0, 0, p.width(), p.height(), false, nullptr), "a frame");
  std::vector<GifPixelType> line(static_cast<std::size_t>(p.width()));
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      // Without transparency, alpha is ignored and every pixel gets a nearest colour that is never
      // index 255.
      const bool clear = transparency && p.alpha(x, y) < kOpaqueAlpha;
      line[x] = clear ? gif_palette::transparentIndex : nearestPaletteIndex(p.colour(x, y));
    }
    check(EGifPutLine(gif, line.data(), p.width()), "a frame's pixels");
  }
}

}  // namespace

// Throws invalid_argument for an empty list, or when any frame differs in size from the first. The
// screen takes its size from the first frame.
Bytes encodeGif(const std::vector<GifFrame>& frames, bool transparency) {
  if (frames.empty()) throw std::invalid_argument("GIF: no frames");
  const int w = frames.front().picture.width();
  const int h = frames.front().picture.height();
  for (const GifFrame& f : frames) {
    if (f.picture.width() != w || f.picture.height() != h) {
      throw std::invalid_argument("GIF: frames of different sizes");
    }
  }
  Bytes out;
  Encoder encoder(out);
  GifFileType* gif = encoder.get();
  // Asks giflib for the 89a format, which the graphics control and application extensions need.
  EGifSetGifVersion(gif, true);
  const ColourMap colours;
  // With transparency, the background index is the transparent slot, so areas cleared by
  // DISPOSE_BACKGROUND show through.
  const int background = transparency ? gif_palette::transparentIndex : 0;
  check(EGifPutScreenDesc(gif, w, h, 8, background, colours.map), "the screen");
  // A single frame gets no loop extension and stays a still image.
  if (frames.size() > 1) putLoopForever(gif);
  for (const GifFrame& f : frames) putFrame(gif, f, transparency);
  // Closing explicitly writes the trailer and lets a failure throw before out is returned.
  encoder.close();
  return out;
}

}  // namespace vd::demo
