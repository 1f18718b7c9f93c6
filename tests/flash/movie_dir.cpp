/*
 * Creates a uniquely named temporary directory with mkdtemp, writes movie files into it from a
 * spec, a builder or raw bytes, and removes the whole tree when the object is destroyed.
 */
#include "tests/flash/movie_dir.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace vd::test {

MovieDir::MovieDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "veridane-flash-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in the buffer itself, so afterwards the pattern holds the name of
  // the directory it created.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
  dir_ = pattern;
}

MovieDir::~MovieDir() {
  // The error_code overload reports failure instead of throwing, so a removal that fails cannot
  // throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

std::string MovieDir::write(const std::string& name, const swf::MovieSpec& spec) const {
  const std::string p = path(name);
  swf::writeMovieFile(p, spec);
  return p;
}

std::string MovieDir::write(const std::string& name, const swf::MovieBuilder& movie,
                            SwfCompression compression) const {
  return writeBytes(name, movie.bytes(compression));
}

std::string MovieDir::writeBytes(const std::string& name,
                                 const std::vector<std::uint8_t>& bytes) const {
  const std::string p = path(name);
  std::ofstream file(p, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // A failed open also leaves the stream failed, so this one check covers both opening and
  // writing.
  if (!file) throw std::runtime_error("cannot write " + p);
  return p;
}

}  // namespace vd::test
