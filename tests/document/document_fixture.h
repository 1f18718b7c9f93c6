#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/taplikace.h"
#include "media/tbuffik.h"
#include "platform/platform.h"
#include "platform/text_encoding.h"
#include "tests/support/fixture_title.h"

namespace vd::testing {

// A content document written into a temporary title and loaded through the media store.
class LoadedDocument {
 public:
  // Loads the lines (UTF-8, joined with CR LF).
  Taplikace& load(const std::vector<std::string>& utf8Lines) {
    std::string text;
    for (const auto& line : utf8Lines) text += line + "\r\n";
    title.writeDocument(text);
    return loadWritten();
  }
  // Loads whatever the title holds as its document.
  Taplikace& loadWritten() {
    media.emplace(platform, title.dir());
    doc.emplace(*media, platform, "media\\defin1.htm");
    return *doc;
  }

  FixtureTitle title;
  HeadlessPlatform platform;
  std::optional<Tbuffik> media;
  std::optional<Taplikace> doc;
};

}  // namespace vd::testing
