#include "page/line_reader.h"

#include "app/player_error.h"
#include "document/text.h"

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
