/*
 * Builds user errors in code page 1250 and puts a place in front of an error only once.
 */
#include "platform/player_error.h"

#include "platform/text_encoding.h"

namespace vd {

PlayerError PlayerError::at(std::string_view placeCp1250) const {
  if (namesPlace_) return *this;
  // The place is joined to the text without any separator.
  PlayerError placed(std::string(placeCp1250) + what());
  placed.namesPlace_ = true;
  return placed;
}

PlayerError playerError(std::string_view utf8Text) {
  return PlayerError(utf8ToCp1250(utf8Text));
}

}  // namespace vd
