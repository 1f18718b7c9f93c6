#include "page/line_reader.h"

#include "platform/cp1250_text.h"
#include "platform/player_error.h"
#include "platform/text_encoding.h"

namespace vd {

int integerAttribute(const LineReader& line, std::string_view name) {
  const auto value = parseInteger(line.get(name));
  if (!value) {
    // The value is quoted as the document holds it, in code page 1250.
    throw PlayerError(utf8ToCp1250("Hodnota atributu ") + std::string(name) + " \"" +
                      line.get(name) + utf8ToCp1250("\" není celé číslo."));
  }
  return *value;
}

}  // namespace vd
