/*
 * Decodes a GIF held in memory into an animation of whole-screen frames. openGif reads the data
 * through giflib with readInput, refuses screens and frame totals above the size limits, and
 * decodes every frame with DGifSlurp; loopCount looks for the looping application extension.
 * Composer then keeps one canvas for the whole animation. Each frame is drawn onto it and stored,
 * and the frame's disposal method is applied before the next frame is drawn, so frames must be
 * composed in order.
 */
#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include <gif_lib.h>

#include "media/decoders.h"
#include "platform/player_error.h"

// GIF pictures through giflib: every frame is composed onto the logical screen as the previous
// frame's disposal method leaves it; transparent pixels get alpha 0.

namespace vd {

namespace {

// A fully transparent pixel: all channels and alpha are zero.
constexpr std::uint32_t transparent = 0;
constexpr int defaultDelayMs = 100;
// The application identifiers, eleven bytes each, whose data sub-block 1 holds the loop count.
constexpr std::string_view loopExtensions[] = {"NETSCAPE2.0", "ANIMEXTS1.0"};
constexpr int loopSubBlockId = 1;

PlayerError badGif() {
  return playerError("Neplatný nebo poškozený obrázek GIF.");
}

// Feeds giflib from memory.
struct MemoryInput {
  std::span<const std::uint8_t> bytes;
  std::size_t position = 0;
};

int readInput(GifFileType* gif, GifByteType* buffer, int length) {
  auto& input = *static_cast<MemoryInput*>(gif->UserData);
  // A negative length counts as 0, and the copy is cut to what remains, so position never passes
  // the end of the bytes.
  const std::size_t n =
      std::min(static_cast<std::size_t>(std::max(length, 0)), input.bytes.size() - input.position);
  if (n > 0) std::memcpy(buffer, input.bytes.data() + input.position, n);
  input.position += n;
  return static_cast<int>(n);
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};
using GifFile = std::unique_ptr<GifFileType, GifCloser>;

// The loop count of a NETSCAPE (or ANIMEXTS) application extension among these blocks.
std::optional<int> loopCountIn(const ExtensionBlock* blocks, int count) {
  // An application block is followed by its data sub-block, so blocks are looked at in pairs.
  for (int i = 0; i + 1 < count; ++i) {
    const ExtensionBlock& app = blocks[i];
    const ExtensionBlock& data = blocks[i + 1];
    if (app.Function != APPLICATION_EXT_FUNC_CODE || app.ByteCount != 11) continue;
    const std::string_view id(reinterpret_cast<const char*>(app.Bytes), 11);
    if (std::find(std::begin(loopExtensions), std::end(loopExtensions), id) ==
        std::end(loopExtensions))
      continue;
    if (data.Function == CONTINUE_EXT_FUNC_CODE && data.ByteCount >= 3 &&
        data.Bytes[0] == loopSubBlockId)
      return data.Bytes[1] | (data.Bytes[2] << 8);
  }
  return std::nullopt;
}

int loopCount(const GifFileType& gif) {
  for (int i = 0; i < gif.ImageCount; ++i) {
    const SavedImage& image = gif.SavedImages[i];
    // Extensions saved with the frames are searched before those of the file; with none found, the
    // animation plays once.
    if (auto n = loopCountIn(image.ExtensionBlocks, image.ExtensionBlockCount)) return *n;
  }
  return loopCountIn(gif.ExtensionBlocks, gif.ExtensionBlockCount).value_or(1);
}

int delayMs(int hundredths) {
  // Delays are in hundredths of a second: 5 gives 50 ms, while 0 or 1 fall back to 100 ms.
  return hundredths <= 1 ? defaultDelayMs : hundredths * 10;
}

// Composes the frames one after the other onto the logical screen.
class Composer {
 public:
  explicit Composer(GifFileType& gif) : gif_(gif) {
    canvas_.setSizeForOverwrite(gif.SWidth, gif.SHeight);
    // The canvas starts fully transparent, and whatever no frame covers stays so.
    std::fill_n(canvas_.data(), static_cast<std::size_t>(gif.SWidth) * gif.SHeight, transparent);
  }

  GifAnimation::Frame next(int index) {
    GraphicsControlBlock control{};
    // Set before the call so that, without a graphics control block, the frame has no transparent
    // index.
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(&gif_, index, &control);
    const SavedImage& image = gif_.SavedImages[index];
    // Only restore-to-previous disposal needs the canvas as it was before this frame.
    const Bitmap before = control.DisposalMode == DISPOSE_PREVIOUS ? canvas_ : Bitmap();
    draw(image, control.TransparentColor);
    // The frame holds the canvas as drawn; disposal follows so that it only shapes what the next
    // frame is drawn onto.
    GifAnimation::Frame frame{canvas_, delayMs(control.DelayTime)};
    if (control.DisposalMode == DISPOSE_BACKGROUND) clear(image.ImageDesc);
    if (control.DisposalMode == DISPOSE_PREVIOUS) canvas_ = before;
    return frame;
  }

 private:
  // The part of the image's rectangle that lies on the logical screen: rows and columns in
  // screen coordinates; empty for an image beside the screen.
  Rect onScreen(const GifImageDesc& desc) const {
    const Rect r =
        intersection(Rect{desc.Left, desc.Top, desc.Left + desc.Width, desc.Top + desc.Height},
                     Rect{0, 0, canvas_.width(), canvas_.height()});
    // For example, an image at left -10 and 30 wide on a 100-wide screen covers columns 0 to 20.
    // An image wholly beside the screen gives an empty Rect, so draw and clear skip it.
    return r.left < r.right && r.top < r.bottom ? r : Rect{};
  }

  void draw(const SavedImage& image, int transparentIndex) {
    const GifImageDesc& desc = image.ImageDesc;
    // A frame's own colour map overrides the global one.
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif_.SColorMap;
    std::uint32_t palette[256];
    for (int i = 0; i < 256; ++i) palette[i] = colourOf(map, i);
    const Rect r = onScreen(desc);
    for (int y = r.top; y < r.bottom; ++y) {
      // RasterBits holds the whole image rectangle, so the row and column offsets skip the parts
      // that the screen cuts off.
      const GifByteType* in = image.RasterBits +
                              static_cast<std::size_t>(y - desc.Top) * desc.Width +
                              (r.left - desc.Left);
      std::uint32_t* out = canvas_.row(y) + r.left;
      for (int x = 0; x < r.width(); ++x) {
        // Pixels with the transparent index leave the canvas as it is; NO_TRANSPARENT_COLOR
        // matches no byte.
        if (in[x] != transparentIndex) out[x] = palette[in[x]];
      }
    }
  }

  static std::uint32_t colourOf(const ColorMapObject* map, int index) {
    // Indexes past the map, or no map at all, give opaque black.
    if (!map || index >= map->ColorCount) return 0xFF000000u;
    const GifColorType& c = map->Colors[index];
    return 0xFF000000u | (c.Red << 16) | (c.Green << 8) | c.Blue;
  }

  void clear(const GifImageDesc& desc) {
    const Rect r = onScreen(desc);
    for (int y = r.top; y < r.bottom; ++y)
      std::fill(canvas_.row(y) + r.left, canvas_.row(y) + r.right, transparent);
  }

  GifFileType& gif_;
  Bitmap canvas_;
};

GifFile openGif(MemoryInput& input) {
  int error = 0;
  GifFile gif(DGifOpen(&input, readInput, &error));
  // The screen size is checked as soon as the header is read, before DGifSlurp decodes any frame.
  if (!gif || gif->SWidth <= 0 || gif->SHeight <= 0 || gif->SWidth > maxPictureSide ||
      gif->SHeight > maxPictureSide ||
      static_cast<long long>(gif->SWidth) * gif->SHeight > maxPicturePixels)
    throw badGif();
  if (DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount < 1) throw badGif();
  // Every frame becomes a whole screen, so the number of frames times the screen area is bounded:
  // a screen at the pixel limit allows four frames.
  if (static_cast<long long>(gif->ImageCount) * gif->SWidth * gif->SHeight > maxAnimationPixels)
    throw badGif();
  return gif;
}

}  // namespace

std::shared_ptr<const GifAnimation> decodeGif(std::span<const std::uint8_t> bytes) {
  // input is declared before gif, so it outlives the giflib handle that reads through it.
  MemoryInput input{bytes};
  GifFile gif = openGif(input);
  auto animation = std::make_shared<GifAnimation>();
  animation->width = gif->SWidth;
  animation->height = gif->SHeight;
  animation->loopCount = loopCount(*gif);
  Composer composer(*gif);
  for (int i = 0; i < gif->ImageCount; ++i) animation->frames.push_back(composer.next(i));
  return animation;
}

}  // namespace vd
