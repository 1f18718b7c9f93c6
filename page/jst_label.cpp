#include "page/jst_label.h"

#include <algorithm>

namespace vd {

int TLineObj::gapWidth(int k) const {
  if (gapCount == 0) return 0;
  const long long base = extraWidth / gapCount;
  if (k <= 0) return static_cast<int>(base);
  // With f the fractional part remainder / gapCount, trunc(k * f) is an integer division.
  const long long remainder = extraWidth - base * gapCount;
  const bool carries = k * remainder / gapCount > (k - 1) * remainder / gapCount;
  return static_cast<int>(carries ? base + 1 : base);
}

std::vector<TLineObj> breakLines(std::string_view original, int width, const TextMeasure& measure) {
  std::string text(original);
  std::replace(text.begin(), text.end(), '\t', ' ');
  const std::string_view t = text;
  const int n = static_cast<int>(t.size());
  // The characters from `from` up to `to`, without `to`.
  const auto piece = [t](int from, int to) { return t.substr(from, to - from); };

  std::vector<TLineObj> lines;
  int s = 0;           // start of the current line
  int lastSpace = -1;  // the last space seen
  int g = -1;          // spaces seen in the current line, less one
  // The last character is never scanned: it only ever goes into the final line.
  int p = 0;
  while (p < n - 1) {
    if (t[p] == ' ') {
      ++g;
      lastSpace = p;
    } else if (t[p] == '\r') {
      lines.push_back({0, 0, std::string(piece(s, p))});
      if (t[p + 1] == '\n') ++p;
      s = p + 1;
      g = -1;
    }
    // Does the line still fit through the next character? Right after a line end that text is a
    // single character, which cannot be broken: the next step measures it with its follower.
    if (p >= s && measure(piece(s, p + 2)) > width) {
      if (lastSpace > s) {
        const std::string_view line = piece(s, lastSpace);
        lines.push_back({width - measure(line), g, std::string(line)});
        s = lastSpace + 1;
      } else {
        // A word wider than the line: cut after the last character that fits (at least one).
        lines.push_back({0, 0, std::string(piece(s, p + 1))});
        s = p + 1;
      }
      g = -1;
      p = s;
      continue;
    }
    ++p;
  }
  lines.push_back({0, 0, std::string(piece(s, n))});
  return lines;
}

TJstLabel::TJstLabel() {
  setWordWrap(true);
  setAutoSize(false);
}

std::vector<TLineObj> TJstLabel::breakLines(std::string_view text, int width) const {
  const Font& f = font();
  return vd::breakLines(text, width, [&f](std::string_view s) { return textExtent(f, s).width; });
}

int TJstLabel::lineHeight() const {
  return textExtent(font(), "Wg").height;
}

void TJstLabel::drawJustifiedLine(Canvas& canvas, Rect rect, const TLineObj& line) const {
  const std::string& text = line.lineText;
  if (text.empty()) return;
  const std::vector<int> extents = characterExtents(canvas.font, text);
  // The characters whose cumulative extent fits into the width and one pixel more.
  const int limit = rect.width() + 1;
  int fitting = 0;
  while (fitting < static_cast<int>(std::min(extents.size(), text.size())) &&
         extents[fitting] <= limit) {
    ++fitting;
  }
  if (fitting == 0) return;
  std::vector<int> advances(fitting);
  advances[0] = extents[0];
  int spacesMet = 0;
  for (int i = fitting - 1; i >= 1; --i) {
    advances[i] = extents[i] - extents[i - 1];
    if (text[i] == ' ') advances[i] += line.gapWidth(spacesMet++);
  }
  const std::string_view shown = std::string_view(text).substr(0, fitting);
  if (enabled()) {
    canvas.textOutAdvances(rect.left, rect.top, shown, advances);
    return;
  }
  const Colour own = canvas.font.colour;
  canvas.font.colour = colours::buttonHighlight;
  canvas.textOutAdvances(rect.left + 1, rect.top + 1, shown, advances);
  canvas.font.colour = colours::buttonShadow;
  canvas.textOutAdvances(rect.left, rect.top, shown, advances);
  canvas.font.colour = own;
}

void TJstLabel::doDrawText(Canvas& canvas, Rect rect) {
  canvas.font = font();
  const int h = canvas.textExtent("Wg").height;
  const std::vector<TLineObj> lines = breakLines(caption(), rect.width());
  // The lines start at the label's top whatever the vertical layout: only the rectangle's size
  // counts, not where the layout moved it.
  const int bottom = rect.height();
  for (int k = 0; k < static_cast<int>(lines.size()); ++k) {
    const Rect lineRect{0, std::min(bottom, k * h), width(), std::min(bottom, (k + 1) * h)};
    drawJustifiedLine(canvas, lineRect, lines[k]);
  }
}

void TJstLabel::adjustBounds() {
  if (!autoSize()) return;
  const int lineCount = static_cast<int>(breakLines(caption(), width()).size());
  setHeight(lineCount * lineHeight());
}

}  // namespace vd
