#pragma once

#include <filesystem>

#include "platform/bitmap.h"

namespace vd {

// Writes the bitmap as a PNG file; false when the file cannot be written.
bool savePng(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace vd
