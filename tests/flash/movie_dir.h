#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/swf/swf_writer.h"

namespace vd::test {

// A fresh temporary directory for movie files, removed with everything in it at the end.
class MovieDir {
 public:
  MovieDir();
  ~MovieDir();
  MovieDir(const MovieDir&) = delete;
  MovieDir& operator=(const MovieDir&) = delete;

  // The path of `name` inside the directory.
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  // Writes a movie made by the movie writer; returns its path.
  std::string write(const std::string& name, const swf::MovieSpec& spec) const;
  // Writes a movie made with the builder; returns its path.
  std::string write(const std::string& name, const swf::MovieBuilder& movie,
                    SwfCompression compression = SwfCompression::none) const;
  // Writes raw bytes; returns the path.
  std::string writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const;

 private:
  std::filesystem::path dir_;
};

}  // namespace vd::test
