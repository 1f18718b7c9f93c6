/*
 * Serialises the headless player's observable state into one JSON object for the script's dump
 * command. Dumper builds a painting-order map of every control once, at construction. run then
 * writes the sections in a fixed order: page, window, page objects, fixed controls, element
 * records, work table, timers, recorded platform output and globals. Text stored in CP1250 is
 * converted to UTF-8, and paths to the title's files are made relative to its folder. Dumping
 * clears the platform's recorded messages, shell targets and saved file names, so each dump shows
 * only what happened since the previous one.
 */
#include "app/state_dump.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string_view>

#include "app/json_writer.h"
#include "document/taplikace.h"
#include "media/tbuffik.h"
#include "page/form.h"
#include "page/jst_label.h"
#include "page/tstrana.h"
#include "platform/text_encoding.h"

namespace vd {
namespace {

const char* cursorName(Cursor c) {
  switch (c) {
    case Cursor::hand:
      return "hand";
    case Cursor::hourglass:
      return "hourglass";
    default:
      // Any other cursor, including the standard one, is reported as default.
      return "default";
  }
}

std::string colourText(Colour c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", redOf(c), greenOf(c), blueOf(c));
  return text;
}

std::string utf8(std::string_view cp1250) {
  return cp1250ToUtf8(cp1250);
}

// The painting order of every control of the window, bottom first.
void paintingOrder(const Container& container, std::map<const Control*, int>& order) {
  for (const auto* list : {&container.graphicChildren(), &container.windowedChildren()}) {
    for (const auto& child : *list) {
      // emplace keeps the first index if a control is already in the map. At each level, graphic
      // children come before windowed ones, and a container's children follow it directly, depth
      // first. A window with graphic A and windowed panel P holding B gives A=0, P=1, B=2.
      order.emplace(child.get(), static_cast<int>(order.size()));
      if (const auto* inner = dynamic_cast<const Container*>(child.get())) {
        paintingOrder(*inner, order);
      }
    }
  }
}

class Dumper {
 public:
  Dumper(TForm1& form, HeadlessPlatform& platform) : f_(form), p_(platform) {
    // z_ must be filled before run, because object() reads it for every control.
    paintingOrder(form.window, z_);
  }

  std::string run() {
    j_.beginObject();
    page();
    window();
    objects();
    fixed();
    records();
    workTable();
    timers();
    recorded();
    globals();
    j_.endObject();
    return j_.text();
  }

 private:
  void page() {
    const Taplikace& doc = *f_.document;
    const int n = doc.currentPage;
    // A page number outside 1 to pageNames.size()-1 gets an empty name instead of an out-of-range
    // index; the number itself is written as it stands.
    const bool known = n >= 1 && n < static_cast<int>(doc.pageNames.size());
    j_.key("page").beginObject().member("number", n);
    j_.member("name", known ? utf8(doc.pageNames[n]) : std::string()).endObject();
  }

  void window() {
    const Window& w = f_.window;
    // A non-standard application-wide cursor takes precedence over the window's own cursor.
    const Cursor cursor =
        p_.applicationCursor() != Cursor::standard ? p_.applicationCursor() : w.cursor;
    j_.key("window").beginObject();
    j_.member("left", w.left()).member("top", w.top());
    j_.member("width", w.width()).member("height", w.height());
    j_.member("enabled", w.enabled()).member("stayOnTop", w.stayOnTop);
    j_.member("minimized", w.minimized).member("closed", w.closed);
    j_.member("cursor", cursorName(cursor)).endObject();
  }

  void geometry(const Control& c) {
    j_.member("left", c.left()).member("top", c.top());
    j_.member("width", c.width()).member("height", c.height());
    j_.member("visible", c.visible());
  }

  // A file of the title named from the title's folder, so dumps read the same on every machine.
  std::string titleRelative(const std::string& path) const {
    if (path.empty()) return path;
    const auto relative = std::filesystem::path(path).lexically_relative(f_.programDir);
    // When lexically_relative gives an empty path, for example for a different root, the path is
    // written unchanged.
    return relative.empty() ? path : relative.generic_string();
  }

  // The parent: the index of the page's panel that holds the object, or "window".
  void parent(const Control& c) {
    for (int i = 0; i < static_cast<int>(f_.page->panels.size()); ++i) {
      // A control without a parent never matches, and any control whose direct parent is not one
      // of the page's panels is reported as 'window'.
      if (c.parent() && c.parent() == f_.page->panel(i)) {
        j_.member("parent", i);
        return;
      }
    }
    j_.member("parent", "window");
  }

  void font(const Font& font) {
    j_.key("font").beginObject().member("name", utf8(font.name)).member("height", font.height);
    j_.member("bold", font.style.bold).member("italic", font.style.italic);
    j_.member("underline", font.style.underline).member("strikeout", font.style.strikeout);
    j_.member("color", colourText(font.colour)).endObject();
  }

  void labelDetails(const LabelControl& label) {
    static const char* const aligns[] = {"left", "right", "center"};
    static const char* const valigns[] = {"top", "middle", "bottom"};
    j_.member("text", utf8(label.caption()));
    font(label.font());
    // alignment and layout are used directly as indexes, so their enum values must stay within 0
    // to 2, in the order of these tables.
    j_.member("align", aligns[static_cast<int>(label.alignment())]);
    j_.member("valign", valigns[static_cast<int>(label.layout())]);
  }

  template <class H>
  static std::string handlerName(const H& handler) {
    // An unset handler gives an empty string; a set handler without a name gives 'unnamed'.
    if (!handler) return "";
    return handler.name().empty() ? "unnamed" : handler.name();
  }

  // The routines the control's mouse events run now ("" for none).
  void handlers(const Control& c) {
    j_.key("handlers").beginObject();
    j_.member("down", handlerName(c.onMouseDown)).member("move", handlerName(c.onMouseMove));
    j_.member("up", handlerName(c.onMouseUp)).member("click", handlerName(c.onClick));
    j_.endObject();
  }

  void object(std::string_view array, int index, Control& c) {
    const Taplikace& doc = *f_.document;
    // line is the control's tag, which the attribute lookups below also use as the element's line.
    j_.beginObject().member("array", array).member("index", index).member("line", c.tag);
    j_.member("name", utf8(doc.getAttribute(c.tag, "name")));
    j_.member("name1", utf8(doc.getAttribute(c.tag, "name1")));
    parent(c);
    geometry(c);
    // z is the control's index in the painting order, or -1 when the control is not in the
    // window's tree.
    j_.member("enabled", c.enabled()).member("z", z_.count(&c) ? z_[&c] : -1);
    j_.member("cursor", cursorName(c.cursor)).member("hint", utf8(c.hint));
    j_.member("showHint", c.showHint);
    handlers(c);
    // Type-specific fields are added through dynamic_cast, so a control that matches several types
    // gets each set of fields.
    if (auto* label = dynamic_cast<LabelControl*>(&c)) labelDetails(*label);
    if (auto* panel = dynamic_cast<Panel*>(&c)) j_.member("color", colourText(panel->colour));
    if (auto* movie = dynamic_cast<FlashPlayer*>(&c)) {
      j_.member("movie", titleRelative(movie->movie())).member("frame", movie->currentFrame());
      j_.member("playing", movie->playing()).member("ready", movie->ready());
      j_.member("problem", movie->problem());
      sounds(*movie);
    }
    j_.endObject();
  }

  // The sounds a movie started so far.
  void sounds(const FlashPlayer& movie) {
    j_.key("sounds").beginArray();
    for (const MovieSoundStart& s : movie.soundsStarted()) {
      j_.beginObject().member("character", s.character).member("stream", s.stream);
      j_.member("frame", s.frame).member("format", s.format).member("rate", s.rate);
      j_.member("channels", s.channels).member("samples", s.samples).endObject();
    }
    j_.endArray();
  }

  template <class T>
  void array(std::string_view name, const std::vector<std::weak_ptr<T>>& entries) {
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
      // Expired weak pointers are skipped but keep their slot, so index stays the control's
      // position in the page's array.
      if (auto c = entries[i].lock()) object(name, i, *c);
    }
  }

  void objects() {
    // All five arrays go into one JSON array, and each entry names its source array and index.
    const Tstrana& page = *f_.page;
    j_.key("objects").beginArray();
    array("pictures", page.pictures);
    array("labels", page.labels);
    array("justifiedLabels", page.justifiedLabels);
    array("panels", page.panels);
    array("flashPlayers", page.flashPlayers);
    j_.endArray();
  }

  void fixed() {
    j_.key("fixed").beginObject();
    j_.key("Label1").beginObject();
    geometry(*f_.Label1);
    j_.member("text", utf8(f_.Label1->caption())).endObject();
    j_.key("Panel1").beginObject();
    geometry(*f_.Panel1);
    j_.endObject();
    j_.key("Image2").beginObject();
    geometry(*f_.Image2);
    j_.endObject();
    j_.key("Edit1").beginObject().member("text", utf8(f_.Edit1->text)).endObject();
    j_.endObject();
  }

  template <class Row>
  void numbers(const Row& row) {
    j_.beginArray();
    // Each slot is widened to long long, so rows of any integer element type can be written.
    for (auto v : row) j_.value(static_cast<long long>(v));
    j_.endArray();
  }

  void records() {
    const auto& all = f_.document->elementRecords;
    j_.key("records").beginObject();
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
      // Records whose slots are all zero are left out, so only indexes that hold data appear as
      // keys.
      if (all[i].allZero()) continue;
      j_.key(std::to_string(i));
      numbers(all[i].slots);
    }
    j_.endObject();
  }

  void workTable() {
    j_.key("workTable").beginObject();
    for (int r = 0; r < WorkTable::rowCount; ++r) {
      const auto& row = f_.workTable.rows[r];
      bool zero = true;
      // Rows whose values are all zero are skipped, as with the records.
      for (auto v : row) zero = zero && v == 0;
      if (zero) continue;
      j_.key(std::to_string(r));
      numbers(row);
    }
    j_.endObject();
  }

  void timers() {
    j_.key("timers").beginObject();
    for (const Timer* t :
         {&f_.Timer1, &f_.Timer2, &f_.Timer3, &f_.Timer4, &f_.Timer5, &f_.Timer6}) {
      j_.key(t->name()).beginObject().member("enabled", t->enabled());
      j_.member("interval", t->interval()).member("handler", t->handlerName());
      j_.member("tag", t->tag).endObject();
    }
    j_.endObject();
  }

  void texts(std::string_view name, std::vector<std::string>& list, bool cp1250) {
    j_.key(name).beginArray();
    for (const auto& s : list) j_.value(cp1250 ? utf8(s) : s);
    j_.endArray();
    list.clear();
  }

  void recorded() {
    // Messages are stored in CP1250 and converted; shell targets and copied file names are written
    // as stored.
    texts("messages", p_.messages, true);
    // Files of the title are named from its folder, web addresses stay as they are.
    for (std::string& target : p_.shellOpened) target = titleRelative(target);
    texts("shell", p_.shellOpened, false);
    texts("copies", p_.savedFileNames, false);
  }

  void globals() {
    j_.key("globals").beginObject();
    j_.member("clickX", f_.clickX).member("clickY", f_.clickY);
    j_.member("moveAll", f_.moveAll).member("showCoordinates", f_.showCoordinates);
    j_.member("stayOnTopDone", f_.stayOnTopDone).member("photoIndex", f_.photoIndex);
    j_.member("deferredAction", utf8(f_.deferredAction)).member("deferredLine", f_.deferredLine);
    j_.member("waterFrameCount", f_.waterFrameCount).member("waterFrame", f_.waterFrame);
    j_.key("grabPoint").beginArray().value(f_.grabPoint.x).value(f_.grabPoint.y).endArray();
    games();
    // The scrambling section is omitted when the form has no media.
    if (f_.media) scrambling(f_.media->titleScrambling);
    j_.endObject();
  }

  // The title's scrambling constants as --scrambling takes them, and where each comes from.
  void scrambling(const TitleScrambling& s) {
    j_.key("scrambling").beginObject();
    j_.member("constants", scramblingConstantsText(s.values()));
    j_.member("block", constantSourceName(s.blockLength.source));
    j_.member("shift", constantSourceName(s.byteShift.source));
    j_.member("lineShift", constantSourceName(s.lineShift.source)).endObject();
  }

  // What the games keep between events.
  void games() {
    const GameState& g = f_.games;
    j_.member("questionsTotal", f_.questionsTotal).member("questionsCorrect", f_.questionsCorrect);
    j_.member("treeQuizQuestion", f_.treeQuizQuestion);
    j_.member("bestRelationsScore", f_.bestRelationsScore).member("relationScore", g.relationScore);
    j_.key("gameTexts").beginArray();
    for (const auto& s : f_.gameTexts) j_.value(utf8(s));
    j_.endArray();
    j_.key("photoNames").beginArray();
    for (const auto& s : f_.photoNames) j_.value(utf8(s));
    j_.endArray();
    j_.member("puzzleClock", g.clockStart).member("correctChoice", g.correctChoice);
    j_.key("drawnArrows").beginArray();
    // Each arrow is written as a two-element array [from, to].
    for (const auto& [from, to] : g.drawnArrows) j_.beginArray().value(from).value(to).endArray();
    j_.endArray();
    j_.member("questionCount", g.questionCount).member("quizRound", g.quizRound);
    j_.key("teamScores").beginArray();
    // Only the first question record's pair is written as the team scores.
    j_.value(g.questionRecords[0].first).value(g.questionRecords[0].second).endArray();
    j_.key("treeDeal").beginArray();
    // Fields 0 to 6 of the tree table's first row, seven values in all.
    for (int field = 0; field <= 6; ++field) j_.value(g.treeTable.rows[0][field]);
    j_.endArray();
  }

  TForm1& f_;
  HeadlessPlatform& p_;
  JsonWriter j_;
  std::map<const Control*, int> z_;
};

}  // namespace

std::string dumpState(TForm1& form, HeadlessPlatform& platform) {
  // A fresh Dumper is built on each call, so the painting order reflects the window as it is at
  // that moment.
  return Dumper(form, platform).run();
}

}  // namespace vd
