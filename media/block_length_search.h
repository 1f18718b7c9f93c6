#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vd {

// The length of the moved block of a scrambled picture (its bytes without the trailer, its path
// lower-cased): `preferred` when the picture restored with it begins with the signature of a
// picture kind that the path names. Otherwise every length under which it begins so is tried by
// decoding the restored picture (a bounded number of them, shortest first), and the one that
// gives the largest picture wins: a picture may hold smaller pictures of its kind (a JPEG its
// thumbnail), never a larger one. None when no length gives a picture.
std::optional<std::size_t> findBlockLength(std::span<const std::uint8_t> scrambled,
                                           std::size_t preferred, std::string_view lowerCasedPath);

}  // namespace vd
