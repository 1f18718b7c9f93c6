#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vd {

// The attributes of one document line: item 0 is the lower-cased tag with its "<" (empty for a
// line without a tag), then one item per attribute, "name=value", name lower-cased.
using AttributeList = std::vector<std::string>;

// Parses one line of the document into its attribute list.
AttributeList parseLine(std::string_view line);

// The value of the first attribute of that name (compared without regard to case); "" if none.
std::string getAttribute(const AttributeList& list, std::string_view name);
// A non-empty value replaces the first attribute of that name or is appended; an empty value
// removes the first attribute of that name.
void setAttribute(AttributeList& list, std::string_view name, std::string_view value);

// The pieces of `text` between occurrences of `separator` (case-sensitive): n separators give
// n + 1 pieces, an empty text one empty piece. An empty separator gives the whole text.
std::vector<std::string> splitText(std::string_view separator, std::string_view text);

}  // namespace vd
