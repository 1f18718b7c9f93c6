/*
 * Turns the bytes of a movie file into a Movie. The header gives the version, stage and frame
 * rate; the body is unpacked up to its declared length and the limit, and its tags are read in
 * order. Control tags go to the main timeline's builder, definition tags are dispatched through a
 * table to the readers that make characters, and every other tag is skipped. One Reader carries
 * the movie, the shared budget and the JPEG tables from tag to tag, so later tags see what earlier
 * ones left. Damage or a limit stops reading, keeps the frames read so far and records the problem
 * with its tag and frame.
 */
#include "movie/movie_reader.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

#include "movie/bitmap_reader.h"
#include "movie/button_reader.h"
#include "movie/read_budget.h"
#include "movie/shape_reader.h"
#include "movie/sound_reader.h"
#include "movie/swf_body.h"
#include "movie/swf_header.h"
#include "movie/swf_records.h"
#include "movie/text_reader.h"
#include "movie/timeline_reader.h"

namespace vd::flash {
namespace {

// The fixed start of the file that the declared length counts but the body does not: a declared
// length of 1000 leaves a body of 992 bytes.
constexpr std::size_t kFileHeaderSize = 8;
// A tag code of 0 ends a timeline.
constexpr std::uint16_t kEnd = 0;
// One stage or bitmap pixel is 20 twips.
constexpr int kTwipsPerPixel = 20;

// State shared by every tag reader. Sprites get their own TimelineBuilder but charge this same
// budget, so limits count across the whole movie.
struct Reader {
  explicit Reader(Movie& m) : movie(m) {}
  Movie& movie;
  ReadBudget budget;
  TimelineBuilder main{budget};
  // Set by the latest JPEGTables tag and used by every DefineBits after it; empty until then.
  std::vector<std::uint8_t> jpegTables;
};

// Adds a character unless its id is taken (the first definition of an id holds).
void define(Reader& r, std::uint16_t id, Character character) {
  // A repeated id is dropped before the budget is charged, so a duplicate neither replaces the
  // first character nor costs anything.
  if (r.movie.characters.contains(id)) return;
  r.budget.addCharacter();
  r.movie.characters.emplace(id, std::move(character));
}

// Wraps a decoded image as one image-filled rectangle in twips; an empty image gives a character
// with a null image and no parts. A 100 by 50 image becomes a 2000 by 1000 twip rectangle whose
// paint is scaled 20 times, so each pixel covers 20 by 20 twips.
BitmapCharacter bitmapCharacter(draw::Image image) {
  BitmapCharacter c;
  if (image.empty()) return c;
  c.image = std::make_shared<const draw::Image>(std::move(image));
  const draw::Matrix twips = draw::Matrix::scaling(kTwipsPerPixel, kTwipsPerPixel);
  draw::Paint paint;
  paint.kind = draw::Paint::Kind::image;
  paint.image = draw::ImagePaint{c.image, twips, false};
  const double w = c.image->width * kTwipsPerPixel, h = c.image->height * kTwipsPerPixel;
  auto outline = std::make_shared<draw::Path>();
  outline->moveTo({0, 0});
  outline->lineTo({w, 0});
  outline->lineTo({w, h});
  outline->lineTo({0, h});
  outline->close();
  c.drawing.parts.push_back({std::move(outline), paint, std::nullopt});
  return c;
}

// Skips the shape's bounds. For DefineShape4 it also skips the bounds without lines and reads a
// flags byte whose 0x04 bit selects winding fill; the styled shape follows.
void shape(Reader& r, SwfStream& in, int version) {
  const std::uint16_t id = in.u16();
  readRect(in);
  ShapeFormat format{version, false};
  if (version == 4) {
    readRect(in);  // the bounds without lines
    format.windingFill = in.u8() & 0x04;
  }
  define(r, id, readStyledShape(in, format, r.movie, r.budget));
}

// A sprite's tags are nested inside its own tag and are read as control tags until an end tag or
// the end of its data; definition tags inside a sprite are ignored.
void sprite(Reader& r, SwfStream& in) {
  const std::uint16_t id = in.u16();
  in.u16();  // the frame count: the frames are counted as they are read
  TimelineBuilder timeline(r.budget);
  while (!in.atEnd()) {
    const std::uint16_t header = in.u16();
    std::uint32_t length = header & 0x3f;
    if (length == 0x3f) length = in.u32();
    SwfStream tag(in.bytes(length));
    if ((header >> 6) == kEnd) break;
    timeline.readControlTag(static_cast<std::uint16_t>(header >> 6), tag);
  }
  Timeline t = timeline.take();
  if (t.frames.empty()) t.frames.emplace_back();  // a sprite shows at least one (empty) frame
  if (t.stream) r.movie.hasStreams = true;
  define(r, id, std::move(t));
}

// Bitmap tags differ only in how the image is read; the reader runs after the id, on the rest of
// the tag.
void bitmap(Reader& r, SwfStream& in, draw::Image (*read)(Reader&, SwfStream&)) {
  const std::uint16_t id = in.u16();
  define(r, id, bitmapCharacter(read(r, in)));
}

// ExportAssets and SymbolClass: names for characters (StartSound2 names its sound so).
void names(Reader& r, SwfStream& in) {
  // Each entry is an id followed by a name; a name seen twice keeps its first id, since emplace
  // does not overwrite.
  const int count = in.u16();
  for (int i = 0; i < count; ++i) {
    const std::uint16_t id = in.u16();
    r.movie.exports.emplace(in.string(), id);
  }
}

// A definition tag's code, its name for problem messages, and the function that reads its body.
struct TagKind {
  std::uint16_t code;
  std::string_view name;
  void (*read)(Reader&, SwfStream&);
};

// Every definition tag that is read; control tags go to the timeline, all others are skipped.
const TagKind kDefinitions[] = {
    {2, "DefineShape", [](Reader& r, SwfStream& in) { shape(r, in, 1); }},
    {22, "DefineShape2", [](Reader& r, SwfStream& in) { shape(r, in, 2); }},
    {32, "DefineShape3", [](Reader& r, SwfStream& in) { shape(r, in, 3); }},
    {83, "DefineShape4", [](Reader& r, SwfStream& in) { shape(r, in, 4); }},
    {8, "JPEGTables",
     [](Reader& r, SwfStream& in) {
       // A later JPEGTables tag replaces the tables for the DefineBits tags that follow it.
       const Bytes tables = in.rest();
       r.jpegTables.assign(tables.begin(), tables.end());
     }},
    {6, "DefineBits",
     [](Reader& r, SwfStream& in) {
       bitmap(r, in,
              [](Reader& r, SwfStream& in) { return readJpegBitmap(in, r.jpegTables, r.budget); });
     }},
    {21, "DefineBitsJPEG2",
     [](Reader& r, SwfStream& in) {
       // DefineBitsJPEG2 carries its own tables, so the shared ones are not passed.
       bitmap(r, in, [](Reader& r, SwfStream& in) { return readJpegBitmap(in, {}, r.budget); });
     }},
    {35, "DefineBitsJPEG3",
     [](Reader& r, SwfStream& in) {
       bitmap(r, in, [](Reader& r, SwfStream& in) { return readJpegAlphaBitmap(in, r.budget); });
     }},
    {20, "DefineBitsLossless",
     [](Reader& r, SwfStream& in) {
       bitmap(r, in,
              [](Reader& r, SwfStream& in) { return readLosslessBitmap(in, false, r.budget); });
     }},
    {36, "DefineBitsLossless2",
     [](Reader& r, SwfStream& in) {
       bitmap(r, in,
              [](Reader& r, SwfStream& in) { return readLosslessBitmap(in, true, r.budget); });
     }},
    {10, "DefineFont",
     [](Reader& r, SwfStream& in) {
       const std::uint16_t id = in.u16();
       define(r, id, readFont1(in, r.budget));
     }},
    {48, "DefineFont2",
     [](Reader& r, SwfStream& in) {
       const std::uint16_t id = in.u16();
       define(r, id, readFont2(in, 2, r.budget));
     }},
    {75, "DefineFont3",
     [](Reader& r, SwfStream& in) {
       const std::uint16_t id = in.u16();
       define(r, id, readFont2(in, 3, r.budget));
     }},
    {11, "DefineText",
     [](Reader& r, SwfStream& in) {
       const std::uint16_t id = in.u16();
       define(r, id, readText(in, 1, r.movie, r.budget));
     }},
    {33, "DefineText2",
     [](Reader& r, SwfStream& in) {
       const std::uint16_t id = in.u16();
       define(r, id, readText(in, 2, r.movie, r.budget));
     }},
    {7, "DefineButton",
     [](Reader& r, SwfStream& in) {
       const std::uint16_t id = in.u16();
       define(r, id, readButton(in, 1, r.budget));
     }},
    {34, "DefineButton2",
     [](Reader& r, SwfStream& in) {
       const std::uint16_t id = in.u16();
       define(r, id, readButton(in, 2, r.budget));
     }},
    {39, "DefineSprite", sprite},
    {14, "DefineSound",
     [](Reader& r, SwfStream& in) {
       const std::uint16_t id = in.u16();
       try {
         define(r, id, readSound(in));
       } catch (const SwfDamage&) {
         // A sound whose tag is damaged is left out; the movie plays on without it.
       }
     }},
    {56, "ExportAssets", names},
    {76, "SymbolClass", names},
};

// Linear search of the table; null for an unlisted code, whose tag the caller then skips.
const TagKind* definitionTag(std::uint16_t code) {
  for (const TagKind& t : kDefinitions) {
    if (t.code == code) return &t;
  }
  return nullptr;
}

// Names where reading stopped: code 2 in frame 3 gives " (DefineShape in frame 3)", an unlisted
// code 99 gives " (tag 99 in frame 3)".
std::string placeOf(std::uint16_t code, int frame) {
  const TagKind* kind = definitionTag(code);
  const std::string name = kind ? std::string(kind->name) : "tag " + std::to_string(code);
  return " (" + name + " in frame " + std::to_string(frame) + ")";
}

// Why the body stopped in the middle of a tag's header or length.
std::string cutShort(std::size_t unpacked, std::size_t declared, int frame) {
  const std::string where = " (in frame " + std::to_string(frame) + ")";
  // Checked first: the body was unpacked only up to the limit, so an over-limit movie would
  // otherwise be reported as ending early.
  if (declared > limits::maxMovieBytes) return "the movie is larger than the player reads" + where;
  // The unpacked body is shorter than the header says, say 500 bytes of a declared 992.
  if (unpacked < declared) return "the movie file ends early" + where;
  // The body is as long as declared, so a tag's own length overran it.
  return "a tag runs past the end of the movie" + where;
}

// Reads the tags of the main timeline; returns the problem that ended them early, or nothing.
std::string readTags(Reader& r, SwfStream& body, std::size_t declared) {
  while (!body.atEnd()) {
    std::uint16_t code = 0;
    std::optional<SwfStream> tag;
    try {
      // The header word holds the tag code in its top ten bits and the length in its low six; a
      // length of 0x3f means a 32-bit length follows.
      const std::uint16_t header = body.u16();
      code = static_cast<std::uint16_t>(header >> 6);
      std::uint32_t length = header & 0x3f;
      if (length == 0x3f) length = body.u32();
      tag.emplace(body.bytes(length));
    } catch (const SwfDamage&) {
      // Running out inside a tag header or length: position plus remaining is the size of the
      // unpacked body.
      return cutShort(body.position() + body.remaining(), declared, r.main.framesRead());
    }
    // An end tag stops reading without a problem, even if bytes follow it.
    if (code == kEnd) return {};
    try {
      // A tag that is neither a control tag nor in the table has already been taken whole from the
      // body and is skipped.
      if (r.main.readControlTag(code, *tag)) continue;
      if (const TagKind* kind = definitionTag(code)) kind->read(r, *tag);
    } catch (const std::runtime_error& e) {  // damage or a limit
      // The message gains the tag's name and the frame reached; frames read before stay in the
      // builder.
      return std::string(e.what()) + placeOf(code, r.main.framesRead());
    }
  }
  // The body ended between tags without an end tag: a cut file, or a movie without an end tag.
  if (body.position() < declared) return cutShort(body.position(), declared, r.main.framesRead());
  // A body as long as declared that only lacks an end tag counts as complete.
  return {};
}

}  // namespace

std::shared_ptr<const Movie> readMovie(Bytes file) {
  const auto header = readSwfHeader(file);
  if (!header) return nullptr;
  auto movie = std::make_shared<Movie>();
  movie->version = header->version;
  const Rect& s = header->stageTwips;
  movie->stage = draw::RectF{static_cast<double>(s.left), static_cast<double>(s.top),
                             static_cast<double>(s.right), static_cast<double>(s.bottom)};
  movie->frameRateFixed = header->frameRateFixed;
  constexpr long long maxStageTwips = static_cast<long long>(limits::maxStageSide) * kTwipsPerPixel;
  // A side above 8192 pixels, 163840 twips, is refused before the body is unpacked: the movie
  // comes back with no frames and its problem set.
  if (s.width() > maxStageTwips || s.height() > maxStageTwips) {
    movie->complete = false;
    movie->problem = "the stage is larger than the player draws";
    return movie;
  }
  // The declared body length; a header claiming 8 bytes or fewer gives 0.
  const std::size_t declared =
      header->fileLength > kFileHeaderSize ? header->fileLength - kFileHeaderSize : 0;
  // Unpacking is bounded by the smaller of the declared length and the movie limit.
  const std::vector<std::uint8_t> body =
      unpackSwfBody(header->compression, file.subspan(kFileHeaderSize),
                    std::min(declared, limits::maxMovieBytes));
  SwfStream tags(body);
  // Clamped so that a body shorter than its own header leaves the stream at its end.
  tags.skip(std::min(header->bodyHeaderSize, body.size()));
  Reader reader(*movie);
  movie->problem = readTags(reader, tags, declared);
  // A movie is complete exactly when no problem stopped its tags.
  movie->complete = movie->problem.empty();
  // The main timeline is taken even after a problem, so the frames read before it stay playable.
  movie->main = reader.main.take();
  if (movie->main.stream) movie->hasStreams = true;
  return movie;
}

std::shared_ptr<const Movie> readMovieFile(const std::string& path) {
  // Opened at the end so that tellg gives the file's size.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return nullptr;
  const std::streamoff size = in.tellg();
  if (size < 0) return nullptr;
  in.seekg(0);
  // A file above 32 MiB is read only up to that size, so its body comes out short and reading
  // reports where it stopped.
  std::vector<std::uint8_t> bytes(std::min(static_cast<std::size_t>(size), limits::maxFileBytes));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // gcount keeps only the bytes actually read.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return readMovie(bytes);
}

}  // namespace vd::flash
