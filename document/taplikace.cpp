#include "document/taplikace.h"

#include <utility>

#include "document/line_shift_search.h"
#include "media/file_names.h"
#include "media/scrambling.h"
#include "media/tbuffik.h"
#include "platform/cp1250_text.h"
#include "platform/platform.h"
#include "platform/player_error.h"
#include "platform/text_encoding.h"

namespace vd {

namespace {

constexpr std::string_view includeTag = "<vlozstranu";
constexpr std::string_view pageStartTag = "<page";
constexpr std::string_view pageEndTag = "</page";

// A document is line-scrambled when its first line begins with "$".
bool lineScrambled(const std::vector<std::string>& lines) {
  return !lines.empty() && lines.front().starts_with('$');
}

// What the document's text must be when its file is scrambled by a byte shift: plain text in lines
// with its page markers, or line-scrambled.
bool holdsDocument(const ShiftedText& text) {
  if (text.startsWith('$')) return true;
  const bool lines = text.holds('\n') || text.holds('\r');
  return text.plausible() && lines && text.containsIgnoringCase(pageStartTag);
}

PlayerError unreadable(std::string_view name) {
  return PlayerError(utf8ToCp1250("Soubor nelze přečíst: ") + messageFileName(name));
}

// Restores the lines of a line-scrambled document with the title's line shift, found from these
// lines when it is not settled yet.
void restoreLines(std::vector<std::string>& lines, TitleConstant<std::uint8_t>& lineShift,
                  std::string_view name) {
  if (!lineShift.settled()) {
    const auto shift = findLineShift(lines, lineShift.value);
    if (!shift) throw unreadable(name);
    lineShift.settle(*shift);
  }
  for (std::string& line : lines) restoreLineInPlace(line, lineShift.value);
}

// Cuts every line before its first "//".
void cutComments(std::vector<std::string>& lines) {
  for (std::string& line : lines)
    if (std::size_t at = line.find("//"); at != std::string::npos) line.resize(at);
}

}  // namespace

// The second pass over the lines: takes each line, copies included pages in and records where
// pages begin and end. The copies an inclusion puts directly after its line wait on a stack (the
// next one on top) and are read before the next line as written.
//
// Every copied line remembers the chain of inclusions that produced it. A copied "<vlozstranu"
// line that names a page already on its own chain inserts nothing: page ranges only grow while
// the document is read, so such a copy would reproduce the lines that led to it again and again.
class Taplikace::PageReader {
 public:
  PageReader(Taplikace& doc, Platform& platform) : doc_(doc), platform_(platform) {}

  void run() {
    std::vector<std::string> written = std::move(doc_.lines);
    doc_.lines.clear();
    reserve(written.size());
    for (std::size_t k = 0; k < written.size(); ++k) {
      writtenAhead_ = written.size() - k - 1;
      read({std::move(written[k]), static_cast<int>(k) + 1, noChain});
      while (!pending_.empty()) {
        Pending next = std::move(pending_.back());
        pending_.pop_back();
        read(std::move(next));
      }
    }
    doc_.elementRecords.resize(doc_.lines.size());
  }

 private:
  static constexpr int noChain = -1;

  // A line still to be read, its number in the file, and the inclusion that copied it (or
  // noChain).
  struct Pending {
    std::string text;
    int source;
    int chain;
  };

  // One inclusion: the page copied and the inclusion that produced the "<vlozstranu" line.
  struct Inclusion {
    int page;
    int parent;
  };

  void read(Pending line) {
    const int i = doc_.lineCount();
    doc_.lines.push_back(std::move(line.text));
    doc_.sourceLines.push_back(line.source);
    doc_.attributeLists_.emplace_back();
    const std::string_view text = doc_.lines[i];
    if (containsIgnoringCase(text, includeTag)) includePage(i, line.chain);
    if (containsIgnoringCase(text, pageStartTag)) startPage(i);
    if (containsIgnoringCase(text, pageEndTag)) endPage(i);
  }

  // Room for the lines as written; inclusions may grow the tables further.
  void reserve(std::size_t lines) {
    doc_.lines.reserve(lines);
    doc_.sourceLines.reserve(lines);
    doc_.attributeLists_.reserve(lines);
  }

  bool onChain(int inclusion, int page) const {
    for (; inclusion != noChain; inclusion = inclusions_[inclusion].parent)
      if (inclusions_[inclusion].page == page) return true;
    return false;
  }

  // Puts the inner lines of the named page directly after line i, in reverse order: the page's
  // last inner line comes first.
  void includePage(int i, int chain) {
    const int page = doc_.pageNumber(doc_.getAttribute(i, "pagename"));
    if (page < 1 || onChain(chain, page)) return;
    const PageRange range = doc_.pageTable[page];
    const int count = range.last - range.first - 1;
    if (count <= 0) return;
    if (doc_.lines.size() + pending_.size() + writtenAhead_ + count > Taplikace::maxLines)
      throw PlayerError(utf8ToCp1250("Vkládání stran překročilo největší délku dokumentu (") +
                        std::to_string(Taplikace::maxLines) + utf8ToCp1250(" řádků)."));
    inclusions_.push_back({page, chain});
    const int inclusion = static_cast<int>(inclusions_.size()) - 1;
    for (int k = range.first + 1; k < range.last; ++k)
      pending_.push_back({doc_.lines[k], doc_.sourceLines[k], inclusion});
  }

  // Pages past the table's last entry are announced and otherwise ignored: they get no entry
  // and no name, and their lines belong to no page.
  void startPage(int i) {
    ++pages_;
    if (pages_ >= Taplikace::maxPages)
      platform_.messageBox(utf8ToCp1250("Překročen max. počet stran !!"));
    if (pages_ > Taplikace::maxPages) return;
    doc_.pageTable[pages_] = {i, i};
    doc_.pageNames.push_back(lowerCase(doc_.getAttribute(i, "pagename")));
  }

  void endPage(int i) {
    if (pages_ >= 1 && pages_ <= Taplikace::maxPages) doc_.pageTable[pages_].last = i;
  }

  Taplikace& doc_;
  Platform& platform_;
  std::vector<Pending> pending_;
  std::size_t writtenAhead_ = 0;  // lines as written still to be read after the pending ones
  std::vector<Inclusion> inclusions_;
  int pages_ = 0;
};

Taplikace::Taplikace(Tbuffik& media, Platform& platform, std::string_view name) {
  pageNames.emplace_back();
  media.loadMedia(name, holdsDocument);
  lines = splitLines(media.workText());
  if (lineScrambled(lines)) restoreLines(lines, media.titleScrambling.lineShift, name);
  cutComments(lines);
  PageReader(*this, platform).run();
}

AttributeList& Taplikace::attributes(int line) {
  return const_cast<AttributeList&>(std::as_const(*this).attributes(line));
}

const AttributeList& Taplikace::attributes(int line) const {
  if (!validLine(line) || line >= static_cast<int>(attributeLists_.size())) {
    scratchList_ = AttributeList{std::string()};
    return scratchList_;
  }
  AttributeList& list = attributeLists_[line];
  if (list.empty()) list = parseLine(lines[line]);
  return list;
}

std::string Taplikace::getAttribute(int line, std::string_view name) const {
  if (!validLine(line)) return {};
  return vd::getAttribute(attributes(line), name);
}

int Taplikace::pageNumber(std::string_view name) const {
  if (name.empty()) return 0;
  for (std::size_t p = 1; p < pageNames.size(); ++p)
    if (equalsIgnoreCase(pageNames[p], name)) return static_cast<int>(p);
  return 0;
}

ElementRecord& Taplikace::record(int line) {
  if (validLine(line) && line < static_cast<int>(elementRecords.size()))
    return elementRecords[line];
  scratchRecord_ = ElementRecord{};
  return scratchRecord_;
}

const ElementRecord& Taplikace::record(int line) const {
  if (validLine(line) && line < static_cast<int>(elementRecords.size()))
    return elementRecords[line];
  return zeroRecord_;
}

}  // namespace vd
