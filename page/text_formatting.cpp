/*
 * Applies a document line's formatting attributes to plain and justified labels through one
 * routine, setupLabel, which a LabelKind switches between the two behaviours. Placement comes
 * first, then font name, alignment, vertical layout, height, colour, style and text, each only
 * when the line has the attribute. Letter tables and a style-word table turn attribute text into
 * alignment, layout and font style values. Each font change reads the label's font, changes one
 * field and writes it back, so earlier changes are kept.
 */
#include "page/text_formatting.h"

#include <string>
#include <string_view>

#include "media/tbuffik.h"
#include "page/colour_value.h"
#include "page/form.h"
#include "page/jst_label.h"
#include "page/line_reader.h"
#include "platform/cp1250_text.h"

namespace vd {
namespace {

// Where the two kinds of label read their attributes differently.
struct LabelKind {
  bool readsShift;        // `posun` moves the label
  bool switchesWrapping;  // word wrap off at first, on with a fixed size
  bool readsAlignment;    // `align` sets the horizontal alignment
};

// A plain label reads all three; a justified label reads none, so its word wrap is never switched
// here.
constexpr LabelKind plainKind{true, true, true};
constexpr LabelKind justifiedKind{false, false, false};

template <class Value>
struct FirstLetter {
  char letter;
  Value value;
};

// Any other first letter gives the default passed in: left alignment or top layout.
constexpr FirstLetter<Alignment> alignments[] = {{'r', Alignment::right}, {'c', Alignment::centre}};
constexpr FirstLetter<Layout> layouts[] = {{'b', Layout::bottom}, {'m', Layout::middle}};

// The value whose letter the text starts with (case-sensitive), else `otherwise`.
template <class Value, std::size_t N>
Value byFirstLetter(const FirstLetter<Value> (&table)[N], std::string_view text, Value otherwise) {
  for (const auto& entry : table)
    if (text.front() == entry.letter) return entry.value;
  return otherwise;
}

// A style is on when the "-"-prefixed, lower-cased style text contains its word or its letter.
struct StyleWord {
  std::string_view word;
  std::string_view letter;
  bool FontStyle::*flag;
};

constexpr StyleWord styleWords[] = {
    {"bold", "-b", &FontStyle::bold},
    {"italic", "-i", &FontStyle::italic},
    {"underline", "-u", &FontStyle::underline},
    {"strikeout", "-s", &FontStyle::strikeout},
};

FontStyle fontStyle(std::string_view value) {
  // The leading "-" lets a style letter at the very start match too: "b" becomes "-b". "Bold-i"
  // becomes "-bold-i", which turns on bold and italic.
  const std::string s = "-" + lowerCase(value);
  FontStyle style;
  for (const auto& entry : styleWords)
    style.*entry.flag = contains(s, entry.word) || contains(s, entry.letter);
  return style;
}

// Every line of the file, each followed by CR LF.
std::string fileText(Tbuffik& media, std::string_view name) {
  media.loadMedia(name);
  std::string text;
  // Each line that splitLines yields gets CR LF, the last line too.
  for (const std::string& line : splitLines(media.workText())) text += line + "\r\n";
  return text;
}

void placeLabel(LabelControl& label, const LineReader& r, const LabelKind& kind) {
  const NumberList pos = r.numbers("pozice");
  int x = pos[0], y = pos[1];
  if (kind.readsShift && r.has("posun")) {
    const NumberList shift = r.numbers("posun");
    x += shift[0];
    y += shift[1];
  }
  // Only the position changes here; width and height are kept until auto size or velikost sets
  // them.
  label.setBounds(x, y, label.width(), label.height());
  if (kind.switchesWrapping) label.setWordWrap(false);
  label.setTransparent(true);
  // Auto size is switched on, then off again when velikost gives a fixed size; a plain label then
  // also wraps words.
  label.setAutoSize(true);
  if (r.has("velikost")) {
    const NumberList size = r.numbers("velikost");
    label.setAutoSize(false);
    // The current left and top already include the posun shift: pozice 10,20 with posun 5,5 keeps
    // the label at 15,25.
    label.setBounds(label.left(), label.top(), size[0], size[1]);
    if (kind.switchesWrapping) label.setWordWrap(true);
  }
}

void setFontName(LabelControl& label, const std::string& name) {
  Font font = label.font();
  font.name = name;
  label.setFont(font);
}

void setFontHeight(LabelControl& label, std::string_view value) {
  Font font = label.font();
  // A height that does not parse becomes 0.
  font.height = parseInteger(value).value_or(0);
  label.setFont(font);
}

void setFontColour(LabelControl& label, std::string_view value) {
  Font font = label.font();
  font.colour = colourValue(value, colours::black);
  label.setFont(font);
}

void setFontStyle(LabelControl& label, std::string_view value) {
  Font font = label.font();
  font.style = fontStyle(value);
  label.setFont(font);
}

void setupLabel(TForm1& form, LabelControl& label, int line, const LabelKind& kind) {
  const LineReader r{form, form.document->attributes(line)};
  placeLabel(label, r, kind);
  if (r.has("namefont")) setFontName(label, r.get("namefont"));
  if (kind.readsAlignment && r.has("align")) {
    // align "center" gives centre alignment, while "left" or "x" gives left.
    label.setAlignment(byFirstLetter(alignments, r.get("align"), Alignment::left));
  }
  if (r.has("valign")) label.setLayout(byFirstLetter(layouts, r.get("valign"), Layout::top));
  if (r.has("height")) setFontHeight(label, r.get("height"));
  // size is read after height, so when both are set, size wins.
  if (r.has("size")) setFontHeight(label, r.get("size"));
  if (r.has("color")) setFontColour(label, r.get("color"));
  if (r.has("style")) setFontStyle(label, r.get("style"));
  if (r.has("obsah")) label.setCaption(r.get("obsah"));
  if (r.has("src")) label.setCaption(fileText(*form.media, r.get("src")));
}

}  // namespace

void setupTextLabel(TForm1& form, LabelControl& label, int line) {
  setupLabel(form, label, line, plainKind);
}

void setupJustifiedLabel(TForm1& form, TJstLabel& label, int line) {
  setupLabel(form, label, line, justifiedKind);
}

}  // namespace vd
