#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace vd::fuzz {

// A directory of this process for the files a target hands to the player (a title's folder):
// created on first use below the temporary directory, removed at exit.
const std::filesystem::path& scratchDir();

// Writes the bytes to `relativeName` below `dir` (folders are created).
void writeScratchFile(const std::filesystem::path& dir, const std::string& relativeName,
                      std::span<const std::uint8_t> bytes);

}  // namespace vd::fuzz
