// The demo title scrambled by the scrambling tool with constants the player is not told plays
// exactly as the plain one: every file read the same, the same pages, pixels and texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/state_dump.h"
#include "document/taplikace.h"
#include "media/tbuffik.h"
#include "page/page_switching.h"
#include "platform/text_encoding.h"
#include "tests/support/fixture_title.h"
#include "tests/support/json.h"
#include "tools/scramble/title_rescrambler.h"

namespace vd {
namespace {

namespace fs = std::filesystem;
using scramble::FilesToScramble;
using testing::FixturePlayer;
using testing::FixtureTitle;
using testing::Json;

// What one page shows: its name, the composed window and the state dump without the globals
// (which name the constants in use).
struct PageView {
  std::string name;
  Bitmap screen;
  Json state;
};

// A run of the player through every page of a title.
struct Play {
  std::vector<PageView> pages;
  TitleScrambling scrambling;
  Json globals;
};

Play playEveryPage(const fs::path& title,
                   std::optional<ScramblingConstants> byHand = std::nullopt) {
  FixturePlayer player(title);
  player.form.scramblingByHand = byHand;
  player.start();
  Play play;
  const Taplikace& doc = *player.form.document;
  for (int p = 1; p < static_cast<int>(doc.pageNames.size()); ++p) {
    player.platform.runEntry([&] { showPage(player.form, "", p); });
    player.platform.advance(100);
    PageView view{doc.pageNames[p], Bitmap(), Json()};
    player.form.window.render(view.screen);
    view.state = testing::parseJson(dumpState(player.form, player.platform)).value();
    auto& members = std::get<Json::Object>(view.state.value);
    play.globals = members.at("globals");
    members.erase("globals");
    play.pages.push_back(std::move(view));
  }
  play.scrambling = player.form.media->titleScrambling;
  return play;
}

std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the player's media store reads from a file: a picture decoded (a restored picture keeps a
// spare copy of its leading block at its end), any other file restored.
struct ReadFile {
  std::string bytes;
  Bitmap picture;
  friend bool operator==(const ReadFile&, const ReadFile&) = default;
};

ReadFile readFile(FixturePlayer& player, const fs::path& file) {
  const std::string name = file.generic_string();
  Tbuffik& media = *player.form.media;
  if (!isPictureName(name)) {
    media.loadMedia(name);
    return {std::string(media.workStream.begin(), media.workStream.end()), Bitmap()};
  }
  media.pngImage.reset();
  media.loadPicture(name);
  return {"", media.pngImage ? *media.pngImage : media.workBitmap};
}

// Every file of a title but its document (read at the start), each as the player reads it.
using TitleFiles = std::vector<std::pair<fs::path, ReadFile>>;

TitleFiles readEveryFile(FixturePlayer& player, const fs::path& title) {
  std::vector<fs::path> names;
  for (const auto& entry : fs::recursive_directory_iterator(title))
    if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), title));
  std::sort(names.begin(), names.end());
  std::erase(names, fs::path("media/defin1.htm"));
  TitleFiles files;
  for (const fs::path& name : names) files.emplace_back(name, readFile(player, name));
  return files;
}

// The settled constants once the player has started on the scrambled title and read every other
// file of it, each read as the plain title's.
TitleScrambling expectSameFiles(const TitleFiles& plain, const fs::path& scrambled,
                                std::optional<ScramblingConstants> byHand = std::nullopt) {
  FixturePlayer player(scrambled);
  player.form.scramblingByHand = byHand;
  player.start();
  for (const auto& [name, read] : plain) EXPECT_TRUE(readFile(player, name) == read) << name;
  return player.form.media->titleScrambling;
}

std::string member(const Json& object, const std::string& path) {
  const Json* at = &object;
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t dot = std::min(path.find('.', start), path.size());
    at = &std::get<Json::Object>(at->value).at(path.substr(start, dot - start));
    start = dot + 1;
  }
  return std::get<std::string>(at->value);
}

// The demo title, and how it plays plain (played once, when a test first asks).
class ScrambledTitle : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { folder_ = std::make_unique<FixtureTitle>(); }
  static void TearDownTestSuite() {
    plainFiles_.reset();
    plainPlay_.reset();
    folder_.reset();
  }
  static fs::path plainTitle() { return fs::path(VERIDANE_SOURCE_DIR) / "title"; }

  // The demo title scrambled anew with the constants, in a folder of its own.
  fs::path scrambled(const ScramblingConstants& constants,
                     FilesToScramble which = FilesToScramble::everyFile) {
    const fs::path out = folder_->dir() / ("scrambled-" + std::to_string(++titles_));
    scramble::rescrambleTitle(plainTitle(), out, constants, which);
    return out;
  }

  static void expectSamePages(const Play& play) {
    if (!plainPlay_) plainPlay_ = std::make_unique<Play>(playEveryPage(plainTitle()));
    ASSERT_EQ(play.pages.size(), plainPlay_->pages.size());
    for (std::size_t p = 0; p < play.pages.size(); ++p) {
      const PageView& plain = plainPlay_->pages[p];
      const PageView& seen = play.pages[p];
      EXPECT_EQ(seen.name, plain.name);
      EXPECT_TRUE(seen.screen == plain.screen) << "the pixels of page " << plain.name;
      std::string difference;
      EXPECT_TRUE(testing::jsonContains(seen.state, plain.state, difference) &&
                  seen.state == plain.state)
          << "page " << plain.name << ": " << difference;
    }
  }

  static const TitleFiles& plainFiles() {
    if (!plainFiles_) {
      FixturePlayer player(plainTitle());
      player.start();
      plainFiles_ = std::make_unique<TitleFiles>(readEveryFile(player, plainTitle()));
    }
    return *plainFiles_;
  }

  static std::unique_ptr<FixtureTitle> folder_;
  static std::unique_ptr<TitleFiles> plainFiles_;
  static std::unique_ptr<Play> plainPlay_;
  static int titles_;
};
std::unique_ptr<FixtureTitle> ScrambledTitle::folder_;
std::unique_ptr<TitleFiles> ScrambledTitle::plainFiles_;
std::unique_ptr<Play> ScrambledTitle::plainPlay_;
int ScrambledTitle::titles_ = 0;

ConstantSource expectedSource(std::size_t value, std::size_t ours) {
  return value == ours ? ConstantSource::confirmed : ConstantSource::found;
}

TEST_F(ScrambledTitle, RestoresEveryFileWhateverTheConstants) {
  std::vector<ScramblingConstants> makers = {
      {1, 1, 1},       // the least block and shifts
      {6000, 255, 2},  // a block larger than many of the pictures, the largest shift
      {64, 200, 255},  // ours but for the byte shift
      {333, 7, 0},     // ours but for the block, and no line shift at all
  };
  // A random one, with a line shift that leaves the document's lines whole (one in three does).
  const std::string document = restoreDocument(fileText(plainTitle() / "media/defin1.htm"));
  std::mt19937 random(20240601);
  while (makers.size() < 5) {
    const ScramblingConstants constants{random() % 8192 + 1, static_cast<std::uint8_t>(random()),
                                        static_cast<std::uint8_t>(random())};
    if (!lineBrokenByShift(document, constants.lineShift)) makers.push_back(constants);
  }
  for (const ScramblingConstants& constants : makers) {
    SCOPED_TRACE(scramblingConstantsText(constants));
    const TitleScrambling found = expectSameFiles(plainFiles(), scrambled(constants));
    EXPECT_EQ(found.values(), constants);
    EXPECT_EQ(found.blockLength.source,
              expectedSource(constants.blockLength, scrambling::ours.blockLength));
    EXPECT_EQ(found.byteShift.source,
              expectedSource(constants.byteShift, scrambling::ours.byteShift));
    EXPECT_EQ(found.lineShift.source,
              expectedSource(constants.lineShift, scrambling::ours.lineShift));
  }
}

TEST_F(ScrambledTitle, PlaysLikeThePlainTitle) {
  // Only the document, one picture and one text are scrambled; every other file is read as it is.
  const ScramblingConstants constants{4321, 99, 35};
  const Play play = playEveryPage(scrambled(constants, FilesToScramble::scrambledOnes));
  expectSamePages(play);
  EXPECT_EQ(play.scrambling.values(), constants);
  EXPECT_EQ(member(play.globals, "scrambling.constants"), scramblingConstantsText(constants));
  EXPECT_EQ(member(play.globals, "scrambling.block"), "found");
}

TEST_F(ScrambledTitle, TakesConstantsGivenByHand) {
  const ScramblingConstants constants{2, 3, 4};
  const TitleScrambling given = expectSameFiles(plainFiles(), scrambled(constants), constants);
  EXPECT_EQ(given.values(), constants);
  for (const auto source :
       {given.blockLength.source, given.byteShift.source, given.lineShift.source})
    EXPECT_EQ(source, ConstantSource::given);
}

TEST_F(ScrambledTitle, ToolRefusesAShiftThatBreaksTheDocumentAndAFolderInUse) {
  // The document holds "é" (0xE9), which a line shift of 36 would turn into CR.
  EXPECT_THROW(scrambled({64, 7, 36}), std::runtime_error);
  const fs::path used = folder_->dir() / "used";
  fs::create_directories(used);
  std::ofstream(used / "file") << "x";
  EXPECT_THROW(scramble::rescrambleTitle(plainTitle(), used, {}, FilesToScramble::everyFile),
               std::runtime_error);
}

}  // namespace
}  // namespace vd
