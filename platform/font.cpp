#include "platform/font.h"

#include <QFile>
#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "platform/font_face.h"

namespace vd {
namespace {

// Debian's fonts-wine: metric-compatible clones of the Windows fonts, not known to fontconfig.
// Its bold Tahoma has the advances of the Windows font but the outlines of the regular face, so
// bold Tahoma is drawn emboldened from the regular face and measured with the bold file.
constexpr std::string_view wineFontDir = "/usr/share/wine/fonts/";
constexpr std::array<std::string_view, 1> wineFontFiles = {"tahoma.ttf"};
constexpr std::string_view tahomaBoldFile = "tahomabd.ttf";

// The families that draw a title's font name, best first. The wine clone of MS Sans Serif is a
// bitmap font with three sizes only, so Tahoma (its successor, close in metrics) draws it.
struct FontMapping {
  std::string_view titleName;  // lower case
  std::array<std::string_view, 2> families;
};
constexpr std::array<FontMapping, 8> fontMappings = {{
    {"tahoma", {"Tahoma", "DejaVu Sans"}},
    {"ms sans serif", {"Tahoma", "Liberation Sans"}},
    {"ms shell dlg", {"Tahoma", "Liberation Sans"}},
    {"arial", {"Liberation Sans", "DejaVu Sans"}},
    {"times new roman", {"Liberation Serif", "DejaVu Serif"}},
    {"courier new", {"Liberation Mono", "DejaVu Sans Mono"}},
    {"courier", {"Liberation Mono", "DejaVu Sans Mono"}},
    {"verdana", {"DejaVu Sans", "Liberation Sans"}},
}};
// Any other name: a plain sans serif.
constexpr std::array<std::string_view, 2> fallbackFamilies = {"Liberation Sans", "DejaVu Sans"};

std::string lowerAscii(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

const std::array<std::string_view, 2>& candidatesFor(const std::string& titleFontName) {
  const std::string name = lowerAscii(titleFontName);
  for (const FontMapping& m : fontMappings) {
    if (m.titleName == name) return m.families;
  }
  return fallbackFamilies;
}

}  // namespace

void registerTitleFonts() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  for (const std::string_view file : wineFontFiles) {
    QFontDatabase::addApplicationFont(QString::fromUtf8(wineFontDir.data(), wineFontDir.size()) +
                                      QString::fromUtf8(file.data(), file.size()));
  }
}

QString metricsFileFor(const QString& family, bool bold) {
  if (!bold || family != QStringLiteral("Tahoma")) return {};
  const QString file = QString::fromUtf8(wineFontDir.data(), wineFontDir.size()) +
                       QString::fromUtf8(tahomaBoldFile.data(), tahomaBoldFile.size());
  return QFile::exists(file) ? file : QString();
}

std::string resolvedFontFamily(const std::string& titleFontName) {
  const QStringList available = QFontDatabase::families();
  for (const auto& list : {candidatesFor(titleFontName), fallbackFamilies}) {
    for (const std::string_view family : list) {
      if (available.contains(QString::fromUtf8(family.data(), family.size()))) {
        return std::string(family);
      }
    }
  }
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family().toStdString();
}

bool titleFontAvailable(const std::string& titleFontName) {
  const QStringList available = QFontDatabase::families();
  if (available.contains(QString::fromStdString(titleFontName), Qt::CaseInsensitive)) return true;
  const auto& candidates = candidatesFor(titleFontName);
  if (&candidates == &fallbackFamilies) return false;
  for (const std::string_view family : candidates) {
    if (available.contains(QString::fromUtf8(family.data(), family.size()))) return true;
  }
  return false;
}

}  // namespace vd
