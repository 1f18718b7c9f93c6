/*
 * Reads the lines of the current page. Number lists are parsed with the document's layoutSide. An
 * integer that does not parse raises a PlayerError whose message is in CP1250. Lines can be
 * filtered by tag, or by an exact attribute value.
 */
#include "exercises/page_lines.h"

#include "document/taplikace.h"
#include "page/form.h"
#include "page/page_elements.h"
#include "platform/cp1250_text.h"
#include "platform/player_error.h"
#include "platform/text_encoding.h"

namespace vd {

NumberList numbersOf(const TForm1& form, int line, std::string_view attribute) {
  const Taplikace& doc = *form.document;
  return readNumberList(doc.layoutSide, doc.getAttribute(line, attribute));
}

int integerOf(std::string_view value, std::string_view what) {
  const auto number = parseInteger(value);
  if (!number) {
    // The fixed parts of the message are converted to CP1250; the attribute name and the value are
    // appended unchanged.
    throw PlayerError(utf8ToCp1250("Hodnota atributu ") + std::string(what) + " \"" +
                      std::string(value) + utf8ToCp1250("\" není celé číslo."));
  }
  return *number;
}

std::vector<int> pageLinesWithTag(const TForm1& form, std::string_view tag) {
  const Taplikace& doc = *form.document;
  std::vector<int> lines;
  // A page number outside 1 to maxPages yields no lines, instead of reading past pageTable.
  if (doc.currentPage < 1 || doc.currentPage > Taplikace::maxPages) return lines;
  const PageRange range = doc.pageTable[doc.currentPage];
  // Stops at the page's last line or at the first line the document does not hold, whichever comes
  // first.
  for (int line = range.first; line <= range.last && doc.validLine(line); ++line) {
    // Element 0 of a line's attributes is its tag; lines without attributes are skipped.
    if (!doc.attributes(line).empty() && doc.attributes(line)[0] == tag) {
      lines.push_back(line);
    }
  }
  return lines;
}

std::vector<int> pageLinesWhere(const TForm1& form, std::string_view attribute,
                                std::string_view value) {
  std::vector<int> lines;
  for (int line : elementLines(form, attribute, value)) {
    // Lines from elementLines are checked again, keeping only those whose value equals `value`
    // exactly.
    if (form.document->getAttribute(line, attribute) == value) lines.push_back(line);
  }
  return lines;
}

}  // namespace vd
