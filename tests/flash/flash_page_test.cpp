/*
 * Plays pages that hold movies built in memory with MovieBuilder and drives them through script
 * commands. run feeds a script to runScript and returns only the lines it prints. movieIn picks
 * the first flashPlayers entry out of a dump's JSON. The tests check three things: pixels on
 * screen, the dumped frame, playing state and problem of each movie, and the dumped sound list
 * against audio captured by a recording sink.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/script_runner.h"
#include "tests/flash/sound_samples.h"
#include "tests/support/fixture_title.h"
#include "tests/support/json.h"
#include "tools/swf/movie_builder.h"

// A pupil on a page with a movie: the play button inside the movie starts it, captions follow its
// frames, the page's commands drive it, and the dump tells why a broken movie stands.

namespace vd {
namespace {

using swf::Actions;
using swf::MovieBuilder;
using swf::Rgba;
using testing::Json;

// film is 400 x 200 over a 200 x 100 stage, so stage points are doubled from window (100, 100).
// broken asks to play at once.
constexpr const char* kDocument =
    "<page pagename=\"kino\">\n"
    "<flash name=\"film\" src=\"media/film.swf\" pozice=\"100,100\" velikost=\"400,200\" "
    "timer=\"animace2\">\n"
    "<text name=\"8\" name1=\"tlacitko\" pozice=\"10,10\" velikost=\"50,20\" obsah=\"hotovo\">\n"
    "<text name=\"end\" pozice=\"10,40\" velikost=\"50,20\" obsah=\"x\">\n"
    "</page>\n"
    "<page pagename=\"broken\">\n"
    "<flash name=\"rozbity\" src=\"media/broken.swf\" pozice=\"100,100\" velikost=\"400,200\" "
    "play=\"yes\">\n"
    "</page>\n";

// 150 frames at 25 per second on a 200 x 100 stage; the first frame stops and shows a green play
// button from (80, 30) to (120, 70), which the second frame removes.
MovieBuilder filmWithPlayButton() {
  // Runs at 25 frames a second, which turns waiting time into frame numbers below.
  MovieBuilder movie(200, 100, 25);
  swf::Shape look;
  look.use(look.addFill(swf::Fill::solid(Rgba{0, 160, 0})));
  look.rect(0, 0, 40, 40);
  const auto shape = movie.shape(look);
  // A single record covers all four states, including hit, so the button is both drawn and
  // clickable. Release runs play.
  const auto button = movie.button2({{shape, 1, swf::up | swf::over | swf::down | swf::hit}},
                                    {{swf::onRelease, Actions().play()}});
  swf::Place at;
  at.matrix = swf::Matrix::translate(80, 30);
  movie.main().place(button, 1, at);
  // The stop in frame 0 holds the movie there until the button is released. The dump after 2000 ms
  // still shows frame 0.
  movie.main().act(Actions().stop());
  movie.main().showFrame();
  movie.main().remove(1);
  movie.main().showFrame(149);
  return movie;
}

// The dump's entry of the page's first movie.
Json::Object movieIn(const std::string& dump) {
  const auto json = testing::parseJson(dump);
  // A dump that does not parse gives an empty object, so the caller's .at fails. std::get throws
  // if the JSON has another shape.
  if (!json) return {};
  const auto& objects =
      std::get<Json::Array>(std::get<Json::Object>(json->value).at("objects").value);
  for (const Json& o : objects) {
    const auto& object = std::get<Json::Object>(o.value);
    if (std::get<std::string>(object.at("array").value) == "flashPlayers") return object;
  }
  return {};
}

std::vector<std::string> run(testing::FixturePlayer& player, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  // A non-zero exit fails the check and prints the script's stderr. Only printing commands add
  // lines, such as pixel and dump.
  EXPECT_EQ(runScript(player.form, player.platform, in, out, err), 0) << err.str();
  std::vector<std::string> lines;
  std::istringstream outLines(out.str());
  for (std::string line; std::getline(outLines, line);) lines.push_back(line);
  return lines;
}

TEST(FlashPage, PupilStartsTheMovieWithItsOwnButtonAndCaptionsFollow) {
  testing::FixtureTitle title;
  title.writeDocument(kDocument);
  title.writeBytes("media/film.swf", filmWithPlayButton().bytes(SwfCompression::zlib));
  testing::FixturePlayer player(title.dir());
  player.start();
  // The button's centre: stage (100, 50), twice the size, from window (100, 100).
  const auto lines = run(player,
                         "pixel 300 200\n"
                         "wait 2000\n"
                         "dump\n"
                         "click 300 200\n"
                         "wait 4100\n"
                         "dump\n"
                         "pixel 300 200\n"
                         "action flashplay-film-0\n"
                         "dump\n");
  // Two pixel commands and three dumps make 5 lines.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "#00A000") << "the play button inside the movie";
  const auto standing = movieIn(lines[1]);
  EXPECT_EQ(std::get<double>(standing.at("frame").value), 0);
  EXPECT_FALSE(std::get<bool>(standing.at("playing").value));
  const auto played = movieIn(lines[2]);
  // 4100 ms at 25 frames a second is 102.5 frames, dumped as frame 102.
  EXPECT_EQ(std::get<double>(played.at("frame").value), 102);
  EXPECT_TRUE(std::get<bool>(played.at("playing").value));
  EXPECT_EQ(std::get<std::string>(played.at("problem").value), "");
  EXPECT_NE(lines[3], "#00A000") << "the button is gone";
  const auto again = movieIn(lines[4]);
  EXPECT_EQ(std::get<double>(again.at("frame").value), 0);
  // flashplay-film-0 returns to frame 0 and plays. The stop action there does not leave it
  // standing.
  EXPECT_TRUE(std::get<bool>(again.at("playing").value)) << "played on from the stopping frame";
  EXPECT_TRUE(player.platform.messages.empty());
}

TEST(FlashPage, DumpSaysWhyABrokenMovieStands) {
  testing::FixtureTitle title;
  title.writeDocument(kDocument);
  std::vector<std::uint8_t> bytes = filmWithPlayButton().bytes();
  // Halving the uncompressed bytes cuts the file mid-stream. The movie loads (ready), never plays
  // despite play="yes", reports "ends early", and adds no platform message.
  bytes.resize(bytes.size() / 2);
  title.writeBytes("media/broken.swf", bytes);
  testing::FixturePlayer player(title.dir());
  player.start();
  const auto lines = run(player, "page broken\nwait 3000\ndump\n");
  ASSERT_EQ(lines.size(), 1u);
  const auto movie = movieIn(lines[0]);
  EXPECT_TRUE(std::get<bool>(movie.at("ready").value));
  EXPECT_FALSE(std::get<bool>(movie.at("playing").value));
  EXPECT_NE(std::get<std::string>(movie.at("problem").value).find("ends early"), std::string::npos);
  EXPECT_TRUE(player.platform.messages.empty());
}

// 10 frames a second, 40 frames: a rustle (ADPCM) as it starts, a narration streamed from its
// third frame on.
MovieBuilder filmWithSounds() {
  MovieBuilder movie(200, 100, 10);
  // The event sound is ADPCM at 11025 Hz with 5000 samples, started in frame 0. The narration is
  // 22050 * 3 = 66150 PCM samples, streamed from frame 2.
  const swf::SoundFormat adpcm{swf::SoundCodec::adpcm, 11025, true, false};
  movie.main().startSound(movie.sound(adpcm, test::sine(700, 8000, 11025, 5000)));
  movie.main().showFrame(2);
  const swf::SoundFormat pcm{swf::SoundCodec::pcmLittle, 22050, true, false};
  movie.main().streamedFrames(swf::pcmStream(test::sine(300, 6000, 22050, 22050 * 3), pcm, 10));
  movie.main().showFrame(8);
  return movie;
}

// The dump's list of the sounds the page's first movie started: character, frame, format.
std::vector<std::string> soundsIn(const std::string& dump) {
  std::vector<std::string> list;
  const auto movie = movieIn(dump);
  for (const Json& s : std::get<Json::Array>(movie.at("sounds").value)) {
    const auto& o = std::get<Json::Object>(s.value);
    // Each entry reads "character stream|event frame N format rate samples". JSON numbers arrive
    // as doubles and are cast to int.
    list.push_back(std::to_string(static_cast<int>(std::get<double>(o.at("character").value))) +
                   (std::get<bool>(o.at("stream").value) ? " stream" : " event") + " frame " +
                   std::to_string(static_cast<int>(std::get<double>(o.at("frame").value))) + " " +
                   std::get<std::string>(o.at("format").value) + " " +
                   std::to_string(static_cast<int>(std::get<double>(o.at("rate").value))) + " " +
                   std::to_string(static_cast<long long>(std::get<double>(o.at("samples").value))));
  }
  return list;
}

TEST(FlashPage, DumpListsTheSoundsStartedAndLeavingThePageSilencesThem) {
  testing::FixtureTitle title;
  title.writeDocument(
      "<page pagename=\"zvuk\">\n"
      "<flash name=\"film\" src=\"media/zvuk.swf\" pozice=\"0,0\" velikost=\"400,200\" "
      "play=\"yes\">\n"
      "</page>\n"
      "<page pagename=\"ticho\">\n"
      "</page>\n");
  title.writeBytes("media/zvuk.swf", filmWithSounds().bytes(SwfCompression::zlib));
  testing::FixturePlayer player(title.dir());
  auto recording = std::make_shared<test::Recording>();
  // Every sink the player opens writes into one shared recording, so peaks can be read by time
  // after the page is left.
  player.platform.audioDevice = [recording] {
    return std::make_unique<test::RecordingSink>(recording);
  };
  player.start();
  const long long start = player.platform.clock().nowMs();
  // flashframe-film-30 jumps to frame 30. The last sound entry then shows the stream started again
  // there.
  const auto lines = run(player, "wait 500\ndump\naction flashframe-film-30\nwait 100\ndump\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(soundsIn(lines[0]), (std::vector<std::string>{"1 event frame 0 adpcm 11025 5000",
                                                          "0 stream frame 2 pcm-le 22050 66150"}));
  EXPECT_EQ(soundsIn(lines[1]).back(), "0 stream frame 30 pcm-le 22050 66150");
  const long long left = player.platform.clock().nowMs();
  run(player, "page ticho\nwait 1000\n");
  // The rustle is loud in the first 200 ms and the narration in the 50 ms before leaving. From 1
  // ms after leaving, the recording holds only zero.
  EXPECT_GT(recording->peak(start, start + 200), 7000) << "the rustle";
  EXPECT_GT(recording->peak(left - 50, left), 5000) << "the narration";
  EXPECT_EQ(recording->peak(left + 1, left + 1000), 0) << "silent once the page is left";
  EXPECT_TRUE(player.platform.messages.empty());
}

}  // namespace
}  // namespace vd
