#pragma once

#include <optional>
#include <string>
#include <vector>

#include "movie/swf_header.h"
#include "tools/swf/bitmap_writer.h"
#include "tools/swf/shape_writer.h"
#include "tools/swf/text_writer.h"
#include "tools/swf/timeline_writer.h"

namespace vd::swf {

// The states of a button record, to be combined.
enum ButtonState : std::uint8_t { up = 1, over = 2, down = 4, hit = 8 };

struct ButtonRecord {
  ButtonRecord(std::uint16_t c, int d, std::uint8_t s, Matrix m = {},
               std::optional<ColourTransform> cx = {})
      : character(c), depth(d), states(s), matrix(m), colour(cx) {}
  std::uint16_t character = 0;
  int depth = 1;
  std::uint8_t states = up;
  Matrix matrix;
  std::optional<ColourTransform> colour;  // DefineButton2 only
};

// The state changes that run a DefineButton2 action list, to be combined.
enum ButtonCondition : std::uint16_t {
  onRollOver = 0x0100,  // idle to over
  onRollOut = 0x0200,   // over to idle
  onPress = 0x0400,     // over to down
  onRelease = 0x0800,   // down to over
  onDragOut = 0x1000,   // down to out-down
  onDragOver = 0x2000,  // out-down to down
  onReleaseOutside = 0x4000,
};

struct ButtonAction {
  std::uint16_t conditions = onRelease;
  Actions actions;
};

// Writes a movie: definitions get ids from 1 in the order they are made, and every definition
// goes into the tag stream where it is made, between the main timeline's tags written so far.
class MovieBuilder {
 public:
  // The stage in pixels; `version` is raised where the compression needs a later one.
  MovieBuilder(double width, double height, double frameRate, int version = 8);

  std::optional<Rgba> background = Rgba{255, 255, 255, 255};  // SetBackgroundColor
  // The frame count the header states; the frames of the main timeline when not set.
  std::optional<int> headerFrameCount;

  std::uint16_t shape(const Shape& s, int version = 3);
  std::uint16_t losslessBitmap(const Picture& p, bool withAlpha);
  std::uint16_t colourMappedBitmap(const Picture& p, bool withAlpha);
  std::uint16_t fifteenBitBitmap(const Picture& p);
  std::uint16_t jpegBitmap(const Picture& p, int quality = 90);       // DefineBitsJPEG2
  std::uint16_t jpegAlphaBitmap(const Picture& p, int quality = 90);  // DefineBitsJPEG3
  // DefineBits; the movie's JPEGTables are written with the first one.
  std::uint16_t jpegBitmapWithSharedTables(const Picture& p, int quality = 90);
  std::uint16_t font(const std::vector<Glyph>& glyphs, int version = 2, bool wideOffsets = true);
  std::uint16_t text(const std::vector<TextRun>& runs, const Matrix& m = {}, int version = 2);
  std::uint16_t sprite(const Timeline& t);
  std::uint16_t button(const std::vector<ButtonRecord>& records, const Actions& onRelease);
  std::uint16_t button2(const std::vector<ButtonRecord>& records,
                        const std::vector<ButtonAction>& actions);
  // DefineSound: samples encoded as `format` says (ADPCM with `adpcmBits`), or an MP3.
  std::uint16_t sound(const SoundFormat& format, const Samples& samples, int adpcmBits = 4);
  std::uint16_t sound(const Mp3& mp3);
  // ExportAssets: `name` for the character `id` (StartSound2 plays a sound by it).
  void exportAs(std::uint16_t id, const std::string& name);
  // Any definition tag whose body starts with the new id.
  std::uint16_t define(std::uint16_t code, const Bytes& bodyAfterId);

  Timeline& main() { return main_; }
  std::vector<std::uint8_t> bytes(SwfCompression compression = SwfCompression::none) const;
  void writeFile(const std::string& path, SwfCompression compression = SwfCompression::none) const;

 private:
  double width_, height_, frameRate_;
  int version_;
  std::uint16_t nextId_ = 1;
  bool tablesWritten_ = false;
  int jpegTablesQuality_ = 0;
  Timeline main_;
};

}  // namespace vd::swf
