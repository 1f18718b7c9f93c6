#include "platform/player_error.h"

#include "platform/text_encoding.h"

namespace vd {

PlayerError playerError(std::string_view utf8Text) {
  return PlayerError(utf8ToCp1250(utf8Text));
}

}  // namespace vd
