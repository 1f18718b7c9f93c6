#include "media/file_names.h"

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/player_error.h"
#include "platform/text_encoding.h"

namespace vd {

namespace fs = std::filesystem;

namespace {

// One range of Unicode capitals and how to find their small forms: either every capital lies
// `offset` below its small form, or capitals and small forms alternate (capital first).
struct CaseRange {
  char32_t first;
  char32_t last;
  char32_t offset;    // 0 for alternating ranges
  bool capitalsEven;  // alternating ranges: whether the capitals have even code points
};

constexpr CaseRange caseRanges[] = {
    {U'A', U'Z', 0x20, false},  {0x00C0, 0x00D6, 0x20, false}, {0x00D8, 0x00DE, 0x20, false},
    {0x0100, 0x0137, 0, true},  {0x0139, 0x0148, 0, false},    {0x014A, 0x0177, 0, true},
    {0x0179, 0x017E, 0, false},
};

constexpr char32_t capitalYDiaeresis = 0x0178;
constexpr char32_t smallYDiaeresis = 0x00FF;

// Lower-cases the letters of Latin script that Czech and its neighbours use.
char32_t lowerCodePoint(char32_t c) {
  if (c == capitalYDiaeresis) return smallYDiaeresis;
  for (const CaseRange& range : caseRanges) {
    if (c < range.first || c > range.last) continue;
    if (range.offset != 0) return c + range.offset;
    return ((c % 2 == 0) == range.capitalsEven) ? c + 1 : c;
  }
  return c;
}

// The code points of a UTF-8 text, lower-cased; a byte that starts no valid sequence stands for
// itself.
std::u32string lowerUtf8(std::string_view text) {
  std::u32string result;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = i + length <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    result.push_back(lowerCodePoint(valid ? c : lead));
    i += valid ? length : 1;
  }
  return result;
}

PlayerError refusedName(std::string_view name) {
  return PlayerError(utf8ToCp1250("Název souboru vede mimo adresář programu: ") +
                     messageFileName(name));
}

bool startsWithDrive(std::string_view name) {
  return name.size() >= 2 && name[1] == ':' &&
         ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z'));
}

std::vector<std::string_view> components(std::string_view name) {
  std::vector<std::string_view> parts;
  while (!name.empty()) {
    const std::size_t end = std::min(name.find_first_of("/\\"), name.size());
    parts.push_back(name.substr(0, end));
    name.remove_prefix(std::min(end + 1, name.size()));
  }
  return parts;
}

// The name of the entry of `dir` that is `wanted` without regard to case.
std::optional<std::string> matchEntry(const fs::path& dir, const std::string& wanted) {
  std::error_code error;
  if (fs::exists(dir / wanted, error)) return wanted;
  const std::u32string key = lowerUtf8(wanted);
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    std::string entry = it->path().filename().string();
    if (lowerUtf8(entry) == key) return entry;
  }
  return std::nullopt;
}

}  // namespace

fs::path resolveMediaPath(const fs::path& programDir, std::string_view name) {
  if (name.starts_with('/') || name.starts_with('\\') || startsWithDrive(name))
    throw refusedName(name);
  fs::path result = programDir;
  bool onDisk = true;
  for (std::string_view component : components(name)) {
    if (component.empty() || component == ".") continue;
    if (component == "..") throw refusedName(name);
    const std::string written = cp1250ToUtf8(component);
    const std::optional<std::string> found = onDisk ? matchEntry(result, written) : std::nullopt;
    onDisk = found.has_value();
    result /= found.value_or(written);
  }
  return result;
}

std::string messageFileName(std::string_view name) {
  std::string shown(name);
  std::replace(shown.begin(), shown.end(), '\\', '/');
  return shown;
}

}  // namespace vd
