/*
 * Collects definition and control tags in the main timeline `main_` as callers add them, giving
 * each defined character the next id, so later tags can use the returned id. `bytes` assembles the
 * file on demand. The body holds the stage rectangle, the frame rate and frame count, an optional
 * background, the collected tags and End. The header holds the signature, the version and the
 * length, followed by the body stored plainly or packed with zlib or LZMA. Shared JPEG tables are
 * emitted once, by the first bitmap that uses them, and fix the quality for every later one.
 */
#include "tools/swf/movie_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include <lzma.h>

namespace vd::swf {
namespace {

struct Format {
  SwfCompression compression;
  std::string_view signature;
  std::uint8_t version;  // the first version of the format that reads this compression
};
// The header version is raised to at least this value for the chosen compression.
constexpr std::array<Format, 3> kFormats{{
    {SwfCompression::none, "FWS", 1},
    {SwfCompression::zlib, "CWS", 6},
    {SwfCompression::lzma, "ZWS", 13},
}};

// The stage is stored in twips in signed rectangle fields, which must stay within 31 bits.
constexpr int kMaxPixels = ((1 << 30) - 1) / kTwipsPerPixel;  // the stage fits 31-bit fields
constexpr std::uint16_t kEnd = 0;
constexpr std::uint16_t kSetBackgroundColor = 9;
constexpr std::uint16_t kJpegTables = 8;
constexpr std::uint16_t kDefineSound = 14;
constexpr std::uint16_t kExportAssets = 56;
constexpr std::uint32_t kLzmaDictionary = 1u << 16;  // the movies written are small
constexpr std::size_t kLzmaPropertiesSize = 5;

struct LzmaEncoder {
  lzma_stream s = LZMA_STREAM_INIT;
  // lzma_end runs on every exit, including the throws below.
  ~LzmaEncoder() { lzma_end(&s); }
};

// LZMA in the ".lzma" form: 5 bytes of properties, 8 bytes of size, then the raw data.
Bytes lzmaAloneCompress(const Bytes& in) {
  lzma_options_lzma options;
  lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
  options.dict_size = kLzmaDictionary;
  LzmaEncoder e;
  if (lzma_alone_encoder(&e.s, &options) != LZMA_OK) {
    throw std::runtime_error("LZMA encoder failed to start");
  }
  // This is a first guess at the output size; the loop doubles the buffer each time it fills up.
  Bytes out(in.size() + 1024);
  e.s.next_in = in.data();
  e.s.avail_in = in.size();
  e.s.next_out = out.data();
  e.s.avail_out = out.size();
  lzma_ret rc = LZMA_OK;
  // LZMA_FINISH is passed until the encoder reports LZMA_STREAM_END. Any other code ends the loop
  // and throws.
  while (rc == LZMA_OK) {
    if (e.s.avail_out == 0) {
      const std::size_t used = out.size();
      out.resize(used * 2);
      e.s.next_out = out.data() + used;
      e.s.avail_out = out.size() - used;
    }
    rc = lzma_code(&e.s, LZMA_FINISH);
  }
  if (rc != LZMA_STREAM_END) throw std::runtime_error("LZMA compression failed");
  out.resize(out.size() - e.s.avail_out);
  return out;
}

// The body as stored after the 8-byte file header.
Bytes storedBody(SwfCompression compression, const Bytes& plain) {
  switch (compression) {
    case SwfCompression::none:
      return plain;
    case SwfCompression::zlib:
      return zlibPacked(plain);
    case SwfCompression::lzma: {
      // The ".lzma" header holds 5 bytes of properties and an 8-byte size. The movie stores
      // instead the 32-bit packed length, the 5 property bytes and the raw data, dropping the
      // 8-byte size.
      constexpr std::size_t kAloneHeader = kLzmaPropertiesSize + 8;
      const Bytes alone = lzmaAloneCompress(plain);
      BitWriter out;
      out.u32(static_cast<std::uint32_t>(alone.size() - kAloneHeader));
      out.bytes(Bytes(alone.begin(), alone.begin() + kLzmaPropertiesSize));
      out.bytes(Bytes(alone.begin() + kAloneHeader, alone.end()));
      return out.data();
    }
  }
  // Reached only with a value outside the enumeration.
  return plain;
}

const Format& formatOf(SwfCompression compression) {
  for (const auto& f : kFormats) {
    if (f.compression == compression) return f;
  }
  throw std::invalid_argument("unknown compression");
}

Bytes idAndBody(std::uint16_t id, const Bytes& body) {
  BitWriter out;
  out.u16(id);
  out.bytes(body);
  return out.data();
}

// Each record holds the state flags in its low four bits, the character, the depth and the matrix.
// The second form adds a colour transform, the default one when none is given. A zero byte ends
// the list.
Bytes buttonRecords(const std::vector<ButtonRecord>& records, bool second) {
  BitWriter out;
  for (const ButtonRecord& r : records) {
    out.u8(r.states & 0x0f);
    out.u16(r.character);
    out.u16(static_cast<unsigned>(r.depth));
    writeMatrix(out, r.matrix);
    if (second) writeColourTransform(out, r.colour.value_or(ColourTransform{}), true);
  }
  out.u8(0);
  return out.data();
}

}  // namespace

MovieBuilder::MovieBuilder(double width, double height, double frameRate, int version)
    : width_(width), height_(height), frameRate_(frameRate), version_(version) {
  if (width < 0 || width > kMaxPixels || height < 0 || height > kMaxPixels) {
    throw std::invalid_argument("stage size out of range");
  }
  // The rate is stored as 8.8 fixed point. 255.99 rounds to 65533 and is accepted, while 256 gives
  // 65536 and is refused. NaN fails the >= test.
  if (!(frameRate >= 0 && std::lround(frameRate * 256) <= 0xffff)) {
    throw std::invalid_argument("frame rate out of range");
  }
}

std::uint16_t MovieBuilder::define(std::uint16_t code, const Bytes& bodyAfterId) {
  // Ids are handed out in call order, and each definition tag is appended at once.
  const std::uint16_t id = nextId_++;
  main_.tag(code, idAndBody(id, bodyAfterId));
  return id;
}

std::uint16_t MovieBuilder::shape(const Shape& s, int version) {
  // The tag codes are indexed by version; index 0 is unused.
  constexpr std::uint16_t codes[] = {0, 2, 22, 32, 83};
  if (version < 1 || version > 4) throw std::invalid_argument("DefineShape 1 to 4");
  return define(codes[version], s.body(version));
}

std::uint16_t MovieBuilder::losslessBitmap(const Picture& p, bool withAlpha) {
  return define(withAlpha ? 36 : 20, losslessBody(p, withAlpha));
}

std::uint16_t MovieBuilder::colourMappedBitmap(const Picture& p, bool withAlpha) {
  return define(withAlpha ? 36 : 20, colourMappedBody(p, withAlpha));
}

std::uint16_t MovieBuilder::fifteenBitBitmap(const Picture& p) {
  return define(20, fifteenBitBody(p));
}

std::uint16_t MovieBuilder::jpegBitmap(const Picture& p, int quality) {
  return define(21, encodeJpeg(p, quality));
}

std::uint16_t MovieBuilder::jpegAlphaBitmap(const Picture& p, int quality) {
  return define(35, jpegWithAlphaBody(p, quality));
}

std::uint16_t MovieBuilder::jpegBitmapWithSharedTables(const Picture& p, int quality) {
  const SplitJpeg split = encodeSplitJpeg(p, quality);
  // The first call writes the JPEGTables tag. Every later DefineBits uses those tables, so it must
  // use the same quality.
  if (!tablesWritten_) {
    main_.tag(kJpegTables, split.tables);
    tablesWritten_ = true;
    jpegTablesQuality_ = quality;
  } else if (quality != jpegTablesQuality_) {
    throw std::invalid_argument("the shared JPEG tables have another quality");
  }
  return define(6, split.image);
}

std::uint16_t MovieBuilder::font(const std::vector<Glyph>& glyphs, int version, bool wideOffsets) {
  constexpr std::uint16_t codes[] = {0, 10, 48, 75};
  if (version < 1 || version > 3) throw std::invalid_argument("DefineFont 1 to 3");
  return define(codes[version], fontBody(glyphs, version, wideOffsets));
}

std::uint16_t MovieBuilder::text(const std::vector<TextRun>& runs, const Matrix& m, int version) {
  return define(version == 2 ? 33 : 11, textBody(runs, m, version));
}

std::uint16_t MovieBuilder::sprite(const Timeline& t) {
  BitWriter out;
  out.u16(static_cast<unsigned>(t.frames()));
  out.bytes(t.tags());
  out.bytes(tagBytes(kEnd, {}));
  return define(39, out.data());
}

std::uint16_t MovieBuilder::button(const std::vector<ButtonRecord>& records,
                                   const Actions& onRelease) {
  Bytes body = buttonRecords(records, false);
  const Bytes actions = onRelease.bytes();
  body.insert(body.end(), actions.begin(), actions.end());
  return define(7, body);
}

std::uint16_t MovieBuilder::button2(const std::vector<ButtonRecord>& records,
                                    const std::vector<ButtonAction>& actions) {
  const Bytes recordBytes = buttonRecords(records, true);
  BitWriter out;
  out.u8(0);  // not tracked as a menu
  // The offset counts from the offset field itself to the first action.
  out.u16(actions.empty() ? 0 : static_cast<unsigned>(2 + recordBytes.size()));
  out.bytes(recordBytes);
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const Bytes list = actions[i].actions.bytes();
    const bool last = i + 1 == actions.size();
    // Each record's offset to the next counts its own two 16-bit fields plus its actions, and the
    // last record stores 0.
    out.u16(last ? 0 : static_cast<unsigned>(4 + list.size()));
    out.bits(actions[i].conditions, 16);
    out.bytes(list);
  }
  return define(34, out.data());
}

std::uint16_t MovieBuilder::sound(const SoundFormat& format, const Samples& samples,
                                  int adpcmBits) {
  // The sample count per channel: 2000 stereo samples give 1000.
  const auto frames = static_cast<std::uint32_t>(samples.size() / format.channels());
  switch (format.codec) {
    case SoundCodec::adpcm:
      return define(kDefineSound,
                    soundBody(format, frames, adpcmBytes(samples, format.channels(), adpcmBits)));
    case SoundCodec::pcmNative:
    case SoundCodec::pcmLittle:
      return define(kDefineSound, soundBody(format, frames, pcmBytes(samples, format.sixteenBit)));
    case SoundCodec::mp3:
      break;
  }
  // An MP3 codec falls out of the switch to this throw.
  throw std::invalid_argument("MP3 sounds are made from an MP3 file");
}

std::uint16_t MovieBuilder::sound(const Mp3& mp3) {
  const SoundFormat format{SoundCodec::mp3, mp3.rate, true, mp3.stereo};
  // The count leaves out the encoder delay, and a negative delay counts as 0.
  const auto samples = static_cast<std::uint32_t>(mp3.sampleCount() -
                                                  static_cast<std::size_t>(std::max(mp3.delay, 0)));
  return define(kDefineSound, soundBody(format, samples, mp3SoundData(mp3)));
}

void MovieBuilder::exportAs(std::uint16_t id, const std::string& name) {
  BitWriter out;
  // One exported name per tag.
  out.u16(1);
  out.u16(id);
  out.string(name);
  main_.tag(kExportAssets, out.data());
}

std::vector<std::uint8_t> MovieBuilder::bytes(SwfCompression compression) const {
  const Format& format = formatOf(compression);
  // headerFrameCount, when set, replaces the count of frames actually added.
  const int frames = headerFrameCount.value_or(main_.frames());
  if (frames < 0 || frames > 0xffff) throw std::invalid_argument("frame count out of range");
  BitWriter body;
  writeRect(body, 0, twips(width_), 0, twips(height_));
  // The rate is stored as 8.8 fixed point: 12 fps gives 3072.
  body.u16(static_cast<unsigned>(std::lround(frameRate_ * 256)));
  body.u16(static_cast<unsigned>(frames));
  if (background) {
    BitWriter colour;
    writeRgb(colour, *background);
    body.bytes(tagBytes(kSetBackgroundColor, colour.data()));
  }
  body.bytes(main_.tags());
  body.bytes(tagBytes(kEnd, {}));
  const Bytes& plain = body.data();
  BitWriter out;
  for (char c : format.signature) out.u8(static_cast<unsigned char>(c));
  // For example, version 5 with zlib is written as 6.
  out.u8(static_cast<unsigned>(std::max<int>(version_, format.version)));
  // The length counts the 8-byte header plus the body before compression, whatever the
  // compression.
  out.u32(static_cast<std::uint32_t>(8 + plain.size()));
  out.bytes(storedBody(compression, plain));
  return out.data();
}

void MovieBuilder::writeFile(const std::string& path, SwfCompression compression) const {
  const Bytes b = bytes(compression);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace vd::swf
