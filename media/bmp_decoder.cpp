/*
 * Decodes a Windows bitmap held in memory into an opaque Bitmap. readHeader reads the file and
 * info headers through a Reader whose every out-of-range read throws the bitmap error. It refuses
 * pictures above the size limits before any pixel memory is taken, and fills in the masks and
 * palette. supported then checks the compression against the bit depth. Run-length encoded data
 * goes through RunDecoder, which collects palette indexes first, and every other kind is read row
 * by row by decodeRows.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <vector>

#include "media/decoders.h"
#include "platform/player_error.h"

// Windows bitmaps: 1, 4, 8, 16, 24 and 32 bits per pixel, rows bottom-up or top-down,
// uncompressed, with bit-field masks, or run-length encoded (8 and 4 bits).

namespace vd {

namespace {

enum Compression : std::uint32_t {
  rgbPixels = 0,
  rle8 = 1,
  rle4 = 2,
  bitFields = 3,
  alphaBitFields = 6
};

constexpr std::size_t fileHeaderSize = 14;
constexpr std::uint32_t coreHeaderSize = 12;
constexpr std::uint32_t infoHeaderSize = 40;
// Bit-field masks start at byte 54: just after a 40-byte info header, and at the same place inside
// longer headers.
constexpr std::size_t masksOffset = fileHeaderSize + infoHeaderSize;

PlayerError badBitmap() {
  return playerError("Neplatný nebo poškozený obrázek BMP.");
}

// Little-endian reads that fail with the decoder's error past the end of the bytes.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::size_t size() const { return bytes_.size(); }
  std::uint8_t u8(std::size_t at) const {
    if (at >= bytes_.size()) throw badBitmap();
    return bytes_[at];
  }
  // Built from checked byte reads, so a value that straddles the end of the data throws instead of
  // reading past it.
  std::uint32_t u16(std::size_t at) const { return u8(at) | (u8(at + 1) << 8); }
  std::uint32_t u32(std::size_t at) const { return u16(at) | (u16(at + 2) << 16); }
  // Width and height are signed, so the bits are taken as two's complement.
  std::int32_t i32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }

 private:
  std::span<const std::uint8_t> bytes_;
};

// One colour channel given by a bit mask, scaled to 0..255.
struct Channel {
  std::uint32_t mask = 0;
  int read(std::uint32_t value) const {
    if (mask == 0) return 0;
    // The field is shifted down to its lowest set bit and scaled by its largest value. For the
    // 16-bit red mask 0x7C00 the shift is 10 and max is 31, so a field of 16 gives 16 * 255 / 31 =
    // 131 and a field of 31 gives 255.
    const int shift = std::countr_zero(mask);
    const std::uint64_t max = mask >> shift;
    return static_cast<int>(((value & mask) >> shift) * 255 / max);
  }
};

struct Header {
  int width = 0;
  int height = 0;
  bool topDown = false;
  int bitsPerPixel = 0;
  std::uint32_t compression = rgbPixels;
  std::uint32_t pixelsOffset = 0;
  std::array<Channel, 3> masks;  // red, green, blue
  std::vector<std::uint32_t> palette;
};

std::uint32_t opaque(int r, int g, int b) {
  return 0xFF000000u | (static_cast<std::uint32_t>(r) << 16) |
         (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

// Default masks of uncompressed 16- and 32-bit pixels.
std::array<Channel, 3> defaultMasks(int bitsPerPixel) {
  // 16-bit pixels default to five bits per channel with the top bit unused; every other depth gets
  // the 8-8-8 masks, which only 32-bit pixels use.
  if (bitsPerPixel == 16) return {Channel{0x7C00}, Channel{0x03E0}, Channel{0x001F}};
  return {Channel{0x00FF0000}, Channel{0x0000FF00}, Channel{0x000000FF}};
}

void readPalette(const Reader& in, Header& h, std::size_t at, std::uint32_t used, int entrySize) {
  if (h.bitsPerPixel > 8) return;
  const std::uint32_t full = 1u << h.bitsPerPixel;
  // A used-colour count of 0, or one above what the bit depth can index, means the full table of
  // 2^bits entries.
  const std::uint32_t count = used == 0 || used > full ? full : used;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t entry = at + static_cast<std::size_t>(i) * entrySize;
    // The table stops early at the end of the data or where the pixels begin; indexes beyond it
    // read as opaque black in paletteColour.
    if (entry + 3 > in.size() || entry + 3 > h.pixelsOffset) break;
    // Entries are stored blue, green, red, plus a fourth byte unless the header is the 12-byte
    // core one.
    h.palette.push_back(opaque(in.u8(entry + 2), in.u8(entry + 1), in.u8(entry)));
  }
}

Header readHeader(const Reader& in) {
  if (in.u8(0) != 'B' || in.u8(1) != 'M') throw badBitmap();
  Header h;
  h.pixelsOffset = in.u32(10);
  const std::uint32_t infoSize = in.u32(fileHeaderSize);
  std::int64_t height = 0;
  std::uint32_t used = 0;
  if (infoSize == coreHeaderSize) {
    h.width = static_cast<int>(in.u16(18));
    // The core header holds 16-bit sizes; its height is read as signed so that, as in the info
    // branch, a negative height means rows stored top-down.
    height = static_cast<std::int16_t>(in.u16(20));
    h.bitsPerPixel = static_cast<int>(in.u16(24));
  } else if (infoSize >= infoHeaderSize) {
    h.width = in.i32(18);
    height = in.i32(22);
    h.bitsPerPixel = static_cast<int>(in.u16(28));
    h.compression = in.u32(30);
    used = in.u32(46);
  } else {
    throw badBitmap();
  }
  h.topDown = height < 0;
  // The absolute value is taken in 64 bits so that a height of -2147483648 does not overflow. It
  // is clamped to one past the limit so the conversion to int stays in range while the check below
  // still refuses it.
  h.height = static_cast<int>(std::min<std::int64_t>(std::abs(height), maxPictureSide + 1));
  // Refused here, before decodeBmp allocates the bitmap.
  if (h.width <= 0 || h.height <= 0 || h.width > maxPictureSide || h.height > maxPictureSide ||
      static_cast<std::int64_t>(h.width) * h.height > maxPicturePixels)
    throw badBitmap();
  h.masks = defaultMasks(h.bitsPerPixel);
  std::size_t paletteAt = fileHeaderSize + infoSize;
  if (h.compression == bitFields || h.compression == alphaBitFields) {
    h.masks = {Channel{in.u32(masksOffset)}, Channel{in.u32(masksOffset + 4)},
               Channel{in.u32(masksOffset + 8)}};
    // After a 40-byte header the three masks (four with alpha) sit between the header and the
    // palette, so the palette starts 12 or 16 bytes later; longer headers hold the masks inside
    // themselves.
    if (infoSize == infoHeaderSize) paletteAt += h.compression == bitFields ? 12 : 16;
  }
  readPalette(in, h, paletteAt, used, infoSize == coreHeaderSize ? 3 : 4);
  return h;
}

// Only these pairs of compression and bit depth are decoded; any other pair is refused with the
// unsupported-kind error.
bool supported(const Header& h) {
  switch (h.compression) {
    case rgbPixels:
      return h.bitsPerPixel == 1 || h.bitsPerPixel == 4 || h.bitsPerPixel == 8 ||
             h.bitsPerPixel == 16 || h.bitsPerPixel == 24 || h.bitsPerPixel == 32;
    case bitFields:
    case alphaBitFields:
      return h.bitsPerPixel == 16 || h.bitsPerPixel == 32;
    case rle8:
      return h.bitsPerPixel == 8;
    case rle4:
      return h.bitsPerPixel == 4;
    default:
      return false;
  }
}

std::uint32_t paletteColour(const Header& h, std::uint32_t index) {
  return index < h.palette.size() ? h.palette[index] : opaque(0, 0, 0);
}

// The colour of pixel x of an uncompressed row that starts at `row`.
std::uint32_t pixelAt(const Reader& in, const Header& h, std::size_t row, int x) {
  switch (h.bitsPerPixel) {
    case 1:
    case 4:
    case 8: {
      const std::size_t bit = static_cast<std::size_t>(x) * h.bitsPerPixel;
      // Indexes are packed from the high bits down. At 4 bits, pixel 3 lies at bit 12, in byte 1
      // with shift 0 (its low nibble); at 1 bit, pixel 0 has shift 7.
      const int shift = 8 - h.bitsPerPixel - static_cast<int>(bit % 8);
      return paletteColour(h, (in.u8(row + bit / 8) >> shift) & ((1u << h.bitsPerPixel) - 1));
    }
    case 24: {
      const std::size_t at = row + static_cast<std::size_t>(x) * 3;
      // 24-bit pixels are stored blue, green, red.
      return opaque(in.u8(at + 2), in.u8(at + 1), in.u8(at));
    }
    default: {
      const std::size_t bytes = h.bitsPerPixel / 8;
      const std::size_t at = row + static_cast<std::size_t>(x) * bytes;
      const std::uint32_t v = bytes == 2 ? in.u16(at) : in.u32(at);
      return opaque(h.masks[0].read(v), h.masks[1].read(v), h.masks[2].read(v));
    }
  }
}

// The output row that holds stored row `stored` (stored rows run bottom-up unless top-down).
int outputRow(const Header& h, int stored) {
  return h.topDown ? stored : h.height - 1 - stored;
}

void decodeRows(const Reader& in, const Header& h, Bitmap& out) {
  // Each stored row is padded to a multiple of four bytes. For example, 3 pixels at 24 bits take
  // 72 bits, and (72 + 31) / 32 * 4 = 12 bytes: 9 of data and 3 of padding.
  const std::size_t stride = (static_cast<std::size_t>(h.width) * h.bitsPerPixel + 31) / 32 * 4;
  for (int stored = 0; stored < h.height; ++stored) {
    const std::size_t row = h.pixelsOffset + stride * stored;
    std::uint32_t* target = out.row(outputRow(h, stored));
    for (int x = 0; x < h.width; ++x) target[x] = pixelAt(in, h, row, x);
  }
}

// Run-length encoded pixels: palette indexes into a buffer of stored rows (pixels the runs skip
// keep index 0).
class RunDecoder {
 public:
  // indexes_ holds the rows in stored order; decode maps them to output rows only at the end.
  RunDecoder(const Reader& in, const Header& h)
      : in_(in), h_(h), indexes_(static_cast<std::size_t>(h.width) * h.height, 0) {}

  void decode(Bitmap& out) {
    std::size_t at = h_.pixelsOffset;
    // Each step needs a count byte and a code byte; data that ends without the end-of-bitmap code
    // simply ends the loop.
    while (at + 1 < in_.size()) {
      const int count = in_.u8(at);
      const int code = in_.u8(at + 1);
      at += 2;
      if (count > 0) {
        // An encoded run repeats the code byte count times; at 4 bits its two nibbles alternate.
        for (int i = 0; i < count; ++i) put(nibbleOrByte(code, i));
      } else if (code == endOfLine) {
        x_ = 0;
        ++y_;
      } else if (code == endOfBitmap) {
        break;
      } else if (code == delta) {
        // A delta moves the position right, and on through the stored rows, by the next two bytes
        // without writing any pixels.
        x_ += in_.u8(at);
        y_ += in_.u8(at + 1);
        at += 2;
      } else {
        // A count of 0 with any code above 2 starts a literal run of that many pixels.
        at = absoluteRun(at, code);
      }
    }
    for (int stored = 0; stored < h_.height; ++stored) {
      std::uint32_t* target = out.row(outputRow(h_, stored));
      for (int x = 0; x < h_.width; ++x)
        target[x] = paletteColour(h_, indexes_[static_cast<std::size_t>(stored) * h_.width + x]);
    }
  }

 private:
  static constexpr int endOfLine = 0;
  static constexpr int endOfBitmap = 1;
  static constexpr int delta = 2;

  bool fourBits() const { return h_.compression == rle4; }
  // Pixel i of a byte that holds one (8 bits) or two (4 bits, high nibble first) pixels.
  std::uint8_t nibbleOrByte(int byte, int i) const {
    if (!fourBits()) return static_cast<std::uint8_t>(byte);
    return static_cast<std::uint8_t>(i % 2 == 0 ? byte >> 4 : byte & 0x0F);
  }
  // `count` literal pixels; the run is padded to a whole number of 16-bit words.
  std::size_t absoluteRun(std::size_t at, int count) {
    const std::size_t bytes = fourBits() ? (count + 1) / 2 : count;
    for (int i = 0; i < count; ++i) put(nibbleOrByte(in_.u8(at + (fourBits() ? i / 2 : i)), i));
    // The literal bytes are padded to an even count: 5 pixels at 4 bits take 3 bytes, so the next
    // step starts 4 bytes on.
    return at + (bytes + 1) / 2 * 2;
  }
  void put(std::uint8_t index) {
    // Pixels past a row's end or below the last row are dropped but still advance the position;
    // the 64-bit position keeps large deltas from overflowing.
    if (x_ < h_.width && y_ < h_.height)
      indexes_[static_cast<std::size_t>(y_) * h_.width + x_] = index;
    ++x_;
  }

  const Reader& in_;
  const Header& h_;
  std::vector<std::uint8_t> indexes_;
  long long x_ = 0;
  long long y_ = 0;
};

}  // namespace

Bitmap decodeBmp(std::span<const std::uint8_t> bytes) {
  const Reader in(bytes);
  const Header h = readHeader(in);
  // Well-formed headers of a kind outside supported get a different message from damaged ones.
  if (!supported(h)) throw playerError("Nepodporovaný druh obrázku BMP.");
  Bitmap out(h.width, h.height);
  // RunDecoder keeps references to in and h, which live until this function returns.
  if (h.compression == rle8 || h.compression == rle4)
    RunDecoder(in, h).decode(out);
  else
    decodeRows(in, h, out);
  return out;
}

}  // namespace vd
