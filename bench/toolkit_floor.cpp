/*
 * Does the least start-up work for the toolkit: it creates the Qt application, decodes each named
 * file with decodeFloor, and paints one 1024x768 white frame off screen.
 */
#include "bench/toolkit_floor.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <fstream>
#include <iterator>
#include <vector>

#include "bench/decode_floor.h"

namespace bench {

int toolkitFloor(int argc, char** argv) {
  QApplication app(argc, argv);
  // Files are read from argv[2] on; the arguments before it are not read as files.
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    decodeFloor(bytes);
  }
  QImage frame(1024, 768, QImage::Format_RGB32);
  // The painter is a temporary, so painting ends with this statement.
  QPainter(&frame).fillRect(frame.rect(), Qt::white);
  return 0;
}

}  // namespace bench
