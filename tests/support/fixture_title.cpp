/*
 * Builds a throwaway title directory for tests. The constructor names a temporary folder from two
 * random numbers and creates its media subfolder, and the destructor deletes the whole tree. The
 * text, byte-vector and BMP writers all end in writeFile, which creates any missing parent folders
 * and writes the bytes in binary mode.
 */
#include "tests/support/fixture_title.h"

#include <fstream>
#include <random>

#include "platform/text_encoding.h"
#include "tools/demo_title/picture_encoders.h"

namespace vd::testing {

FixtureTitle::FixtureTitle() {
  std::random_device random;
  dir_ = std::filesystem::temp_directory_path() /
         ("veridane-title-" + std::to_string(random()) + "-" + std::to_string(random()));
  std::filesystem::create_directories(dir_ / "media");
}

FixtureTitle::~FixtureTitle() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(dir_, ec);
}

void FixtureTitle::writeDocument(std::string_view utf8Text) {
  writeFile("media/defin1.htm", utf8ToCp1250(utf8Text));
}

void FixtureTitle::writeFile(const std::string& relativeName, std::string_view bytes) {
  const auto path = dir_ / relativeName;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void FixtureTitle::writeBytes(const std::string& relativeName,
                              const std::vector<std::uint8_t>& bytes) {
  writeFile(relativeName,
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void FixtureTitle::writeBmp(const std::string& relativeName, const Bitmap& picture) {
  writeBytes(relativeName, demo::encodeBmp(picture));
}

Bitmap solidBitmap(int width, int height, Colour colour) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.setColour(x, y, colour);
  return b;
}

}  // namespace vd::testing
