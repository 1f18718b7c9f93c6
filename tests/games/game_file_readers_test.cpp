/*
 * Runs the three game data-file readers (pairing files, question banks and tree lists) over tables
 * of good and malformed files, written in UTF-8 and converted to CP1250 before each call. Every
 * case runs its reader inside errorOf, which turns a thrown PlayerError into UTF-8 text. The case
 * then checks that this text quotes the file name and contains the expected fragment. Last, it
 * checks what the reader left in its outputs, because a reader that stops at a bad line keeps what
 * it read before it. Separate tests push each reader one line past its limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/pair_file_reader.h"
#include "games/question_bank_reader.h"
#include "games/tree_list.h"
#include "page/game_state.h"
#include "page/work_table.h"
#include "platform/player_error.h"
#include "platform/text_encoding.h"

// The readers of the games' data files, each on a table of good and bad files.

namespace vd {
namespace {

// The readers take CP1250 bytes, so each table line written in UTF-8 is converted before the call.
std::vector<std::string> cp1250Lines(const std::vector<std::string>& utf8) {
  std::vector<std::string> lines;
  for (const auto& l : utf8) lines.push_back(utf8ToCp1250(l));
  return lines;
}

// The error text (UTF-8) that `read` raises; empty when it raises none.
template <class Read>
std::string errorOf(Read read) {
  // Only PlayerError is caught; any other exception escapes and fails the test, so an unreported
  // breakage never passes as an expected error.
  try {
    read();
  } catch (const PlayerError& e) {
    return cp1250ToUtf8(e.what());
  }
  // An empty result stands for success, which is why each case table uses "" for no error.
  return "";
}

// Builds `count` copies of one line, used to go one line past a reader's limit, such as 601 lines
// against a limit of 600.
std::vector<std::string> manyLines(int count, const std::string& line) {
  return std::vector<std::string>(count, line);
}

// ---- pairing files ----

struct PairCase {
  const char* what;
  std::vector<std::string> lines;
  int points;             // row 0 field 0 afterwards
  std::vector<int> row2;  // fields 0 to 4 of point 2, when the file has one
  const char* error;      // part of the error text; "" for none
};

class PairFiles : public ::testing::TestWithParam<PairCase> {};

TEST_P(PairFiles, ReadPointsHintsAndPredecessors) {
  const PairCase& c = GetParam();
  WorkTable table;
  table.at(5, 0) = 77;  // the table is not cleared beyond what the file writes
  // Starts with a stale entry so the size check below proves the reader replaces the texts:
  // afterwards there is one text per point plus slot 0, which holds a single space.
  std::vector<std::string> texts{"old"};
  const std::string error =
      errorOf([&] { pairFileReader(cp1250Lines(c.lines), texts, table, "hry/sit.txt"); });
  // Tests the first character: an empty fragment means the file must read without error.
  if (*c.error) {
    EXPECT_NE(error.find("\"hry/sit.txt\""), std::string::npos) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  } else {
    EXPECT_EQ(error, "");
  }
  EXPECT_EQ(table.at(0, 0), c.points);
  // Field 1 of row 0 is 91 after every case, including the empty file and the failing ones.
  EXPECT_EQ(table.at(0, 1), 91);
  ASSERT_EQ(texts.size(), static_cast<std::size_t>(c.points + 1));
  EXPECT_EQ(texts[0], " ");
  if (!c.row2.empty()) {
    // Only as many fields are checked as the case lists.
    for (int f = 0; f < static_cast<int>(c.row2.size()); ++f) EXPECT_EQ(table.at(2, f), c.row2[f]);
  }
  // Row 5 keeps the marker set before the call only while no fifth point overwrites it.
  if (c.points < 5) {
    EXPECT_EQ(table.at(5, 0), 77);
  }
}

const std::vector<std::string> foodWeb = {
    "1:Tráva:100,200:",
    "2:Zajíc:300,200:1",
    "3:Liška:500,200:2,4",
};

// Row 2 lists x, y, the predecessor count, then the predecessors. In the unreadable case,
// "a:b:5,y:z,3" gives x 5, y 0 for the unreadable "y", a count of 2, then 0 for "z" and 3, which
// is {5, 0, 2, 0, 3}. The row follows the line's position, since the unreadable "a" is not a
// usable point number.
INSTANTIATE_TEST_SUITE_P(
    Table, PairFiles,
    ::testing::Values(
        PairCase{"good", foodWeb, 3, {300, 200, 1, 1, 0}, ""},
        PairCase{"unreadable numbers read 0", {"a:b:x,20:", "a:b:5,y:z,3"}, 2, {5, 0, 2, 0, 3}, ""},
        PairCase{"an empty file", {}, 0, {}, ""},
        PairCase{"three fields stop at line 2",
                 {"1:Tráva:100,200:", "2:Zajíc:300,200", "3:Liška:1,1:"},
                 1,
                 {},
                 "řádku 2: bod potřebuje čtyři části"},
        PairCase{"coordinates without a comma",
                 {"1:a:1,1:", "2:b:1,1:", "3:c:100:1"},
                 2,
                 {1, 1, 0},
                 "řádku 3: souřadnice"},
        PairCase{"18 predecessors",
                 {"1:a:1,1:", "2:b:1,1:1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"},
                 1,
                 {},
                 "řádku 2: bod smí mít nejvýš 17"},
        PairCase{"17 predecessors fill the row",
                 {"1:a:1,1:", "2:b:7,8:1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,9"},
                 2,
                 {7, 8, 17, 1, 1},
                 ""}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so every other character of the
      // description becomes '_'.
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(PairFile, MoreThan600PointsKeepTheFirst600) {
  WorkTable table;
  std::vector<std::string> texts;
  const std::string error =
      errorOf([&] { pairFileReader(manyLines(601, "1:a:3,4:1"), texts, table, "sit.txt"); });
  EXPECT_NE(error.find("řádku 601: soubor smí mít nejvýš 600 bodů"), std::string::npos) << error;
  EXPECT_EQ(table.at(0, 0), 600);
  EXPECT_EQ(table.at(600, 0), 3);
  EXPECT_EQ(texts.size(), 601u);
}

// Called without errorOf, so any throw fails the test. The count 17 lands in field 2 and the
// predecessors fill fields 3 to 19, so the 17th predecessor, 17, is in field 19.
TEST(PairFile, SeventeenPredecessorsEndInTheLastField) {
  WorkTable table;
  std::vector<std::string> texts;
  pairFileReader({"1:a:1,1:1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17"}, texts, table, "s");
  EXPECT_EQ(table.at(1, 2), 17);
  EXPECT_EQ(table.at(1, 19), 17);
}

// ---- question banks ----

struct BankCase {
  const char* what;
  std::vector<std::string> lines;
  int questions;
  int answers;
  std::vector<std::string> texts;  // the first texts expected
  const char* error;
};

class QuestionBanks : public ::testing::TestWithParam<BankCase> {};

TEST_P(QuestionBanks, ReadQuestionsAndAnswers) {
  const BankCase& c = GetParam();
  GameState games;
  // Record 1 starts non-zero, so the test sees the reader reset it to {0, 0} once at least one
  // question is read.
  games.questionRecords[1] = {1, 2, 3};
  std::vector<std::string> texts{"old"};
  const std::string error =
      errorOf([&] { questionBankReader(cp1250Lines(c.lines), texts, games, "otazky.txt"); });
  if (*c.error) {
    EXPECT_NE(error.find("\"otazky.txt\""), std::string::npos) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  } else {
    EXPECT_EQ(error, "");
  }
  EXPECT_EQ(games.questionCount, c.questions);
  EXPECT_EQ(games.answersPerQuestion, c.answers);
  // Each question takes one text for itself and one per answer: 2 questions of 3 answers give 2 ×
  // 4 = 8 texts.
  EXPECT_EQ(texts.size(), static_cast<std::size_t>(c.questions * (c.answers + 1)));
  for (std::size_t i = 0; i < c.texts.size() && i < texts.size(); ++i) {
    EXPECT_EQ(cp1250ToUtf8(texts[i]), c.texts[i]) << "text " << i;
  }
  if (c.questions >= 1) {
    EXPECT_EQ(games.questionRecords[1].first, 0);
    EXPECT_EQ(games.questionRecords[1].second, 0);
  }
}

// A line without a prefix is appended unchanged to the text before it, so "Který strom", " je "
// and "jehličnatý?" join into one question. Prefixes and the end line match in any letter case.
// The header's number after the colon sets the answers per question, and 3 is used when it is
// missing or the header fails.
INSTANTIATE_TEST_SUITE_P(
    Table, QuestionBanks,
    ::testing::Values(
        BankCase{"two questions",
                 {"Les:3", "o:Který strom", " je ", "jehličnatý?", "v:Dub", "v:*Smrk", "v:Buk",
                  "o:Kdo loví myši?", "v:*Sova", "v:Srna", "v:Zajíc", "o:konec"},
                 2,
                 3,
                 {"Který strom je jehličnatý?", "Dub", "*Smrk", "Buk", "Kdo loví myši?", "*Sova"},
                 ""},
        BankCase{"capital prefixes and a mixed-case end",
                 {"x:2", "O:Otázka", "V:*Ano", "pokračuje", "V:Ne", "O:KoNeC"},
                 1,
                 2,
                 {"Otázka", "*Anopokračuje", "Ne"},
                 ""},
        BankCase{"a header without a number gives three answers",
                 {"Les:", "o:Q", "v:a", "v:b", "v:*c", "o:konec"},
                 1,
                 3,
                 {"Q", "a", "b", "*c"},
                 ""},
        BankCase{"a header without a colon", {"Les 3", "o:Q"}, 0, 3, {}, "řádku 1"},
        BankCase{"an empty file", {}, 0, 3, {}, "řádku 1"},
        BankCase{"nine answers", {"Les:9", "o:Q"}, 0, 3, {}, "1 až 8 odpovědí"},
        BankCase{"no end line keeps the questions before",
                 {"L:2", "o:Q1", "v:*a", "v:b", "o:Q2", "v:a", "v:*b"},
                 1,
                 2,
                 {"Q1", "*a", "b"},
                 "řádku 7: soubor končí bez řádku o:konec"},
        BankCase{"a question with too few answers",
                 {"L:3", "o:Q1", "v:*a", "v:b", "v:c", "o:Q2", "v:a", "v:b", "o:Q3", "v:a", "v:b",
                  "v:c", "o:konec"},
                 1,
                 3,
                 {"Q1"},
                 "řádku 9: otázka má méně odpovědí"}),
    [](const auto& info) {
      // Same renaming as for the pairing-file cases.
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(QuestionBank, AThousandQuestionsAreTheMost) {
  std::vector<std::string> lines{"L:1"};
  for (int q = 0; q < 1001; ++q) {
    lines.push_back("o:Q");
    lines.push_back("v:*a");
  }
  lines.push_back("o:konec");
  GameState games;
  std::vector<std::string> texts;
  const std::string error = errorOf([&] { questionBankReader(lines, texts, games, "q.txt"); });
  EXPECT_NE(error.find("řádku 2002: soubor smí mít nejvýš 1000 otázek"), std::string::npos)
      << error;
  EXPECT_EQ(games.questionCount, 1000);
  EXPECT_EQ(texts.size(), 2000u);
}

// ---- tree lists ----

struct TreeCase {
  const char* what;
  std::vector<std::string> lines;
  std::vector<std::string> names;
  const char* error;
};

class TreeLists : public ::testing::TestWithParam<TreeCase> {};

TEST_P(TreeLists, ReadNamesAndPictures) {
  const TreeCase& c = GetParam();
  std::vector<TreeEntry> trees;
  const std::string error = errorOf([&] { treeListReader(cp1250Lines(c.lines), trees, "s.txt"); });
  if (*c.error) {
    EXPECT_NE(error.find("\"s.txt\""), std::string::npos) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  } else {
    EXPECT_EQ(error, "");
  }
  // A failing list still keeps the trees read before the bad line.
  ASSERT_EQ(trees.size(), c.names.size());
  for (std::size_t i = 0; i < trees.size(); ++i) EXPECT_EQ(cp1250ToUtf8(trees[i].name), c.names[i]);
}

// A name and a picture are required and further fields are ignored. Fewer than three trees is an
// error even when every line is good, and the trees already read remain.
INSTANTIATE_TEST_SUITE_P(
    Table, TreeLists,
    ::testing::Values(TreeCase{"three trees, further fields ignored",
                               {"Dub letní:dub", "Buk lesní:buk:listnatý", "Smrk ztepilý:smrk"},
                               {"Dub letní", "Buk lesní", "Smrk ztepilý"},
                               ""},
                      TreeCase{"a line without a picture stops the list",
                               {"Dub:dub", "Buk:buk", "Smrk:smrk", "Lípa", "Javor:javor"},
                               {"Dub", "Buk", "Smrk"},
                               "řádku 4: strom potřebuje jméno a obrázek"},
                      TreeCase{"two trees are too few",
                               {"Dub:dub", "Buk:buk"},
                               {"Dub", "Buk"},
                               "aspoň tři stromy"},
                      TreeCase{"an empty list", {}, {}, "aspoň tři stromy"}),
    [](const auto& info) {
      // Same renaming as for the pairing-file cases.
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(TreeList, MoreThan600TreesKeepTheFirst600) {
  std::vector<TreeEntry> trees;
  const std::string error =
      errorOf([&] { treeListReader(manyLines(601, "Dub:dub"), trees, "s.txt"); });
  EXPECT_NE(error.find("řádku 601"), std::string::npos) << error;
  EXPECT_EQ(trees.size(), 600u);
}

}  // namespace
}  // namespace vd
