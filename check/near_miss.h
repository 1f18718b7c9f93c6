#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vd {

// The word among `known` that `word` most likely misspells: the closest by edits of single
// characters, at most two edits and fewer than half the word's length; none when nothing is
// that close.
std::optional<std::string> nearMiss(std::string_view word, std::span<const std::string_view> known);

}  // namespace vd
