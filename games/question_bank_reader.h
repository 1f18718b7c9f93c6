#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vd {

struct GameState;

// Reads a question bank of the team quiz. Line 1 is "label:n", n the number of answers per
// question (3 when it is not a number; at most 8). Then every question: a line beginning with
// "o:" (and the lines after it up to the first "v:" line), then its n answers, each a line
// beginning with "v:" (and the lines after it up to the next "v:" or "o:" line), the right one
// written "v:*". The file ends with a line containing "o:konec" after the last answer. Prefixes
// are compared without regard to case; the lines of a question or answer are joined without a
// separator and lose their first two characters.
//
// `texts` gets, for question k, its text at item (k-1)(n+1) and its answers after it;
// `games` the number of questions and answers and cleared records. A format error names
// `fileName` and the line; the questions before it stay usable.
void questionBankReader(const std::vector<std::string>& lines, std::vector<std::string>& texts,
                        GameState& games, std::string_view fileName);

}  // namespace vd
