#include "platform/label_layout.h"

#include "platform/font_face.h"

namespace vd {
namespace {

std::string_view trimTrailingSpaces(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Where the line that starts the paragraph `p` ends: at the last space that keeps it within
// `width`; at the first space when even the first word is too wide; else at the end.
std::size_t lineEnd(const FontFace& face, std::string_view p, int width) {
  std::size_t lastFit = std::string_view::npos;
  int w = 0;
  for (std::size_t k = 0; k < p.size(); ++k) {
    if (p[k] == ' ' && k > 0 && w <= width) lastFit = k;
    w += face.advance(static_cast<unsigned char>(p[k]));
    if (w > width && lastFit != std::string_view::npos) return lastFit;
  }
  if (w <= width) return p.size();
  const std::size_t firstSpace = p.find(' ', 1);
  return firstSpace == std::string_view::npos ? p.size() : firstSpace;
}

void wrapParagraph(const FontFace& face, std::string_view p, int width,
                   std::vector<std::string>& lines) {
  do {
    const std::size_t end = lineEnd(face, p, width);
    lines.emplace_back(trimTrailingSpaces(p.substr(0, end)));
    p.remove_prefix(end);
    while (!p.empty() && p.front() == ' ') p.remove_prefix(1);
  } while (!p.empty());
}

}  // namespace

std::vector<std::string> labelLines(const Font& font, std::string_view text, bool wordWrap,
                                    int width) {
  const FontFace& face = fontFace(font);
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t brk = text.find_first_of("\r\n");
    const std::string_view paragraph = text.substr(0, brk);
    if (wordWrap && !paragraph.empty()) {
      wrapParagraph(face, paragraph, width, lines);
    } else {
      lines.emplace_back(paragraph);
    }
    if (brk == std::string_view::npos) break;
    const bool crlf = text[brk] == '\r' && brk + 1 < text.size() && text[brk + 1] == '\n';
    text.remove_prefix(brk + (crlf ? 2 : 1));
  }
  return lines;
}

}  // namespace vd
