/*
 * Saves a bitmap as a PNG through Qt's image writer.
 */
#include "platform/image_file.h"

#include <QImage>
#include <QString>

namespace vd {

bool savePng(const Bitmap& bitmap, const std::filesystem::path& path) {
  // Each row is width times four bytes, read as 32-bit ARGB so the alpha channel reaches the file.
  const QImage image(reinterpret_cast<const uchar*>(bitmap.data()), bitmap.width(), bitmap.height(),
                     bitmap.width() * 4, QImage::Format_ARGB32);
  return image.save(QString::fromStdString(path.string()), "PNG");
}

}  // namespace vd
