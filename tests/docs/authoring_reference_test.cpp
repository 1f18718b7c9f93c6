/*
 * Keeps docs/authoring.md in step with the player's tag vocabulary and command table.
 * regenerateReference rewrites the parts between the generated markers from those tables, keeping
 * the description of rows that still exist. The tests check three things. The committed document
 * must already be in that state, and every tag, attribute and command must have a row and a
 * description. Regeneration must drop stale and removed entries, add missing ones and leave a
 * second run unchanged.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/command_table.h"
#include "check/tag_vocabulary.h"
#include "generator/reference_sections.h"

namespace vd::docs {
namespace {

std::string reference() {
  // A missing file leaves the returned text empty, which the first test reports as a readable
  // failure.
  std::ifstream in(std::string(VERIDANE_SOURCE_DIR) + "/docs/authoring.md", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first line where two texts differ, both versions.
std::string firstDifference(const std::string& a, const std::string& b) {
  std::istringstream ia(a), ib(b);
  std::string la, lb;
  // Reads both texts line by line in lockstep. A text that ends earlier counts as a difference at
  // the first line it lacks.
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(ia, la));
    const bool moreB = static_cast<bool>(std::getline(ib, lb));
    // Empty only when both texts end together with no differing line.
    if (!moreA && !moreB) return "";
    if (la != lb || moreA != moreB)
      return "line " + std::to_string(line) + ":\n  document: " + la + "\n  tables:   " + lb;
  }
}

TEST(AuthoringReference, AgreesWithTheTagVocabularyAndTheCommandTable) {
  const std::string document = reference();
  ASSERT_FALSE(document.empty()) << "docs/authoring.md not found";
  // Only the generated sections are rewritten, so equality means the committed document is already
  // up to date.
  const std::string expected = regenerateReference(document);
  EXPECT_TRUE(document == expected)
      << "The reference's generated sections differ from the player's tables; run\n"
         "  build/debug/veridane-docs --write docs/authoring.md\n"
         "and describe what is new. First difference, "
      << firstDifference(document, expected);
}

TEST(AuthoringReference, DescribesEveryTagAttributeAndCommand) {
  const std::string document = reference();
  // Each word returned here has a generated row whose description cell is empty.
  for (const std::string& word : undescribedWords(document))
    ADD_FAILURE() << word << " has no description in docs/authoring.md";
  for (const TagWords& tag : tagVocabulary()) {
    // Each tag, attribute and command must appear as a backticked first table cell of the form |
    // `word` |.
    EXPECT_NE(document.find("| `" + std::string(tag.tag) + "` |"), std::string::npos) << tag.tag;
    for (const std::string_view attribute : attributesOf(tag))
      EXPECT_NE(document.find("| `" + std::string(attribute) + "` |"), std::string::npos)
          << attribute;
  }
  for (const CommandRow& row : commandTable())
    EXPECT_NE(document.find("| `" + std::string(row.word) + "` |"), std::string::npos) << row.word;
}

TEST(AuthoringReference, KeepsTheDescriptionsAndWritesTheRestFromTheTables) {
  // A stale reference with a tag row holding an outdated attribute, and a tag the tables no longer
  // have. Its attributes section is empty, and its one command row has a description holding an
  // escaped pipe.
  const std::string stale =
      "# Titul\n<!-- generated: tags -->\n| značka | atributy | popis |\n|---|---|---|\n"
      "| `<img` | `zastaraly` | Obrázek. |\n| `<zmizela` | — | Značka, která už není. |\n"
      "<!-- end of generated: tags -->\ntext\n<!-- generated: attributes -->\n"
      "<!-- end of generated: attributes -->\n<!-- generated: commands -->\n"
      "| `ns` | `ns` | Přepne stránku \\| hned. |\n<!-- end of generated: commands -->\nkonec\n";
  const std::string fresh = regenerateReference(stale);
  EXPECT_EQ(fresh.find("zastaraly"), std::string::npos);
  EXPECT_EQ(fresh.find("<zmizela"), std::string::npos) << "a tag the tables no longer have";
  EXPECT_NE(fresh.find("| Obrázek. |"), std::string::npos);
  // The command row keeps its description, escaped pipe included, while its syntax cell is rebuilt
  // from the command table.
  EXPECT_NE(fresh.find("| `ns` | `ns-STRÁNKA` ¹ | Přepne stránku \\| hned. |"), std::string::npos);
  // A command that had no row gets one with an empty description cell.
  EXPECT_NE(fresh.find("| `changeflash` | `changeflash-PRVEK-ČÍSLO-ČÍSLO-ČÍSLO-ČÍSLO` |  |"),
            std::string::npos);
  EXPECT_NE(fresh.find("| `onobr` | `onobr[-PRVEK-PRVEK…]` |"), std::string::npos);
  EXPECT_TRUE(fresh.starts_with("# Titul\n") && fresh.ends_with("konec\n"));
  EXPECT_EQ(regenerateReference(fresh), fresh) << "a second run changes nothing";
  const auto undescribed = undescribedWords(fresh);
  // <page has a generated row but no description, so it is reported, while <img kept its
  // description and is not.
  EXPECT_NE(std::find(undescribed.begin(), undescribed.end(), "<page"), undescribed.end());
  EXPECT_EQ(std::find(undescribed.begin(), undescribed.end(), "<img"), undescribed.end());

  // A document without the generated markers is rejected with an exception.
  EXPECT_THROW(regenerateReference("# bez značek\n"), std::runtime_error);
}

}  // namespace
}  // namespace vd::docs
