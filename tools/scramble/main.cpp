// veridane-scramble: scrambles media files, content documents and whole titles the way titles
// store them, with our constants or any maker's, and restores them again.
#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "media/scrambling.h"
#include "platform/cp1250_text.h"
#include "tools/scramble/title_rescrambler.h"

namespace {

constexpr std::string_view usage =
    "usage: veridane-scramble [--scrambling BLOCK,SHIFT,LINESHIFT] [--every-file] COMMAND IN OUT\n"
    "  media     scramble any media file (a picture when OUT's name says so)\n"
    "  document  line-scramble a content document\n"
    "  restore   undo either (a media file by IN's name, else a line-scrambled document)\n"
    "  title     copy the title in folder IN to the empty folder OUT, scrambling anew the files\n"
    "            IN holds scrambled with our constants (with --every-file: every picture and\n"
    "            .txt file too)\n"
    "  --scrambling  the moved block of pictures, the byte shift of other files and the line\n"
    "                shift of documents (default 64,7,255: the player's own)\n";

using Bytes = std::vector<std::uint8_t>;
using vd::ScramblingConstants;

// Reads the whole file as raw bytes. A file that cannot be opened throws, which main reports with
// exit status 1.
Bytes readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Truncates OUT before writing. A failed open leaves the stream failed, so the check after the
// write covers both a failed open and a failed write.
void writeFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

// A view over the bytes without a copy, valid only while `bytes` lives.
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

// What the command line asks for.
struct Request {
  ScramblingConstants constants;
  vd::scramble::FilesToScramble files = vd::scramble::FilesToScramble::scrambledOnes;
  std::string command;
  std::string in;
  std::string out;
};

using Run = std::function<void(const Request&)>;

// IN is read whole and converted in memory before OUT is opened, so a conversion that throws
// leaves OUT untouched, and IN and OUT may name the same file.
void convertFile(const Request& r, const std::function<Bytes(const Bytes&)>& convert) {
  writeFile(r.out, convert(readFile(r.in)));
}

void scrambleMediaFile(const Request& r) {
  // The picture form is chosen by OUT's name, because IN may be any plain file.
  convertFile(
      r, [&](const Bytes& in) { return vd::scrambleMedia(in, pictureName(r.out), r.constants); });
}

void scrambleDocumentFile(const Request& r) {
  convertFile(r, [&](const Bytes& in) {
    // The check runs before anything is scrambled, so a refused line shift writes nothing and the
    // message names the line that would split.
    if (const auto line = vd::lineBrokenByShift(textOf(in), r.constants.lineShift))
      throw std::runtime_error("the line shift would break line " + std::to_string(*line) +
                               " apart; choose another");
    return bytesOf(vd::scrambleDocument(textOf(in), r.constants.lineShift));
  });
}

void restoreFile(const Request& r) {
  convertFile(r, [&](const Bytes& in) {
    // restoreMediaBytes works on this copy. When it reports false, the untouched input is restored
    // as a line-scrambled document instead.
    Bytes out = in;
    if (vd::restoreMediaBytes(out, pictureName(r.in), r.constants)) return out;
    return bytesOf(vd::restoreDocument(textOf(in), r.constants.lineShift));
  });
}

void scrambleTitle(const Request& r) {
  vd::scramble::rescrambleTitle(r.in, r.out, r.constants, r.files);
}

struct Command {
  std::string_view word;
  Run run;
};

// main looks up the command word in this table, in order.
const Command commands[] = {
    {"media", scrambleMediaFile},
    {"document", scrambleDocumentFile},
    {"restore", restoreFile},
    {"title", scrambleTitle},
};

// The request of the arguments; none when they are not understood.
std::optional<Request> parse(const std::vector<std::string>& args) {
  Request r;
  std::size_t i = 0;
  // Options are read only before the command. The first argument without "--" ends them, and any
  // later option counts as one of the three positional arguments.
  for (; i < args.size() && args[i].starts_with("--"); ++i) {
    if (args[i] == "--every-file") {
      r.files = vd::scramble::FilesToScramble::everyFile;
      continue;
    }
    // Any other "--" word, or "--scrambling" as the last argument, makes the whole request
    // invalid. A repeated "--scrambling" keeps the last constants.
    if (args[i] != "--scrambling" || i + 1 >= args.size()) return std::nullopt;
    const auto constants = vd::parseScramblingConstants(args[++i]);
    if (!constants) return std::nullopt;
    r.constants = *constants;
  }
  // Exactly COMMAND, IN and OUT must remain. For example, "--every-file title a b" stops with i =
  // 1 and four arguments, which leaves three.
  if (args.size() - i != 3) return std::nullopt;
  r.command = args[i];
  r.in = args[i + 1];
  r.out = args[i + 2];
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  // argv[0], the program's name, is skipped.
  const auto request = parse(std::vector<std::string>(argv + 1, argv + argc));
  for (const Command& command : commands) {
    // An unparsed request or an unknown word skips every entry and ends with the usage text and
    // status 2. A command that throws gives status 1, and success gives 0.
    if (!request || request->command != command.word) continue;
    try {
      command.run(*request);
      return 0;
    } catch (const std::exception& e) {
      std::cerr << "veridane-scramble: " << e.what() << '\n';
      return 1;
    }
  }
  std::cerr << usage;
  return 2;
}
