/*
 * Checks the action attributes of the document's page lines. Each action's first item is looked up
 * as a command word, and each later item is checked against the argument kind its command row
 * gives for that place. pageLinks walks the same actions, together with page inclusions and photo
 * panel pages, and builds for each page the pages it switches to and the pages it opens as panels.
 * checkActions uses the panel links so that an element named on one page may also stand on a page
 * shown with it. checkReachability searches both kinds of link from page 1. Every problem becomes
 * a finding through atLine.
 */
#include "check/action_check.h"

#include <algorithm>
#include <set>
#include <string>

#include "check/check_context.h"
#include "check/media_check.h"
#include "check/near_miss.h"
#include "check/tag_vocabulary.h"
#include "document/attribute_list.h"
#include "document/lookup.h"
#include "document/taplikace.h"
#include "exercises/drop_dispatch.h"
#include "games/grid_size.h"
#include "platform/cp1250_text.h"
#include "platform/player_error.h"
#include "platform/text_encoding.h"

namespace vd {
namespace {

// One action of a line, split as the interpreter splits it.
struct LineAction {
  // The index into the document's lines; atLine maps it to the number in the file.
  int line;
  std::string attribute;
  // The whole attribute value, quoted in messages.
  std::string text;
  // The split value: items[0] is the command word and the later items are its arguments.
  std::vector<std::string> items;
};

// The actions of a line of a page. The drop of a movable element reads some `onup` values as
// evaluation names instead of running them.
std::vector<LineAction> actionsOf(const Taplikace& doc, int line) {
  std::vector<LineAction> actions;
  // Compared in lower case, so "ON" counts as well.
  const bool movable = lowerCase(doc.getAttribute(line, "presouvani")) == "on";
  for (const std::string_view attribute : actionAttributes()) {
    const std::string value = doc.getAttribute(line, attribute);
    if (value.empty()) continue;
    // Skipped only when the line is movable and dropReadsItself accepts the value.
    if (attribute == "onup" && movable && dropReadsItself(value)) continue;
    actions.push_back({line, std::string(attribute), value, splitText("-", value)});
  }
  return actions;
}

// The kind of argument k (from 1) of a command: "elements" covers every later item too.
ArgumentKind kindOf(const CommandRow& row, int k) {
  // Walks the kinds from 1 to k. A place past row.kinds counts as text, and an elements kind at
  // any earlier place is returned for every later place. For example, with kinds {page, elements}
  // and k=4, i=2 returns elements; with kinds {integer} and k=3, the result is text.
  for (int i = 1; i <= k; ++i) {
    const ArgumentKind kind =
        i <= static_cast<int>(row.kinds.size()) ? row.kinds[i - 1] : ArgumentKind::text;
    if (kind == ArgumentKind::elements || i == k) return kind;
  }
  return ArgumentKind::text;
}

// Pages opened into one another as panels: an element of one is on show with the other.
using PanelPartners = std::vector<std::set<int>>;

PanelPartners panelPartners(const std::vector<std::vector<int>>& panels) {
  PanelPartners partners(panels.size());
  // Page 0 holds the lines outside every page and is skipped. Each link is stored both ways: if
  // page 3 opens page 5, then 3 gets 5 and 5 gets 3.
  for (std::size_t page = 1; page < panels.size(); ++page) {
    for (const int other : panels[page]) {
      partners[page].insert(other);
      partners[other].insert(static_cast<int>(page));
    }
  }
  return partners;
}

// An element counts as present when a line with that name is found on the page itself or on any
// panel partner of it.
bool elementOnPage(const CheckContext& ctx, const PanelPartners& partners, int page,
                   const std::string& name) {
  const std::string search = searchText("name", name);
  if (findElementLine(ctx.doc, search, "", page) >= 0) return true;
  return std::any_of(partners[page].begin(), partners[page].end(),
                     [&](int other) { return findElementLine(ctx.doc, search, "", other) >= 0; });
}

void checkArgument(CheckContext& ctx, const PanelPartners& partners, const LineAction& action,
                   const CommandRow& row, int k) {
  // k runs from 1 to the number of arguments, so items[k] exists.
  const std::string& item = action.items[k];
  const std::string word = quote(action.items[0]);
  // checkActions only passes lines that lie on a page, so page is above 0 here.
  const int page = ctx.pageOfLine[action.line];
  switch (kindOf(row, k)) {
    case ArgumentKind::text:
      return;
    case ArgumentKind::integer:
      if (!parseInteger(item)) {
        ctx.atLine(action.line, Severity::error,
                   cz("V akci ") + quote(action.text) + cz(" není argument ") + quote(item) +
                       cz(" příkazu ") + word + cz(" celé číslo."));
      }
      return;
    case ArgumentKind::page:
    case ArgumentKind::panelPage:
      // pageNumber gives 0 when no page has that name.
      if (ctx.doc.pageNumber(item) == 0) {
        ctx.atLine(action.line, Severity::error,
                   cz("Příkaz ") + word + cz(" vede na stránku ") + quote(item) +
                       cz(", která v titulu není."));
      }
      return;
    case ArgumentKind::element:
    case ArgumentKind::elements:
      // A missing element is only a warning, while a missing page is an error.
      if (!elementOnPage(ctx, partners, page, item)) {
        ctx.atLine(action.line, Severity::warning,
                   cz("Příkaz ") + word + cz(" jmenuje prvek ") + quote(item) +
                       cz(", který na stránce ") + ctx.pageLabel(page) + cz(" není."));
      }
      return;
    case ArgumentKind::grid:
    case ArgumentKind::trayGrid:
      // readGridSize is called only for its PlayerError, whose message becomes the finding; true
      // selects the tray form of the grid size.
      try {
        readGridSize(item, kindOf(row, k) == ArgumentKind::trayGrid);
      } catch (const PlayerError& e) {
        ctx.atLine(action.line, Severity::error, e.what());
      }
      return;
    case ArgumentKind::picture:
      return checkMedia(ctx, MediaPlace::documentAt(action.line), item, MediaUse::picture);
    case ArgumentKind::file:
      return checkMedia(ctx, MediaPlace::documentAt(action.line), item, MediaUse::file);
  }
}

void checkAction(CheckContext& ctx, const PanelPartners& partners, const LineAction& action) {
  const std::string& word = action.items[0];
  if (word.empty()) return;  // does nothing, as written
  const CommandRow* row = ctx.command(word);
  // For an unknown word, the error names the attribute and suggests the nearest command word when
  // nearMiss finds one.
  if (!row) {
    std::vector<std::string_view> words;
    for (const CommandRow& r : ctx.commands) words.push_back(r.word);
    const auto near = nearMiss(word, words);
    ctx.atLine(action.line, Severity::error,
               cz("Neznámý příkaz ") + quote(word) + cz(" v atributu ") + quote(action.attribute) +
                   (near ? cz(" (nemysleli jste ") + quote(*near) + "?)" : "") + ".");
    return;
  }
  // count leaves out the command word. Too few arguments is reported, but the arguments present
  // are still checked: a row needing 2 with "x-a" gives "potřebuje 2, má 1". Extra arguments are
  // checked as the kinds of their places.
  const int count = static_cast<int>(action.items.size()) - 1;
  if (count < row->arguments) {
    ctx.atLine(action.line, Severity::error,
               cz("V akci ") + quote(action.text) + cz(" chybí argument příkazu ") + quote(word) +
                   cz(" (potřebuje ") + std::to_string(row->arguments) + cz(", má ") +
                   std::to_string(count) + ").");
  }
  for (int k = 1; k <= count; ++k) checkArgument(ctx, partners, action, *row, k);
  // Rows with a builtNames function derive more names from the items. The pictures among them are
  // checked as media, and the pages among them must exist.
  if (!row->builtNames) return;
  const BuiltNames built = row->builtNames(action.items);
  for (const std::string& name : built.pictures) {
    checkMedia(ctx, MediaPlace::documentAt(action.line), name, MediaUse::picture);
  }
  for (const std::string& page : built.pages) {
    if (ctx.doc.pageNumber(page) > 0) continue;
    ctx.atLine(action.line, Severity::error,
               cz("Příkaz ") + quote(word) + cz(" čte stránku ") + quote(page) +
                   cz(", která v titulu není."));
  }
}

}  // namespace

PageLinks pageLinks(CheckContext& ctx) {
  const Taplikace& doc = ctx.doc;
  // Both tables are indexed by page number and sized by the page names.
  PageLinks links{std::vector<std::vector<int>>(doc.pageNames.size()),
                  std::vector<std::vector<int>>(doc.pageNames.size())};
  // A link is dropped when its target page is unknown or its line lies outside every page.
  auto link = [&](std::vector<std::vector<int>>& to, int line, const std::string& name) {
    const int target = doc.pageNumber(name);
    const int page = ctx.pageOfLine[line];
    if (target > 0 && page > 0) to[page].push_back(target);
  };
  for (int line = 0; line < doc.lineCount(); ++line) {
    // A "<vlozstranu" line includes the page named in pagename, and this counts as a switch.
    if (contains(lowerCase(doc.lines[line]), "<vlozstranu"))
      link(links.switches, line, doc.getAttribute(line, "pagename"));
    for (const std::string& panel : photoPanelPages(ctx, line)) link(links.panels, line, panel);
    for (const LineAction& action : actionsOf(doc, line)) {
      const CommandRow* row = ctx.command(action.items[0]);
      // For an unknown command word the row is null and the loop stops at once.
      for (int k = 1; row && k < static_cast<int>(action.items.size()); ++k) {
        const ArgumentKind kind = kindOf(*row, k);
        if (kind == ArgumentKind::page) link(links.switches, line, action.items[k]);
        if (kind == ArgumentKind::panelPage) link(links.panels, line, action.items[k]);
      }
      if (!row || !row->builtNames) continue;
      for (const std::string& page : row->builtNames(action.items).pages)
        link(links.switches, line, page);
    }
  }
  return links;
}

void checkActions(CheckContext& ctx) {
  // Only the panel links are kept here; the page links are built again by checkReachability.
  const PanelPartners partners = panelPartners(pageLinks(ctx).panels);
  for (int line = 0; line < ctx.doc.lineCount(); ++line) {
    // Lines outside every page are skipped, since no page builds them.
    if (ctx.pageOfLine[line] == 0) continue;
    for (const LineAction& action : actionsOf(ctx.doc, line)) checkAction(ctx, partners, action);
  }
}

void checkReachability(CheckContext& ctx) {
  const PageLinks all = pageLinks(ctx);
  // Switches and panels are merged into one list of next pages per page.
  std::vector<std::vector<int>> links = all.switches;
  for (std::size_t page = 0; page < links.size(); ++page)
    links[page].insert(links[page].end(), all.panels[page].begin(), all.panels[page].end());
  // Page 1 is the start, so at least indexes 0 and 1 must exist.
  if (links.size() < 2) return;
  std::vector<bool> reached(links.size(), false);
  // A depth-first walk on a stack. Each page is marked when it is pushed, so it is pushed at most
  // once.
  std::vector<int> todo{1};
  reached[1] = true;
  while (!todo.empty()) {
    const int page = todo.back();
    todo.pop_back();
    for (const int next : links[page]) {
      if (!reached[next]) todo.push_back(next), reached[next] = true;
    }
  }
  // The walk starts from page 2, since page 0 stands for the lines outside pages and page 1 is the
  // start. The note goes at the first line of the unreached page.
  for (std::size_t page = 2; page < links.size(); ++page) {
    if (reached[page]) continue;
    ctx.atLine(ctx.doc.pageTable[page].first, Severity::note,
               cz("Na stránku ") + ctx.pageLabel(static_cast<int>(page)) +
                   cz(" nevede žádná akce ze stránky 1."));
  }
}

}  // namespace vd
