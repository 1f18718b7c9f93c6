#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "page/work_table.h"

namespace vd {

// One record of the team quiz: record 0 holds the scores of team A (first) and team B (second);
// record k the asked flag of question k (first) and the right answer of round k (second).
struct QuestionRecord {
  std::int32_t first = 0;
  std::int32_t second = 0;
  std::int32_t third = 0;
};

// The state of the games, kept for the whole run (page switches do not reset it).
struct GameState {
  static constexpr int maxQuestions = 1000;

  // Connect-the-pairs: the arrows drawn into the result picture, start and end point, in order.
  std::vector<std::pair<int, int>> drawnArrows;

  // Photo puzzle: the second of the day at which the clock started. The uncovering game counts
  // its uncovered cells here.
  int clockStart = 0;
  // Photo puzzle: the tiles of the page's puzzle have been dealt.
  bool puzzleDealt = false;
  // Uncovering game: the number after "volba" of the right choice text.
  int correctChoice = 0;

  // Team quiz.
  int questionCount = 0;
  int answersPerQuestion = 3;
  std::array<QuestionRecord, maxQuestions + 1> questionRecords{};
  int quizRound = 0;
  int treeChoice = 0;  // 0 oak, 1 linden

  // Tree quiz: row 0 the deal, rows 1 and up the shown flags of each tree per picture series.
  WorkTable treeTable;

  // Relations grid: the score of the last evaluation.
  int relationScore = 0;
};

}  // namespace vd
