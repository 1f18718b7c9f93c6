#include "check/title_check.h"

#include <memory>

#include "check/action_check.h"
#include "check/check_context.h"
#include "check/document_check.h"
#include "document/taplikace.h"
#include "media/tbuffik.h"
#include "page/form.h"
#include "platform/platform.h"

namespace vd {
namespace {

// Lines outside every page's range stay page 0. Ranges are clipped at lineCount, and a later page
// overwrites earlier ones where ranges overlap.
std::vector<int> pagesOfLines(const Taplikace& doc) {
  std::vector<int> pages(doc.lineCount(), 0);
  for (int page = 1; page < static_cast<int>(doc.pageNames.size()); ++page) {
    const PageRange range = doc.pageTable[page];
    for (int line = range.first; line <= range.last && line < doc.lineCount(); ++line)
      pages[line] = page;
  }
  return pages;
}

template <class T>
void noteConstant(CheckContext& ctx, const TitleConstant<T>& constant, T ours,
                  const char* whatUtf8) {
  if (constant.source != ConstantSource::found) return;
  ctx.atLine(0, Severity::note,
             cz("Titul je zakódován jinak než naše tituly: ") + cz(whatUtf8) + " " +
                 std::to_string(constant.value) + cz(" (náš ") + std::to_string(ours) +
                 cz("). Přehrávač ho našel sám; s --scrambling ho lze zadat předem."));
}

// The scrambling constants that the title's files showed, when they are not ours.
void checkScrambling(CheckContext& ctx) {
  const TitleScrambling& s = ctx.media.titleScrambling;
  noteConstant(ctx, s.blockLength, scrambling::ours.blockLength, "délka přesunutého bloku obrázků");
  noteConstant(ctx, s.byteShift, scrambling::ours.byteShift, "posun bajtů souborů");
  noteConstant(ctx, s.lineShift, scrambling::ours.lineShift, "posun znaků dokumentu");
}

}  // namespace

std::vector<Finding> checkTitle(const TitleCheckSetup& setup) {
  HeadlessPlatform platform;
  Tbuffik media(platform, setup.programDir);
  // Constants given by hand are set on the store before the document is built from it.
  if (setup.scramblingByHand)
    media.titleScrambling = TitleScrambling::givenByHand(*setup.scramblingByHand);
  std::unique_ptr<Taplikace> doc;
  try {
    doc = std::make_unique<Taplikace>(media, platform, titleDocumentName);
  } catch (const std::exception& e) {
    return {{documentFileName(), 1, Severity::error, errorMessage(e)}};
  }
  // The passes share ctx in this order. checkScrambling comes last, after the other passes have
  // read the title's files.
  CheckContext ctx{setup.programDir,   media, *doc, setup.commands, setup.entry, {},
                   pagesOfLines(*doc), {}};
  checkMarkup(ctx);
  checkPageTable(ctx);
  checkLineMedia(ctx);
  checkActions(ctx);
  checkReachability(ctx);
  checkScrambling(ctx);
  sortFindings(ctx.findings);
  return ctx.findings;
}

}  // namespace vd
