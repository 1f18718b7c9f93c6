/*
 * Suggests the known word nearest a misspelt one. It uses an edit distance computed in a single
 * row, so memory grows only with the candidate's length.
 */
#include "check/near_miss.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace vd {
namespace {

// Insertions, deletions and substitutions that turn a into b.
int editDistance(std::string_view a, std::string_view b) {
  std::vector<int> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // diagonal holds the previous row's value at j - 1, saved before row[j] is overwritten.
    int diagonal = row[0];
    row[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const int above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::optional<std::string> nearMiss(std::string_view word,
                                    std::span<const std::string_view> known) {
  // The limit depends on the word's length. A word of 5 characters gives (5 - 1) / 2 = 2, one of 3
  // characters gives 1, and words of 1 or 2 characters give 0, so they never match. d > 0 skips
  // exact matches, and on a tie the first candidate is kept.
  const int limit = std::min(2, (static_cast<int>(word.size()) - 1) / 2);
  std::optional<std::string> best;
  int bestDistance = limit + 1;
  for (const std::string_view candidate : known) {
    const int d = editDistance(word, candidate);
    if (d > 0 && d < bestDistance) {
      bestDistance = d;
      best = std::string(candidate);
    }
  }
  return best;
}

}  // namespace vd
