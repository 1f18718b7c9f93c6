#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "document/attribute_list.h"
#include "document/element_record.h"
#include "document/zeroed_allocator.h"

namespace vd {

class Platform;
class Tbuffik;

struct PageRange {
  int first = 0;
  int last = 0;
};

// The loaded content document: its lines, one attribute list and one element record per line,
// and the page table.
class Taplikace {
 public:
  static constexpr int maxPages = 1000;
  // The most lines page inclusion may grow the document to; beyond it loading fails.
  static constexpr int maxLines = 250000;

  // Loads the document `name` (relative to the program directory) through the media store.
  // Message boxes of loading go to `platform`. Page lines past the 1000th show a message and are
  // otherwise ignored (no table entry, no name). A copied "<vlozstranu" line that names a page
  // already being included on its own chain inserts nothing.
  Taplikace(Tbuffik& media, Platform& platform, std::string_view name);

  std::vector<std::string> lines;
  std::vector<ElementRecord, ZeroedAllocator<ElementRecord>> elementRecords;  // all zero when new
  // For every line, its number (from 1) in the document file; a line copied in by page inclusion
  // has the number of the line it was copied from.
  std::vector<int> sourceLines;
  std::string layoutSide = "vpravo";
  std::vector<std::string> pageNames;  // item 0 empty; item p the lower-cased name of page p
  std::array<PageRange, maxPages + 1> pageTable{};  // entries 1 to 1000
  int currentPage = 0;

  int lineCount() const { return static_cast<int>(lines.size()); }
  bool validLine(int line) const { return line >= 0 && line < lineCount(); }
  // The attribute list of a line, parsed from the line when it is first asked for (most lines of a
  // long document are never asked for). A line outside the document gets a scratch list that
  // holds only an empty tag, renewed on every call.
  AttributeList& attributes(int line);
  const AttributeList& attributes(int line) const;
  // The value of an attribute of a line; "" for a line that is not in the document.
  std::string getAttribute(int line, std::string_view name) const;
  // The number of the page with that name (without regard to case); 0 when there is none.
  int pageNumber(std::string_view name) const;
  // The record of a line (lines outside the document get a scratch record, zeroed on every call).
  ElementRecord& record(int line);
  // The record of a line; a zero record for lines outside the document.
  const ElementRecord& record(int line) const;

 private:
  class PageReader;

  // One list per line; an empty list is a line not parsed yet (a parsed list always holds its tag).
  mutable std::vector<AttributeList> attributeLists_;
  mutable AttributeList scratchList_;
  ElementRecord scratchRecord_;
  static constexpr ElementRecord zeroRecord_{};
};

}  // namespace vd
