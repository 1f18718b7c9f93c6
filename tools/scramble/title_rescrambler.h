#pragma once

#include <filesystem>

#include "media/scrambling.h"

namespace vd::scramble {

// Which files of a title get scrambled anew.
enum class FilesToScramble {
  scrambledOnes,  // the files the title holds scrambled
  everyFile,  // besides, every picture and text (".txt") the player reads through its media store
};

// Writes a copy of the title in `in` to `out` (a folder that is missing or empty) scrambled with
// `constants`: each file to scramble is first restored with our constants where it is scrambled,
// then the content document "media/defin1.htm" is line-scrambled and every other file scrambled
// as a picture or by the byte shift, by its path below the title. Files the player does not read
// through its media store (Flash movies, documents handed to the desktop) are copied unchanged
// unless they are scrambled already. Throws std::runtime_error when a folder or file cannot be
// used or the line shift would break a line of the document.
void rescrambleTitle(const std::filesystem::path& in, const std::filesystem::path& out,
                     const ScramblingConstants& constants, FilesToScramble which);

}  // namespace vd::scramble
