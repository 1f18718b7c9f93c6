#include <cctype>
#include <string>
#include <string_view>

#include "actions/action_call.h"
#include "actions/display_commands.h"
#include "document/taplikace.h"
#include "page/form.h"
#include "page/tstrana.h"
#include "platform/cp1250_text.h"

namespace vd {
namespace {

// A style word: an argument containing `word`, or equal to `letter`, changes `flag`.
struct StyleWord {
  std::string_view word;
  std::string_view letter;
  bool FontStyle::*flag;
};

constexpr StyleWord styleWords[] = {
    {"bold", "b", &FontStyle::bold},
    {"italic", "i", &FontStyle::italic},
    {"underline", "u", &FontStyle::underline},
    {"strikeout", "s", &FontStyle::strikeout},
};

bool has(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// "#rrggbb" (lower-cased): the six digits after "#"; anything after them is ignored. Fewer than
// six hexadecimal digits give black.
Colour hashColour(std::string_view rest) {
  int channels[3] = {};
  for (int i = 0; i < 3; ++i) {
    if (rest.size() < static_cast<std::size_t>(3 + 2 * i)) return colours::black;
    const int high = hexDigit(rest[1 + 2 * i]), low = hexDigit(rest[2 + 2 * i]);
    if (high < 0 || low < 0) return colours::black;
    channels[i] = high * 16 + low;
  }
  return rgb(channels[0], channels[1], channels[2]);
}

// The colour of a lower-cased colour argument: "color" or "c" followed by "#rrggbb" or by an
// integer colour value (decimal, or hexadecimal after "$"); anything else gives black.
Colour argumentColour(std::string_view argument) {
  const std::size_t prefix = argument.size() > 1 && argument[1] == 'o' ? 5 : 1;
  const std::string_view rest = argument.substr(std::min(prefix, argument.size()));
  if (!rest.empty() && rest.front() == '#') return hashColour(rest);
  const auto value = parseInteger(rest);
  return value ? static_cast<Colour>(*value) & 0xffffff : colours::black;
}

bool isColourArgument(std::string_view argument) {
  return has(argument, "color") || argument.front() == 'c';
}

// texton (on = true) and textoff: the style words of the arguments set or clear the flags of
// the own line's text; colour arguments set its colour at once; the style is set at the end.
void changeTextStyle(ActionCall& call, bool on) {
  TForm1& form = call.form;
  if (call.line < 0) return;
  const ElementRecord& record = form.document->record(call.line);
  if (record.get(slot::elementKind) != kind::label) return;
  LabelControl* label = form.page->label(record.get(slot::objectIndex));
  if (!label) return;

  FontStyle style = label->font().style;
  for (int i = 1; i <= call.argumentCount(); ++i) {
    const std::string& argument = call.items[i] = lowerCase(call.items[i]);
    if (argument.empty()) continue;
    for (const StyleWord& w : styleWords) {
      if (has(argument, w.word) || argument == w.letter) style.*w.flag = on;
    }
    if (isColourArgument(argument)) {
      Font font = label->font();
      font.colour = argumentColour(argument);
      label->setFont(font);
    }
  }
  Font font = label->font();
  font.style = style;
  label->setFont(font);
}

}  // namespace

void texton(ActionCall& call) {
  changeTextStyle(call, true);
}

void textoff(ActionCall& call) {
  changeTextStyle(call, false);
}

}  // namespace vd
