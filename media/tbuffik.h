#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "media/picture_cache.h"
#include "media/title_scrambling.h"
#include "platform/bitmap.h"
#include "platform/gif_animation.h"

namespace vd {

class Platform;

// The media store: every file the player reads goes through it. Names are relative to the
// program directory; "buffer:" in front asks for caching.
class Tbuffik {
 public:
  Tbuffik(Platform& platform, std::filesystem::path programDir);

  const std::filesystem::path& programDir() const { return programDir_; }

  ByteStream workStream;  // the restored bytes of the last file loaded
  std::vector<ByteStream> cacheStreams;
  Bitmap workBitmap;  // the last picture decoded
  std::shared_ptr<const GifAnimation> gifImage;
  std::optional<Bitmap> pngImage;
  std::vector<std::string> cacheKeys;
  // The title's scrambling constants: ours, found from its files, or given by hand.
  TitleScrambling titleScrambling;

  // Afterwards `workStream` holds the restored bytes of the file. A file that cannot be opened,
  // a name that leads out of the program directory, or a scrambled file that no byte shift turns
  // into a text passing `test`, raises a PlayerError naming the file.
  void loadMedia(std::string_view name, const TextTest& test = isPlausibleText);
  // loadMedia, then decoding by the name's extension into workBitmap (and gifImage or pngImage).
  // An undecodable picture raises a PlayerError naming the file. A picture decoded before from
  // the same bytes comes from `pictures` instead of being decoded again.
  void loadPicture(std::string_view name);
  // Decodes the picture into `pictures` ahead of its use, changing nothing else: a picture that
  // cannot be read, that would need a message or a search for the title's constants is left to
  // loadPicture.
  void preparePicture(std::string_view name);
  PictureCache pictures;
  // Restores a loaded file in place (the path, lower-cased, decides how) with the title's
  // constants, looking for them first when this file is the first to show them; files of more
  // than 3000000 bytes are announced in a message box first. Restoring works in the stream
  // itself, so files of any size are restored without a further buffer. False when the file is
  // scrambled by a byte shift and no shift turns it into a text passing `test`.
  bool restoreMedia(std::string_view path, ByteStream& stream,
                    const TextTest& test = isPlausibleText);
  // Fills both lists with the lines of a photo list file.
  void loadPhotoList(std::string_view name, std::vector<std::string>& photoNames,
                     std::vector<std::string>& photoPanelNames);
  // The restored text of the last load.
  std::string_view workText() const;

 private:
  struct PictureFile;
  PictureFile readPictureFile(std::string_view name);
  void usePicture(const DecodedPicture& picture);
  std::shared_ptr<const DecodedPicture> decodePicture(const PictureFile& file,
                                                      ByteStream restored) const;
  void announceLargeFile(std::string_view path, std::size_t size);
  Platform& platform_;
  std::filesystem::path programDir_;
};

}  // namespace vd
