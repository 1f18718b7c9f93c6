/*
 * Checks what the picture loader gives: loadPictureFile writes the bytes under the given name in
 * the pictures scratch folder and loads them through the media store. After a PlayerError with a
 * message it stops; otherwise it checks the working bitmap against the size limits and, by the
 * name's ending, the GIF animation or the PNG image beside it.
 */
#include "tests/fuzz/targets/picture.h"

#include "media/decoders.h"
#include "media/tbuffik.h"
#include "platform/platform.h"
#include "platform/player_error.h"
#include "tests/fuzz/scratch_dir.h"

namespace vd::fuzz {

namespace {

void checkSize(int width, int height) {
  expect(width >= 0 && height >= 0 && width <= maxPictureSide && height <= maxPictureSide &&
             static_cast<long long>(width) * height <= maxPicturePixels,
         "a decoded picture stays within the size limits");
}

void checkGif(const Tbuffik& media) {
  expect(media.gifImage != nullptr, "a GIF gives its animation");
  const GifAnimation& gif = *media.gifImage;
  expect(!gif.frames.empty(), "a GIF has at least one frame");
  // Widened to long long so that frame count times width times height cannot overflow before the
  // comparison.
  expect(static_cast<long long>(gif.frames.size()) * gif.width * gif.height <= maxAnimationPixels,
         "the frames together stay within the animation limit");
  expect(gif.width == media.workBitmap.width() && gif.height == media.workBitmap.height(),
         "the working bitmap has the GIF's size");
  for (const GifAnimation::Frame& frame : gif.frames) {
    expect(frame.image.width() == gif.width && frame.image.height() == gif.height,
           "every frame covers the logical screen");
    expect(frame.delayMs > 0, "every frame stays a while");
  }
  expect(gif.loopCount >= 0, "a loop count is not negative");
  // Asks for a time just past the whole animation, which frameAt has to handle.
  gif.frameAt(gif.totalDurationMs() + 1);
}

}  // namespace

void loadPictureFile(Bytes data, const std::string& name) {
  const auto dir = scratchDir() / "pictures";
  writeScratchFile(dir, name, data);
  HeadlessPlatform platform;
  Tbuffik media(platform, dir);
  try {
    media.loadPicture(name);
  } catch (const PlayerError& error) {
    expect(*error.what() != '\0', "an error says what is wrong");
    return;
  }
  checkSize(media.workBitmap.width(), media.workBitmap.height());
  if (name.ends_with(".gif")) checkGif(media);
  if (name.ends_with(".png")) {
    // Checked first, since a failed expect aborts before the dereference below.
    expect(media.pngImage.has_value(), "a PNG gives its picture with alpha");
    expect(media.pngImage->width() == media.workBitmap.width() &&
               media.pngImage->height() == media.workBitmap.height(),
           "the working bitmap has the PNG's size");
  }
}

}  // namespace vd::fuzz
