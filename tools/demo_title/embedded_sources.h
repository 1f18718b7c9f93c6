#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vd::demo {

// The texts kept in UTF-8 in the generator's folder (the document and the text files) and the
// recorded narration (sounds/), built into the program so that it needs nothing but its output
// directory.
struct EmbeddedSource {
  std::string name;  // relative to tools/demo_title
  std::string_view text;
};

const std::vector<EmbeddedSource>& embeddedSources();
// The text of one source; std::out_of_range when there is none of that name.
std::string_view embeddedSource(std::string_view name);

}  // namespace vd::demo
