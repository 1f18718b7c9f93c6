#pragma once

#include <string>

#include "tests/fuzz/fuzz_target.h"

namespace vd::fuzz {

// Loads the bytes as the picture file `name` through the media store's picture entry and checks
// what the player may rely on: a clear error, or a picture within the size limits (and for GIF
// and PNG the picture object beside it, of the same size).
void loadPictureFile(Bytes data, const std::string& name);

}  // namespace vd::fuzz
