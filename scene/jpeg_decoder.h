// SPDX-License-Identifier: MIT
// Decoding a JPEG picture held in memory.
#pragma once

#include <QImage>
#include <QString>

#include <span>

namespace veltaro::scene {

// The picture in `jpeg`, or a null image when the bytes are not a complete, sound JPEG;
// then *error, when given, says why. Never exits or aborts, whatever the bytes.
QImage DecodeJpeg(std::span<const unsigned char> jpeg, QString* error = nullptr);

}  // namespace veltaro::scene
