#include "tests/support/fixture_title.h"

#include <fstream>
#include <random>

#include "platform/text_encoding.h"

namespace vd::testing {

FixtureTitle::FixtureTitle() {
  std::random_device random;
  dir_ = std::filesystem::temp_directory_path() /
         ("veridane-title-" + std::to_string(random()) + "-" + std::to_string(random()));
  std::filesystem::create_directories(dir_ / "media");
}

FixtureTitle::~FixtureTitle() {
  std::error_code ec;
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
  writeBytes(relativeName, bmpBytes(picture));
}

Bitmap solidBitmap(int width, int height, Colour colour) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.setColour(x, y, colour);
  return b;
}

namespace {

void put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(v & 0xff);
  out.push_back((v >> 8) & 0xff);
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> bmpBytes(const Bitmap& picture) {
  const int w = picture.width(), h = picture.height();
  const int rowSize = (w * 3 + 3) / 4 * 4;
  const std::uint32_t dataSize = static_cast<std::uint32_t>(rowSize * h);
  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  put32(out, 54 + dataSize);
  put32(out, 0);
  put32(out, 54);
  put32(out, 40);
  put32(out, static_cast<std::uint32_t>(w));
  put32(out, static_cast<std::uint32_t>(h));
  put16(out, 1);
  put16(out, 24);
  put32(out, 0);
  put32(out, dataSize);
  put32(out, 2835);
  put32(out, 2835);
  put32(out, 0);
  put32(out, 0);
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      const Colour c = picture.colour(x, y);
      out.push_back(static_cast<std::uint8_t>(blueOf(c)));
      out.push_back(static_cast<std::uint8_t>(greenOf(c)));
      out.push_back(static_cast<std::uint8_t>(redOf(c)));
    }
    for (int pad = w * 3; pad < rowSize; ++pad) out.push_back(0);
  }
  return out;
}

}  // namespace vd::testing
