/*
 * Plays built movies with event and stream sounds against a RecordingSink installed as the
 * platform's audio device, then reads the recorded mix back by virtual millisecond. The output is
 * 44100 Hz interleaved stereo, so millisecond m of a channel starts at sample m × 44.1; levelAt
 * reads the left channel there. Each test builds a movie, shows it, plays it and advances virtual
 * time. player->soundsStarted() then reports what the movie started, separately from what the
 * mixer actually let through. Tests that run several players in one fixture clear
 * recording->stereo between rounds and destroy each player at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "tests/flash/movie_window.h"
#include "tests/flash/sound_samples.h"
#include "tools/swf/mp3_frames.h"
#include "tools/swf/sound_writer.h"

// Movies heard: the sounds they start and stop come out of the mixer at the moments of their
// frames, streams follow the frames they belong to, and leaving or damage silences only what it
// must. A recording sink stands in for the sound device; time is virtual.

namespace vd {
namespace {

using swf::MovieBuilder;
using swf::SoundCodec;
using swf::SoundFormat;
using swf::SoundInfo;
using test::Samples;

constexpr SoundFormat kMono22{SoundCodec::pcmLittle, 22050, true, false};
// steps() cuts this rate into tenth-second blocks: 11025 / 10 gives 1102 samples a frame, dropping
// the remainder.
constexpr SoundFormat kMono11{SoundCodec::pcmLittle, 11025, true, false};

// A constant level for a number of frames at 11025 Hz: easy to tell apart once resampled.
Samples level(int value, std::size_t frames) {
  // Every sample in the block holds the same value, so a level read anywhere inside it identifies
  // the block.
  return Samples(frames, static_cast<std::int16_t>(value));
}

// A stream at 10 frames a second whose frame k holds the level 1000 (k + 1).
swf::StreamSound steps(int frames, const SoundFormat& format = kMono11) {
  // Frame k's block is rate/10 samples of 1000 (k + 1). At 11025 Hz that is 1102 samples, so
  // steps(30) holds 30 × 1102 samples, the count the stream reports. pcmStream splits the samples
  // at 10 frames a second.
  Samples s;
  for (int k = 0; k < frames; ++k) {
    const Samples block = level(1000 * (k + 1), static_cast<std::size_t>(format.rate / 10));
    s.insert(s.end(), block.begin(), block.end());
  }
  return swf::pcmStream(s, format, 10);
}

class MovieSound : public test::MovieWindow {
 protected:
  MovieSound() {
    // Every device the player opens records into the fixture's one shared Recording, so each test
    // reads a single timeline of output.
    platform.audioDevice = [r = recording] { return std::make_unique<test::RecordingSink>(r); };
  }
  // The left channel's level at a moment (the middle of a few samples).
  int levelAt(long long ms) const {
    // A one-millisecond window is about 44 samples, and its middle sample avoids an edge where a
    // level changes. An empty stretch reads as 0.
    const Samples s = recording->left(ms, ms + 1);
    return s.empty() ? 0 : s[s.size() / 2];
  }

  std::shared_ptr<test::Recording> recording = std::make_shared<test::Recording>();
};

TEST_F(MovieSound, EventSoundStartsAtItsFramesMomentHoweverLateTheTicksCome) {
  // Ticks come every 2000, 7 or 333 ms, yet the sound must still start at frame 3's 300 ms, not
  // whenever the late tick arrives. Virtual time keeps running across rounds, so each round
  // measures from the clock's current time.
  for (const long long step : {2000LL, 7LL, 333LL}) {
    SCOPED_TRACE(step);
    recording->stereo.clear();
    const long long start = platform.clock().nowMs();
    MovieBuilder movie(100, 50, 10);
    // 22050 × 3 / 10 = 6615 samples, which is 0.3 s, so the tone spans 300..600 ms. The movie's 23
    // frames last 2.3 s, so it does not loop within the 2000 ms run, and the silence after 600 ms
    // holds.
    const auto tone = movie.sound(kMono22, test::sine(440, 12000, 22050, 22050 * 3 / 10));
    movie.main().showFrame(3);
    movie.main().startSound(tone);
    movie.main().showFrame(20);
    auto player = show(movie);
    player->play();
    // The last step is cut short so that every round advances exactly 2000 ms.
    for (long long t = 0; t < 2000; t += step) advance(std::min(step, 2000 - t));
    EXPECT_EQ(recording->soundsFrom(start), start + 300);
    EXPECT_NEAR(recording->peak(start + 300, start + 600), 12000, 30);
    EXPECT_EQ(recording->peak(start + 601, start + 2000), 0);
    EXPECT_NEAR(test::frequencyOf(recording->left(start + 300, start + 600), 44100), 440, 2);
    const auto started = player->soundsStarted();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].character, tone);
    EXPECT_FALSE(started[0].stream);
    EXPECT_EQ(started[0].frame, 3);
    EXPECT_EQ(started[0].format, "pcm-le");
    EXPECT_EQ(started[0].rate, 22050);
    EXPECT_EQ(started[0].samples, 6615);
    window.destroy(*player);
  }
}

// Frame 0 starts the hum. Frame 1's noMultiple start is refused while the hum still plays. Frame
// 5, at 500 ms, stops the hum and starts the click.
TEST_F(MovieSound, SoundInfoStopsRefusesALoopsAndCuts) {
  MovieBuilder movie(100, 50, 10);
  const auto hum = movie.sound(kMono11, level(3000, 11025));  // one second
  const auto click = movie.sound(kMono11, level(-5000, 11025));
  auto& t = movie.main();
  t.startSound(hum);
  t.showFrame();
  t.startSound(hum, {.noMultiple = true});  // plays already: not again (the levels would add)
  t.showFrame(4);
  t.startSound(hum, {.stop = true});
  // A tenth of a second from 0.2 s into the sound, three times.
  t.startSound(click, {.inPoint = 8820, .outPoint = 13230, .loops = 3});
  t.showFrame(20);
  auto player = show(movie);
  player->play();
  advance(2400);
  EXPECT_EQ(levelAt(250), 3000);
  EXPECT_EQ(levelAt(490), 3000);
  EXPECT_EQ(levelAt(510), -5000) << "the hum stops where the click starts";
  EXPECT_EQ(levelAt(790), -5000);
  EXPECT_EQ(recording->peak(802, 2400), 0);
  EXPECT_EQ(player->soundsStarted().size(), 2u) << "a refused start is no start";
}

TEST_F(MovieSound, AtMost32SoundsPlayAtOnce) {
  MovieBuilder movie(100, 50, 10);
  // Forty one-second sounds at level 100 all start on frame 0. The mix at 200 ms is 3200, which is
  // 32 × 100, so only 32 are heard.
  for (int i = 0; i < 40; ++i) movie.main().startSound(movie.sound(kMono11, level(100, 11025)));
  movie.main().showFrame(20);
  auto player = show(movie);
  player->play();
  advance(500);
  EXPECT_EQ(levelAt(200), 3200);
  EXPECT_EQ(player->soundsStarted().size(), 40u) << "the movie started them all";
}

TEST_F(MovieSound, EnvelopeSetsTheChannelsLevels) {
  MovieBuilder movie(100, 50, 10);
  const auto hum = movie.sound(kMono11, level(8000, 11025));
  // Left full throughout; right from silent to full over the first half second.
  movie.main().startSound(hum, {.envelope = {{0, 32768, 0}, {22050, 32768, 32768}}});
  movie.main().showFrame(20);
  auto player = show(movie);
  player->play();
  advance(1000);
  // The right channel sits in the odd slots of the interleaved stereo, at sample ms × 44.1. At 250
  // ms the ramp is halfway, so the level is about 4000 of 8000.
  const auto right = [&](long long ms) { return recording->stereo[2 * (ms * 441 / 10) + 1]; };
  EXPECT_EQ(levelAt(100), 8000);
  EXPECT_EQ(right(0), 0);
  EXPECT_NEAR(right(250), 4000, 20);
  EXPECT_EQ(right(700), 8000);
}

// Frames change every 100 ms, so 410 ms is frame 4 (5000). setFrame(12) at 420 ms gives 13000 at
// once, then frame 13 from 520 ms and frame 14 from 620 ms. After the pause, play resumes frame 14
// at 1000 ms and frame 15 at 1100 ms. Each rejoining counts as a start: at frames 0, 12 and 14.
TEST_F(MovieSound, StreamFollowsTheFramesThroughJumpsAndStops) {
  MovieBuilder movie(100, 50, 10);
  movie.main().streamedFrames(steps(30));
  auto player = show(movie);
  player->play();
  advance(420);
  player->setFrame(12);  // at 420 ms
  advance(280);
  player->stop();  // at 700 ms, in frame 14
  advance(300);
  player->play();  // at 1000 ms: frame 14 again
  advance(150);
  EXPECT_EQ(levelAt(50), 1000);
  EXPECT_EQ(levelAt(250), 3000);
  EXPECT_EQ(levelAt(410), 5000);
  EXPECT_EQ(levelAt(430), 13000) << "frame 12 from the moment the movie went there";
  EXPECT_EQ(levelAt(530), 14000);
  EXPECT_EQ(levelAt(690), 15000);
  EXPECT_EQ(recording->peak(701, 999), 0) << "stopped";
  EXPECT_EQ(levelAt(1050), 15000);
  EXPECT_EQ(levelAt(1130), 16000);
  const auto started = player->soundsStarted();
  ASSERT_EQ(started.size(), 3u);
  EXPECT_TRUE(started[0].stream);
  // A stream is reported with character 0, not with a sound's id.
  EXPECT_EQ(started[0].character, 0);
  EXPECT_EQ(started[0].samples, 30 * 1102);
  EXPECT_EQ(started[1].frame, 12);
  EXPECT_EQ(started[2].frame, 14);
}

// Ticks 1234 ms apart each cover about twelve frames. The checks every 370 ms expect frame ms/100
// mod 25 over three 2.5 s loops, so what is heard must follow the clock, not the late ticks. 7400
// ms is 74 ticks, which ends on frame 74 % 25 = 24.
TEST_F(MovieSound, StreamStaysInStepWhileFramesComeLateAndLoop) {
  MovieBuilder movie(100, 50, 10);
  movie.main().streamedFrames(steps(25));
  auto player = show(movie);
  player->play();
  // Irregular late ticks over three loops of the movie.
  for (long long t = 0; t < 7400; t += 1234) advance(std::min(1234LL, 7400 - t));
  for (long long ms = 30; ms < 7400; ms += 370) {
    const int frame = static_cast<int>(ms / 100 % 25);
    EXPECT_EQ(levelAt(ms), 1000 * (frame + 1)) << ms << " ms";
  }
  EXPECT_EQ(player->currentFrame(), 74 % 25);
}

TEST_F(MovieSound, CompressedStreamsStartOnTime) {
  const swf::Mp3 mp3 = swf::readMp3(test::toneMp3());
  // Half a second of 440 Hz at 22050 Hz, encoded to ADPCM for the second case.
  Samples tone = test::sine(440, 12000, 22050, 22050 / 2);
  struct Case {
    const char* what;
    swf::StreamSound stream;
  };
  // Each case's stream begins after two empty frames, so it should start 200 ms after play, within
  // 12 ms, and be silent from 760 ms on.
  const Case cases[] = {
      {"MP3", swf::mp3Stream(mp3, 10)},
      {"ADPCM", swf::adpcmStream(tone, {SoundCodec::adpcm, 22050, true, false}, 10, 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Virtual time carries on across cases, so the recording is emptied and start is read again in
    // each case.
    recording->stereo.clear();
    MovieBuilder movie(100, 50, 10);
    movie.main().showFrame(2);
    movie.main().streamedFrames(c.stream);
    movie.main().showFrame(5);
    auto player = show(movie);
    const long long start = platform.clock().nowMs();
    player->play();
    advance(1200);
    // The stream starts at frame 2; the MP3's delays are skipped.
    EXPECT_NEAR(static_cast<double>(recording->soundsFrom(start)), start + 200, 12);
    EXPECT_NEAR(test::frequencyOf(recording->left(start + 300, start + 600), 44100), 440, 3);
    EXPECT_EQ(recording->peak(start + 760, start + 1200), 0);
    window.destroy(*player);
  }
}

TEST_F(MovieSound, MP3EventSoundSkipsTheEncodersDelay) {
  MovieBuilder movie(100, 50, 10);
  movie.main().startSound(movie.sound(swf::readMp3(test::toneMp3())));
  movie.main().showFrame(20);
  auto player = show(movie);
  player->play();
  advance(1000);
  // The sound starts on frame 0 and is heard within 15 ms of the recording's start, so the leading
  // delay samples are not played.
  EXPECT_LT(recording->soundsFrom(0), 15);
  EXPECT_NEAR(test::frequencyOf(recording->left(100, 400), 44100), 440, 3);
  EXPECT_LT(recording->peak(520, 1000), 100) << "at most the encoder's last ringing";
  EXPECT_EQ(player->soundsStarted().at(0).format, "mp3");
}

// The sprite lives in main frames 0..4 and is removed on frame 5, at 500 ms, and its stream must
// go silent then. At 150 ms the sprite is on frame 1 (2000); at 450 ms it is on frame 4 (5000).
TEST_F(MovieSound, StreamOfASpriteEndsWithTheSprite) {
  MovieBuilder movie(100, 50, 10);
  swf::Timeline clip;
  clip.streamedFrames(steps(40));
  const auto sprite = movie.sprite(clip);
  movie.main().place(sprite, 1);
  movie.main().showFrame(5);
  movie.main().remove(1);
  movie.main().showFrame(5);
  auto player = show(movie);
  player->play();
  advance(1000);
  EXPECT_EQ(levelAt(150), 2000);
  EXPECT_EQ(levelAt(450), 5000);
  EXPECT_EQ(recording->peak(501, 1000), 0);
}

TEST_F(MovieSound, LeavingOrReplacingTheMovieSilencesIt) {
  MovieBuilder movie(100, 50, 10);
  const auto hum = movie.sound(kMono11, level(3000, 11025 * 5));
  movie.main().startSound(hum);
  movie.main().showFrame();
  movie.main().streamedFrames(steps(40));
  auto left = show(movie);
  // Two players of the same movie mix into one recording, so their levels add.
  auto replaced = show(movie);
  left->play();
  replaced->play();
  advance(500);
  // Both play the hum and frame 4 of their streams.
  EXPECT_EQ(levelAt(450), 2 * (3000 + 4000));
  // The stream begins in movie frame 1, after the hum's frame, so movie frame 4 carries level 4000
  // and movie frame 6, at 650 ms, carries 6000. Destroying one player at 500 ms leaves one hum and
  // one stream. Replacing the other player's movie at 800 ms silences everything after.
  window.destroy(*left);
  advance(300);
  replaced->setMovie(dir.write("empty.swf", {.width = 10, .height = 10, .frameCount = 3}));
  advance(300);
  EXPECT_EQ(levelAt(650), 3000 + 6000);
  EXPECT_EQ(recording->peak(801, 1100), 0);
}

TEST_F(MovieSound, WithoutADeviceOrMutedTheMoviePlaysOnInSilence) {
  for (const bool muted : {false, true}) {
    // Each round uses a fresh headless platform. In the first round no audio device is given at
    // all; in the second a device is given but the platform is muted. opened counts calls to that
    // device, and it must stay 0.
    HeadlessPlatform quiet;
    quiet.muted = muted;
    int opened = 0;
    if (muted) {
      quiet.audioDevice = [&] {
        ++opened;
        return std::make_unique<test::RecordingSink>(recording);
      };
    }
    Window w(quiet);
    MovieBuilder movie(100, 50, 10);
    movie.main().startSound(movie.sound(kMono11, level(3000, 11025)));
    movie.main().streamedFrames(steps(30));
    auto player = w.create<FlashPlayer>();
    player->setMovie(dir.write("quiet.swf", movie));
    player->play();
    quiet.advance(1500);
    // 1500 ms at 10 frames a second is 15 ticks. Both the event sound and the stream count as
    // started even though nothing is heard.
    EXPECT_EQ(player->currentFrame(), 15);
    EXPECT_EQ(player->soundsStarted().size(), 2u);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(quiet.messages.empty());
  }
  EXPECT_TRUE(recording->stereo.empty());
}

TEST_F(MovieSound, SoundsThatAreNotPlayedAreListedAndSkipped) {
  MovieBuilder movie(100, 50, 10);
  constexpr std::uint8_t kNellymoser = 6;
  // Builds a tag 14 body by hand: the codec in 4 bits, then rate, size and type bits, a 32-bit
  // sample count and 64 filler bytes.
  swf::BitWriter body;
  body.bits(kNellymoser, 4);
  body.bits(1, 2);
  body.bits(1, 1);
  body.bits(0, 1);
  body.u32(256);
  body.bytes(std::vector<std::uint8_t>(64, 0x55));
  const auto voice = movie.define(14, body.data());
  movie.exportAs(voice, "hlas");
  // Of the three starts only the exported name resolves, and the unknown name and id are skipped.
  // The sound that was found is listed but not mixed, since the recording stays empty. The movie
  // keeps running: 550 ms gives frame 5.
  movie.main().startSound("hlas");
  movie.main().startSound("nikdo");  // no such name
  movie.main().startSound(999);      // no such character
  movie.main().showFrame(10);
  auto player = show(movie);
  player->play();
  advance(550);
  const auto started = player->soundsStarted();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].character, voice);
  EXPECT_EQ(started[0].format, "nellymoser");
  EXPECT_EQ(started[0].rate, 11025);
  EXPECT_TRUE(recording->stereo.empty());
  EXPECT_EQ(player->currentFrame(), 5);
}

// A movie with an event sound of every codec and streams of three, over ten frames.
std::vector<std::uint8_t> everySound() {
  // Event sounds in four codecs: little-endian PCM, native PCM, looped ADPCM, and MP3 with in and
  // out points. Two sprites carry MP3 and ADPCM streams, and the main timeline carries the PCM
  // steps.
  MovieBuilder movie(100, 50, 10);
  const Samples tone = test::sine(300, 9000, 11025, 3000);
  auto& t = movie.main();
  t.startSound(movie.sound(kMono11, tone));
  t.startSound(movie.sound({SoundCodec::pcmNative, 11025, false, false}, tone));
  t.startSound(movie.sound({SoundCodec::adpcm, 11025, true, false}, tone, 3), {.loops = 2});
  t.startSound(movie.sound(swf::readMp3(test::toneMp3())), {.inPoint = 100, .outPoint = 9000});
  swf::Timeline clip;
  clip.streamedFrames(swf::mp3Stream(swf::readMp3(test::toneMp3()), 10));
  t.place(movie.sprite(clip), 1);
  swf::Timeline adpcmClip;
  adpcmClip.streamedFrames(swf::adpcmStream(tone, {SoundCodec::adpcm, 11025, true, false}, 10, 5));
  t.place(movie.sprite(adpcmClip), 2);
  t.streamedFrames(steps(10));
  return movie.bytes();
}

TEST_F(MovieSound, DamagedSoundDataEndsTheSoundNotTheMovie) {
  const std::vector<std::uint8_t> whole = everySound();
  // The seed is fixed, so every run damages the same bytes. Round r overwrites 1 + r % 5 bytes,
  // each at offset 40 or beyond, so the first 40 bytes stay whole.
  std::mt19937 random(2718);
  int played = 0;
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    std::vector<std::uint8_t> damaged = whole;
    for (int k = 0; k < 1 + round % 5; ++k) {
      damaged[40 + random() % (damaged.size() - 40)] = static_cast<std::uint8_t>(random());
    }
    auto player = window.create<FlashPlayer>();
    player->setMovie(dir.writeBytes("damaged.swf", damaged));
    player->play();
    advance(1300);
    // A movie that loads without a problem must play on: 1300 ms is 13 ticks, which loops over the
    // 10 frames to frame 3. A movie that reports a problem is not counted as played.
    if (player->problem().empty()) {
      EXPECT_EQ(player->currentFrame(), 3) << "played through and looped";
      ++played;
    }
    window.destroy(*player);
  }
  EXPECT_GT(played, 30) << "most damage lies inside the sounds' data";
  EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace vd
