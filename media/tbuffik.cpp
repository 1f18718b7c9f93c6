/*
 * Reads every file the player loads from the program directory, restores scrambled files with the
 * title's constants and decodes pictures into the working bitmap. loadMedia and loadPicture leave
 * the restored bytes in workStream. A "buffer:" name also copies those bytes into the parallel
 * cacheKeys and cacheStreams lists, and later loads of the same key are served from there without
 * reading the file. Decoded pictures go to the shared PictureCache, keyed by resolved path plus
 * decoder flags and valid only while the raw bytes read are the same. preparePicture fills that
 * cache ahead of use, swallowing any failure.
 */
#include "media/tbuffik.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <span>

#include "media/decoders.h"
#include "media/file_names.h"
#include "media/scrambling.h"
#include "platform/cp1250_text.h"
#include "platform/platform.h"
#include "platform/player_error.h"
#include "platform/text_encoding.h"

namespace vd {

namespace fs = std::filesystem;

namespace {

// Matched case-insensitively, since splitName searches the lower-cased name.
constexpr std::string_view cachePrefix = "buffer:";
// Files of more bytes than this are announced in a message box; preparePicture skips them
// altogether.
constexpr std::size_t largeFileSize = 3000000;
// What transparent pixels of a GIF show in the working bitmap.
constexpr std::uint32_t gifBackground = 0xFF101010u;

// A media name: the cache key (lower-cased, without the prefix), the name as the title wrote it
// (without the prefix) and whether the prefix asked for caching.
struct MediaName {
  // Lower-cased, so "Buffer:Pic.JPG" and "buffer:pic.jpg" share one stream cache entry.
  std::string key;
  // Views the caller's name, so a MediaName must not outlive it.
  std::string_view written;
  bool cached = false;
};

MediaName splitName(std::string_view name) {
  MediaName result{lowerCase(name), name, false};
  if (contains(result.key, cachePrefix)) {
    // The prefix is expected at the start: its length is cut from the front.
    result.cached = true;
    result.key.erase(0, cachePrefix.size());
    result.written.remove_prefix(std::min(cachePrefix.size(), name.size()));
  }
  return result;
}

// The program directory as the player's texts write it (code page 1250, ending in a separator).
std::string directoryText(const fs::path& dir) {
  // A path already ending in a separator gets none added; an empty path stays empty.
  std::string text = utf8ToCp1250(dir.string());
  if (!text.empty() && text.back() != '/' && text.back() != '\\') text += '/';
  return text;
}

ByteStream readFile(const fs::path& path, std::string_view nameAsWritten,
                    const fs::path& programDir) {
  std::error_code error;
  std::ifstream in;
  // Opening only regular files means a directory or missing path leaves `in` closed and raises the
  // error below; `error` keeps filesystem calls from throwing.
  if (fs::is_regular_file(path, error)) in.open(path, std::ios::binary);
  if (!in.is_open()) {
    throw PlayerError(utf8ToCp1250("Soubor nelze otevřít: ") + messageFileName(nameAsWritten) +
                      utf8ToCp1250(" (složka titulu: ") + directoryText(programDir) + ")");
  }
  // Sized by file_size and then trimmed by gcount, so a file that shrank meanwhile yields only the
  // bytes actually read.
  ByteStream bytes(fs::file_size(path, error));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  // A file that grew since its size was taken is read to its end.
  bytes.insert(bytes.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return bytes;
}

// Which decoders a lower-cased picture name calls for, as a suffix of its cache key.
std::string decodersOf(std::string_view lower) {
  // One flag per extension in a fixed order: "photo.jpg" gives "|01000" and "photo.jpeg" gives
  // "|00100", so names calling for different decoders get separate cache entries.
  std::string which = "|";
  for (std::string_view ending : {".bmp", ".jpg", ".jpeg", ".gif", ".png"}) {
    which += contains(lower, ending) ? '1' : '0';
  }
  return which;
}

// The first frame of a GIF over the dark grey that its transparent pixels show.
Bitmap flattenFirstFrame(const GifAnimation& gif) {
  Bitmap out(gif.width, gif.height);
  const Bitmap& frame = gif.frames.front().image;
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x)
      out.setArgb(x, y, frame.alpha(x, y) == 0 ? gifBackground : frame.argb(x, y));
  return out;
}

}  // namespace

Tbuffik::Tbuffik(Platform& platform, fs::path programDir)
    : platform_(platform), programDir_(std::move(programDir)) {}

void Tbuffik::loadMedia(std::string_view name, const TextTest& test) {
  const MediaName media = splitName(name);
  const auto cached = std::find(cacheKeys.begin(), cacheKeys.end(), media.key);
  if (cached != cacheKeys.end()) {
    // A stored key returns its already restored bytes without reading or restoring, even when the
    // name lacks the prefix this time.
    workStream = cacheStreams[cached - cacheKeys.begin()];
    return;
  }
  // The key locates the file, while the name as written appears in error messages.
  workStream = readFile(resolveMediaPath(programDir_, media.key), media.written, programDir_);
  // The directory text plus key is the path whose lower-cased extension decides picture or
  // byte-shift restoring.
  if (!restoreMedia(directoryText(programDir_) + media.key, workStream, test))
    throw PlayerError(utf8ToCp1250("Soubor nelze přečíst: ") + messageFileName(media.written));
  // Only prefixed names are stored, and what is stored is the restored bytes.
  if (media.cached) {
    cacheKeys.push_back(media.key);
    cacheStreams.push_back(workStream);
  }
}

bool Tbuffik::restoreMedia(std::string_view path, ByteStream& stream, const TextTest& test) {
  if (path.empty()) return true;
  const std::string lower = lowerCase(path);
  // The announcement comes before the trailer check, so an unscrambled large file is reported as
  // well.
  if (stream.size() > largeFileSize) announceLargeFile(path, stream.size());
  if (!endsWithTrailer(stream)) return true;
  // Constants are looked for in the bytes before the trailer only.
  const std::span<const std::uint8_t> scrambled(stream.data(),
                                                stream.size() - scrambling::trailer.size());
  const bool picture = isPictureName(lower);
  ScramblingConstants constants = titleScrambling.values();
  if (picture) {
    // Pictures take their block length from the bytes, other files their byte shift from a reading
    // passing `test`; the other constant keeps the title's value.
    constants.blockLength = titleScrambling.blockLengthFor(scrambled, lower);
  } else {
    const auto shift = titleScrambling.byteShiftFor(scrambled, test);
    if (!shift) return false;
    constants.byteShift = *shift;
  }
  // Its result is not used: a picture too short for the block stays as read and true still comes
  // back.
  restoreMediaBytes(stream, picture, constants);
  return true;
}

// A picture's bytes as read (from the file, or from the stream cache), with its cache key.
struct Tbuffik::PictureFile {
  MediaName media;
  std::string key;
  std::shared_ptr<const ByteStream> bytes;
  // Set when the stream cache holds the key; those bytes are already restored, so callers skip
  // restoring and the large-file message.
  bool fromStreamCache = false;
};

Tbuffik::PictureFile Tbuffik::readPictureFile(std::string_view name) {
  PictureFile file{splitName(name), {}, {}, false};
  const auto cached = std::find(cacheKeys.begin(), cacheKeys.end(), file.media.key);
  file.fromStreamCache = cached != cacheKeys.end();
  const fs::path path = resolveMediaPath(programDir_, file.media.key);
  // Built from the resolved path, so different names reaching one file share entries, plus
  // decodersOf the whole name as given.
  file.key = path.string() + decodersOf(lowerCase(name));
  file.bytes = std::make_shared<const ByteStream>(
      file.fromStreamCache ? cacheStreams[cached - cacheKeys.begin()]
                           : readFile(path, file.media.written, programDir_));
  return file;
}

void Tbuffik::usePicture(const DecodedPicture& picture) {
  workBitmap = picture.bitmap;
  // A picture without a GIF or PNG leaves gifImage and pngImage as earlier pictures set them.
  if (picture.gif) gifImage = picture.gif;
  if (picture.png) pngImage = picture.png;
}

void Tbuffik::announceLargeFile(std::string_view path, std::size_t size) {
  platform_.messageBox("Pozor velky soubor: " + lowerCase(path) + " : " + std::to_string(size));
}

std::shared_ptr<const DecodedPicture> Tbuffik::decodePicture(const PictureFile& file,
                                                             ByteStream restored) const {
  auto picture = std::make_shared<DecodedPicture>();
  picture->source = file.bytes;
  // When restoring changed nothing, `restored` shares the source buffer instead of holding a
  // second copy.
  picture->restored = restored == *file.bytes
                          ? file.bytes
                          : std::make_shared<const ByteStream>(std::move(restored));
  const ByteStream& bytes = *picture->restored;
  // Extensions are tested one by one, so a name containing several runs several decoders and the
  // last sets bitmap.
  const std::string lower = lowerCase(file.media.written);
  try {
    if (contains(lower, ".bmp")) picture->bitmap = decodeBmp(bytes);
    if (contains(lower, ".jpg") || contains(lower, ".jpeg")) picture->bitmap = decodeJpeg(bytes);
    if (contains(lower, ".gif")) {
      picture->gif = decodeGif(bytes);
      picture->bitmap = flattenFirstFrame(*picture->gif);
    }
    if (contains(lower, ".png")) {
      picture->png = decodePng(bytes);
      // The working bitmap gets only the size; the pixels with their alpha are kept in png.
      picture->bitmap = Bitmap(picture->png->width(), picture->png->height());
    }
  } catch (const PlayerError& error) {
    // The decoder's message is kept, behind the file's name.
    throw PlayerError(utf8ToCp1250("Obrázek nelze přečíst: ") +
                      messageFileName(file.media.written) + ". " + error.what());
  }
  return picture;
}

void Tbuffik::loadPicture(std::string_view name) {
  const PictureFile file = readPictureFile(name);
  // A hit needs the stored source bytes to equal those just read; a changed file misses and is
  // decoded again.
  auto picture = pictures.find(file.key, *file.bytes);
  if (picture) {
    workStream = *picture->restored;
    // A hit skips restoreMedia, so the large-file message is given here as a miss would give it.
    if (!file.fromStreamCache && file.bytes->size() > largeFileSize)
      announceLargeFile(directoryText(programDir_) + file.media.key, file.bytes->size());
  } else {
    workStream = *file.bytes;
    if (!file.fromStreamCache &&
        !restoreMedia(directoryText(programDir_) + file.media.key, workStream))
      throw PlayerError(utf8ToCp1250("Soubor nelze přečíst: ") +
                        messageFileName(file.media.written));
  }
  // Streams are stored before decoding, so a picture that then fails to decode is still in the
  // stream cache.
  if (file.media.cached && !file.fromStreamCache) {
    cacheKeys.push_back(file.media.key);
    cacheStreams.push_back(workStream);
  }
  if (!picture) {
    // Cleared first so that a failed decode leaves no earlier picture in workBitmap.
    workBitmap = Bitmap();
    picture = decodePicture(file, workStream);
    pictures.put(file.key, picture);
  }
  usePicture(*picture);
}

void Tbuffik::preparePicture(std::string_view name) {
  try {
    const PictureFile file = readPictureFile(name);
    // A picture already held, or a large one that would need the message, is left alone.
    if (pictures.find(file.key, *file.bytes) || file.bytes->size() > largeFileSize) return;
    ByteStream restored = *file.bytes;
    if (!file.fromStreamCache && endsWithTrailer(restored)) {
      // Restoring must not be the first to settle the title's constants.
      if (!titleScrambling.blockLength.settled() || !titleScrambling.byteShift.settled()) return;
      if (!restoreMedia(directoryText(programDir_) + file.media.key, restored)) return;
    }
    // Only the picture cache changes: workStream, the stream cache and workBitmap stay as they
    // were.
    pictures.put(file.key, decodePicture(file, std::move(restored)));
  } catch (const std::exception&) {
    // Left for loadPicture to report when the picture is needed.
  }
}

void Tbuffik::loadPhotoList(std::string_view name, std::vector<std::string>& photoNames,
                            std::vector<std::string>& photoPanelNames) {
  loadMedia(name);
  photoNames = splitLines(workText());
  // Both lists start out as the same lines of the restored text.
  photoPanelNames = photoNames;
}

std::string_view Tbuffik::workText() const {
  // Views workStream itself, so the next load invalidates the view.
  return {reinterpret_cast<const char*>(workStream.data()), workStream.size()};
}

}  // namespace vd
