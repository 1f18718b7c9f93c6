#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "app/command_table.h"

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

std::vector<std::string_view> tableWords() {
  std::vector<std::string_view> words;
  for (const CommandRow& row : commandTable()) words.push_back(row.word);
  return words;
}

TEST(CommandTable, HasEachWordOnce) {
  const auto words = tableWords();
  const std::set<std::string_view> distinct(words.begin(), words.end());
  EXPECT_EQ(distinct.size(), words.size());
}

TEST(CommandTable, KeepsTheTestingOrderOfTheLanguage) {
  ASSERT_EQ(std::size(testingOrder), 73u);
  std::vector<std::string_view> expected;
  for (std::string_view word : testingOrder) {
    const auto words = tableWords();
    if (std::find(words.begin(), words.end(), word) != words.end()) expected.push_back(word);
  }
  EXPECT_EQ(tableWords(), expected);  // also fails for a word that is not in the language
}

}  // namespace
}  // namespace vd
