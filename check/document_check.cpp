/*
 * Checks the document line by line. checkMarkup compares each tag and its attribute names with the
 * tag vocabulary, and flags unknown tags and known tags outside every page. checkLineMedia checks
 * the sources, arrow pictures and fonts named by known tags on page lines. checkPageTable checks
 * the page limit, each page inclusion and repeated page names. Suggestions come from nearMiss over
 * the known words, and every finding goes through atLine.
 */
#include "check/document_check.h"

#include <algorithm>

#include "check/check_context.h"
#include "check/media_check.h"
#include "check/near_miss.h"
#include "check/tag_vocabulary.h"
#include "document/taplikace.h"
#include "page/picture_elements.h"
#include "platform/cp1250_text.h"
#include "platform/font.h"
#include "platform/text_encoding.h"

namespace vd {
namespace {

std::vector<std::string_view> knownTags() {
  std::vector<std::string_view> tags;
  for (const TagWords& t : tagVocabulary()) tags.push_back(t.tag);
  return tags;
}

// The name of an attribute item ("name=value").
std::string_view itemName(const std::string& item) {
  // With no '=', find gives npos and substr keeps the whole item: "x=1" gives "x" and "flag" gives
  // "flag".
  return std::string_view(item).substr(0, item.find('='));
}

std::string suggestion(std::string_view word, std::span<const std::string_view> known) {
  const auto near = nearMiss(word, known);
  // Empty when nothing is near enough; otherwise " (nemysleli jste "word"?)".
  return near ? cz(" (nemysleli jste ") + quote(*near) + "?)" : "";
}

// Lines of a web page's frame and comments, which the player passes over.
bool isPlainHtml(std::string_view tag) {
  constexpr std::string_view frame[] = {"<html", "</html", "<head",  "</head",
                                        "<body", "</body", "<title", "<meta"};
  // Anything starting with "<!" passes, such as doctype and comments; the frame tags must match
  // exactly.
  return tag.starts_with("<!") ||
         std::find(std::begin(frame), std::end(frame), tag) != std::end(frame);
}

// A tag that builds nothing: a warning when it looks like a known one, or when no search can
// find its line (a line with a name carries values that the pages look up).
void checkUnknownTag(CheckContext& ctx, int line, const std::string& tag) {
  if (isPlainHtml(tag)) return;
  const std::vector<std::string_view> tags = knownTags();
  const auto near = nearMiss(tag, tags);
  // A tag that is near no known tag stays silent when its line has a name. A tag near a known one,
  // for example "<pgae" near "<page", is warned even when it has a name.
  if (!near && !ctx.doc.getAttribute(line, "name").empty()) return;
  ctx.atLine(line, Severity::warning,
             cz("Neznámá značka ") + quote(tag) + cz(": řádek nic nevytvoří") +
                 suggestion(tag, tags) + ".");
}

void checkAttributes(CheckContext& ctx, int line, const TagWords& words) {
  const std::vector<std::string_view> known = attributesOf(words);
  const AttributeList& list = ctx.doc.attributes(line);
  // Item 0 is the tag itself, so the attributes start at 1.
  for (std::size_t i = 1; i < list.size(); ++i) {
    const std::string_view name = itemName(list[i]);
    if (std::find(known.begin(), known.end(), name) != known.end()) continue;
    ctx.atLine(line, Severity::warning,
               cz("Značka ") + quote(words.tag) + cz(" nečte atribut ") + quote(name) +
                   suggestion(name, known) + ".");
  }
}

// A line between two pages belongs to neither: no page ever builds it.
void checkPlace(CheckContext& ctx, int line, std::string_view tag) {
  // Lines that open or close a page are exempt, since they are the pages' bounds.
  if (ctx.pageOfLine[line] > 0 || tag == "<page" || tag == "</page") return;
  ctx.atLine(line, Severity::note,
             cz("Řádek nepatří k žádné stránce, přehrávač ho nikdy nevytvoří."));
}

void checkFont(CheckContext& ctx, int line) {
  const std::string font = ctx.doc.getAttribute(line, "namefont");
  // The font name is stored in code page 1250. It is converted to UTF-8 for the font lookup, and
  // the substitute family is converted back for the message.
  if (font.empty() || titleFontAvailable(cp1250ToUtf8(font))) return;
  ctx.atLine(line, Severity::warning,
             cz("Písmo ") + quote(font) + cz(" není k dispozici, text nakreslí písmo ") +
                 quote(utf8ToCp1250(resolvedFontFamily(cp1250ToUtf8(font)))) + ".");
}

bool inPage(const CheckContext& ctx, int line) {
  return ctx.pageOfLine[line] > 0;
}

}  // namespace

void checkMarkup(CheckContext& ctx) {
  for (int line = 0; line < ctx.doc.lineCount(); ++line) {
    // Item 0 is the tag, which is empty for a line without one.
    const std::string& tag = ctx.doc.attributes(line)[0];
    if (tag.empty()) continue;
    const TagWords* words = tagWords(tag);
    if (words) {
      checkAttributes(ctx, line, *words);
      checkPlace(ctx, line, tag);
    } else {
      checkUnknownTag(ctx, line, tag);
    }
  }
}

void checkLineMedia(CheckContext& ctx) {
  for (int line = 0; line < ctx.doc.lineCount(); ++line) {
    const TagWords* words = tagWords(ctx.doc.attributes(line)[0]);
    // Only known tags on page lines are checked.
    if (!words || !inPage(ctx, line)) continue;
    const std::string src = ctx.doc.getAttribute(line, "src");
    if (!src.empty()) checkSource(ctx, line, words->source, src);
    const std::string arrow = ctx.doc.getAttribute(line, "sipka");
    // Only "<zastupcepatra" reads the arrow attribute; the picture's file name comes from
    // arrowPictureName.
    if (!arrow.empty() && words->tag == "<zastupcepatra")
      checkMedia(ctx, MediaPlace::documentAt(line), arrowPictureName(arrow), MediaUse::picture);
    checkFont(ctx, line);
  }
}

void checkPageTable(CheckContext& ctx) {
  const Taplikace& doc = ctx.doc;
  int pageLines = 0;
  for (int line = 0; line < doc.lineCount(); ++line) {
    const std::string lower = lowerCase(doc.lines[line]);
    // Every line containing "<page" in lower case counts, and each line after the maxPages-th gets
    // an error with its own count.
    if (contains(lower, "<page") && ++pageLines > Taplikace::maxPages) {
      ctx.atLine(line, Severity::error,
                 cz("Stránka ") + std::to_string(pageLines) + cz(" se nenačte: titul smí mít ") +
                     cz("nejvýše ") + std::to_string(Taplikace::maxPages) + cz(" stran."));
    }
    if (!contains(lower, "<vlozstranu")) continue;
    const std::string name = doc.getAttribute(line, "pagename");
    const int page = doc.pageNumber(name);
    const std::string why = name.empty()                        ? cz("chybí mu pagename")
                            : page == 0                         ? cz("taková stránka není")
                            : doc.pageTable[page].first >= line ? cz("stránka začíná až za ním")
                            : doc.pageTable[page].last >= line ? cz("je to jeho vlastní stránka")
                                                               : "";
    if (!why.empty()) {
      ctx.atLine(line, Severity::error,
                 cz("Vložení stránky ") + quote(name) + cz(" nic nevloží: ") + why + ".");
    }
  }
  // When looking up a page's own name gives another page, an earlier page holds that name. The
  // warning points to that page's line in the file.
  for (int page = 2; page < static_cast<int>(doc.pageNames.size()); ++page) {
    const int first = doc.pageNumber(doc.pageNames[page]);
    if (doc.pageNames[page].empty() || first == page) continue;
    ctx.atLine(doc.pageTable[page].first, Severity::warning,
               cz("Stránka ") + quote(doc.pageNames[page]) + cz(" už je na řádku ") +
                   std::to_string(doc.sourceLines[doc.pageTable[first].first]) +
                   cz("; akce najdou jen tu první."));
  }
}

}  // namespace vd
