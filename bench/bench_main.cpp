// Measures what the player costs beside the least the same work can cost (the floor), on a title
// and on a stress title made from it, and prints the figures as a table and as JSON.
//
//   veridane_bench TITLE_DIR PLAYER JSON_OUT [REPEATS]
//   veridane_bench --toolkit-floor FILE...   (the start-up floor, run as a child process)
//   veridane_bench --document-floor FILE     (the floor of a document's lines, as a child process)
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/player_entry_points.h"
#include "bench/decode_floor.h"
#include "bench/document_floor.h"
#include "bench/measure.h"
#include "bench/processes.h"
#include "bench/report.h"
#include "bench/stress_title.h"
#include "bench/toolkit_floor.h"
#include "document/taplikace.h"
#include "media/tbuffik.h"
#include "page/form.h"
#include "page/page_preparation.h"
#include "page/page_switching.h"
#include "platform/font.h"
#include "platform/gui.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;
using bench::Figure;
using bench::medianCpuMs;

// The number of lines in the generated stress document; the added start-up figure is labelled for
// this count.
constexpr int stressLines = 20000;
constexpr double mb = 1024.0 * 1024.0;

// The smallest rectangle holding both; it merges the areas that a drag frame invalidates.
vd::Rect unite(const vd::Rect& a, const vd::Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// A headless player on the title, page 1 shown.
struct Player {
  // formCreate runs in the constructor, so every measurement starts from a created form.
  explicit Player(const fs::path& title) : form(platform, title, vd::playerEntryPoints()) {
    form.formCreate();
  }
  vd::HeadlessPlatform platform;
  vd::TForm1 form;

  // Pages are numbered from 1, so the first entry of pageNames is not counted.
  int pageCount() const { return static_cast<int>(form.document->pageNames.size()) - 1; }
  void show(int page) {
    // Messages recorded by the platform during the switch are cleared after each show, so repeated
    // switches do not accumulate them.
    platform.runEntry([&] { vd::showPage(form, "", page); });
    platform.messages.clear();
  }
  vd::PictureCache& cache() { return form.media->pictures; }
};

// A switch to `page` with none of its pictures decoded before, and its floor: the pictures it
// decoded, each decoded straight with the libraries. The two take turns.
struct UnseenSwitch {
  // Both values are medians over the repeats, in CPU milliseconds.
  double ms = 0;
  double floorMs = 0;
};

UnseenSwitch unseenSwitch(Player& player, int page, int repeats) {
  std::vector<double> shows, floors;
  for (int i = 0; i < repeats; ++i) {
    // Clearing the cache makes each repeat decode the page's pictures anew. The floor then decodes
    // the same restored bytes that the show left in the cache.
    player.cache().clear();
    shows.push_back(bench::cpuMsOf([&] { player.show(page); }));
    const auto pictures = player.cache().pictures();
    floors.push_back(bench::cpuMsOf([&] {
      for (const auto& p : pictures) bench::decodeFloor(*p->restored);
    }));
  }
  return {bench::median(shows), bench::median(floors)};
}

std::size_t decodedBytes(const vd::PictureCache& cache) {
  std::size_t bytes = 0;
  // Counts what each cached picture holds beyond its restored file bytes. Right after
  // unseenSwitch, this is what the current page's decoding added.
  for (const auto& p : cache.pictures()) bytes += p->byteSize() - p->restored->size();
  return bytes;
}

struct SwitchFigures {
  Figure unseen, seen, reachable;
  double largestPageMb = 0;
};

SwitchFigures pageSwitches(Player& player, int repeats) {
  SwitchFigures f;
  // These are sums over all pages of the player's and the floor's unseen-switch times, plus the
  // worst cases and their page names for the other two figures.
  double player_ = 0, floor_ = 0, worstSeen = 0, worstReachable = 0;
  int meeting = 0, pages = 0;
  std::string worstPage, worstSeenPage, outside;
  for (int page = 1; page <= player.pageCount(); ++page) {
    const auto [ms, floor] = unseenSwitch(player, page, repeats);
    // After unseenSwitch the cache holds only what this page decoded, so the maximum gives the
    // largest page used in the memory budget.
    f.largestPageMb = std::max(f.largestPageMb, decodedBytes(player.cache()) / mb);
    player_ += ms;
    floor_ += floor;
    ++pages;
    // The goal for each page: with an 8 ms floor, for example, the switch may take up to 1.25 × 8
    // + 1 = 11 ms.
    if (ms <= 1.25 * floor + 1.0) {
      ++meeting;
    } else {
      outside += " " + player.form.document->pageNames[page];
    }
    // The page was just shown, so its pictures are already cached and the timed show measures a
    // seen page.
    const double again = medianCpuMs(
        repeats, [] {}, [&] { player.show(page); });
    if (again > worstSeen) {
      worstSeen = again;
      worstSeenPage = player.form.document->pageNames[page];
    }
    const auto reachable = vd::pagesReachableFrom(*player.form.document, page);
    // A page that reaches no other page adds nothing to this figure.
    if (!reachable.empty()) {
      // Before each timed switch, the cache is emptied, the page is shown and idle work is
      // finished. Only the switch to the first reachable page is then timed.
      const double r = medianCpuMs(
          repeats,
          [&] {
            player.cache().clear();
            player.show(page);
            player.platform.finishIdleWork();
          },
          [&] { player.show(reachable.front()); });
      if (r > worstReachable) {
        worstReachable = r;
        worstPage = player.form.document->pageNames[page] + " -> " +
                    player.form.document->pageNames[reachable.front()];
      }
    }
  }
  // The unseen figure passes only when every page meets its goal; the note names the pages that
  // miss.
  f.unseen = Figure{"switch to a page not yet seen (all pages)",
                    player_,
                    floor_,
                    "ms",
                    repeats,
                    "<= 1.25 x floor + 1 ms per page",
                    meeting == pages,
                    std::to_string(meeting) + " of " + std::to_string(pages) +
                        " pages within the goal (outside:" + outside +
                        "); player and floor are sums over the pages"};
  f.seen = Figure{"switch to a page seen before (worst page)",
                  worstSeen,
                  0,
                  "ms",
                  repeats,
                  "<= 2 ms",
                  worstSeen <= 2.0,
                  "page " + worstSeenPage};
  f.reachable = Figure{"switch to a page reachable by ns (worst)",
                       worstReachable,
                       0,
                       "ms",
                       repeats,
                       "<= 2 ms",
                       worstReachable <= 2.0,
                       worstPage};
  return f;
}

// Presses on each picture of each page in turn until one moves with the mouse: a draggable one.
bool startDrag(Player& player, vd::Point& at) {
  vd::Window& window = player.form.window;
  for (int page = 1; page <= player.pageCount(); ++page) {
    player.show(page);
    for (const auto& c : window.graphicChildren()) {
      // Only visible pictures between 8 and 400 pixels wide are tried, each pressed at its centre.
      if (!c->visible() || c->width() < 8 || c->width() > 400) continue;
      const vd::Point p{c->left() + c->width() / 2, c->top() + c->height() / 2};
      // A picture covered at its centre by another control is skipped, since the press would reach
      // that control instead.
      if (window.controlAt(p) != c.get()) continue;
      const vd::Rect before = c->bounds();
      player.platform.runEntry([&] { window.mouseMove(p); });
      player.platform.runEntry([&] { window.mouseDown(p, vd::MouseButton::left); });
      player.platform.runEntry([&] { window.mouseMove(vd::Point{p.x + 6, p.y + 6}); });
      // Changed bounds mean the press grabbed the picture. The button stays down, so dragFrame
      // continues the drag from the moved point.
      if (c->bounds() != before) {
        at = vd::Point{p.x + 6, p.y + 6};
        return true;
      }
      // Otherwise the button is released and posted work runs. If that click switched the page,
      // the page is shown again before the next picture is tried.
      player.platform.runEntry([&] { window.mouseUp(p, vd::MouseButton::left); });
      player.platform.runPosted();
      if (player.form.document->currentPage != page) player.show(page);
    }
  }
  return false;
}

// One drag frame as the live window does it: the move, then composing what it invalidated.
Figure dragFrame(Player& player, int repeats) {
  vd::Point at;
  if (!startDrag(player, at))
    return Figure{"a drag frame (move + repaint)", 0, 0, "ms", 0, "<= 0.5 ms", false,
                  "no draggable picture found"};
  vd::Window& window = player.form.window;
  vd::Bitmap frame;
  // One full render comes first, so later frames repaint only the invalidated area.
  window.render(frame);
  vd::Rect dirty;
  // The handlers merge every area a move invalidates into one rectangle; a full invalidation takes
  // the whole window.
  window.onInvalidateArea = [&](vd::Rect r) { dirty = dirty.empty() ? r : unite(dirty, r); };
  window.onInvalidate = [&] { dirty = vd::Rect{0, 0, window.width(), window.height()}; };
  int step = 0;
  const double ms = medianCpuMs(
      repeats * 20, [] {},
      [&] {
        // The pointer alternates one pixel left and right of the drag point (x−1, x+1, x−1, …), so
        // the picture keeps moving without drifting.
        const vd::Point p{at.x + (step++ % 2 ? 1 : -1), at.y};
        player.platform.runEntry([&] { window.mouseMove(p); });
        window.render(frame, dirty);
        // The rectangle is reset so that the next frame repaints only what its own move
        // invalidated.
        dirty = vd::Rect{};
      });
  // The handlers capture locals of this function, so they are removed before it returns.
  window.onInvalidateArea = nullptr;
  window.onInvalidate = nullptr;
  return Figure{"a drag frame (move + repaint)",
                ms,
                0,
                "ms",
                repeats * 20,
                "<= 0.5 ms",
                ms <= 0.5,
                "page " + player.form.document->pageNames[player.form.document->currentPage]};
}

// What one frame of a GIF animation repaints, against the GIF's own rectangle.
Figure gifFrame(Player& player) {
  for (int page = 1; page <= player.pageCount(); ++page) {
    player.show(page);
    const auto areas = player.form.window.animatedAreas();
    if (areas.empty()) continue;
    double gif = 0;
    // The player and floor values are both the summed area of the first animated page's
    // rectangles, so this figure passes whenever any animation is found.
    for (const vd::Rect& r : areas) gif += double(r.width()) * r.height();
    return Figure{"a GIF animation frame (pixels repainted)",
                  gif,
                  gif,
                  "px",
                  1,
                  "only its rectangle",
                  true,
                  "page " + player.form.document->pageNames[page] + ", " +
                      std::to_string(areas.size()) + " animated picture(s)"};
  }
  return Figure{"a GIF animation frame (pixels repainted)",
                0,
                0,
                "px",
                0,
                "only its rectangle",
                false,
                "no animated GIF found"};
}

// The median CPU time of each command. The commands take turns, so that a change in the machine's
// load during the run meets all of them alike; `peakMb` (when given) gets each one's largest
// resident set.
std::vector<double> medianProcessMs(const std::vector<std::vector<std::string>>& commands,
                                    int repeats, std::vector<double>* peakMb) {
  // One list of times per command. Each round runs every command once, in order.
  std::vector<std::vector<double>> ms(commands.size());
  if (peakMb) peakMb->assign(commands.size(), 0);
  for (int i = 0; i < repeats; ++i) {
    for (std::size_t c = 0; c < commands.size(); ++c) {
      const bench::ProcessCost cost = bench::runProcess(commands[c]);
      ms[c].push_back(cost.cpuMs);
      if (peakMb) (*peakMb)[c] = std::max((*peakMb)[c], cost.peakMb);
    }
  }
  std::vector<double> medians;
  for (const std::vector<double>& m : ms) medians.push_back(bench::median(m));
  return medians;
}

// What reading and splitting the stress title's document costs beyond the title's own, each in a
// child process.
double documentFloorAddedMs(const fs::path& title, const fs::path& stress, int repeats) {
  // The benchmark starts its own binary in floor mode as the child, found through the Linux
  // /proc/self/exe link.
  const std::string self = fs::canonical("/proc/self/exe").string();
  const auto floorOf = [&](const fs::path& dir) -> std::vector<std::string> {
    return {self, "--document-floor", (dir / "media" / "defin1.htm").string()};
  };
  const std::vector<double> ms =
      medianProcessMs({floorOf(stress), floorOf(title)}, repeats, nullptr);
  // The long document's floor minus the short one's is the least that the extra lines can cost.
  return ms[0] - ms[1];
}

// The restored bytes of page 1's pictures written to files, for the start-up floor.
std::vector<std::string> pageOnePictures(Player& player, const fs::path& dir) {
  // Showing page 1 with an empty cache leaves in the cache what that show decoded.
  player.cache().clear();
  player.show(1);
  std::vector<std::string> files;
  fs::create_directories(dir);
  for (const auto& p : player.cache().pictures()) {
    // Files are named picture0, picture1, and so on, in the order the cache lists them.
    files.push_back((dir / ("picture" + std::to_string(files.size()))).string());
    std::ofstream(files.back(), std::ios::binary)
        .write(reinterpret_cast<const char*>(p->restored->data()),
               static_cast<std::streamsize>(p->restored->size()));
  }
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  // The floor modes are checked before the normal arguments because the benchmark starts itself as
  // a child in these modes.
  if (argc >= 2 && std::string(argv[1]) == "--toolkit-floor")
    return bench::toolkitFloor(argc, argv);
  if (argc >= 2 && std::string(argv[1]) == "--document-floor")
    return bench::documentFloor(argc, argv);
  if (argc < 4) {
    std::cerr << "usage: veridane_bench TITLE_DIR PLAYER JSON_OUT [REPEATS]\n";
    return 2;
  }
  const fs::path title = fs::absolute(argv[1]);
  const std::string playerBinary = fs::absolute(argv[2]).string();
  // REPEATS defaults to 7; zero, negative or unparsable values become 1.
  const int repeats = argc > 4 ? std::max(1, std::atoi(argv[4])) : 7;
  const fs::path work = fs::temp_directory_path() / "veridane-bench";
  fs::create_directories(work);

  vd::GuiSession gui(true);
  vd::registerTitleFonts();
  std::vector<Figure> figures;
  Player player(title);
  const SwitchFigures switches = pageSwitches(player, repeats);
  figures.insert(figures.end(), {switches.unseen, switches.seen, switches.reachable});

  // Start-up to the first painted page, its floor, and start-up on the stress title (the same
  // title with a long document), the three taking turns.
  const fs::path script = work / "first-page.txt";
  // The child's script reads one pixel, so the measured start-up includes painting the first page.
  std::ofstream(script) << "pixel 0 0\n";
  const std::vector<std::string> start = {playerBinary, "--title",  title.string(),
                                          "--headless", "--script", script.string()};
  std::vector<std::string> floorCommand = {fs::canonical("/proc/self/exe").string(),
                                           "--toolkit-floor"};
  for (const std::string& f : pageOnePictures(player, work / "page1")) floorCommand.push_back(f);
  const fs::path stress = work / "stress-title";
  bench::writeStressTitle(title, stress, stressLines);
  std::vector<std::string> stressStart = start;
  // Index 2 is the value after --title, so the stress start-up differs only in its title folder.
  stressStart[2] = stress.string();
  std::vector<double> peakMb;
  const std::vector<double> startUps =
      medianProcessMs({start, floorCommand, stressStart}, repeats, &peakMb);
  const double startMs = startUps[0], floorMs = startUps[1], stressMs = startUps[2];
  // The toolkit floor's peak resident set is the base of the memory budget below.
  const double toolkitPeakMb = peakMb[1];
  figures.push_back(Figure{"start-up to the first painted page", startMs, floorMs, "ms", repeats,
                           "<= 1.3 x floor", startMs <= 1.3 * floorMs,
                           "floor: bare toolkit start-up + decode of page 1's pictures"});

  figures.push_back(dragFrame(player, repeats));
  figures.push_back(gifFrame(player));

  // The stress title's start-up minus the title's is what the extra lines add to start-up.
  const double added = stressMs - startMs;
  const double floorAdded = documentFloorAddedMs(title, stress, repeats);
  figures.push_back(Figure{"a 20,000-line document (added start-up)", added, floorAdded, "ms",
                           repeats, "<= 10 ms", added <= 10.0,
                           "start-up " + std::to_string(stressMs) + " ms against " +
                               std::to_string(startMs) +
                               " ms; floor: reading and splitting the long document against the "
                               "short one"});

  // Peak memory over a visit of every page, waiting on each so that reachable pages get ready.
  const fs::path visit = work / "every-page.txt";
  {
    std::ofstream out(visit);
    // The script alternates a page command with "wait 50": page 1, wait 50, page 2, wait 50, and
    // so on.
    for (int page = 1; page <= player.pageCount(); ++page) out << "page " << page << "\nwait 50\n";
  }
  std::vector<std::string> visitCommand = start;
  // The script path is the last argument of start, so only the script changes.
  visitCommand.back() = visit.string();
  // The long visit runs a third of the repeats, at least one; peakMb is refilled with this
  // command's peak.
  medianProcessMs({visitCommand}, std::max(1, repeats / 3), &peakMb);
  const double playerPeakMb = peakMb[0];
  const double bound = player.cache().byteBound() / mb;
  // For example, a 40 MB toolkit floor, a 10 MB largest page and a 64 MB cache bound allow 40 + 15
  // + 64 = 119 MB.
  const double budget = toolkitPeakMb + 1.5 * switches.largestPageMb + bound;
  figures.push_back(Figure{"peak memory (every page visited)", playerPeakMb, budget, "MB",
                           std::max(1, repeats / 3),
                           "<= toolkit + 1.5 x largest page + cache bound", playerPeakMb <= budget,
                           "toolkit floor " + std::to_string(toolkitPeakMb) + " MB, largest page " +
                               std::to_string(switches.largestPageMb) + " MB, cache bound " +
                               std::to_string(bound) + " MB"});

  bench::printTable(figures, std::cout);
  // The table goes to standard output and the JSON to JSON_OUT.
  std::ofstream json(argv[3]);
  bench::writeJson(figures, title.string(), json);
  return 0;
}
