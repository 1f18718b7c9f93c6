/*
 * Looks up one embedded source by name with a linear scan, throwing std::out_of_range when none
 * matches.
 */
#include "tools/demo_title/embedded_sources.h"

#include <stdexcept>
#include <string>

namespace vd::demo {

std::string_view embeddedSource(std::string_view name) {
  for (const EmbeddedSource& s : embeddedSources()) {
    if (s.name == name) return s.text;
  }
  throw std::out_of_range("no embedded source " + std::string(name));
}

}  // namespace vd::demo
