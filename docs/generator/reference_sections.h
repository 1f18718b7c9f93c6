#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vd::docs {

// The sections of the authors' reference (docs/authoring.md) that come from the player's own
// tables: the tags with the attributes each reads (the title check's vocabulary), every
// attribute with the tags that read it, and every command with its arguments (the interpreter's
// command table). Each section stands between the lines "<!-- generated: NAME -->" and
// "<!-- end of generated: NAME -->". Everything in them is written from the tables except the
// last column of the rows, the descriptions, which authors write and which are kept by word.

// The document with its generated sections written anew from the tables; a word new in the
// tables gets an empty description. Throws std::runtime_error when a section's markers are
// missing.
std::string regenerateReference(std::string_view document);

// The words (tags, attributes, commands) of the generated sections whose description is empty.
std::vector<std::string> undescribedWords(std::string_view document);

}  // namespace vd::docs
