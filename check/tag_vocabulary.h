#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace vd {

// What the `src` of a line names.
enum class SourceKind {
  none,
  picture,       // decoded as a picture
  text,          // read as text
  movie,         // a Flash movie, read by the movie control itself
  photoList,     // a photo list; its photos lie in "hry/foto/"
  oldPhotoList,  // a photo list of the old uncovering game; its photos lie in "odkr/"
  pairFile,      // connect-the-pairs
  questionBank,  // the team quiz
  treeList,      // the tree quiz; its pictures lie in "dreviny/mk/"
};

// A tag of the markup and the attributes that the player reads on its lines: its own, and those
// of the mouse events and of the exercises when its lines can carry them.
struct TagWords {
  std::string_view tag;
  std::span<const std::string_view> own;
  SourceKind source = SourceKind::none;
  bool events = false;
  bool exercises = false;
};

// Every tag a title may use: those that build something, and the lines that carry values for
// the pages without building anything.
std::span<const TagWords> tagVocabulary();
const TagWords* tagWords(std::string_view tag);
// Every attribute that lines of the tag may carry.
std::vector<std::string_view> attributesOf(const TagWords& tag);

// The attributes holding actions.
std::span<const std::string_view> actionAttributes();

}  // namespace vd
