// SPDX-License-Identifier: MIT
// Fuzzes the JPEG decoder: any bytes give either a sound picture or a clean refusal, never an
// exit, an abort or a leak.
#include "jpeg_decoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace veltaro::scene;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QString error;
  const QImage image = DecodeJpeg({data, size}, &error);
  if (image.isNull() == error.isEmpty()) std::abort();  // a refusal, and only a refusal, says why
  if (!image.isNull() && (image.width() <= 0 || image.height() <= 0)) std::abort();
  return 0;
}
