/*
 * Drives the relations game through an ActionPlayer. relationsPage builds a page with 25 answer
 * slots in a 5 x 5 grid over a grid picture, six organism pieces, and four hidden texts that hold
 * the green, yellow, brown and solution relation lists. Relations writes the grid bitmap and
 * starts the page. Tests place organisms by setting a record field, run a game command, then read
 * the score text, the border colours painted into the grid, the piece positions or the search log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "document/attribute_list.h"
#include "document/taplikace.h"
#include "page/form.h"
#include "platform/cp1250_text.h"
#include "platform/text_encoding.h"
#include "tests/actions/action_player.h"

namespace vd {
namespace {

using testing::ActionPlayer;
using testing::solidBitmap;

// Border colours the game paints into the grid picture, one per relation list; tests compare grid
// pixels against them.
constexpr Colour green = rgb(144, 194, 49);
constexpr Colour yellow = rgb(247, 212, 23);
constexpr Colour brown = rgb(193, 130, 92);

// Slots odp1 to odp25 of 80 x 79 at (40, 100), pieces zd1 to zd6 with the organisms 11 to 16.
std::string relationsPage(const std::string& green, const std::string& brown,
                          const std::string& solutions) {
  // Slot k sits in column (k - 1) % 5 and row (k - 1) / 5, so slot 7 lands at (40 + 80, 100 + 79)
  // = (120, 179).
  std::string page = "<page pagename=\"vztahy\">\n";
  page += "<img name=\"sraf\" src=\"media/mriz.bmp\" pozice=\"40,100\">\n";
  for (int k = 1; k <= 25; ++k) {
    page += "<text name=\"odp" + std::to_string(k) + "\" pozice=\"" +
            std::to_string(40 + 80 * ((k - 1) % 5)) + "," +
            std::to_string(100 + 79 * ((k - 1) / 5)) + "\" velikost=\"80,79\" obsah=\" \">\n";
  }
  // Piece p rests at x = 500 + 80 p, so zd6 starts at (980, 600), and carries organism 10 + p in
  // its stredni attribute.
  for (int p = 1; p <= 6; ++p) {
    page += "<img name=\"zd" + std::to_string(p) + "\" src=\"media/p.bmp\" pozice=\"" +
            std::to_string(500 + 80 * p) + ",600\" velikost=\"20,20\" stredni=\"" +
            std::to_string(10 + p) + "\" onup=\"vyhodnotstredni\">\n";
  }
  page += "<text name=\"vztahyzelene\" pozice=\"0,0\" obsah=\" \" vztahy=\"" + green + "\">\n";
  // Only the green, brown and solution lists vary per test; yellow always relates 12 and 13.
  page += "<text name=\"vztahyzlute\" pozice=\"0,0\" obsah=\" \" vztahy=\"[12–13]\">\n";
  page += "<text name=\"vztahyhnede\" pozice=\"0,0\" obsah=\" \" vztahy=\"" + brown + "\">\n";
  page += "<text name=\"reseni\" pozice=\"0,0\" obsah=\" \" vztahy=\"" + solutions + "\">\n";
  page += "<text name=\"skore\" pozice=\"500,50\" obsah=\"0\">\n";
  return page + "</page>\n";
}

// Item 0 and then, for the slots 1 to 25, the pieces given (the rest "0").
std::string solution(std::initializer_list<int> pieces) {
  // Yields "r" and then 25 dash-separated numbers when at most 25 pieces are given, e.g. {2, 1, 0,
  // 3} gives r-2-1-0-3 followed by 21 items of -0.
  std::string text = "r";
  int k = 0;
  for (int p : pieces) text += "-" + std::to_string(p), ++k;
  for (; k < 25; ++k) text += "-0";
  return text;
}

struct Relations {
  // The default solutions join two arrangements with ':'. In the first, piece 2 is in slot 1,
  // piece 1 in slot 2 and piece 3 in slot 4. In the second, piece 4 is in slot 6 and piece 5 in
  // slot 7.
  explicit Relations(const std::string& greenList = "[11–12]x[13–14]",
                     const std::string& brownList = "[14–13]",
                     const std::string& solutions = solution({2, 1, 0, 3}) + ":" +
                                                    solution({0, 0, 0, 0, 0, 4, 5}))
      : p(relationsPage(greenList, brownList, solutions)) {
    // The grid is 400 x 395, five slots of 80 by five of 79. It must exist before start() loads
    // the page that names it.
    p.title.writeBmp("media/mriz.bmp", solidBitmap(400, 395, colours::white));
    p.start();
  }
  ElementRecord& record(const std::string& name) { return p.form().document->record(p.line(name)); }
  // Field 14 of a slot's record holds its organism, with 0 meaning empty, so tests place pieces
  // without dragging.
  void put(int slot, int organism) { record("odp" + std::to_string(slot)).set(14, organism); }
  // Reads in the grid's own coordinates, where slot 1 spans x 0 to 79, so (80, 40) is on the
  // border between slots 1 and 2.
  Colour grid(int x, int y) { return p.picture("sraf")->pixel(x, y); }
  int score() { return std::stoi(p.text("skore")->caption()); }
  std::filesystem::path log() { return p.title.dir() / "maxbodu.txt"; }
  ActionPlayer p;
};

TEST(RelationsGame, ColoursEveryBorderByItsRelationAndCountsTheRelatedPairs) {
  Relations game;
  game.put(1, 11);
  game.put(2, 12);  // 1-2 green
  game.put(3, 13);  // 2-3 yellow
  game.put(4, 14);  // 3-4 green and brown: brown, counted once
  game.put(6, 12);  // 1 above 6: green
  game.p.run("vyhodnocenistrednihra");
  // Four related borders: 1-2 (11, 12) green, 2-3 (12, 13) yellow, 3-4 (13, 14) green and brown,
  // and slot 1 above slot 6 (11, 12) green.
  EXPECT_EQ(game.score(), 4);
  EXPECT_EQ(game.p.form().games.relationScore, 4);
  EXPECT_EQ(game.grid(80, 40), green);
  EXPECT_EQ(game.grid(160, 40), yellow);
  EXPECT_EQ(game.grid(240, 40), brown);
  EXPECT_EQ(game.grid(40, 79), green);
  // Slot 4 holds 14 and slot 5 is empty; no list relates them, so that border stays white.
  EXPECT_EQ(game.grid(320, 40), colours::white);
  // A border that loses its relation turns white again.
  game.put(2, 0);
  game.p.run("vyhodnocenistrednihra");
  EXPECT_EQ(game.grid(80, 40), colours::white);
  // Emptying slot 2 removes the 1-2 and 2-3 borders, which leaves 3-4 and 1-6.
  EXPECT_EQ(game.score(), 2);
}

TEST(RelationsGame, TwoEmptySlotsAreRelatedOnlyWhenAListSaysSo) {
  Relations game("[0–0]");
  game.p.run("vyhodnocenistrednihra");
  // Every slot is empty, so all 40 inner borders (5 rows of 4 plus 5 columns of 4) pair two empty
  // slots and match [0–0].
  EXPECT_EQ(game.score(), 40);
}

TEST(RelationsGame, TheSolutionPlacesAStoredArrangementAndSendsTheOtherPiecesHome) {
  Relations game;
  // Moves zd6 away and marks it placed. Neither stored arrangement uses piece 6, so it should be
  // sent home and cleared.
  game.p.picture("zd6")->setBounds(10, 10, 20, 20);
  game.record("zd6").set(14, 9);
  game.p.run("resenistredni");
  // Either stored arrangement may be applied, so the test detects which one by zd2's slot and
  // checks only that one.
  const bool first = game.record("zd2").get(14) == 1;
  if (first) {
    EXPECT_EQ(game.record("odp1").get(14), 12);
    EXPECT_EQ(game.record("odp2").get(14), 11);
    EXPECT_EQ(game.record("odp3").get(14), 0);
    EXPECT_EQ(game.record("zd3").get(14), 4);
    EXPECT_EQ(game.p.picture("zd1")->bounds(), (Rect{124, 103, 144, 123}));  // slot 2 + (4, 3)
    EXPECT_EQ(game.score(), 1);                                              // 12-11 green
  } else {
    EXPECT_EQ(game.record("zd4").get(14), 6);
    EXPECT_EQ(game.record("odp7").get(14), 15);
    // Slot 6 starts at (40, 179); the same (4, 3) offset gives (44, 182).
    EXPECT_EQ(game.p.picture("zd4")->bounds(), (Rect{44, 182, 64, 202}));
  }
  // zd6 is back at its page position with its 20 x 20 size.
  EXPECT_EQ(game.p.picture("zd6")->bounds(), (Rect{980, 600, 1000, 620}));
  EXPECT_EQ(game.record("zd6").get(14), 0);
  EXPECT_TRUE(game.p.messages().empty());
}

TEST(RelationsGame, TheSearchRecordsEveryArrangementThatReachesTheBestScore) {
  // Every border next to an empty slot is related: random arrangements score well over 26.
  Relations game("[0–0][0–11][0–12][0–13][0–14][0–15][0–16]");
  // Remembers zd1's place, which shows that the search only evaluates arrangements and moves no
  // pictures.
  const Rect home = game.p.picture("zd1")->bounds();
  game.p.run("resenistredni2");
  EXPECT_TRUE(game.p.form().Timer5.enabled());
  EXPECT_EQ(game.p.form().Timer5.handlerName(), "Timer5Timer");
  // The search is still running after the clock advances; it does not end by itself while the page
  // stays open.
  game.p.platform().advance(40);
  EXPECT_TRUE(game.p.form().Timer5.enabled());
  EXPECT_EQ(game.p.picture("zd1")->bounds(), home);  // the pictures stay where they are

  // Each log line is "bodu:N", then ":  " and an arrangement of 25 dash-separated items; the last
  // line carries the best score.
  std::ifstream in(game.log(), std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(in), {});
  const auto lines = splitLines(text);
  ASSERT_FALSE(lines.empty());
  const int best = game.p.form().bestRelationsScore;
  EXPECT_GE(best, 26);
  EXPECT_EQ(lines.back().substr(0, lines.back().find(":  ")), "bodu:" + std::to_string(best));
  for (const std::string& line : lines) {
    const std::string arrangement = line.substr(line.find(":  ") + 3);
    EXPECT_EQ(std::count(arrangement.begin(), arrangement.end(), '-'), 25) << line;
  }
  // No blank lines are allowed, and no file named like the log plus ".new" may remain beside it.
  EXPECT_EQ(text.find("\n\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(game.log().string() + ".new"));
  // Edit1 holds the arrangement of the last tick.
  EXPECT_EQ(std::count(game.p.form().Edit1->text.begin(), game.p.form().Edit1->text.end(), '-'),
            25);
  game.p.run("ns-vztahy");
  game.p.platform().advance(5);
  EXPECT_FALSE(game.p.form().Timer5.enabled());  // leaving the page stops the search
}

TEST(RelationsGame, ALogThatCannotBeWrittenStopsTheSearchWithAMessage) {
  Relations game("[0–0][0–11][0–12][0–13][0–14][0–15][0–16]");
  // A directory created under the log's path makes maxbodu.txt itself a directory, so writing the
  // log fails.
  std::filesystem::create_directories(game.log() / "x");
  game.p.run("resenistredni2");
  game.p.platform().advance(20);
  ASSERT_EQ(game.p.messages().size(), 1u);
  // Messages are CP1250 and are converted before the file name is searched for.
  EXPECT_NE(cp1250ToUtf8(game.p.messages()[0]).find("maxbodu.txt"), std::string::npos)
      << cp1250ToUtf8(game.p.messages()[0]);
  EXPECT_FALSE(game.p.form().Timer5.enabled());
}

TEST(RelationsGame, AnOrganismThatIsNoNumberIsAnError) {
  Relations game("[11–12]", "", solution({1}));
  // Replacing zd1's stredni with "x" after start makes resenistredni meet a piece whose organism
  // is no number.
  setAttribute(game.p.form().document->attributes(game.p.line("zd1")), "stredni", "x");
  game.p.run("resenistredni");
  ASSERT_EQ(game.p.messages().size(), 1u);
  EXPECT_NE(cp1250ToUtf8(game.p.messages()[0]).find("zd1"), std::string::npos);
}

}  // namespace
}  // namespace vd
