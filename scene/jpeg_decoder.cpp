// SPDX-License-Identifier: MIT
// Decoding a JPEG picture held in memory with libjpeg.
//
// libjpeg reports errors through a handler that must not return; the default one prints and
// exits. Ours jumps back with longjmp, so the functions that call libjpeg between setjmp and a
// possible jump keep only trivial locals, and every allocation of libjpeg's own is freed by
// jpeg_destroy_decompress whichever way decoding ends.
#include "jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE

#include <jpeglib.h>

namespace veltaro::scene {

namespace {

// Anything larger is no photograph of ours; refusing it keeps hostile headers from asking for
// gigabytes.
constexpr long long kMaxPixels = 16LL * 1024 * 1024;
constexpr int kRgbChannels = 3;

struct ErrorManager {
  jpeg_error_mgr pub;  // first, so libjpeg's pointer to it is a pointer to the whole
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void Fail(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

// Warnings (level -1) mean corrupt or truncated data, which we refuse; trace messages are
// dropped.
void OnMessage(j_common_ptr cinfo, int level) {
  if (level < 0) Fail(cinfo);
}

struct Decoder {
  jpeg_decompress_struct cinfo;
  ErrorManager err;
};

// Creating the decompressor allocates, so it may fail through the handler too.
bool Create(Decoder& d) {
  if (setjmp(d.err.jump)) return false;
  jpeg_create_decompress(&d.cinfo);
  return true;
}

bool ReadHeader(Decoder& d, const unsigned char* data, size_t size) {
  if (setjmp(d.err.jump)) return false;
  jpeg_mem_src(&d.cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&d.cinfo, TRUE);
  d.cinfo.out_color_space = JCS_RGB;
  jpeg_calc_output_dimensions(&d.cinfo);
  return true;
}

bool ReadPixels(Decoder& d, uchar* bits, qsizetype bytesPerLine) {
  if (setjmp(d.err.jump)) return false;
  jpeg_start_decompress(&d.cinfo);
  while (d.cinfo.output_scanline < d.cinfo.output_height) {
    JSAMPROW row = bits + static_cast<qsizetype>(d.cinfo.output_scanline) * bytesPerLine;
    jpeg_read_scanlines(&d.cinfo, &row, 1);
  }
  jpeg_finish_decompress(&d.cinfo);
  return true;
}

QImage Failed(QString* error, const QString& why) {
  if (error != nullptr) *error = why;
  return {};
}

}  // namespace

QImage DecodeJpeg(std::span<const unsigned char> jpeg, QString* error) {
  Decoder d{};
  d.cinfo.err = jpeg_std_error(&d.err.pub);
  d.err.pub.error_exit = Fail;
  d.err.pub.emit_message = OnMessage;
  // Destroying is safe from the zeroed state on, whatever was created.
  struct Destroy {
    Decoder& d;
    ~Destroy() { jpeg_destroy_decompress(&d.cinfo); }
  } destroy{d};
  if (!Create(d)) return Failed(error, d.err.message);

  if (!ReadHeader(d, jpeg.data(), jpeg.size())) return Failed(error, d.err.message);
  const long long pixels =
      static_cast<long long>(d.cinfo.output_width) * static_cast<long long>(d.cinfo.output_height);
  if (pixels > kMaxPixels || d.cinfo.output_components != kRgbChannels) {
    return Failed(error, QStringLiteral("picture too large or not colour"));
  }
  QImage image(static_cast<int>(d.cinfo.output_width), static_cast<int>(d.cinfo.output_height),
               QImage::Format_RGB888);
  if (image.isNull()) return Failed(error, QStringLiteral("out of memory"));
  if (!ReadPixels(d, image.bits(), image.bytesPerLine())) return Failed(error, d.err.message);
  return image;
}

}  // namespace veltaro::scene
