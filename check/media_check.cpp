/*
 * Checks the media files a title names, whether they are named on the document's lines or inside
 * the games' data files. Each name is resolved the way the player resolves it, compared with the
 * spelling on disk, and then read the way its use requires. checkSource dispatches a line's src by
 * its SourceKind. Photo lists, tree lists and game data files are first read as lines, and every
 * picture they name goes back through checkMedia with a place inside that file. checkMedia caches
 * each name's problems in ctx.mediaProblems, so a file is resolved and read once but reported at
 * every place that names it.
 */
#include "check/media_check.h"

#include <filesystem>
#include <functional>
#include <memory>

#include "check/check_context.h"
#include "document/taplikace.h"
#include "games/game_files.h"
#include "games/pair_file_reader.h"
#include "games/question_bank_reader.h"
#include "games/tree_list.h"
#include "games/tree_quiz.h"
#include "media/file_names.h"
#include "media/tbuffik.h"
#include "page/form.h"
#include "page/game_state.h"
#include "page/work_table.h"
#include "platform/cp1250_text.h"
#include "platform/player_error.h"
#include "movie/swf_header.h"
#include "platform/text_encoding.h"

namespace fs = std::filesystem;

namespace vd {
namespace {

// A documentLine of 0 or more reports on the document. MediaPlace::fileAt sets it to -1, so those
// places report at their file and line instead.
void report(CheckContext& ctx, const MediaPlace& place, Severity severity,
            const std::string& message) {
  if (place.documentLine >= 0) {
    ctx.atLine(place.documentLine, severity, message);
  } else {
    ctx.inFile(place.file, place.fileLine, severity, message);
  }
}

// The name without the cache prefix, as the media store cuts it.
std::string fileNameOf(std::string_view name) {
  std::string file(name);
  // The test lower-cases the name, so the prefix matches in any case. The 7 characters erased are
  // the length of "buffer:".
  if (contains(lowerCase(file), "buffer:")) file.erase(0, 7);
  return file;
}

// The path of the name spelt exactly as written.
fs::path spelledPath(const fs::path& programDir, std::string_view file) {
  // The result keeps the name's case exactly as written. It is converted to UTF-8 and has
  // backslashes turned into separators. mediaProblems warns when this path is missing even though
  // resolution found a file.
  std::string utf8 = cp1250ToUtf8(file);
  for (char& c : utf8) {
    if (c == '\\') c = '/';
  }
  return programDir / fs::path(utf8);
}

// Reads the file as the player does; the player's error when it cannot.
void readAsPlayer(CheckContext& ctx, std::string_view name, const fs::path& found, MediaUse use) {
  // Any exception thrown while reading becomes an error in mediaProblems. Movies are only tested
  // for a Flash header at the resolved path. Plain files need nothing beyond existing as a regular
  // file.
  switch (use) {
    case MediaUse::picture:
      ctx.media.loadPicture(name);
      return;
    case MediaUse::text:
      ctx.media.loadMedia(name);
      return;
    case MediaUse::movie:
      if (!readSwfHeaderFile(found.string())) {
        throw playerError("Soubor \"" + cp1250ToUtf8(messageFileName(name)) +
                          "\" není film Flash.");
      }
      return;
    case MediaUse::file:
      return;
  }
}

// Runs a reader of a game's data file; its format errors are reported at the file's line.
void readGameFile(CheckContext& ctx, int line, const std::function<void()>& read) {
  // A GameFileError carries the data file's own name and line, so the finding points into that
  // file. Any other PlayerError is reported at the document line that named the file. Other
  // exceptions pass on to the caller.
  try {
    read();
  } catch (const GameFileError& e) {
    ctx.inFile(e.fileName, e.lineNumber, Severity::error, e.whatCp1250);
  } catch (const PlayerError& e) {
    ctx.atLine(line, Severity::error, e.what());
  }
}

// The lines of a media file, or none (reported) when it cannot be read.
std::optional<std::vector<std::string>> fileLines(CheckContext& ctx, int line,
                                                  std::string_view src) {
  // The file is first checked as a text medium, which reports a missing or unreadable file at the
  // document line. It is then loaded again for its work text. A failure at that second step only
  // stops the caller, since the problem was already reported.
  checkMedia(ctx, MediaPlace::documentAt(line), src, MediaUse::text);
  try {
    ctx.media.loadMedia(src);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return splitLines(ctx.media.workText());
}

void checkPhotoList(CheckContext& ctx, int line, std::string_view src, std::string_view folder,
                    bool skipWithoutPanel) {
  const auto lines = fileLines(ctx, line, src);
  if (!lines) return;
  for (std::size_t k = 0; k < lines->size(); ++k) {
    const std::string& entry = (*lines)[k];
    if (entry.empty() || (skipWithoutPanel && entry == "ne")) continue;
    checkMedia(ctx, MediaPlace::fileAt(src, static_cast<int>(k) + 1), std::string(folder) + entry,
               MediaUse::picture);
  }
}

// A game data file read as the game reads it, into scratch state of the game's kind.
template <class State>
void checkGameData(CheckContext& ctx, int line, std::string_view src,
                   void (*reader)(const std::vector<std::string>&, std::vector<std::string>&,
                                  State&, std::string_view)) {
  // The texts and the freshly made State are filled by the reader and then discarded. Only the
  // errors the reader raises matter here.
  const auto lines = fileLines(ctx, line, src);
  if (!lines) return;
  std::vector<std::string> texts;
  const auto state = std::make_unique<State>();
  readGameFile(ctx, line, [&] { reader(*lines, texts, *state, src); });
}

// After reading, every entry t gets treeSeriesCount pictures, named by treePictureName. All of
// them are reported at line t + 1 of the list.
void checkTreeList(CheckContext& ctx, int line, std::string_view src) {
  const auto lines = fileLines(ctx, line, src);
  if (!lines) return;
  std::vector<TreeEntry> trees;
  readGameFile(ctx, line, [&] { treeListReader(*lines, trees, src); });
  for (std::size_t t = 0; t < trees.size(); ++t) {
    for (int series = 1; series <= treeSeriesCount; ++series) {
      checkMedia(ctx, MediaPlace::fileAt(src, static_cast<int>(t) + 1),
                 treePictureName(trees[t], series), MediaUse::picture);
    }
  }
}

// What is wrong with the file a media name names, as the player would read it.
std::vector<MediaProblem> mediaProblems(CheckContext& ctx, std::string_view name, MediaUse use) {
  // The checks run in order. A resolution failure gives a single error, and so does a resolved
  // path that is not a regular file. Otherwise a spelling warning and a reading error may both
  // appear. Passing ec makes filesystem failures count as absence instead of throwing.
  const std::string file = fileNameOf(name);
  const std::string shown = quote(messageFileName(file));
  fs::path found;
  try {
    found = resolveMediaPath(ctx.programDir, file);
  } catch (const PlayerError& e) {
    return {{Severity::error, e.what()}};
  }
  std::error_code ec;
  if (!fs::is_regular_file(found, ec))
    return {{Severity::error, cz("Soubor ") + shown + cz(" neexistuje.")}};
  std::vector<MediaProblem> problems;
  if (!fs::exists(spelledPath(ctx.programDir, file), ec)) {
    // The spelling on disk is shown relative to the program folder, with forward slashes, and
    // converted back to code page 1250.
    const std::string onDisk =
        utf8ToCp1250(found.lexically_relative(ctx.programDir).generic_string());
    problems.push_back(
        {Severity::warning,
         cz("Soubor ") + shown + cz(" je na disku jako ") + quote(onDisk) +
             cz(": přehrávač ho najde, ale na systému, který rozlišuje velká a malá písmena, "
                "ho jiné programy nenajdou.")});
  }
  try {
    readAsPlayer(ctx, name, found, use);
  } catch (const std::exception& e) {
    problems.push_back({Severity::error, errorMessage(e)});
  }
  return problems;
}

}  // namespace

void checkMedia(CheckContext& ctx, const MediaPlace& place, std::string_view name, MediaUse use) {
  // The key joins the use's number with the raw name. A file checked both as a picture and as text
  // is therefore examined twice. "buffer:a.gif" and "a.gif" are also cached separately.
  const std::string key = std::to_string(static_cast<int>(use)) + ":" + std::string(name);
  auto seen = ctx.mediaProblems.find(key);
  if (seen == ctx.mediaProblems.end())
    seen = ctx.mediaProblems.emplace(key, mediaProblems(ctx, name, use)).first;
  for (const MediaProblem& problem : seen->second)
    report(ctx, place, problem.severity, problem.message);
}

// Only photo lists, tree lists and game data files go on to check their contents. The other kinds
// check just the named file.
void checkSource(CheckContext& ctx, int line, SourceKind kind, std::string_view src) {
  switch (kind) {
    case SourceKind::none:
      return;
    case SourceKind::picture:
      return checkMedia(ctx, MediaPlace::documentAt(line), src, MediaUse::picture);
    case SourceKind::text:
      return checkMedia(ctx, MediaPlace::documentAt(line), src, MediaUse::text);
    case SourceKind::movie:
      return checkMedia(ctx, MediaPlace::documentAt(line), src, MediaUse::movie);
    case SourceKind::photoList:
      return checkPhotoList(ctx, line, src, "hry/foto/", false);
    case SourceKind::oldPhotoList:
      return checkPhotoList(ctx, line, src, "odkr/", true);
    case SourceKind::treeList:
      return checkTreeList(ctx, line, src);
    case SourceKind::pairFile:
      return checkGameData(ctx, line, src, pairFileReader);
    case SourceKind::questionBank:
      return checkGameData(ctx, line, src, questionBankReader);
  }
}

std::vector<std::string> photoPanelPages(CheckContext& ctx, int line) {
  // Attribute 0 of a line holds its tag. Only lines whose tag names a photo list continue. A list
  // that cannot be loaded yields nothing here, because checkSource reports it. The lines come back
  // from splitLines without the filtering that checkPhotoList applies.
  const TagWords* words = tagWords(ctx.doc.attributes(line)[0]);
  if (!words ||
      (words->source != SourceKind::photoList && words->source != SourceKind::oldPhotoList))
    return {};
  try {
    ctx.media.loadMedia(ctx.doc.getAttribute(line, "src"));
  } catch (const std::exception&) {
    return {};
  }
  return splitLines(ctx.media.workText());
}

}  // namespace vd
