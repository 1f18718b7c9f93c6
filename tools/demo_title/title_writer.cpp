/*
 * Writes the generated demo title into a directory. prepareDirectory first clears the target, but
 * only if it is missing, empty or an earlier title. Then each TitleFile's bytes are made,
 * scrambled when the file is flagged, and written, creating parent directories as needed.
 */
#include "tools/demo_title/title_writer.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>

#include "media/scrambling.h"

namespace vd::demo {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDocument = "media/defin1.htm";

// A path that already exists counts as an earlier title only if it holds kDocument. A plain file
// at outDir is not an empty directory and lacks that document, so it throws rather than being
// deleted.
void prepareDirectory(const fs::path& outDir) {
  if (fs::exists(outDir)) {
    const bool empty = fs::is_directory(outDir) && fs::is_empty(outDir);
    if (!empty && !fs::exists(outDir / kDocument)) {
      throw std::runtime_error(outDir.string() + " is neither empty nor a demo title");
    }
    fs::remove_all(outDir);
  }
  fs::create_directories(outDir);
}

std::string lowerCased(std::string text) {
  // Goes through unsigned char because std::tolower is undefined for negative char values; the
  // picture check then gets the path in lower case whatever case it was written in.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

Bytes contents(const TitleFile& file) {
  Bytes bytes = file.make();
  if (!file.scrambled) return bytes;
  // The second argument chooses between the two kinds of scrambling named in TitleFile.
  return scrambleMedia(std::move(bytes), isPictureName(lowerCased(file.path)));
}

void writeFile(const fs::path& path, const Bytes& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Checked only after the write, so a failed open and a failed write both end here through the
  // stream state.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

std::uintmax_t writeTitle(const fs::path& outDir, const TitleOptions& options, std::ostream& log) {
  prepareDirectory(outDir);
  std::uintmax_t total = 0;
  for (const TitleFile& file : titleFiles(options)) {
    const Bytes bytes = contents(file);
    writeFile(outDir / file.path, bytes);
    total += bytes.size();
    log << file.path << (file.scrambled ? " (scrambled)" : "") << ": " << bytes.size()
        << " bytes\n";
  }
  return total;
}

}  // namespace vd::demo
