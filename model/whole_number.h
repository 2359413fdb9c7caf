// SPDX-License-Identifier: MIT
// Reading a whole number typed into one of the parameter fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace veltaro::model {

// The value of text when it is a whole number: leading spaces (spaces only), an optional sign,
// then decimal digits within the int32 range, or up to 8 significant hexadecimal digits after
// "$", "x", "X", "0x" or "0X" taken as a 32-bit two's-complement value, and nothing after them.
// Any other text, including one with a trailing blank or a decimal point, has no value.
std::optional<int32_t> ParseWholeNumber(std::string_view text);

}  // namespace veltaro::model
