/*
 * Checks the command table against the action language's word list. Every word must appear once,
 * and the table must follow the order in which the interpreter tests words. The order check
 * filters testingOrder down to the words the table has and compares that with the table as it
 * stands, so a word out of order or a word not in the language fails it. A third test runs each
 * command that always checks its arguments with one argument too few and expects exactly one error
 * message for each.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_table.h"
#include "tests/actions/action_player.h"

namespace vd {
namespace {

// The action language's words in the order in which the interpreter tests them.
constexpr std::string_view testingOrder[] = {
    "ukaz",
    "ns",
    "texton",
    "textoff",
    "vyhodnotles",
    "vyhodnotles2",
    "spravneles",
    "spravneluz",
    "spravneluz2",
    "spravneles2",
    "vyhodnotluz",
    "vyhodnotluzspr2",
    "ramecekupuzzle",
    "zkras",
    "zvoda",
    "zvodapng",
    "vyhodnotkras",
    "vyhodnotpangea",
    "vyhodnotpangea2",
    "vyhodnotvoda3",
    "vyhodnotveri",
    "startvoda",
    "vyhodnocenistrednihra",
    "resenistredni",
    "resenistredni2",
    "spravnepropojeni",
    "vyhodnotpram",
    "panelon",
    "paneloff",
    "startpuzzle",
    "startodkr",
    "odkrNE",
    "minim",
    "kk",
    "staytop",
    "zacatekotazek",
    "novaotazka",
    "volbaotazkovnik",
    "stayontop",
    "stayontoponstart",
    "zobrazujsouradnice",
    "presunujobjekty",
    "zf",
    "onoffobrenab",
    "onoffobr",
    "onoffobrtop",
    "onoffgif",
    "onobrtop",
    "studnaplus",
    "onstit",
    "leftpopis",
    "rightpopis",
    "onpopis",
    "onpopisd",
    "onobr",
    "offobr",
    "flashframe",
    "flashplay",
    "changeflash",
    "onobrtext",
    "zapnipresun",
    "zapnipresunluz",
    "vrstva",
    "maxd",
    "vyhodnotkvizstromu",
    "spravnekvizstromu",
    "statistika",
    "abiotprav",
    "abiotlev",
    "abiotoff",
    "spusti",
    "spustifile",
    "ulozfile",
};

// Table words in table order, as the comparisons below need.
std::vector<std::string_view> tableWords() {
  std::vector<std::string_view> words;
  for (const CommandRow& row : commandTable()) words.push_back(row.word);
  return words;
}

TEST(CommandTable, HasEachWordOnce) {
  const auto words = tableWords();
  const std::set<std::string_view> distinct(words.begin(), words.end());
  // The set drops duplicates, so the sizes match only when each word appears once.
  EXPECT_EQ(distinct.size(), words.size());
}

TEST(CommandTable, KeepsTheTestingOrderOfTheLanguage) {
  // Guards the list itself, which has 73 words, against an accidental edit.
  ASSERT_EQ(std::size(testingOrder), 73u);
  std::vector<std::string_view> expected;
  for (std::string_view word : testingOrder) {
    const auto words = tableWords();
    if (std::find(words.begin(), words.end(), word) != words.end()) expected.push_back(word);
  }
  EXPECT_EQ(tableWords(), expected);  // also fails for a word that is not in the language
}

TEST(CommandTable, ACommandGivenOneArgumentTooFewIsAnErrorOfTheAction) {
  testing::ActionPlayer p("<page pagename=\"a\">\n</page>\n");
  p.start();
  for (const CommandRow& row : commandTable()) {
    // Commands without arguments, or whose arguments are not always checked, have no too-short
    // form to try.
    if (row.arguments == 0 || row.check != ArgumentCheck::always) continue;
    std::string action(row.word);
    // Adds arguments - 1 parts: a command taking 2 arguments becomes "word-x".
    for (int i = 1; i < row.arguments; ++i) action += "-x";
    const std::size_t before = p.messages().size();
    p.run(action);
    // Exactly one new message is expected, so a silent command or a doubled report both fail.
    EXPECT_EQ(p.messages().size(), before + 1) << action;
  }
}

}  // namespace
}  // namespace vd
