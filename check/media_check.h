#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "check/tag_vocabulary.h"

namespace vd {

struct CheckContext;

// How the player reads a media file.
enum class MediaUse {
  picture,  // decoded as a picture
  text,     // read and restored
  movie,    // read by the movie control
  file,     // handed on as it is (opened or copied)
};

// Where a media name was met: a line of the document, or a line of another file of the title.
struct MediaPlace {
  int documentLine = -1;  // when 0 or more, a line of the document
  std::string_view file;  // otherwise this file of the title
  int fileLine = 0;

  static MediaPlace documentAt(int line) { return {line, {}, 0}; }
  static MediaPlace fileAt(std::string_view file, int line) { return {-1, file, line}; }
};

// Checks that the file a media name names exists with the name's spelling, can be restored and,
// as the player uses it, decoded. Problems are reported at `place`.
void checkMedia(CheckContext& ctx, const MediaPlace& place, std::string_view name, MediaUse use);

// Checks the `src` of a line of the document by what it names: the file, and for the games' data
// files their format and the photos and pictures they name.
void checkSource(CheckContext& ctx, int line, SourceKind kind, std::string_view src);

// The page names in the photo lists of a line's game (the information panels of its photos);
// empty for other lines or lists that cannot be read.
std::vector<std::string> photoPanelPages(CheckContext& ctx, int line);

}  // namespace vd
