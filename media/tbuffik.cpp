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

constexpr std::string_view cachePrefix = "buffer:";
constexpr std::size_t largeFileSize = 3000000;
// What transparent pixels of a GIF show in the working bitmap.
constexpr std::uint32_t gifBackground = 0xFF101010u;

// A media name: the cache key (lower-cased, without the prefix), the name as the title wrote it
// (without the prefix) and whether the prefix asked for caching.
struct MediaName {
  std::string key;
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
  std::string text = utf8ToCp1250(dir.string());
  if (!text.empty() && text.back() != '/' && text.back() != '\\') text += '/';
  return text;
}

ByteStream readFile(const fs::path& path, std::string_view nameAsWritten,
                    const fs::path& programDir) {
  std::error_code error;
  std::ifstream in;
  if (fs::is_regular_file(path, error)) in.open(path, std::ios::binary);
  if (!in.is_open()) {
    throw PlayerError(utf8ToCp1250("Soubor nelze otevřít: ") + messageFileName(nameAsWritten) +
                      utf8ToCp1250(" (složka titulu: ") + directoryText(programDir) + ")");
  }
  return ByteStream(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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
    workStream = cacheStreams[cached - cacheKeys.begin()];
    return;
  }
  workStream = readFile(resolveMediaPath(programDir_, media.key), media.written, programDir_);
  if (!restoreMedia(directoryText(programDir_) + media.key, workStream, test))
    throw PlayerError(utf8ToCp1250("Soubor nelze přečíst: ") + messageFileName(media.written));
  if (media.cached) {
    cacheKeys.push_back(media.key);
    cacheStreams.push_back(workStream);
  }
}

bool Tbuffik::restoreMedia(std::string_view path, ByteStream& stream, const TextTest& test) {
  if (path.empty()) return true;
  const std::string lower = lowerCase(path);
  if (stream.size() > largeFileSize)
    platform_.messageBox("Pozor velky soubor: " + lower + " : " + std::to_string(stream.size()));
  if (!endsWithTrailer(stream)) return true;
  const std::span<const std::uint8_t> scrambled(stream.data(),
                                                stream.size() - scrambling::trailer.size());
  const bool picture = isPictureName(lower);
  ScramblingConstants constants = titleScrambling.values();
  if (picture) {
    constants.blockLength = titleScrambling.blockLengthFor(scrambled, lower);
  } else {
    const auto shift = titleScrambling.byteShiftFor(scrambled, test);
    if (!shift) return false;
    constants.byteShift = *shift;
  }
  restoreMediaBytes(stream, picture, constants);
  return true;
}

void Tbuffik::loadPicture(std::string_view name) {
  const std::string lower = lowerCase(name);
  loadMedia(name);
  workBitmap = Bitmap();
  try {
    if (contains(lower, ".bmp")) workBitmap = decodeBmp(workStream);
    if (contains(lower, ".jpg") || contains(lower, ".jpeg")) workBitmap = decodeJpeg(workStream);
    if (contains(lower, ".gif")) {
      workBitmap = Bitmap();
      gifImage = decodeGif(workStream);
      workBitmap = flattenFirstFrame(*gifImage);
    }
    if (contains(lower, ".png")) {
      workBitmap = Bitmap();
      pngImage = decodePng(workStream);
      workBitmap = Bitmap(pngImage->width(), pngImage->height());
    }
  } catch (const PlayerError& error) {
    throw PlayerError(utf8ToCp1250("Obrázek nelze přečíst: ") +
                      messageFileName(splitName(name).written) + ". " + error.what());
  }
}

void Tbuffik::loadPhotoList(std::string_view name, std::vector<std::string>& photoNames,
                            std::vector<std::string>& photoPanelNames) {
  loadMedia(name);
  photoNames = splitLines(workText());
  photoPanelNames = photoNames;
}

std::string_view Tbuffik::workText() const {
  return {reinterpret_cast<const char*>(workStream.data()), workStream.size()};
}

}  // namespace vd
