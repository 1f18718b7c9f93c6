/*
 * Each test builds encoded sound with the writer tools or loads the committed MP3. It pushes the
 * bytes into a decoder with feed and drains it with repeated read calls. It then checks the sample
 * count, and the content by exact equality, relative error, frequency or peak. The decoder
 * settings given to each constructor are the codec, the rate, a 16-bit flag and a stereo flag; the
 * stereo cases expect interleaved pairs of samples.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "movie/adpcm_decoder.h"
#include "movie/mp3_decoder.h"
#include "movie/pcm_decoder.h"
#include "tests/flash/sound_samples.h"
#include "tools/swf/mp3_frames.h"
#include "tools/swf/sound_writer.h"

// The decoders against samples of known content: sound written by the movie writer (PCM in both
// byte orders, ADPCM of every width) and an MP3 made by LAME. Damaged data ends the sound.

namespace vd {
namespace {

using flash::SoundCodec;
using flash::SoundFormat;
using test::Samples;

// Feeds all the bytes at once, then reads at most chunk samples per call until read returns 0.
// Every read adds to out, so out ends up holding the whole decoded sound.
Samples decodeAll(flash::SoundDecoder& d, flash::Bytes data, std::size_t chunk = 1000) {
  Samples out;
  d.feed(data);
  while (d.read(out, chunk) > 0) {
  }
  return out;
}

TEST(PcmDecoding, ReadsEverySizeAndByteOrder) {
  // 2000 stereo frames make 4000 interleaved samples, with the right channel at half the
  // amplitude.
  const Samples stereo = test::sine(300, 20000, 11025, 2000, 2);
  struct Case {
    const char* what;
    SoundCodec codec;
    bool sixteenBit;
    bool bigEndian;
  };
  // Plain pcm leaves the byte order for the decoder to tell from the data, while pcmLittle fixes
  // it. That is why the big-endian case uses pcm.
  const Case cases[] = {
      {"little-endian", SoundCodec::pcmLittle, true, false},
      {"native, made little-endian", SoundCodec::pcm, true, false},
      {"native, made big-endian", SoundCodec::pcm, true, true},
      {"8 bits", SoundCodec::pcmLittle, false, false},
      {"8 bits, native", SoundCodec::pcm, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    flash::PcmDecoder decoder({c.codec, 11025, c.sixteenBit, true});
    const auto bytes = swf::pcmBytes(stereo, c.sixteenBit, c.bigEndian);
    // A chunk of 333 does not divide 4000 (12 reads of 333 leave 4), so the last read is a partial
    // one.
    const Samples got = decodeAll(decoder, bytes, 333);
    ASSERT_EQ(got.size(), stereo.size());
    // 16-bit samples must come back bit-exact. 8-bit ones keep only the top byte, so up to 2%
    // relative error is allowed.
    if (c.sixteenBit) {
      EXPECT_EQ(got, stereo);
    } else {
      EXPECT_LT(test::relativeError(stereo, got), 0.02);
    }
  }
}

TEST(PcmDecoding, SilenceAndAHalfFrameAtTheEnd) {
  flash::PcmDecoder decoder({SoundCodec::pcm, 5512, true, true});
  // 403 bytes hold 100 frames of two 16-bit channels. The 3 bytes left over make no whole frame
  // and yield no samples.
  const std::vector<std::uint8_t> bytes(4 * 100 + 3, 0);  // 100 stereo frames and 3 bytes
  EXPECT_EQ(decodeAll(decoder, bytes), Samples(200, 0));
  // All-zero data reads the same in either order, so the decoder keeps little-endian.
  EXPECT_FALSE(decoder.bigEndian()) << "nothing to tell the order by: little-endian";
}

TEST(AdpcmDecoding, HandWorkedCodes) {
  // 4 bits, mono: a packet starting at 0 with step index 0 (step 7), then four codes.
  swf::BitWriter w;
  // A size field of 2 selects 4-bit codes. It is followed by the 16-bit first sample and the 6-bit
  // step index.
  w.bits(2, 2);
  w.signedBits(0, 16);
  w.bits(0, 6);
  w.bits(0x7, 4);  // +(7 + 3 + 1 + 0) = 11; index 8 (step 16)
  w.bits(0xf, 4);  // -(16 + 8 + 4 + 2) = -30; index 16 (step 34)
  w.bits(0x0, 4);  // +(34 >> 3) = 4; index 15 (step 31)
  w.bits(0xc, 4);  // -(31 + 3) = -34
  flash::AdpcmDecoder decoder({SoundCodec::adpcm, 22050, true, false});
  const auto bytes = w.data();
  // The count is five: the packet's first sample and one sample for each of the four codes.
  EXPECT_EQ(flash::adpcmSampleCount(bytes, 1), 5u);
  // Running sums of the worked deltas: 0, 0 + 11 = 11, 11 − 30 = −19, −19 + 4 = −15, −15 − 34 =
  // −49.
  EXPECT_EQ(decodeAll(decoder, bytes), (Samples{0, 11, -19, -15, -49}));
}

TEST(AdpcmDecoding, WhatTheWriterEncodesComesBackWithinItsPrecision) {
  // Two channels of a falling and rising tone over three packets and a bit.
  Samples signal;
  for (int i = 0; i < 13000; ++i) {
    const double t = i / 22050.0;
    signal.push_back(
        static_cast<std::int16_t>(12000 * std::sin(2 * 3.14159 * (200 + 300 * t) * t)));
    signal.push_back(static_cast<std::int16_t>(6000 * std::sin(2 * 3.14159 * 660 * t)));
  }
  // Fewer bits per code give coarser steps, so the bound loosens as the width falls.
  const double tolerance[] = {0.08, 0.04, 0.02, 0.01};  // 2, 3, 4 and 5 bits
  for (int bits = 2; bits <= 5; ++bits) {
    SCOPED_TRACE(std::to_string(bits) + " bits");
    const auto bytes = swf::adpcmBytes(signal, 2, bits);
    // The last byte's spare bits may hold one code more.
    EXPECT_GE(flash::adpcmSampleCount(bytes, 2), 13000u);
    EXPECT_LE(flash::adpcmSampleCount(bytes, 2), 13001u);
    flash::AdpcmDecoder decoder({SoundCodec::adpcm, 22050, true, true});
    const Samples got = decodeAll(decoder, bytes, 777);
    // The decoder is stereo, so it returns two interleaved samples for each counted frame.
    ASSERT_EQ(got.size(), 2 * flash::adpcmSampleCount(bytes, 2));
    EXPECT_LT(test::relativeError(signal, got), tolerance[bits - 2]);
    // Channel 1 holds the steady 660 Hz tone. Channel 0 sweeps in pitch and has no single
    // frequency to check.
    EXPECT_NEAR(test::frequencyOf(got, 22050, 2, 1), 660, 5);
  }
}

TEST(Mp3Decoding, KnownToneComesOutAsItWent) {
  const auto file = test::toneMp3();
  flash::Mp3Decoder decoder({SoundCodec::mp3, 22050, true, false});
  const Samples got = decodeAll(decoder, file);
  // 11025 samples are 0.5 s at 22050 Hz. The upper bound allows four frames of 576 samples for the
  // delays.
  EXPECT_EQ(decoder.rate(), 22050);
  // 0.5 s come back after the delays of the encoder and the decoder (a frame at most).
  EXPECT_GE(got.size(), 11025u);
  EXPECT_LE(got.size(), 11025u + 4 * 576);
  // Samples 2000 to 9000 skip the leading delay and the tail.
  const Samples middle(got.begin() + 2000, got.begin() + 9000);
  EXPECT_NEAR(test::frequencyOf(middle, 22050), 440, 3);
  int peak = 0;
  for (auto s : middle) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_NEAR(peak, 16384, 1500);
}

TEST(Mp3Decoding, FramesCutByTheWriterDecodeInPiecesAndInStereo) {
  const swf::Mp3 mp3 = swf::readMp3(test::toneMp3());
  EXPECT_EQ(mp3.rate, 22050);
  EXPECT_FALSE(mp3.stereo);
  EXPECT_EQ(mp3.samplesPerFrame, 576);
  EXPECT_GT(mp3.delay, 529 + 500) << "LAME's own delay is read from its frame";
  EXPECT_GE(mp3.sampleCount(), 11025u + static_cast<std::size_t>(mp3.delay));
  // Fed frame by frame (as stream blocks are), and doubled to two channels.
  flash::Mp3Decoder decoder({SoundCodec::mp3, 22050, true, true});
  Samples got;
  for (const auto& f : mp3.frames) {
    // Each frame goes in as its own span, the way stream blocks arrive, and the decoder is drained
    // before the next frame.
    decoder.feed(flash::Bytes(mp3.data).subspan(f.offset, f.size));
    while (decoder.read(got, 100) > 0) {
    }
  }
  // Halving the stereo output gives frames, which must match the writer's count within one frame
  // of 576.
  EXPECT_NEAR(static_cast<double>(got.size() / 2), static_cast<double>(mp3.sampleCount()), 576);
  // The offsets are doubled for interleaved stereo and start past mp3.delay, so the encoder's
  // leading silence is skipped.
  const Samples middle(got.begin() + 2 * (mp3.delay + 1000), got.begin() + 2 * (mp3.delay + 9000));
  EXPECT_NEAR(test::frequencyOf(middle, 22050, 2, 0), 440, 3);
  EXPECT_NEAR(test::frequencyOf(middle, 22050, 2, 1), 440, 3);
}

TEST(SoundDamage, DecodersEndWhereTheDataStopsMakingSense) {
  // A fixed seed makes every round's damage the same on each run.
  std::mt19937 random(99);
  const auto mp3 = test::toneMp3();
  const auto adpcm = swf::adpcmBytes(test::sine(500, 9000, 11025, 5000), 1, 3);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    std::vector<std::uint8_t> damagedMp3 = mp3;
    for (int k = 0; k < 8; ++k)
      damagedMp3[random() % damagedMp3.size()] = static_cast<std::uint8_t>(random());
    // The cut length is below the full size and may be 0.
    damagedMp3.resize(random() % damagedMp3.size());
    flash::Mp3Decoder mp3Decoder({SoundCodec::mp3, 22050, true, round % 2 == 0});
    Samples out;
    // The MP3 decoder may stop with SoundDamage. Either way of ending is accepted; only the amount
    // of output is bounded.
    try {
      out = decodeAll(mp3Decoder, damagedMp3);
    } catch (const flash::SoundDamage&) {
    }
    EXPECT_LE(out.size(), 2u * 20000);

    // The ADPCM decoder must return exactly what adpcmSampleCount counts for the cut, for the same
    // channel number the decoder was given, times that number.
    std::vector<std::uint8_t> cut(adpcm.begin(),
                                  adpcm.begin() + static_cast<long>(random() % adpcm.size()));
    flash::AdpcmDecoder adpcmDecoder({SoundCodec::adpcm, 11025, true, round % 2 == 0});
    EXPECT_EQ(decodeAll(adpcmDecoder, cut).size(),
              flash::adpcmSampleCount(cut, round % 2 == 0 ? 2 : 1) * (round % 2 == 0 ? 2 : 1));
  }
}

}  // namespace
}  // namespace vd
