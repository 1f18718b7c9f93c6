/*
 * Holds libjpeg's decompression state so that fatal errors jump back through the stored buffer and
 * warnings are dropped.
 */
#include "platform/jpeg_decompression.h"

namespace vd {

namespace {

[[noreturn]] void jumpOnError(j_common_ptr info) {
  std::longjmp(*static_cast<std::jmp_buf*>(info->client_data), 1);
}

void ignoreMessage(j_common_ptr, int) {}

}  // namespace

JpegDecompression::JpegDecompression() {
  info.err = jpeg_std_error(&errors);
  errors.error_exit = jumpOnError;
  errors.emit_message = ignoreMessage;
  // jumpOnError finds the jump buffer through client_data.
  info.client_data = &jump;
}

JpegDecompression::~JpegDecompression() {
  jpeg_destroy_decompress(&info);
}

bool JpegDecompression::fits(long long maxSide, long long maxPixels) const {
  // The area is multiplied as long long so that two large sides do not overflow.
  return info.image_width <= maxSide && info.image_height <= maxSide &&
         static_cast<long long>(info.image_width) * info.image_height <= maxPixels;
}

}  // namespace vd
