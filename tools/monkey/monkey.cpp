/*
 * Drives the player with weighted random input. run builds a Monkey, which starts a headless
 * platform and form over the title and collects the action text held by the title's lines. Each
 * step picks an event, records it in script form in a bounded EventLog, and feeds it to the form
 * through entry. afterEvent then scans the new platform messages for internal-error reports. After
 * each batch, checkUsable lets virtual time pass until the window takes input again. A Fault ends
 * the run and writes out the last events, and the Watchdog's callback writes them too before
 * aborting.
 */
#include "tools/monkey/monkey.h"

#include <deque>
#include <memory>
#include <mutex>
#include <ostream>
#include <random>
#include <set>
#include <stdexcept>
#include <vector>

#include "actions/run_action.h"
#include "app/player_entry_points.h"
#include "document/taplikace.h"
#include "page/form.h"
#include "page/line_objects.h"
#include "page/page_switching.h"
#include "platform/platform.h"
#include "platform/text_encoding.h"
#include "tools/monkey/watchdog.h"

namespace vd::monkey {

namespace {

constexpr int windowWidth = 1024;
constexpr int windowHeight = 768;
// EventLog keeps at most this many lines, dropping the oldest first.
constexpr std::size_t tracedEvents = 200;
// How long the timers may take to give the window back after a batch (virtual milliseconds).
constexpr int settleLimitMs = 30000;
// With these values checkUsable waits at most 300 steps before it reports a fault.
constexpr int settleStepMs = 100;

constexpr const char* actionAttributes[] = {"onclick", "ondown", "onmove", "onup",
                                            "onover",  "onout",  "prikaz"};

// An action one of the title's elements holds.
struct TitleAction {
  int line;
  std::string attribute;
  std::string text;  // code page 1250
};

// The last events, in script form; written from the player's thread, read by the watchdog's.
class EventLog {
 public:
  void add(std::string line) {
    // The lock is needed because the watchdog thread may call write while the player thread adds
    // lines.
    const std::lock_guard lock(mutex_);
    lines_.push_back(std::move(line));
    if (lines_.size() > tracedEvents) lines_.pop_front();
  }
  void write(std::ostream& out) {
    const std::lock_guard lock(mutex_);
    for (const std::string& line : lines_) out << line << "\n";
    out.flush();
  }

 private:
  std::mutex mutex_;
  std::deque<std::string> lines_;
};

// A fault of the player: the run stops.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Monkey {
 public:
  Monkey(const Options& options, EventLog& log)
      : options_(options), log_(log), random_(options.seed) {
    start();
  }

  void step();
  void checkUsable();
  long long events() const { return events_; }
  int restarts() const { return restarts_; }
  int pagesVisited() const { return static_cast<int>(visited_.size()); }

 private:
  void start();
  // n must be at least 1. Callers pass fixed counts, non-empty vectors, or widths and heights
  // already checked to be positive.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  // One of the actions, taken again once when it would close the player most times: closing is
  // played, but each start costs as much as many events.
  const TitleAction& pickAction(const std::vector<const TitleAction*>& from);
  Point anywhere() { return {pick(windowWidth), pick(windowHeight)}; }
  Point onObject();
  void counted(const std::string& traceLine);

  void down(Point p, MouseButton b);
  void move(Point p);
  void up(Point p, MouseButton b);
  void wait(int ms);
  void click(Point p, MouseButton b);
  void drag(Point from, Point to, int steps);
  void lineAction();
  void titleAction();
  void nextPage();
  // Runs player work as the message loop would: errors through the general error handler, then
  // the work it posted.
  void entry(const std::function<void()>& work);
  void afterEvent();

  const Options& options_;
  EventLog& log_;
  std::mt19937 random_;
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<TForm1> form_;
  std::vector<TitleAction> actions_;
  std::size_t messagesSeen_ = 0;
  long long events_ = 0;
  int restarts_ = 0;
  int nextPage_ = 1;
  std::set<int> visited_;
};

void Monkey::start() {
  // The old form is destroyed before its platform is replaced, because the form was built over
  // that platform.
  form_.reset();
  platform_ = std::make_unique<HeadlessPlatform>();
  platform_->fixedSeed = options_.seed;
  form_ = std::make_unique<TForm1>(*platform_, options_.titleDir, playerEntryPoints());
  form_->formCreate();
  // Reset because the new platform's message list starts empty.
  messagesSeen_ = 0;
  actions_.clear();
  const Taplikace& doc = *form_->document;
  // Records one TitleAction for each non-empty action attribute on each line.
  for (int line = 0; line < doc.lineCount(); ++line)
    for (const char* attribute : actionAttributes)
      if (std::string text = doc.getAttribute(line, attribute); !text.empty())
        actions_.push_back({line, attribute, std::move(text)});
}

// A point inside an object of the page on show (anywhere when the page shows none).
Point Monkey::onObject() {
  const Taplikace& doc = *form_->document;
  // currentPage is clamped into 0..maxPages before pageTable is indexed.
  const PageRange range =
      doc.pageTable[std::max(0, std::min(doc.currentPage, Taplikace::maxPages))];
  std::vector<const Control*> objects;
  for (int line = range.first; line <= range.last && line < doc.lineCount(); ++line)
    if (const Control* c = objectOfLine(*form_, line);
        c && c->visible() && c->width() > 0 && c->height() > 0)
      objects.push_back(c);
  if (objects.empty()) return anywhere();
  const Control& c = *objects[pick(static_cast<int>(objects.size()))];
  const Point origin = c.windowOrigin();
  // The offsets run from 0 to size - 1 from the window origin, so the point falls inside the
  // object.
  return {origin.x + pick(c.width()), origin.y + pick(c.height())};
}

void Monkey::counted(const std::string& traceLine) {
  // Recorded before the event runs, so a dump after a fault or hang includes the event that caused
  // it.
  log_.add(traceLine);
  ++events_;
}

void Monkey::entry(const std::function<void()>& work) {
  // Posted work runs within the same step, so its errors and messages count against this event;
  // any std::exception from either becomes a Fault, which skips afterEvent.
  try {
    work();
    platform_->runPosted();
  } catch (const std::exception& e) {
    throw Fault(std::string("an error escaped the player: ") + e.what());
  }
  afterEvent();
}

std::string pointText(Point p) {
  return std::to_string(p.x) + " " + std::to_string(p.y);
}
const char* buttonText(MouseButton b) {
  return b == MouseButton::right ? " right" : "";
}

void Monkey::down(Point p, MouseButton b) {
  counted("down " + pointText(p) + buttonText(b));
  // The lambda captures by reference, which holds because entry calls it before returning.
  entry([&] { form_->window.mouseDown(p, b); });
}

void Monkey::move(Point p) {
  counted("move " + pointText(p));
  entry([&] { form_->window.mouseMove(p); });
}

void Monkey::up(Point p, MouseButton b) {
  counted("up " + pointText(p) + buttonText(b));
  entry([&] { form_->window.mouseUp(p, b); });
}

void Monkey::wait(int ms) {
  counted("wait " + std::to_string(ms));
  entry([&] { platform_->advance(ms); });
}

void Monkey::click(Point p, MouseButton b) {
  move(p);
  down(p, b);
  up(p, b);
}

void Monkey::drag(Point from, Point to, int steps) {
  move(from);
  down(from, MouseButton::left);
  for (int i = 1; i <= steps; ++i)
    move({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
  up(to, MouseButton::left);
}

const TitleAction& Monkey::pickAction(const std::vector<const TitleAction*>& from) {
  const TitleAction* a = from[pick(static_cast<int>(from.size()))];
  // An action whose text starts with "kk" is redrawn 9 times in 10; the second draw may land on it
  // again.
  if (a->text.starts_with("kk") && pick(10) != 0) a = from[pick(static_cast<int>(from.size()))];
  return *a;
}

// An action of an element of the page on show, run as its event would run it.
void Monkey::lineAction() {
  const int page = form_->document->currentPage;
  // Outside pages 1..maxPages there is no page range to use, so a title-wide action is taken
  // instead.
  if (page < 1 || page > Taplikace::maxPages) return titleAction();
  const PageRange range = form_->document->pageTable[page];
  std::vector<const TitleAction*> here;
  for (const TitleAction& a : actions_)
    if (a.line >= range.first && a.line <= range.last) here.push_back(&a);
  if (here.empty()) return titleAction();
  const TitleAction& a = pickAction(here);
  counted("# " + a.attribute + " of line " + std::to_string(a.line) + ": " + cp1250ToUtf8(a.text));
  // Passes the attribute name and the line, as the element's event would; titleAction passes the
  // text itself with line -1.
  entry([&] { platform_->runEntry([&] { runAction(*form_, a.attribute, a.line); }); });
}

// An action of any element of the title, run as a script's "action" runs it.
void Monkey::titleAction() {
  if (actions_.empty()) return wait(1);
  std::vector<const TitleAction*> all;
  for (const TitleAction& a : actions_) all.push_back(&a);
  const TitleAction& a = pickAction(all);
  counted("action " + cp1250ToUtf8(a.text));
  entry([&] { platform_->runEntry([&] { runAction(*form_, a.text, -1); }); });
}

// The pages in turn, so that a long run visits every page.
void Monkey::nextPage() {
  // Pages are numbered from 1, so entry 0 of pageNames is not counted.
  const int pages = static_cast<int>(form_->document->pageNames.size()) - 1;
  if (pages < 1) return wait(1);
  const int page = nextPage_;
  // Cycles through the pages: with 3 pages the sequence is 1, 2, 3, 1.
  nextPage_ = nextPage_ % pages + 1;
  counted("page " + std::to_string(page));
  entry([&] { platform_->runEntry([&] { showPage(*form_, "", page); }); });
}

void Monkey::afterEvent() {
  const auto& messages = platform_->messages;
  for (; messagesSeen_ < messages.size(); ++messagesSeen_) {
    const std::string& m = messages[messagesSeen_];
    // Each new message is compared with the text errorMessage gives for logic_error and bad_alloc,
    // and a match is a Fault.
    if (m == errorMessage(std::logic_error("")) || m == errorMessage(std::bad_alloc()))
      throw Fault("the player reported an internal error: " + cp1250ToUtf8(m));
  }
  if (form_->document) visited_.insert(form_->document->currentPage);
}

void Monkey::step() {
  // A closed window is restarted at the next step and counted in restarts_.
  if (form_->window.closed) {
    log_.add("# the title closed the player; it starts again");
    ++restarts_;
    start();
  }
  // The kinds of event, with their weights.
  const int roll = pick(100);
  if (roll < 25) return click(onObject(), MouseButton::left);
  if (roll < 33) {
    const Point p = anywhere();
    move(p);
    down(p, MouseButton::left);
    return up(pick(2) ? p : anywhere(), MouseButton::left);
  }
  if (roll < 48) return drag(pick(3) ? onObject() : anywhere(), anywhere(), 1 + pick(12));
  if (roll < 53) return click(pick(2) ? onObject() : anywhere(), MouseButton::right);
  if (roll < 61) return move(pick(2) ? onObject() : anywhere());
  if (roll < 71) {
    static constexpr int waits[] = {1, 5, 20, 50, 100, 300, 1000, 3000};
    return wait(waits[pick(8)]);
  }
  if (roll < 85) return lineAction();
  if (roll < 91) return titleAction();
  return nextPage();
}

// Once the timers have run, the window takes input again (or the title closed it).
void Monkey::checkUsable() {
  int waited = 0;
  while (!form_->window.closed && !form_->window.enabled()) {
    // With no timer due, nothing remains that could enable the window.
    if (!platform_->scheduler().nextDue())
      throw Fault("the window stays disabled and no timer is running");
    if (waited >= settleLimitMs) throw Fault("the window stays disabled while timers run");
    wait(settleStepMs);
    waited += settleStepMs;
  }
}

}  // namespace

Outcome run(const Options& options, std::ostream& trace) {
  EventLog log;
  Outcome outcome;
  trace << "# monkey seed " << options.seed << "\n";
  Monkey monkey(options, log);
  try {
    Watchdog watchdog(options.watchdogSeconds, [&] {
      trace << "# hung: no event ended within " << options.watchdogSeconds
            << " seconds of processor time; the last events:\n";
      log.write(trace);
      std::abort();
    });
    while (monkey.events() < options.events) {
      // A step can count several events (a click counts three), so a batch, and the whole run, may
      // go past its limit.
      const long long batchEnd = monkey.events() + options.batch;
      while (monkey.events() < batchEnd) {
        monkey.step();
        watchdog.feed();
      }
      // The waits in checkUsable are counted as events too.
      monkey.checkUsable();
      watchdog.feed();
    }
  } catch (const Fault& fault) {
    outcome.fault = fault.what();
    trace << "# fault: " << outcome.fault << "\n# the last events:\n";
    log.write(trace);
  }
  // These are filled after a fault as well, so the summary shows how far the run got.
  outcome.events = monkey.events();
  outcome.restarts = monkey.restarts();
  outcome.pagesVisited = monkey.pagesVisited();
  return outcome;
}

}  // namespace vd::monkey
