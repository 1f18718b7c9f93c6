/*
 * A control that paints one of three pictures, checked in this order: a GIF whose frame is chosen
 * by time since it was set, a PNG bitmap, or a bitmap of its own that callers draw into. setGif,
 * setPng and setBitmapSize each start from a cleared control.
 */
#include "platform/controls.h"
#include "platform/window.h"

namespace vd {

// The bitmap is sized to the control only when first created; a later change of the control's size
// leaves an existing bitmap as it is.
Bitmap& PictureControl::ensureBitmap() {
  if (!hasBitmap_) {
    bitmap_.setSize(width(), height());
    hasBitmap_ = true;
  }
  return bitmap_;
}

Bitmap& PictureControl::bitmap() {
  // Whoever asks for the bitmap is about to draw into it.
  invalidate();
  return ensureBitmap();
}

void PictureControl::drawPicture(const Bitmap& picture) {
  // Only an opaque picture of exactly the target size replaces the bitmap by copy (e.g. 100x50 on
  // a 100x50 control); any other picture is drawn over the canvas.
  const Size target =
      hasBitmap_ ? Size{bitmap_.width(), bitmap_.height()} : Size{width(), height()};
  if (Size{picture.width(), picture.height()} == target && picture.allOpaque()) {
    invalidate();
    bitmap_ = picture;
    hasBitmap_ = true;
    return;
  }
  canvas().draw(0, 0, picture);
}

void PictureControl::setBitmapSize(int width, int height) {
  clearPicture();
  bitmap_.setSize(width, height);
  hasBitmap_ = true;
}

void PictureControl::setGif(std::shared_ptr<const GifAnimation> gif) {
  clearPicture();
  gif_ = std::move(gif);
  // Elapsed time counts from this moment; without a window it counts from 0.
  gifStartMs_ = window() ? window()->platform().clock().nowMs() : 0;
}

void PictureControl::setPng(Bitmap png) {
  clearPicture();
  png_ = std::move(png);
}

void PictureControl::clearPicture() {
  hasBitmap_ = false;
  bitmap_ = Bitmap();
  gif_.reset();
  png_.reset();
  invalidate();
}

long long PictureControl::gifElapsedMs() const {
  return window() ? window()->platform().clock().nowMs() - gifStartMs_ : 0;
}

bool PictureControl::animating() const {
  if (!gif_ || gif_->frames.size() < 2) return false;
  const long long total = gif_->totalDurationMs();
  // A loop count of 0 animates forever; otherwise it stops after total times loopCount, e.g. 3
  // loops of 400 ms end at 1200 ms.
  return gif_->loopCount == 0 || gifElapsedMs() < total * gif_->loopCount;
}

void PictureControl::paint(Canvas& canvas) {
  if (gif_) {
    if (!gif_->frames.empty()) canvas.draw(0, 0, gif_->frameAt(gifElapsedMs()).image);
  } else if (png_) {
    canvas.draw(0, 0, *png_);
  } else if (hasBitmap_) {
    if (transparent) {
      canvas.drawTransparent(0, 0, bitmap_, transparentColour);
    } else {
      canvas.drawOpaque(0, 0, bitmap_);
    }
  }
}

}  // namespace vd
