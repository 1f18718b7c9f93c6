/*
 * Regenerates the marked sections of the reference. For each section in turn, it copies the
 * document through the section's open marker, writes a fresh table from the tag vocabulary or the
 * command table, and resumes copying at the close marker. Descriptions are harvested from the
 * section's existing rows, keyed by the backticked word in the first cell, and put back by word.
 * Rows that move keep their text, and words gone from the tables lose their rows. undescribedWords
 * applies the same harvest to a regenerated document.
 */
#include "generator/reference_sections.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "app/command_table.h"
#include "check/tag_vocabulary.h"

namespace vd::docs {
namespace {

using Descriptions = std::map<std::string, std::string>;

std::string code(std::string_view word) {
  return "`" + std::string(word) + "`";
}

std::string joined(const std::vector<std::string>& items, std::string_view separator) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : std::string(separator)) + item;
  return text;
}

// The cells of a table row "| a | b | c |", with "\|" kept inside a cell.
std::vector<std::string> cells(std::string_view row) {
  std::vector<std::string> result;
  std::string cell;
  for (std::size_t i = 1; i < row.size(); ++i) {
    if (row[i] == '|' && row[i - 1] != '\\') {
      const auto first = cell.find_first_not_of(' ');
      const auto last = cell.find_last_not_of(' ');
      result.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
      cell.clear();
    } else {
      cell += row[i];
    }
  }
  return result;
}

std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(text)};
  // getline drops each '\n', and a final line without one still counts. The rebuilt document
  // therefore always ends in a newline.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string openMarker(std::string_view name) {
  return "<!-- generated: " + std::string(name) + " -->";
}

std::string closeMarker(std::string_view name) {
  return "<!-- end of generated: " + std::string(name) + " -->";
}

// The rows of the tables between the markers of the section, keyed by their first cell's word;
// the value is the row's last cell (for rows with a description column).
Descriptions descriptionsOf(const std::vector<std::string>& lines, std::string_view name) {
  Descriptions found;
  bool inside = false;
  for (const std::string& line : lines) {
    // Each marker line is tested before the row filter, and since markers never start with "| `",
    // they are never taken as rows. Only rows with 3 or more cells count. substr strips the
    // backticks around the first cell. When two rows share a word, the later one wins.
    if (line == openMarker(name)) inside = true;
    if (line == closeMarker(name)) inside = false;
    if (!inside || !line.starts_with("| `")) continue;
    const auto row = cells(line);
    if (row.size() >= 3) found[row.front().substr(1, row.front().size() - 2)] = row.back();
  }
  return found;
}

std::string described(const Descriptions& descriptions, const std::string& word) {
  const auto it = descriptions.find(word);
  return it == descriptions.end() ? "" : it->second;
}

// The attributes of a group of lines: those every tag with that flag adds to its own.
std::vector<std::string_view> groupWords(bool events, bool exercises) {
  // An empty tag carrying one flag gives exactly that group's words.
  return attributesOf(TagWords{"", {}, SourceKind::none, events, exercises});
}

constexpr std::string_view eventGroup = "myš";
constexpr std::string_view exerciseGroup = "cvičení";

std::string sourceName(SourceKind kind) {
  static const std::map<SourceKind, std::string> names = {
      {SourceKind::none, "—"},
      {SourceKind::picture, "obrázek"},
      {SourceKind::text, "textový soubor"},
      {SourceKind::movie, "film Flash"},
      {SourceKind::photoList, "seznam fotografií (`hry/foto/`)"},
      {SourceKind::oldPhotoList, "seznam fotografií (`odkr/`)"},
      {SourceKind::pairFile, "soubor dvojic"},
      {SourceKind::questionBank, "sada otázek"},
      {SourceKind::treeList, "seznam dřevin (`dreviny/mk/`)"},
  };
  return names.at(kind);
}

std::string tagsSection(const Descriptions& descriptions) {
  std::string text =
      "| značka | atributy, které čte | `src` jmenuje | popis |\n|---|---|---|---|\n";
  for (const TagWords& tag : tagVocabulary()) {
    std::vector<std::string> words;
    for (const std::string_view w : tag.own) words.push_back(code(w));
    if (tag.events) words.push_back("*" + std::string(eventGroup) + "*");
    if (tag.exercises) words.push_back("*" + std::string(exerciseGroup) + "*");
    // The src column is filled only when "src" is among the tag's own words. "<panel" and
    // "<spusti" therefore show "—".
    const std::string source = std::find(tag.own.begin(), tag.own.end(), "src") != tag.own.end()
                                   ? sourceName(tag.source)
                                   : "—";
    text += "| " + code(tag.tag) + " | " + (words.empty() ? "—" : joined(words, ", ")) + " | " +
            source + " | " + described(descriptions, std::string(tag.tag)) + " |\n";
  }
  text +=
      "\nSkupiny atributů, které čtou řádky značek označených jejich jménem:\n\n"
      "| skupina | atributy |\n|---|---|\n";
  const auto group = [](std::string_view name, const std::vector<std::string_view>& words) {
    std::vector<std::string> coded;
    for (const std::string_view w : words) coded.push_back(code(w));
    return "| *" + std::string(name) + "* | " + joined(coded, ", ") + " |\n";
  };
  text += group(eventGroup, groupWords(true, false));
  text += group(exerciseGroup, groupWords(false, true));
  return text;
}

std::string attributesSection(const Descriptions& descriptions) {
  // The std::map orders attributes by their bytes. Each attribute's readers list the groups first,
  // then tags in vocabulary order.
  std::map<std::string, std::vector<std::string>> readers;
  for (const std::string_view w : groupWords(true, false))
    readers[std::string(w)].push_back("*" + std::string(eventGroup) + "*");
  for (const std::string_view w : groupWords(false, true))
    readers[std::string(w)].push_back("*" + std::string(exerciseGroup) + "*");
  for (const TagWords& tag : tagVocabulary()) {
    for (const std::string_view w : tag.own) readers[std::string(w)].push_back(code(tag.tag));
  }
  std::string text = "| atribut | čtou ho | popis |\n|---|---|---|\n";
  for (const auto& [word, tags] : readers)
    text += "| " + code(word) + " | " + joined(tags, ", ") + " | " + described(descriptions, word) +
            " |\n";
  return text;
}

std::string kindName(ArgumentKind kind) {
  switch (kind) {
    case ArgumentKind::text:
      return "TEXT";
    case ArgumentKind::element:
      return "PRVEK";
    case ArgumentKind::elements:
      return "PRVEK";
    case ArgumentKind::page:
      return "STRÁNKA";
    case ArgumentKind::panelPage:
      return "PANEL";
    case ArgumentKind::integer:
      return "ČÍSLO";
    case ArgumentKind::grid:
      return "SxŘ";
    case ArgumentKind::trayGrid:
      return "SxŘ";
    case ArgumentKind::picture:
      return "OBRÁZEK";
    case ArgumentKind::file:
      return "SOUBOR";
  }
  // Reached only by a value outside the enumerators.
  return "TEXT";
}

// How an action with the command is written: the word and its arguments joined by "-"; a
// list of elements goes on to the action's end, optional ones stand in brackets.
std::string syntax(const CommandRow& row) {
  // Example: kinds element then elements, with arguments 1, gives "`word-PRVEK[-PRVEK-PRVEK…]`".
  // An optional argument that is not a list ends the listing.
  std::string text(row.word);
  for (std::size_t i = 0; i < row.kinds.size(); ++i) {
    const ArgumentKind kind = row.kinds[i];
    const bool required = static_cast<int>(i) < row.arguments;
    if (!required && kind != ArgumentKind::elements) break;
    std::string item = "-" + kindName(kind);
    if (kind == ArgumentKind::elements) item += "-" + kindName(kind) + "…";
    text += required ? item : "[" + item + "]";
    if (kind == ArgumentKind::elements) break;
  }
  // Commands whose argument check is deferredPass get the mark explained by the note under the
  // table.
  return code(text) + (row.check == ArgumentCheck::deferredPass ? " ¹" : "");
}

std::string commandsSection(const Descriptions& descriptions) {
  std::string text = "| příkaz | zápis | popis |\n|---|---|---|\n";
  for (const CommandRow& row : commandTable())
    text += "| " + code(row.word) + " | " + syntax(row) + " | " +
            described(descriptions, std::string(row.word)) + " |\n";
  text +=
      "\nArgumenty: TEXT libovolný text, PRVEK jméno (`name`) prvku aktuální stránky, "
      "PRVEK-PRVEK… jména prvků až do konce akce, STRÁNKA jméno stránky, PANEL jméno stránky "
      "otevírané jako panel, ČÍSLO celé číslo (jinak je akce chybná), SxŘ velikost mřížky hry "
      "(sloupce, „x“, řádky), OBRÁZEK obrázek titulu, SOUBOR soubor titulu. Argumenty "
      "v hranatých závorkách lze vynechat.\n\n"
      "¹ Argument se čte až v odloženém kroku (o jeden tik časovače později).\n";
  return text;
}

struct Section {
  std::string_view name;
  std::function<std::string(const Descriptions&)> write;
};

// This order must match the order of the markers in the document. Each open marker is searched for
// only after the previous section's close marker.
const Section sections[] = {
    {"tags", tagsSection},
    {"attributes", attributesSection},
    {"commands", commandsSection},
};

}  // namespace

std::string regenerateReference(std::string_view document) {
  const std::vector<std::string> lines = linesOf(document);
  std::string result;
  std::size_t i = 0;
  for (const Section& section : sections) {
    const auto open =
        std::find(lines.begin() + static_cast<long>(i), lines.end(), openMarker(section.name));
    // The close marker is searched for from the open one. A missing open marker leaves both at
    // end, so either case throws.
    const auto close = std::find(open, lines.end(), closeMarker(section.name));
    if (open == lines.end() || close == lines.end()) {
      throw std::runtime_error("the markers of the section \"" + std::string(section.name) +
                               "\" are missing or out of order");
    }
    for (; i <= static_cast<std::size_t>(open - lines.begin()); ++i) result += lines[i] + "\n";
    result += "\n" + section.write(descriptionsOf(lines, section.name)) + "\n";
    i = static_cast<std::size_t>(close - lines.begin());
  }
  for (; i < lines.size(); ++i) result += lines[i] + "\n";
  return result;
}

// Words are listed section by section, each section in map order. A word with an empty description
// in two sections appears twice.
std::vector<std::string> undescribedWords(std::string_view document) {
  std::vector<std::string> words;
  const std::vector<std::string> lines = linesOf(document);
  for (const Section& section : sections) {
    for (const auto& [word, description] : descriptionsOf(lines, section.name)) {
      if (description.empty()) words.push_back(word);
    }
  }
  return words;
}

}  // namespace vd::docs
