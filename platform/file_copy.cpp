#include "platform/file_copy.h"

#include <QFile>
#include <QSaveFile>

namespace vd {
namespace {

QString qtPath(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

}  // namespace

bool copyFileReplacing(const std::filesystem::path& source, const std::filesystem::path& target) {
  QFile in(qtPath(source));
  if (!in.open(QIODevice::ReadOnly)) return false;
  // QSaveFile writes a temporary file in the target's folder and renames it on commit.
  QSaveFile out(qtPath(target));
  if (!out.open(QIODevice::WriteOnly)) return false;
  constexpr qint64 chunk = 1 << 16;
  while (!in.atEnd()) {
    const QByteArray bytes = in.read(chunk);
    if (bytes.isEmpty() && in.error() != QFileDevice::NoError) break;
    if (out.write(bytes) != bytes.size()) break;
  }
  if (in.error() != QFileDevice::NoError || !in.atEnd()) {
    out.cancelWriting();
    return false;
  }
  return out.commit();
}

}  // namespace vd
