/*
 * Drives the headless player from a text script. runScript reads the script line by line,
 * splitLine breaks each line into words plus the raw text after the command, and ScriptRunner
 * finds the first word in the commands table and runs the matching member. Input commands go
 * through deliver, which runs the input and then the work it posted, as a message loop would. The
 * first malformed line stops the script with status 1. Once the window is closed, input commands
 * are skipped without error, while dump, pixel and screenshot still run.
 */
#include "app/script_runner.h"

#include <cstdio>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "actions/run_action.h"
#include "app/state_dump.h"
#include "document/lookup.h"
#include "document/taplikace.h"
#include "page/form.h"
#include "page/line_objects.h"
#include "page/page_switching.h"
#include "platform/cp1250_text.h"
#include "platform/image_file.h"
#include "platform/text_encoding.h"

namespace vd {
namespace {

// A line that cannot be run as written.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A cursor over the words of one script line; word, integer and end throw ScriptError, so each
// command reads its arguments in order and rejects extra words.
struct Line {
  std::vector<std::string> words;  // words[0] is the command
  std::string rest;                // the text after the command word and one blank
  std::size_t next = 1;            // the next word to read

  bool more() const { return next < words.size(); }
  const std::string& word(const char* what) {
    if (!more()) throw ScriptError(std::string("missing ") + what);
    return words[next++];
  }
  int integer(const char* what) {
    const std::string& w = word(what);
    const auto value = parseInteger(w);
    if (!value) throw ScriptError(std::string(what) + " is no integer: " + w);
    return *value;
  }
  void end() {
    if (more()) throw ScriptError("unexpected " + words[next]);
  }
};

Line splitLine(const std::string& text) {
  Line line;
  std::istringstream in(text);
  for (std::string w; in >> w;) line.words.push_back(w);
  // rest keeps the line's own spacing after the command, which action and answer rely on; '
  // action  go 3' gives ' go 3', and a line with no blank after its command leaves rest empty.
  const auto start = text.find_first_not_of(" \t");
  const auto afterWord = text.find_first_of(" \t", start);
  if (afterWord != std::string::npos) line.rest = text.substr(afterWord + 1);
  return line;
}

class ScriptRunner {
 public:
  ScriptRunner(TForm1& form, HeadlessPlatform& platform, std::ostream& out)
      : form_(form), platform_(platform), out_(out) {}

  void run(Line& line);

  // The commands, one per script word.
  void down(Line& l);
  void move(Line& l);
  void up(Line& l);
  void click(Line& l);
  void drag(Line& l);
  void wait(Line& l);
  void action(Line& l);
  void page(Line& l);
  void answer(Line& l);
  void dump(Line& l);
  void pixel(Line& l);
  void screenshot(Line& l);

 private:
  Point point(Line& line);
  Point objectPoint(const std::string& reference);
  MouseButton button(Line& line);
  void deliver(const std::function<void()>& input);
  Bitmap screen();

  TForm1& form_;
  HeadlessPlatform& platform_;
  std::ostream& out_;
};

struct Command {
  std::string_view word;
  void (ScriptRunner::*run)(Line&);
  bool input;  // reaches the player (once its window is closed, it changes nothing)
};

// Every command a script can use.
constexpr Command commands[] = {
    {"down", &ScriptRunner::down, true},     {"move", &ScriptRunner::move, true},
    {"up", &ScriptRunner::up, true},         {"click", &ScriptRunner::click, true},
    {"drag", &ScriptRunner::drag, true},     {"wait", &ScriptRunner::wait, true},
    {"action", &ScriptRunner::action, true}, {"page", &ScriptRunner::page, true},
    {"answer", &ScriptRunner::answer, true}, {"dump", &ScriptRunner::dump, false},
    {"pixel", &ScriptRunner::pixel, false},  {"screenshot", &ScriptRunner::screenshot, false},
};

void ScriptRunner::run(Line& line) {
  for (const Command& c : commands) {
    // Commands match the whole first word exactly and case-sensitively; a word that matches no row
    // throws.
    if (c.word != line.words[0]) continue;
    // A closed window ends the program: what a script still sends it goes nowhere.
    if (c.input && form_.window.closed) return;
    return (this->*c.run)(line);
  }
  throw ScriptError("unknown command " + line.words[0]);
}

Point ScriptRunner::point(Line& line) {
  const std::string& first = line.word("point");
  // A first word starting with '@' names an object and consumes no further word; otherwise X and Y
  // are two integer words.
  if (!first.empty() && first[0] == '@') return objectPoint(first.substr(1));
  const auto x = parseInteger(first);
  if (!x) throw ScriptError("point is neither X Y nor @NAME: " + first);
  return Point{*x, line.integer("y")};
}

// "@NAME" is the centre of the named object, "@NAME:DX:DY" a point relative to its corner.
Point ScriptRunner::objectPoint(const std::string& reference) {
  std::vector<std::string> parts;
  std::istringstream in(reference);
  for (std::string part; std::getline(in, part, ':');) parts.push_back(part);
  // Only 1 or 3 parts are accepted, '@Title' or '@Title:5:10'; '@Title:5' throws.
  if (parts.empty() || (parts.size() != 1 && parts.size() != 3)) {
    throw ScriptError("malformed object point @" + reference);
  }
  const Taplikace& doc = *form_.document;
  // The object is looked up by its name attribute on the current page only, after the name is
  // converted to CP1250.
  const int line =
      findElementLine(doc, searchText("name", utf8ToCp1250(parts[0])), "", doc.currentPage);
  const Control* object = objectOfLine(form_, line);
  if (!object) throw ScriptError("no object named " + parts[0] + " on this page");
  const Point origin = object->windowOrigin();
  if (parts.size() == 1) {
    // The centre uses integer division: an object at (100,40) sized 51x20 gives (125,50).
    return Point{origin.x + object->width() / 2, origin.y + object->height() / 2};
  }
  const auto dx = parseInteger(parts[1]);
  const auto dy = parseInteger(parts[2]);
  if (!dx || !dy) throw ScriptError("malformed object point @" + reference);
  return Point{origin.x + *dx, origin.y + *dy};
}

MouseButton ScriptRunner::button(Line& line) {
  // A missing word means the left button; 'right' is the only button word accepted.
  if (!line.more()) return MouseButton::left;
  if (line.word("button") != "right") throw ScriptError("the button can only be right");
  return MouseButton::right;
}

// Delivers one piece of input, then the work it posted, as the message loop would.
void ScriptRunner::deliver(const std::function<void()>& input) {
  input();
  platform_.runPosted();
}

void ScriptRunner::down(Line& l) {
  const Point p = point(l);
  const MouseButton b = button(l);
  l.end();
  deliver([&] { form_.window.mouseDown(p, b); });
}

void ScriptRunner::move(Line& l) {
  const Point p = point(l);
  l.end();
  deliver([&] { form_.window.mouseMove(p); });
}

void ScriptRunner::up(Line& l) {
  const Point p = point(l);
  const MouseButton b = button(l);
  l.end();
  deliver([&] { form_.window.mouseUp(p, b); });
}

void ScriptRunner::click(Line& l) {
  const Point p = point(l);
  l.end();
  // A click is a move, a press and a release at one point, each delivered separately, so work
  // posted by one step runs before the next.
  deliver([&] { form_.window.mouseMove(p); });
  deliver([&] { form_.window.mouseDown(p, MouseButton::left); });
  deliver([&] { form_.window.mouseUp(p, MouseButton::left); });
}

void ScriptRunner::drag(Line& l) {
  const Point from = point(l);
  const Point to = point(l);
  const int steps = l.more() ? l.integer("steps") : 10;
  l.end();
  if (steps < 1) throw ScriptError("steps must be 1 or more");
  deliver([&] { form_.window.mouseMove(from); });
  deliver([&] { form_.window.mouseDown(from, MouseButton::left); });
  // Each step lies between the ends: worked out in 64 bits, it fits back into an int.
  const auto between = [&](int a, int b, int i) {
    // From x 0 to 10 in 3 steps this gives 3, 6 and 10, so the last move lands exactly on the end
    // point.
    return static_cast<int>(a + (static_cast<long long>(b) - a) * i / steps);
  };
  for (int i = 1; i <= steps; ++i) {
    const Point p{between(from.x, to.x, i), between(from.y, to.y, i)};
    deliver([&] { form_.window.mouseMove(p); });
  }
  deliver([&] { form_.window.mouseUp(to, MouseButton::left); });
}

void ScriptRunner::wait(Line& l) {
  const int ms = l.integer("milliseconds");
  l.end();
  if (ms < 0) throw ScriptError("cannot wait a negative time");
  // Waiting only advances the platform's clock by ms and does not go through deliver.
  platform_.advance(ms);
}

void ScriptRunner::action(Line& l) {
  if (l.rest.empty()) throw ScriptError("missing action text");
  // The whole rest of the line is the action text, converted to CP1250 and run with line -1.
  const std::string text = utf8ToCp1250(l.rest);
  deliver([&] { platform_.runEntry([&] { runAction(form_, text, -1); }); });
}

void ScriptRunner::page(Line& l) {
  const std::string& which = l.word("page name or number");
  l.end();
  const auto number = parseInteger(which);
  // A word that parses as an integer selects the page by number with an empty name; any other word
  // is the page name, with number 0.
  const std::string name = number ? std::string() : utf8ToCp1250(which);
  deliver([&] { platform_.runEntry([&] { showPage(form_, name, number.value_or(0)); }); });
}

void ScriptRunner::answer(Line& l) {
  const std::string& kind = l.word("save or cancel");
  if (kind == "cancel") {
    l.end();
    platform_.nextSaveAnswer.reset();
    return;
  }
  if (kind != "save") throw ScriptError("answer must be save PATH or cancel");
  if (!l.more()) throw ScriptError("missing path");
  // The path is taken from rest, so it may contain blanks: 'answer save my file.png' stores 'my
  // file.png'.
  const std::string afterSave = l.rest.substr(l.rest.find("save") + 4);
  platform_.nextSaveAnswer = afterSave.substr(afterSave.find_first_not_of(" \t"));
}

void ScriptRunner::dump(Line& l) {
  l.end();
  // std::endl flushes, so each dump reaches the reader before the next command runs.
  out_ << dumpState(form_, platform_) << std::endl;
}

Bitmap ScriptRunner::screen() {
  Bitmap picture;
  form_.window.render(picture);
  return picture;
}

void ScriptRunner::pixel(Line& l) {
  const Point p = point(l);
  l.end();
  const Colour c = screen().colour(p.x, p.y);
  char text[8];
  // The colour is printed as #RRGGBB in upper-case hex, for example #FF8000.
  std::snprintf(text, sizeof text, "#%02X%02X%02X", redOf(c), greenOf(c), blueOf(c));
  out_ << text << std::endl;
}

void ScriptRunner::screenshot(Line& l) {
  const std::string& file = l.word("file");
  l.end();
  if (!savePng(screen(), file)) throw ScriptError("cannot write " + file);
}

}  // namespace

int runScript(TForm1& form, HeadlessPlatform& platform, std::istream& script, std::ostream& out,
              std::ostream& err) {
  ScriptRunner runner(form, platform, out);
  int number = 0;
  for (std::string text; std::getline(script, text);) {
    ++number;
    // A trailing carriage return is dropped, so scripts with CRLF line endings parse the same as
    // others.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    Line line = splitLine(text);
    // Blank lines and lines whose first word starts with '#' are skipped, but they are still
    // counted, so errors name the real line.
    if (line.words.empty() || line.words[0][0] == '#') continue;
    try {
      runner.run(line);
    } catch (const ScriptError& e) {
      // Only ScriptError is caught here; any other exception propagates out of runScript.
      err << "script line " << number << ": " << e.what() << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace vd
