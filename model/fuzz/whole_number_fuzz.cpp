// SPDX-License-Identifier: MIT
// Fuzzes the reading of the parameter fields against a deliberately plain second reading written
// from the rules alone: both must agree on every input, and neither may overflow.
#include "whole_number.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

using namespace veltaro::model;

namespace {

constexpr size_t kMaxHexDigits = 8;
constexpr size_t kMaxDecimalDigits = 10;  // 2147483648 has ten

bool AllOf(std::string_view s, std::string_view allowed) {
  return s.find_first_not_of(allowed) == std::string_view::npos;
}

std::string_view WithoutLeadingZeros(std::string_view s) {
  const size_t first = s.find_first_not_of('0');
  return first == std::string_view::npos ? std::string_view() : s.substr(first);
}

// Leading spaces only; an optional sign; decimal digits within int32, or up to 8 significant
// hexadecimal digits after "$", "x", "X", "0x" or "0X" as two's complement; nothing after.
std::optional<int32_t> PlainReading(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::string_view rest = s.substr(i);

  bool hex = false;
  if (rest.substr(0, 2) == "0x" || rest.substr(0, 2) == "0X") {
    hex = true;
    rest = rest.substr(2);
  } else if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
    hex = true;
    rest = rest.substr(1);
  }
  if (rest.empty()) return std::nullopt;

  if (hex) {
    if (!AllOf(rest, "0123456789abcdefABCDEF")) return std::nullopt;
    const std::string_view digits = WithoutLeadingZeros(rest);
    if (digits.size() > kMaxHexDigits) return std::nullopt;
    uint32_t value =
        digits.empty()
            ? 0u
            : static_cast<uint32_t>(std::strtoul(std::string(digits).c_str(), nullptr, 16));
    if (negative) value = ~value + 1u;
    return static_cast<int32_t>(value);
  }
  if (!AllOf(rest, "0123456789")) return std::nullopt;
  const std::string_view digits = WithoutLeadingZeros(rest);
  if (digits.size() > kMaxDecimalDigits) return std::nullopt;
  const long long magnitude = digits.empty() ? 0 : std::stoll(std::string(digits));
  const long long value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (ParseWholeNumber(text) != PlainReading(text)) std::abort();
  return 0;
}
