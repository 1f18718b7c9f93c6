#include "media/block_length_search.h"

#include <algorithm>
#include <vector>

#include "media/decoders.h"
#include "platform/cp1250_text.h"
#include "platform/player_error.h"

namespace vd {

namespace {

// The most candidate lengths decoded for one picture.
constexpr int mostDecodes = 8;

long long bmpArea(std::span<const std::uint8_t> bytes) {
  const Bitmap b = decodeBmp(bytes);
  return static_cast<long long>(b.width()) * b.height();
}

long long jpegArea(std::span<const std::uint8_t> bytes) {
  const Bitmap b = decodeJpeg(bytes);
  return static_cast<long long>(b.width()) * b.height();
}

long long gifArea(std::span<const std::uint8_t> bytes) {
  const auto gif = decodeGif(bytes);
  return static_cast<long long>(gif->width) * gif->height;
}

long long pngArea(std::span<const std::uint8_t> bytes) {
  const Bitmap b = decodePng(bytes);
  return static_cast<long long>(b.width()) * b.height();
}

// A kind of picture: the ending of its names, the bytes it begins with and how to decode it (to
// the pixel count of the picture; an undecodable one raises a PlayerError).
struct PictureKind {
  std::string_view ending;
  std::string_view signature;
  long long (*decodedArea)(std::span<const std::uint8_t>);
};

constexpr PictureKind pictureKinds[] = {
    {".bmp", "BM", bmpArea},
    {".jpg", "\xFF\xD8\xFF", jpegArea},
    {".jpeg", "\xFF\xD8\xFF", jpegArea},
    {".gif", "GIF8", gifArea},
    {".png", "\x89PNG\r\n\x1A\n", pngArea},
};

// A scrambled picture and the view of it restored with some block length, without restoring.
class ScrambledPicture {
 public:
  explicit ScrambledPicture(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t size() const { return bytes_.size(); }

  // Byte i of the picture restored with a block of `length` bytes.
  std::uint8_t restoredAt(std::size_t length, std::size_t i) const {
    return i < length ? bytes_[bytes_.size() - length + i] : bytes_[i];
  }

  bool restoredStartsWith(std::size_t length, std::string_view signature) const {
    if (length > size() || signature.size() > size()) return false;
    for (std::size_t i = 0; i < signature.size(); ++i)
      if (restoredAt(length, i) != static_cast<std::uint8_t>(signature[i])) return false;
    return true;
  }

  std::vector<std::uint8_t> restored(std::size_t length) const {
    std::vector<std::uint8_t> out(bytes_.begin(), bytes_.end());
    std::copy(bytes_.end() - static_cast<std::ptrdiff_t>(length), bytes_.end(), out.begin());
    return out;
  }

 private:
  std::span<const std::uint8_t> bytes_;
};

// The kinds of picture that a path names (a folder may name one too).
std::vector<const PictureKind*> kindsNamedBy(std::string_view lowerCasedPath) {
  std::vector<const PictureKind*> kinds;
  for (const PictureKind& kind : pictureKinds)
    if (contains(lowerCasedPath, kind.ending)) kinds.push_back(&kind);
  return kinds;
}

// The kind whose signature the restored picture begins with, if any.
const PictureKind* signedKind(const ScrambledPicture& picture, std::size_t length,
                              const std::vector<const PictureKind*>& kinds) {
  for (const PictureKind* kind : kinds)
    if (picture.restoredStartsWith(length, kind->signature)) return kind;
  return nullptr;
}

std::optional<long long> decodedArea(const PictureKind& kind, std::span<const std::uint8_t> bytes) {
  try {
    return kind.decodedArea(bytes);
  } catch (const PlayerError&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<std::size_t> findBlockLength(std::span<const std::uint8_t> scrambled,
                                           std::size_t preferred, std::string_view lowerCasedPath) {
  const ScrambledPicture picture(scrambled);
  const std::vector<const PictureKind*> kinds = kindsNamedBy(lowerCasedPath);
  if (signedKind(picture, preferred, kinds)) return preferred;
  std::optional<std::size_t> best;
  long long bestArea = 0;
  int decodes = 0;
  for (std::size_t length = 1; length <= picture.size() && decodes < mostDecodes; ++length) {
    const PictureKind* kind = signedKind(picture, length, kinds);
    if (!kind) continue;
    ++decodes;
    const auto area = decodedArea(*kind, picture.restored(length));
    if (area && (!best || *area > bestArea)) best = length, bestArea = *area;
  }
  return best;
}

}  // namespace vd
