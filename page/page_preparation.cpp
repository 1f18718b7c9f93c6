/*
 * Collects, for the page on show, the pages its lines can switch to and the picture files those
 * pages name, and queues their decoding as idle work. pagesReachableFrom and picturesOfPage both
 * walk a page's line range from the document's page table through forEachLineOf and scan every
 * attribute item after the first. preparePagesReachableFromCurrent chains the two and hands one
 * closure to the platform. The closure shares the name list through a shared pointer, so the list
 * lives as long as the idle work does, and it holds a reference to the media store, which must
 * outlive it.
 */
#include "page/page_preparation.h"

#include <algorithm>
#include <memory>

#include "document/attribute_list.h"
#include "document/taplikace.h"
#include "media/tbuffik.h"
#include "page/form.h"
#include "platform/cp1250_text.h"

namespace vd {
namespace {

// The first "-"-separated part of an attribute value that marks a page switch; the second part is
// the name of the target page.
constexpr std::string_view pageSwitchWord = "ns";
constexpr std::string_view pictureEndings[] = {".bmp", ".jpg", ".jpeg", ".gif", ".png"};

bool namesPicture(std::string_view name) {
  const std::string lower = lowerCase(name);
  // An ending matches anywhere in the lower-cased name, not only at its end, so "a.png.txt" also
  // counts as a picture.
  return std::any_of(std::begin(pictureEndings), std::end(pictureEndings),
                     [&](std::string_view ending) { return lower.find(ending) != lower.npos; });
}

// The value of an attribute item ("name=value").
std::string_view valueOf(std::string_view item) {
  const auto equals = item.find('=');
  // An item without "=" has an empty value, and "a=b=c" gives "b=c".
  return equals == std::string_view::npos ? std::string_view() : item.substr(equals + 1);
}

std::string_view nameOf(std::string_view item) {
  // Without "=", find returns npos and substr takes the whole item as the name.
  return item.substr(0, item.find('='));
}

// The lines of a page, none for a page outside the page table.
template <class Visit>
void forEachLineOf(const Taplikace& doc, int page, Visit visit) {
  // Page numbers below 1 are rejected, so entry 0 of the page table is never read.
  if (page < 1 || page >= static_cast<int>(doc.pageTable.size())) return;
  const PageRange range = doc.pageTable[page];
  for (int line = range.first; line <= range.last; ++line) {
    // Lines of the range that the document does not report as valid are skipped.
    if (doc.validLine(line)) visit(doc.attributes(line));
  }
}

}  // namespace

std::vector<int> pagesReachableFrom(const Taplikace& doc, int page) {
  std::vector<int> pages;
  forEachLineOf(doc, page, [&](const AttributeList& list) {
    // Item 0 holds the line's tag (buildPicture compares it with "<zastupcepresun"), so only items
    // from 1 on are scanned.
    for (std::size_t i = 1; i < list.size(); ++i) {
      const std::vector<std::string> items = splitText("-", valueOf(list[i]));
      if (items.size() < 2 || items[0] != pageSwitchWord) continue;
      // A name that pageNumber maps to 0 is dropped, and so is a switch back to the page itself;
      // the linear find keeps each target once, in first-seen order.
      const int target = doc.pageNumber(items[1]);
      if (target != 0 && target != page &&
          std::find(pages.begin(), pages.end(), target) == pages.end())
        pages.push_back(target);
    }
  });
  return pages;
}

std::vector<std::string> picturesOfPage(const Taplikace& doc, int page) {
  std::vector<std::string> names;
  forEachLineOf(doc, page, [&](const AttributeList& list) {
    for (std::size_t i = 1; i < list.size(); ++i) {
      if (nameOf(list[i]) != "src") continue;
      const std::string_view value = valueOf(list[i]);
      if (namesPicture(value)) names.emplace_back(value);
    }
  });
  return names;
}

void preparePagesReachableFromCurrent(TForm1& form) {
  auto names = std::make_shared<std::vector<std::string>>();
  for (const int page : pagesReachableFrom(*form.document, form.document->currentPage)) {
    for (std::string& name : picturesOfPage(*form.document, page))
      names->push_back(std::move(name));
  }
  // Example: pictures a and b of the first page and c of the second become c, b, a, so back()
  // takes a first.
  std::reverse(names->begin(), names->end());  // taken from the back, in page order
  Tbuffik& media = *form.media;
  form.platform.setIdleWork([names, &media] {
    // The return value reports whether pictures remain; a list that is already empty does nothing
    // and reports false.
    if (names->empty()) return false;
    media.preparePicture(names->back());
    names->pop_back();
    return !names->empty();
  });
}

}  // namespace vd
