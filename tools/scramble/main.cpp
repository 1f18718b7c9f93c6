// veridane-scramble: scrambles media files and content documents the way titles store them, and
// restores them again.
#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "media/scrambling.h"
#include "platform/cp1250_text.h"

namespace {

constexpr std::string_view usage =
    "usage: veridane-scramble media|document|restore IN OUT\n"
    "  media     scramble any media file (a picture when OUT's name says so)\n"
    "  document  line-scramble a content document\n"
    "  restore   undo either (a media file by IN's name, else a line-scrambled document)\n";

using Bytes = std::vector<std::uint8_t>;

Bytes readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string_view textOf(const Bytes& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

Bytes bytesOf(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// Whether the player treats a file of this name as a picture (the endings are plain ASCII, so the
// test gives the same answer for UTF-8 and code page 1250 names).
bool pictureName(const std::string& path) {
  return vd::isPictureName(vd::lowerCase(path));
}

Bytes scrambleMediaFile(const Bytes& in, const std::string&, const std::string& outPath) {
  return vd::scrambleMedia(in, pictureName(outPath));
}

Bytes scrambleDocumentFile(const Bytes& in, const std::string&, const std::string&) {
  return bytesOf(vd::scrambleDocument(textOf(in)));
}

Bytes restoreFile(const Bytes& in, const std::string& inPath, const std::string&) {
  Bytes out = in;
  if (vd::restoreMediaBytes(out, pictureName(inPath))) return out;
  return bytesOf(vd::restoreDocument(textOf(in)));
}

struct Command {
  std::string_view word;
  std::function<Bytes(const Bytes&, const std::string& in, const std::string& out)> run;
};

const Command commands[] = {
    {"media", scrambleMediaFile},
    {"document", scrambleDocumentFile},
    {"restore", restoreFile},
};

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (const Command& command : commands) {
    if (args.size() != 3 || args[0] != command.word) continue;
    try {
      writeFile(args[2], command.run(readFile(args[1]), args[1], args[2]));
      return 0;
    } catch (const std::exception& e) {
      std::cerr << "veridane-scramble: " << e.what() << '\n';
      return 1;
    }
  }
  std::cerr << usage;
  return 2;
}
