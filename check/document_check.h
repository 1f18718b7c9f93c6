#pragma once

namespace vd {

struct CheckContext;

// Tags the player does not know and attributes that a tag does not read.
void checkMarkup(CheckContext& ctx);
// The media that lines name, and the fonts of texts.
void checkLineMedia(CheckContext& ctx);
// Duplicate page names, page inclusion, the number of pages.
void checkPageTable(CheckContext& ctx);

}  // namespace vd
