#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/geometry.h"

namespace vd {

// One laid-out line of a justified label.
struct TLineObj {
  int extraWidth = 0;  // pixels to add to the line's spaces so that it reaches the right edge
  int gapCount = 0;    // spaces sharing extraWidth; 0 for a line that is not justified
  std::string lineText;

  // The pixels added to gap k (from 0): extraWidth spread over the gaps, the remainder pixels
  // evenly among them.
  int gapWidth(int k) const;

  friend bool operator==(const TLineObj&, const TLineObj&) = default;
};

// The width of a text in pixels.
using TextMeasure = std::function<int(std::string_view)>;

// Wraps `text` into lines of at most `width` pixels. A line that ends at a space is justified
// (its gaps share what is left to the width); a line that ends at a carriage return (and its line
// feed), a word cut because it is wider than the line, and the last line are not. Tabs count as
// spaces. Every character except the breaking spaces and line ends lands in exactly one line.
std::vector<TLineObj> breakLines(std::string_view text, int width, const TextMeasure& measure);

// A text label that wraps its caption and sets every line wrapped at a space flush with both
// edges by widening its spaces. Lines always start at the top; horizontal alignment has no effect.
class TJstLabel : public LabelControl {
 public:
  // Word wrap on, automatic sizing off.
  TJstLabel();

  // The caption's lines for a width, measured with the label's font.
  std::vector<TLineObj> breakLines(std::string_view text, int width) const;

 protected:
  // Draws the lines of the caption from the top, one "Wg" height apart.
  void doDrawText(Canvas& canvas, Rect rect) override;
  // While automatic sizing is on: height := number of lines x height of "Wg"; the width stays.
  void adjustBounds() override;

 private:
  // Draws one line at the rectangle's top-left with its spaces widened; embossed when disabled.
  void drawJustifiedLine(Canvas& canvas, Rect rect, const TLineObj& line) const;
  int lineHeight() const;
};

}  // namespace vd
