/*
 * Renders every page of a headless title into PNG files. Each page is shown through the platform's
 * entry wrapper, the clock is advanced by settleMs, and the window is drawn into a bitmap and
 * saved. The message boxes the platform collected are printed and cleared after each page.
 */
#include "app/page_renderer.h"

#include <cstdio>
#include <ostream>
#include <string>

#include "document/taplikace.h"
#include "page/form.h"
#include "page/page_switching.h"
#include "platform/image_file.h"
#include "platform/text_encoding.h"

namespace vd {
namespace {

// How long a rendered page runs before its picture is taken: long enough for the deferred
// work of its build to finish.
constexpr long long settleMs = 100;

void printMessages(HeadlessPlatform& platform, std::ostream& out) {
  for (const std::string& m : platform.messages) out << "    message: " << cp1250ToUtf8(m) << "\n";
  platform.messages.clear();
}

}  // namespace

std::string pageFileName(int pageNumber, const std::string& pageNameCp1250) {
  std::string name = cp1250ToUtf8(pageNameCp1250);
  for (char& c : name) {
    // Path separators, colons and control bytes become '_', so a page's picture cannot land
    // outside outDir.
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) c = '_';
  }
  // A page 7 named '..' becomes 007-page.png.
  if (name.empty() || name == "." || name == "..") name = "page";
  char number[16];
  std::snprintf(number, sizeof number, "%03d", pageNumber);
  return std::string(number) + "-" + name + ".png";
}

int renderAllPages(TForm1& form, HeadlessPlatform& platform, const std::filesystem::path& outDir,
                   std::ostream& out) {
  std::filesystem::create_directories(outDir);
  printMessages(platform, out);
  const Taplikace& doc = *form.document;
  // Pages are numbered from 1, so pageNames holds one more entry than the page count; the count is
  // also capped at maxPages.
  const int pageCount =
      std::min<int>(static_cast<int>(doc.pageNames.size()) - 1, Taplikace::maxPages);
  int status = 0;
  for (int p = 1; p <= pageCount; ++p) {
    platform.runEntry([&] { showPage(form, "", p); });
    platform.advance(settleMs);
    Bitmap picture;
    form.window.render(picture);
    const auto file = outDir / pageFileName(p, doc.pageNames[p]);
    const bool saved = savePng(picture, file);
    out << (saved ? "" : "FAILED ") << file.string() << "\n";
    if (!saved) status = 1;
    printMessages(platform, out);
  }
  return status;
}

}  // namespace vd
