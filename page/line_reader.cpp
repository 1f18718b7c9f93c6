#include "page/line_reader.h"

#include "platform/cp1250_text.h"
#include "platform/player_error.h"

namespace vd {

int integerAttribute(const LineReader& line, std::string_view name) {
  const auto value = parseInteger(line.get(name));
  if (!value) {
    throw playerError("Hodnota atributu " + std::string(name) + " \"" + line.get(name) +
                      "\" není celé číslo.");
  }
  return *value;
}

}  // namespace vd
