#pragma once

#include <filesystem>

#include "media/scrambling.h"

namespace vd::scramble {

// Which files of a title get scrambled anew.
enum class FilesToScramble {
  scrambledOnes,  // the files the title holds scrambled
  everyFile,      // every file the player reads through its media store
};

// Writes a copy of the title in `in` to `out` (a folder that is missing or empty) scrambled with
// `constants`: each file to scramble is first restored with our constants where it is scrambled,
// then the content document "media/defin1.htm" is line-scrambled and every other file scrambled
// as a picture or by the byte shift, by its path below the title. Flash movies, which the player
// does not read through its media store, are copied unchanged. Throws std::runtime_error when a
// folder or file cannot be used or the line shift would break a line of the document.
void rescrambleTitle(const std::filesystem::path& in, const std::filesystem::path& out,
                     const ScramblingConstants& constants, FilesToScramble which);

}  // namespace vd::scramble
