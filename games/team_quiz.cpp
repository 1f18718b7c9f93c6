/*
 * Runs a two-team quiz over a question bank. buildTeamQuizHost reads the bank into form.gameTexts
 * and form.games. Each nextQuestion call draws an unasked question and shows its text and answers.
 * The turn goes by the parity of games.quizRound: odd rounds are team A's, even rounds team B's.
 * answerChosen then judges the pick, grows the scoring team's tree and, after B's turn, may end
 * the game. games.questionRecords is shared: record 0 holds the scores (first for A, second for
 * B), the first of record q marks question q as asked, and the second of record r holds round r's
 * right answer.
 */
#include "games/team_quiz.h"

#include <algorithm>
#include <string>

#include "actions/action_call.h"
#include "actions/element_search.h"
#include "document/taplikace.h"
#include "games/game_files.h"
#include "games/question_bank_reader.h"
#include "media/tbuffik.h"
#include "page/form.h"
#include "page/page_elements.h"
#include "page/text_formatting.h"
#include "platform/cp1250_text.h"
#include "platform/text_encoding.h"

namespace vd {
namespace {

// A team whose score equals this has won, and drawTree never goes past this picture number.
constexpr int winningScore = 5;
constexpr Colour rightGreen = rgb(54, 179, 54);
constexpr Colour wrongRed = rgb(255, 0, 0);
// Answer i is shown with the letter at index i - 1, so at most eight answers get letters.
constexpr std::string_view answerLetters = "ABCDEFGH";
constexpr int answerFields = 3;  // the page has texts for three answers

// Every object that forEachNamedObject finds under `name` gets the same visibility.
void setShown(const TForm1& form, std::string_view name, bool shown) {
  forEachNamedObject(form, name, [shown](Control& c, int) { c.setVisible(shown); });
}

// Always covers stem1 to stem3, whatever answersPerQuestion is.
void setShownFamily(const TForm1& form, std::string_view stem, bool shown) {
  for (int i = 1; i <= answerFields; ++i)
    setShown(form, std::string(stem) + std::to_string(i), shown);
}

// The tree picture of a score: "otazkovnik\dub" or "otazkovnik\lipa", the score, ".bmp".
void drawTree(TForm1& form, std::string_view pictureName, int score) {
  // Without a picture of that name nothing is loaded or drawn.
  PictureControl* tree = namedPicture(form, "name", pictureName);
  if (!tree) return;
  // A treeChoice of 1 gives lime trees and any other value oaks, so both teams' trees are always
  // the same species.
  const std::string species = form.games.treeChoice == 1 ? "lipa" : "dub";
  form.media->loadPicture("otazkovnik\\" + species + std::to_string(score) + ".bmp");
  tree->drawPicture(form.media->workBitmap);
}

// An index outside gameTexts yields one shared empty string, so a short bank shows blank texts.
const std::string& gameText(const TForm1& form, int index) {
  static const std::string none;
  return index >= 0 && index < static_cast<int>(form.gameTexts.size()) ? form.gameTexts[index]
                                                                       : none;
}

void showFinalMessage(TForm1& form, std::string_view messageUtf8) {
  setShown(form, "aktivnipole1", false);
  setShown(form, "aktivnipole2", false);
  setShown(form, "otazka", false);
  if (LabelControl* final = namedText(form, "name", "konecna")) {
    // The message arrives as UTF-8 and the label takes CP1250.
    final->setCaption(utf8ToCp1250(messageUtf8));
    final->show();
  }
  setShownFamily(form, "volba", false);
  setShownFamily(form, "tecka", false);
}

void startGame(TForm1& form) {
  GameState& games = form.games;
  games.treeChoice = form.platform.random().next(2);
  drawTree(form, "strom1", 0);
  drawTree(form, "strom2", 0);
  // Clears records 0 to questionCount: both scores and every asked mark. questionRecords must hold
  // at least questionCount + 1 records.
  std::fill_n(games.questionRecords.begin(), games.questionCount + 1, QuestionRecord{});
  games.quizRound = 0;
  setShown(form, "konecna", false);
}

// An unasked question drawn at random and marked asked; 0 when every question has been asked.
int drawQuestion(TForm1& form) {
  GameState& games = form.games;
  const auto first = games.questionRecords.begin() + 1;
  // This check must come before the drawing loop, which would otherwise never end once every
  // question is asked.
  if (std::all_of(first, first + games.questionCount,
                  [](const QuestionRecord& r) { return r.first != 0; })) {
    return 0;
  }
  int q;
  do {
    // next(questionCount) + 1 gives 1 to questionCount, matching the records after the score
    // record.
    q = form.platform.random().next(games.questionCount) + 1;
  } while (games.questionRecords[q].first != 0);
  games.questionRecords[q].first = 1;
  return q;
}

void showAnswer(TForm1& form, int question, int i) {
  GameState& games = form.games;
  // Question q's text sits at (q - 1) * (answersPerQuestion + 1) and its answers follow it. With 3
  // answers, question 2 is text 4 and its answers are texts 5, 6 and 7.
  std::string text = gameText(form, (question - 1) * (games.answersPerQuestion + 1) + i);
  // A leading '*' marks the right answer. It is cut off the shown text and its number is stored in
  // the current round's record.
  if (text.starts_with('*')) {
    text.erase(0, 1);
    games.questionRecords[games.quizRound].second = i;
  }
  const int line = elementLine(form, "name", "volba" + std::to_string(i));
  if (LabelControl* answer = textOfLine(form, line)) {
    // The label is set up from its page line before it gets the lettered caption.
    setupTextLabel(form, *answer, line);
    answer->setCaption(std::string(1, answerLetters[i - 1]) + ") " + text);
  }
  // The answer's field "volbaa" + i is made visible; answerChosen hides these fields again.
  setShown(form, "volbaa" + std::to_string(i), true);
}

// The end of the game after team B's turn: a winner, a draw or no questions left.
const char* finalMessage(const GameState& games) {
  const QuestionRecord& scores = games.questionRecords[0];
  const char* message = nullptr;
  // A's win is checked first so that B's win can override it, and both at once give the draw
  // below.
  if (scores.first == winningScore) message = "VYHRÁL TÝM A!";
  if (scores.second == winningScore) message = "VYHRÁL TÝM B!";
  if (scores.first == winningScore && scores.second == winningScore) {
    message = "SOUTĚŽ SKONČILA NEROZHODNĚ!";
  }
  // Runs out the bank only when nobody has won; quizRound counts the questions asked so far.
  if (!message && games.quizRound >= games.questionCount) message = "DATABÁZE OTÁZEK VYČERPÁNA!";
  return message;
}

}  // namespace

void buildTeamQuizHost(TForm1& form, int line, Container*) {
  const std::string src = form.document->getAttribute(line, "src");
  loadGameFile(form, src);
  // Reading errors from the bank reader go to reportReadingErrors instead of stopping the page
  // build.
  reportReadingErrors(
      form, [&] { questionBankReader(form.gameFileLines, form.gameTexts, form.games, src); });
}

void nextQuestion(TForm1& form, int round) {
  GameState& games = form.games;
  // Round 0 resets trees, scores and asked marks before the first draw.
  if (round == 0) startGame(form);
  const int question = drawQuestion(form);
  if (question == 0) {
    showFinalMessage(form, "DATABÁZE OTÁZEK VYČERPÁNA!");
    return;
  }
  // Raised before showAnswer runs, so the starred answer is stored under the round being shown.
  ++games.quizRound;
  if (LabelControl* text = namedText(form, "name", "otazka")) {
    text->setCaption(gameText(form, (question - 1) * (games.answersPerQuestion + 1)));
  }
  for (int i = 1; i <= games.answersPerQuestion; ++i) showAnswer(form, question, i);
  // Round 1 is team A's, round 2 team B's, and so on alternately.
  const bool teamA = games.quizRound % 2 == 1;
  setShown(form, "teamA", teamA);
  setShown(form, "teamB", !teamA);
  // These stay hidden until answerChosen shows them after the answer.
  for (std::string_view name : {"aktivnipole1", "aktivnipole2", "konecna"}) {
    setShown(form, name, false);
  }
}

void answerChosen(TForm1& form, int answer) {
  GameState& games = form.games;
  // quizRound 0 also covers a page where no game has been started.
  if (games.quizRound < 1) return;  // no question is open before the first one
  int right = games.questionRecords[games.quizRound].second;
  setShownFamily(form, "volbaa", false);
  // If the page has no text for the stored number, e.g. 0 because no answer was starred, answer 1
  // is taken as right.
  LabelControl* rightText = namedText(form, "name", "volba" + std::to_string(right));
  if (!rightText) {
    right = 1;
    rightText = namedText(form, "name", "volba1");
  }
  // Keeps any strikeout the text already has, and only adds one.
  auto colour = [](LabelControl* text, Colour c, bool strikeout) {
    if (!text) return;
    Font font = text->font();
    font.colour = c;
    font.style.strikeout = font.style.strikeout || strikeout;
    text->setFont(font);
  };
  colour(rightText, rightGreen, false);
  // A wrong pick is struck out in red beside the green right answer, and no score changes.
  if (answer != right) {
    colour(namedText(form, "name", "volba" + std::to_string(answer)), wrongRed, true);
  } else {
    const bool teamA = games.quizRound % 2 == 1;
    // Refers straight into record 0, so the increment below updates the stored score.
    std::int32_t& score = teamA ? games.questionRecords[0].first : games.questionRecords[0].second;
    ++score;
    // Capped so a score past five still draws the fifth tree.
    drawTree(form, teamA ? "strom1" : "strom2", std::min<int>(score, winningScore));
  }
  for (std::string_view name : {"aktivnipole1", "aktivnipole2", "konecna"}) {
    setShown(form, name, true);
  }
  // After A's turn the game goes on, so B always gets as many turns. If A reaches 5 in round 9 and
  // B also does in round 10, it is a draw.
  if (games.quizRound % 2 == 1) return;
  if (const char* message = finalMessage(games)) showFinalMessage(form, message);
}

void zacatekotazek(ActionCall& call) {
  nextQuestion(call.form, 0);
}

void novaotazka(ActionCall& call) {
  // Passes the current round, so if quizRound is 0 the game starts over.
  nextQuestion(call.form, call.form.games.quizRound);
}

void volbaotazkovnik(ActionCall& call) {
  // An argument that is not an integer counts as answer 1.
  answerChosen(call.form, parseInteger(call.argument(1)).value_or(1));
}

}  // namespace vd
