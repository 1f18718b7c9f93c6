#pragma once

#include <filesystem>
#include <string_view>

namespace vd {

// Appends a line to a text file of lines without ever leaving it half-written: the new contents
// go to a file beside it, which then replaces the old one. A missing file starts empty. Failing
// to read or write raises an error naming the file.
void appendLineSafely(const std::filesystem::path& file, std::string_view line);

}  // namespace vd
