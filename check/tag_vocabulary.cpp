/*
 * Holds the markup's fixed vocabulary. It has constexpr lists of attribute words and a table of
 * tags, each recording what its src names and whether its lines also take the mouse-event and
 * exercise words. Tag lookup scans the table linearly and compares exactly, including the leading
 * "<" and case. attributesOf appends the shared groups to a tag's own words, so a word can appear
 * more than once. For example, "<img" gets "name" from both the event group and the exercise
 * group.
 */
#include "check/tag_vocabulary.h"

namespace vd {
namespace {

using Words = std::string_view;

// Mouse events, tooltip, cursor and dragging.
constexpr Words eventWords[] = {"name",   "onclick", "ondown", "onmove", "onup",
                                "onover", "onout",   "hint",   "cursor", "presouvani"};
// What the exercises and games read from the lines of their pieces, targets and texts.
constexpr Words exerciseWords[] = {"name",      "name1",     "name2",   "spravne", "spravne2",
                                   "velikost1", "velikost2", "stredni", "druh",    "vrstva",
                                   "prepis",    "misto",     "luznak",  "vztahy"};

constexpr Words pageWords[] = {"src", "pagename"};
constexpr Words pictureWords[] = {
    "src",    "pozice",  "velikost", "upravspravne", "centrovat",   "posun",   "gif",     "png",
    "center", "ramecek", "parent",   "visible",      "transparent", "enabled", "promena", "sipka"};
constexpr Words storeyBackgroundWords[] = {"src", "pozice"};
constexpr Words textWords[] = {"pozice", "posun",   "velikost", "namefont", "align", "valign",
                               "height", "size",    "color",    "style",    "obsah", "src",
                               "parent", "promena", "visible",  "enabled"};
constexpr Words flashWords[] = {"pozice", "velikost", "src", "frame", "visible", "timer", "play"};
constexpr Words panelWords[] = {"pozice", "velikost", "color", "visible"};
constexpr Words photoHostWords[] = {"src", "pozice", "velikost"};
constexpr Words sourceWords[] = {"src", "name"};
constexpr Words pairHostWords[] = {"src", "namearea1", "namearea0", "name"};
constexpr Words startWords[] = {"prikaz", "name"};
constexpr Words includeWords[] = {"pagename"};
constexpr Words trayWords[] = {"pozice", "velikost", "name"};

// Entries with fewer initializers keep SourceKind::none and both flags false. For example,
// "</page" reads no attributes. This order is the order of tagVocabulary and so of the generated
// tag table. A src kind matters only where the tag's own words include "src".
constexpr TagWords vocabulary[] = {
    {"<page", pageWords, SourceKind::picture},
    {"</page", {}},
    {"<vlozstranu", includeWords},
    {"<img", pictureWords, SourceKind::picture, true, true},
    {"<picture", pictureWords, SourceKind::picture, true, true},
    {"<patropicture", pictureWords, SourceKind::picture, true, true},
    {"<zastupcepresun", pictureWords, SourceKind::picture, true, true},
    {"<zastupcepatra", pictureWords, SourceKind::picture, true, true},
    {"<lesnipatra", storeyBackgroundWords, SourceKind::picture, false, true},
    {"<text", textWords, SourceKind::text, true, true},
    {"<textjst", textWords, SourceKind::text, true, true},
    {"<flash", flashWords, SourceKind::movie, false, true},
    {"<panel", panelWords, SourceKind::none, true, true},
    {"<spusti", startWords},
    {"<puzzle", photoHostWords, SourceKind::photoList, true, true},
    {"<puzzlevstup", trayWords},
    {"<odkryvacka", photoHostWords, SourceKind::photoList, true, true},
    {"<odkryvackastara", photoHostWords, SourceKind::oldPhotoList, true, true},
    {"<otazky", sourceWords, SourceKind::questionBank},
    {"<kvizstromy", sourceWords, SourceKind::treeList},
    {"<spojovani", pairHostWords, SourceKind::pairFile},
};

// These are the event words that carry actions, plus "prikaz" from the start lines. "name",
// "hint", "cursor" and "presouvani" are read but hold no actions.
constexpr Words actionWords[] = {"onclick", "ondown", "onmove", "onup",
                                 "onover",  "onout",  "prikaz"};

}  // namespace

std::span<const TagWords> tagVocabulary() {
  return vocabulary;
}

const TagWords* tagWords(std::string_view tag) {
  for (const TagWords& t : vocabulary) {
    // Returns the first entry whose tag is equal byte for byte. No entry means the tag is not in
    // the vocabulary.
    if (t.tag == tag) return &t;
  }
  return nullptr;
}

std::vector<std::string_view> attributesOf(const TagWords& tag) {
  // Own words come first, then the event group, then the exercise group. Duplicates are kept.
  std::vector<std::string_view> words(tag.own.begin(), tag.own.end());
  if (tag.events) words.insert(words.end(), std::begin(eventWords), std::end(eventWords));
  if (tag.exercises) words.insert(words.end(), std::begin(exerciseWords), std::end(exerciseWords));
  return words;
}

std::span<const std::string_view> actionAttributes() {
  return actionWords;
}

}  // namespace vd
