/*
 * Copies a title folder file by file and decides for each relative path whether to pass the bytes
 * through or to restore and scramble them anew. rescrambleTitle walks the tree and hands each
 * regular file, with its lowercased relative path using forward slashes, to rescrambledFile. That
 * function sends the content document to rescrambledDocument and any other chosen file to media
 * scrambling as a picture or by byte shift. writeBytes creates the folders that each copied file
 * needs.
 */
#include "tools/scramble/title_rescrambler.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cp1250_text.h"

namespace vd::scramble {

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// This is compared against the lowercased generic path, so any letter case and backslash
// separators on Windows still match.
constexpr std::string_view documentPath = "media/defin1.htm";
// Texts, photo lists and the data files of games; other files that are no pictures (Flash
// movies, documents that the title hands to the desktop) do not pass through the media store.
constexpr std::string_view textEnding = ".txt";

Bytes readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path& path, const Bytes& bytes) {
  // The output folder and its subfolders may not exist yet. Folders are made only for files
  // written into them, so empty folders are not copied.
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string_view textOf(const Bytes& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

Bytes bytesOf(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// The document restored from our scrambling, whichever of the two it holds, then line-scrambled
// with the line shift.
Bytes rescrambledDocument(Bytes bytes, std::uint8_t lineShift, const fs::path& path) {
  // The document may hold either scrambling, so any media scrambling is undone first and the line
  // scrambling after it.
  restoreMediaBytes(bytes, false);
  const std::string plain = restoreDocument(textOf(bytes));
  if (const auto line = lineBrokenByShift(plain, lineShift))
    throw std::runtime_error("the line shift " + std::to_string(lineShift) + " would break line " +
                             std::to_string(*line) + " of " + path.string() +
                             " apart; choose another");
  return bytesOf(scrambleDocument(plain, lineShift));
}

Bytes rescrambledFile(const std::string& relative, Bytes bytes,
                      const ScramblingConstants& constants, FilesToScramble which,
                      const fs::path& path) {
  if (relative == documentPath) {
    // The document counts as scrambled when it ends with the trailer or begins with '$'.
    const bool scrambled = endsWithTrailer(bytes) || textOf(bytes).starts_with('$');
    if (which == FilesToScramble::scrambledOnes && !scrambled) return bytes;
    return rescrambledDocument(std::move(bytes), constants.lineShift, path);
  }
  const bool picture = isPictureName(relative);
  const bool readByTheStore = picture || relative.ends_with(textEnding);
  const bool scrambled = endsWithTrailer(bytes);
  // With scrambledOnes, only files that end with the trailer are processed. With everyFile,
  // unscrambled pictures and ".txt" files are processed too, so "photos/a.jpg" without a trailer
  // gets scrambled while "intro.swf" without one is copied unchanged.
  if (which == FilesToScramble::scrambledOnes ? !scrambled : !(scrambled || readByTheStore))
    return bytes;
  restoreMediaBytes(bytes, picture);
  return scrambleMedia(std::move(bytes), picture, constants);
}

}  // namespace

void rescrambleTitle(const fs::path& in, const fs::path& out, const ScramblingConstants& constants,
                     FilesToScramble which) {
  if (!fs::is_directory(in)) throw std::runtime_error(in.string() + " is no folder");
  // Both folders are checked before anything is written, so a refused OUT stays as it was.
  if (fs::exists(out) && !(fs::is_directory(out) && fs::is_empty(out)))
    throw std::runtime_error(out.string() + " is not an empty folder");
  for (const auto& entry : fs::recursive_directory_iterator(in)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), in);
    // The name is lowercased only for matching; the copy keeps the original relative name.
    const std::string name = lowerCase(relative.generic_string());
    writeBytes(out / relative,
               rescrambledFile(name, readBytes(entry.path()), constants, which, entry.path()));
  }
}

}  // namespace vd::scramble
