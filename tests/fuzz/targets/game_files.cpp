// The readers of the games' data files: pairing files, question banks, tree lists, grid sizes and
// photo lists. Each reads what is valid, or raises a clear error after which what it read before
// is still consistent.
#include <memory>
#include <string>
#include <vector>

#include "games/grid_size.h"
#include "games/pair_file_reader.h"
#include "games/question_bank_reader.h"
#include "games/tree_list.h"
#include "media/tbuffik.h"
#include "page/game_state.h"
#include "page/work_table.h"
#include "platform/cp1250_text.h"
#include "platform/platform.h"
#include "platform/player_error.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/scratch_dir.h"

namespace {

using vd::fuzz::expect;

// Runs a reader; true when it read the whole file, false after a clear error.
template <class Read>
bool reads(Read read) {
  // A PlayerError is caught and must carry a message; any other exception leaves the target and
  // counts as a fault.
  try {
    read();
    return true;
  } catch (const vd::PlayerError& error) {
    expect(*error.what() != '\0', "an error says what is wrong");
    return false;
  }
}

// Splits the raw bytes into lines as the player reads them, without recoding.
std::vector<std::string> linesOf(vd::fuzz::Bytes data) {
  return vd::splitLines(vd::fuzz::textOf(data));
}

}  // namespace

VERIDANE_FUZZ_TARGET(pair_file) {
  const auto lines = linesOf(data);
  std::vector<std::string> texts;
  // Row 0 holds the point count and the hit radius, and rows 1 to count hold the points.
  const auto table = std::make_unique<vd::WorkTable>();
  const bool whole = reads([&] { vd::pairFileReader(lines, texts, *table, "hry/pary.txt"); });
  // Read even after an error, since what was read before it must still be consistent.
  const int count = table->at(0, vd::pairs::countField);
  expect(count >= 0 && count <= vd::pairs::maxPoints, "at most 600 points are read");
  // A whole file gives one point per line: 12 lines read without error give a count of 12.
  expect(!whole || count == static_cast<int>(lines.size()), "a whole file gives every point");
  // texts holds count + 1 entries, so 5 points give 6 texts.
  expect(texts.size() == static_cast<std::size_t>(count) + 1, "every point read has its hint");
  expect(table->at(0, vd::pairs::radiusField) == vd::pairs::hitRadius, "the hit radius is set");
  for (int i = 1; i <= count; ++i) {
    const int predecessors = table->at(i, vd::pairs::predecessorCountField);
    expect(predecessors >= 0 && predecessors <= vd::pairs::maxPredecessors,
           "a point has at most 17 predecessors");
  }
}

VERIDANE_FUZZ_TARGET(question_bank) {
  const auto lines = linesOf(data);
  std::vector<std::string> texts;
  const auto games = std::make_unique<vd::GameState>();
  reads([&] { vd::questionBankReader(lines, texts, *games, "otazkovnik/dub.txt"); });
  // Each question takes n + 1 texts, its text and n answers: 10 questions with 4 answers give 50
  // texts.
  const int n = games->answersPerQuestion;
  expect(n >= 1 && n <= 8, "a question has 1 to 8 answers");
  expect(games->questionCount >= 0 && games->questionCount <= vd::GameState::maxQuestions,
         "at most 1000 questions are read");
  expect(texts.size() == static_cast<std::size_t>(games->questionCount) * (n + 1),
         "every question read has its text and all its answers");
}

VERIDANE_FUZZ_TARGET(tree_list) {
  const auto lines = linesOf(data);
  std::vector<vd::TreeEntry> trees;
  const bool whole = reads([&] { vd::treeListReader(lines, trees, "dreviny/seznam.txt"); });
  expect(trees.size() <= 600, "at most 600 trees are read");
  // A whole list gives one tree per line, at least three; after an error fewer may remain.
  expect(!whole || (trees.size() >= 3 && trees.size() == lines.size()),
         "a whole list gives every tree, at least three");
  // Tree t came from line t, which must begin with its name, a colon and its picture base.
  for (std::size_t t = 0; t < trees.size(); ++t)
    expect(lines[t].starts_with(trees[t].name + ":" + trees[t].pictureBase),
           "a tree is the first two fields of its line");
}

VERIDANE_FUZZ_TARGET(grid_size) {
  if (data.empty()) return;
  // The low bit of the first byte adds a tray column, and the rest is the grid text.
  const bool withTray = data[0] & 1;
  vd::GridSize size;
  if (!reads([&] { size = vd::readGridSize(vd::fuzz::textOf(data.subspan(1)), withTray); })) return;
  expect(size.columns >= 1 && size.rows >= 1, "a grid has cells");
  // Widened to long long so huge column or row counts cannot overflow before the comparison: 5
  // columns plus a tray and 4 rows need 24 work-table rows, which must be fewer than rowCount.
  expect((static_cast<long long>(size.columns) + withTray) * size.rows < vd::WorkTable::rowCount,
         "a grid fits into the work table");
}

VERIDANE_FUZZ_TARGET(photo_list) {
  const auto dir = vd::fuzz::scratchDir() / "photos";
  vd::fuzz::writeScratchFile(dir, "hry/foto/seznam.txt", data);
  vd::HeadlessPlatform platform;
  vd::Tbuffik media(platform, dir);
  // Both lists start with stale entries, so the checks below show that loading replaces their
  // contents rather than appending to them.
  std::vector<std::string> names{"old"};
  std::vector<std::string> panelNames{"old", "older"};
  if (!reads([&] { media.loadPhotoList("hry/foto/seznam.txt", names, panelNames); })) return;
  expect(names == panelNames, "both photo lists hold the same lines");
  expect(names == vd::splitLines(media.workText()), "the lists hold the lines of the file");
}
