/*
 * Plays the two-team quiz through an ActionPlayer on a page with two trees, team markers, a
 * question, three answers with click targets, a next-question button and a final message. Before
 * start(), Quiz writes six tree images per species, each a distinct solid colour, and a CP1250
 * question bank, so a tree's pixel tells which score image it shows. Tests begin a game with
 * zacatekotazek and answer by clicking the target of the right answer or of the next one. They
 * move on with aktivnipole1 or novaotazka and read GameState, captions, colours and visibility.
 * Odd rounds are team A's turn and even rounds team B's.
 */
#include <gtest/gtest.h>

#include <string>

#include "page/form.h"
#include "platform/text_encoding.h"
#include "tests/actions/action_player.h"

namespace vd {
namespace {

using testing::ActionPlayer;
using testing::solidBitmap;

// Answer captions start as "-". Their navy colour #000080 is what a new question restores after
// marking.
const char* const quizPage =
    "<page pagename=\"kviz\">\n"
    "<img name=\"strom1\" src=\"media/p.bmp\" pozice=\"20,100\">\n"
    "<img name=\"strom2\" src=\"media/p.bmp\" pozice=\"60,100\">\n"
    "<img name=\"teamA\" src=\"media/p.bmp\" pozice=\"20,50\" visible=\"no\">\n"
    "<img name=\"teamB\" src=\"media/p.bmp\" pozice=\"60,50\" visible=\"no\">\n"
    "<text name=\"otazka\" pozice=\"200,50\" obsah=\"Otázka\">\n"
    "<text name=\"volba1\" pozice=\"200,100\" obsah=\"-\" color=\"#000080\">\n"
    "<text name=\"volba2\" pozice=\"200,130\" obsah=\"-\" color=\"#000080\">\n"
    "<text name=\"volba3\" pozice=\"200,160\" obsah=\"-\" color=\"#000080\">\n"
    "<text name=\"volbaa1\" pozice=\"180,100\" obsah=\"*\" onclick=\"volbaotazkovnik-1\">\n"
    "<text name=\"volbaa2\" pozice=\"180,130\" obsah=\"*\" onclick=\"volbaotazkovnik-2\">\n"
    "<text name=\"volbaa3\" pozice=\"180,160\" obsah=\"*\" onclick=\"volbaotazkovnik-3\">\n"
    "<text name=\"tecka1\" pozice=\"170,100\" obsah=\".\">\n"
    "<text name=\"aktivnipole1\" pozice=\"200,300\" obsah=\"Další\" onclick=\"novaotazka\">\n"
    "<text name=\"aktivnipole2\" pozice=\"200,330\" obsah=\"Zeleně je správně\">\n"
    "<text name=\"konecna\" pozice=\"200,400\" obsah=\" \">\n"
    "<otazky src=\"otazky.txt\">\n"
    "</page>\n";

// A bank of `count` questions "Otázka k" whose right answer is (k - 1) mod 3 + 1.
std::string bank(int count) {
  // The bank opens with a "Les:3" header and closes with an "o:konec" line, yet bank(4) loads as 4
  // questions. Lines end in CR LF.
  std::string text = "Les:3\r\n";
  for (int k = 1; k <= count; ++k) {
    // For k = 1, 2, 3, 4 the right answers are 1, 2, 3, 1; right() recomputes this from the
    // caption.
    const int right = (k - 1) % 3 + 1;
    text += "o:Otázka " + std::to_string(k) + "\r\n";
    for (int i = 1; i <= 3; ++i) {
      // A leading * in a v: line marks the right answer.
      text += std::string("v:") + (i == right ? "*" : "") + "odpověď " + std::to_string(i) + "\r\n";
    }
  }
  return text + "o:konec\r\n";
}

Colour treeColour(int species, int score) {
  // Species 0 is used for the dub images and species 1 for the lipa images. Red grows by 40 per
  // score, from 0 at score 0 to 200 at score 5.
  return species == 0 ? rgb(40 * score, 120, 0) : rgb(40 * score, 0, 120);
}

struct Quiz {
  explicit Quiz(const std::string& questions) : p(quizPage) {
    for (int score = 0; score <= 5; ++score) {
      p.title.writeBmp("otazkovnik/dub" + std::to_string(score) + ".bmp",
                       solidBitmap(10, 10, treeColour(0, score)));
      p.title.writeBmp("otazkovnik/lipa" + std::to_string(score) + ".bmp",
                       solidBitmap(10, 10, treeColour(1, score)));
    }
    p.title.writeFile("otazky.txt", utf8ToCp1250(questions));
    p.start();
  }
  GameState& games() { return p.form().games; }
  // The right answer of the question on show.
  int right() {
    const std::string q = cp1250ToUtf8(p.text("otazka")->caption());
    // Parses the number after the first space of "Otázka k"; a caption with no space or no number
    // makes stoi throw.
    const int k = std::stoi(q.substr(q.find(' ') + 1));
    return (k - 1) % 3 + 1;
  }
  void answer(bool correct) {
    const int r = right();
    // A wrong click takes the next answer cyclically, so right answer 3 is answered wrong with 1.
    p.click("volbaa" + std::to_string(correct ? r : r % 3 + 1));
  }
  std::string final() { return cp1250ToUtf8(p.text("konecna")->caption()); }
  // Samples the centre of the 10 x 10 tree image to tell which score bitmap is shown.
  Colour tree(int team) { return p.picture("strom" + std::to_string(team))->pixel(5, 5); }
  ActionPlayer p;
};

TEST(TeamQuiz, AQuestionShowsItsLetteredAnswersForTheTeamOnTurn) {
  Quiz quiz(bank(4));
  EXPECT_EQ(quiz.games().questionCount, 4);
  quiz.p.run("zacatekotazek");
  EXPECT_EQ(quiz.games().quizRound, 1);
  const int r = quiz.right();
  // After the first question, the test expects the right answer's index in
  // questionRecords[1].second.
  EXPECT_EQ(quiz.games().questionRecords[1].second, r);
  // Answers are lettered by position, so answer 2 reads "B) odpověď 2".
  EXPECT_EQ(cp1250ToUtf8(quiz.p.text("volba" + std::to_string(r))->caption()),
            std::string(1, "ABC"[r - 1]) + ") odpověď " + std::to_string(r));
  EXPECT_TRUE(quiz.p.visible("teamA"));
  EXPECT_FALSE(quiz.p.visible("teamB"));
  EXPECT_TRUE(quiz.p.visible("volbaa2"));
  EXPECT_FALSE(quiz.p.visible("aktivnipole1"));
  EXPECT_FALSE(quiz.p.visible("konecna"));
  const int species = quiz.games().treeChoice;
  EXPECT_EQ(quiz.tree(1), treeColour(species, 0));
  EXPECT_EQ(quiz.tree(2), treeColour(species, 0));

  quiz.answer(true);
  // Team A's right answer raises questionRecords[0].first to 1 and moves tree 1 to its score-1
  // image in the chosen species.
  EXPECT_EQ(quiz.games().questionRecords[0].first, 1);
  EXPECT_EQ(quiz.tree(1), treeColour(species, 1));
  EXPECT_EQ(quiz.p.text("volba" + std::to_string(r))->font().colour, rgb(54, 179, 54));
  EXPECT_FALSE(quiz.p.visible("volbaa1"));
  EXPECT_TRUE(quiz.p.visible("aktivnipole1"));
  EXPECT_TRUE(quiz.p.visible("konecna"));

  // The next question gives the turn to team B and returns the marked answer to navy.
  quiz.p.click("aktivnipole1");
  EXPECT_EQ(quiz.games().quizRound, 2);
  EXPECT_TRUE(quiz.p.visible("teamB"));
  // The answers got their own colour back.
  EXPECT_EQ(quiz.p.text("volba" + std::to_string(r))->font().colour, rgb(0, 0, 128));
  const int r2 = quiz.right();
  // Team B's wrong answer is struck out in red. questionRecords[0].second stays 0, tree 2 keeps
  // its score-0 image, and no result shows yet.
  quiz.answer(false);
  LabelControl* wrong = quiz.p.text("volba" + std::to_string(r2 % 3 + 1));
  EXPECT_EQ(wrong->font().colour, rgb(255, 0, 0));
  EXPECT_TRUE(wrong->font().style.strikeout);
  EXPECT_EQ(quiz.games().questionRecords[0].second, 0);
  EXPECT_EQ(quiz.tree(2), treeColour(species, 0));
  EXPECT_EQ(quiz.final(), " ");
}

// One row of the end table: bank size, whether each team always answers right, rounds played and
// the expected final message.
struct EndCase {
  const char* what;
  int questions;
  bool teamARight, teamBRight;
  int rounds;
  const char* message;
};

class QuizEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(QuizEnds, OnlyAfterTeamBsTurn) {
  const EndCase& c = GetParam();
  Quiz quiz(bank(c.questions));
  quiz.p.run("zacatekotazek");
  // The final text must stay blank before every round; from round 2 on, the next button is clicked
  // first.
  for (int round = 1; round <= c.rounds; ++round) {
    ASSERT_EQ(quiz.final(), " ") << "round " << round;
    if (round > 1) quiz.p.click("aktivnipole1");
    quiz.answer(round % 2 == 1 ? c.teamARight : c.teamBRight);
  }
  EXPECT_EQ(quiz.final(), c.message);
  EXPECT_TRUE(quiz.p.visible("konecna"));
  EXPECT_FALSE(quiz.p.visible("otazka"));
  EXPECT_FALSE(quiz.p.visible("aktivnipole1"));
  EXPECT_FALSE(quiz.p.visible("volba3"));
  EXPECT_FALSE(quiz.p.visible("tecka1"));
  EXPECT_TRUE(quiz.p.messages().empty());
}

// After ten rounds on a 12-question bank, the scores are 5:0, 0:5 or 5:5. The last case plays four
// rounds on a bank of four questions.
INSTANTIATE_TEST_SUITE_P(
    Table, QuizEnds,
    ::testing::Values(EndCase{"A wins", 12, true, false, 10, "VYHRÁL TÝM A!"},
                      EndCase{"B wins", 12, false, true, 10, "VYHRÁL TÝM B!"},
                      EndCase{"draw", 12, true, true, 10, "SOUTĚŽ SKONČILA NEROZHODNĚ!"},
                      EndCase{"used up", 4, true, false, 4, "DATABÁZE OTÁZEK VYČERPÁNA!"}),
    [](const auto& info) {
      // gtest parameter names allow only letters, digits and underscores, so spaces become '_'.
      std::string name = info.param.what;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

TEST(TeamQuiz, AnOddBankRunsOutWithAMessageInsteadOfDrawingForever) {
  Quiz quiz(bank(3));
  quiz.p.run("zacatekotazek");
  for (int round = 1; round <= 3; ++round) {
    if (round > 1) quiz.p.click("aktivnipole1");
    quiz.answer(false);
  }
  EXPECT_EQ(quiz.final(), " ");  // round 3 was team A's: no end check
  // The next click finds none of the three questions left, so the exhausted message appears and
  // quizRound stays 3.
  quiz.p.click("aktivnipole1");
  EXPECT_EQ(quiz.final(), "DATABÁZE OTÁZEK VYČERPÁNA!");
  EXPECT_EQ(quiz.games().quizRound, 3);
  EXPECT_TRUE(quiz.p.visible("konecna"));
  // A new game asks the questions again.
  quiz.p.run("zacatekotazek");
  EXPECT_EQ(quiz.games().quizRound, 1);
  EXPECT_TRUE(quiz.p.messages().empty());
}

TEST(TeamQuiz, PlayingOnAfterAWinKeepsTheFullTree) {
  Quiz quiz(bank(14));
  quiz.p.run("zacatekotazek");
  for (int round = 1; round <= 12; ++round) {
    if (round > 1) quiz.p.run("novaotazka");  // the button is gone after the win
    quiz.answer(round % 2 == 1);
  }
  // Team A is right in rounds 1, 3, ..., 11, six times, but its tree stays on the score-5 image,
  // the highest one written.
  EXPECT_EQ(quiz.games().questionRecords[0].first, 6);
  EXPECT_EQ(quiz.tree(1), treeColour(quiz.games().treeChoice, 5));
  EXPECT_TRUE(quiz.p.messages().empty());
}

TEST(TeamQuiz, ABadBankIsReportedAndItsGoodQuestionsArePlayable) {
  // Question 2 has one answer line, the file's sixth. The load reports that line and keeps only
  // question 1.
  Quiz quiz("Les:2\r\no:Otázka 1\r\nv:*a\r\nv:b\r\no:Otázka 2\r\nv:*a\r\n");
  ASSERT_EQ(quiz.p.messages().size(), 1u);
  EXPECT_NE(cp1250ToUtf8(quiz.p.messages()[0]).find("\"otazky.txt\" na řádku 6"),
            std::string::npos);
  EXPECT_EQ(quiz.games().questionCount, 1);
  quiz.p.run("zacatekotazek");
  EXPECT_EQ(cp1250ToUtf8(quiz.p.text("otazka")->caption()), "Otázka 1");
  EXPECT_EQ(cp1250ToUtf8(quiz.p.text("volba1")->caption()), "A) a");
}

}  // namespace
}  // namespace vd
