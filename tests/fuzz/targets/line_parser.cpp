// The markup line parser and attribute lists: any line gives a well-formed list whose lookups
// and changes behave as documented; splitting a text gives back the text.
#include <string>

#include "document/attribute_list.h"
#include "platform/cp1250_text.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

using vd::fuzz::expect;

std::size_t occurrences(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + part.size()))
    ++n;
  return n;
}

std::string nameOf(const std::string& item) {
  return item.substr(0, item.find('='));
}

// Items are found by the part before their first "=", in list order; the tag takes part only
// when it holds an "=" itself.
bool named(const std::string& item, std::string_view name) {
  return item.find('=') != std::string::npos && vd::equalsIgnoreCase(nameOf(item), name);
}

void checkList(std::string_view line, const vd::AttributeList& list) {
  expect(!list.empty(), "a line gives at least its tag item");
  const std::string& tag = list[0];
  expect(tag.empty() || tag.front() == '<', "the tag item is empty or begins with <");
  expect(tag == vd::lowerCase(tag), "the tag is lower-cased");
  expect(list.size() - 1 <= occurrences(vd::lowerCase(line), "=\""),
         "every attribute stands on its own =\"");
  for (std::size_t i = 1; i < list.size(); ++i) {
    expect(list[i].find('=') != std::string::npos, "an attribute item holds =");
    const std::string name = nameOf(list[i]);
    expect(name == vd::lowerCase(name), "attribute names are lower-cased");
    std::size_t first = 0;
    while (!named(list[first], name)) ++first;
    expect(vd::getAttribute(list, name) == list[first].substr(list[first].find('=') + 1),
           "getAttribute gives the value of the first item of that name");
  }
}

// Setting a value and removing it again: the value set is read back, and removing takes away
// the first item of that name, so a name the list had loses that item and a new name leaves the
// list as it was.
void checkChanges(vd::AttributeList list, std::string_view name) {
  if (name.find('=') != std::string_view::npos) return;
  bool had = false;
  for (const std::string& item : list) had = had || named(item, name);
  const std::size_t size = list.size();
  vd::setAttribute(list, name, "v");
  expect(vd::getAttribute(list, name) == "v", "a value set is the value read");
  vd::setAttribute(list, name, "");
  expect(list.size() == (had ? size - 1 : size), "removing takes away the first item of the name");
}

void checkSplit(std::string_view separator, std::string_view text) {
  const auto pieces = vd::splitText(separator, text);
  expect(!pieces.empty(), "a text splits into at least one piece");
  std::string joined;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) joined += separator;
    joined += pieces[i];
    expect(separator.empty() || pieces[i].find(separator) == std::string::npos,
           "no piece holds the separator");
  }
  expect(joined == text, "the pieces joined by the separator give the text");
  if (!separator.empty())
    expect(pieces.size() == occurrences(text, separator) + 1, "n separators give n + 1 pieces");
}

}  // namespace

VERIDANE_FUZZ_TARGET(line_parser) {
  const std::string_view line = vd::fuzz::textOf(data);
  const vd::AttributeList list = vd::parseLine(line);
  checkList(line, list);
  checkChanges(list, list.size() > 1 ? nameOf(list[1]) : std::string("jmeno"));
  checkChanges(list, line.substr(0, std::min<std::size_t>(line.size(), 6)));
  const std::size_t separatorLength = line.empty() ? 0 : static_cast<std::uint8_t>(line[0]) % 4;
  const std::string_view rest = line.substr(std::min<std::size_t>(line.size(), 1));
  const std::string_view separator = rest.substr(0, std::min(separatorLength, rest.size()));
  checkSplit(separator, rest.substr(separator.size()));
}
