#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/player_entry_points.h"
#include "page/form.h"
#include "platform/bitmap.h"
#include "platform/platform.h"

namespace vd::testing {

// A small title in a temporary directory, removed again at the end of the test.
class FixtureTitle {
 public:
  FixtureTitle();
  ~FixtureTitle();
  FixtureTitle(const FixtureTitle&) = delete;
  FixtureTitle& operator=(const FixtureTitle&) = delete;

  const std::filesystem::path& dir() const { return dir_; }
  // Writes media/defin1.htm: the UTF-8 text converted to code page 1250.
  void writeDocument(std::string_view utf8Text);
  // Writes a file below the title directory (folders are created).
  void writeFile(const std::string& relativeName, std::string_view bytes);
  void writeBytes(const std::string& relativeName, const std::vector<std::uint8_t>& bytes);
  // Writes a 24-bit BMP picture.
  void writeBmp(const std::string& relativeName, const Bitmap& picture);

 private:
  std::filesystem::path dir_;
};

// A picture of one colour.
Bitmap solidBitmap(int width, int height, Colour colour);

// The player running headless on a fixture title.
struct FixturePlayer {
  explicit FixturePlayer(const std::filesystem::path& titleDir)
      : form(platform, titleDir, playerEntryPoints()) {}
  // Runs the start-up: loads the document and shows page 1.
  void start() { form.formCreate(); }

  HeadlessPlatform platform;
  TForm1 form;
};

}  // namespace vd::testing
