// SPDX-License-Identifier: MIT
// Reading a whole number typed into one of the parameter fields.
#include "whole_number.h"

namespace veltaro::model {

namespace {

constexpr int kMaxSignificantHexDigits = 8;
// Held in 64 bits because 2^31 is one more than an int32 can hold.
constexpr int64_t kInt32Magnitude = int64_t{1} << 31;  // |INT32_MIN|

bool IsDecimalDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigitValue(char c) {
  if (IsDecimalDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Strips a hexadecimal prefix from the front of rest; true when there was one.
bool TakeHexPrefix(std::string_view& rest) {
  for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (rest.starts_with(prefix)) {
      rest.remove_prefix(prefix.size());
      return true;
    }
  }
  // Here rest is unchanged, so the caller can still read it as decimal.
  return false;
}

std::optional<int32_t> ParseHex(std::string_view digits, bool negative) {
  if (digits.empty()) return std::nullopt;
  uint32_t value = 0;
  int significant = 0;
  for (char c : digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    // Zeros count only once a nonzero digit has come before them, so padding never uses up the
    // eight places.
    if (value != 0 || digit != 0) ++significant;
    // Tested before the shift: a ninth significant digit would push the first out of the 32 bits.
    if (significant > kMaxSignificantHexDigits) return std::nullopt;
    value = value << 4 | static_cast<uint32_t>(digit);
  }
  // Unsigned subtraction wraps instead of overflowing: $10 becomes 0xFFFFFFF0, which is -16 as an
  // int32, and $80000000 stays INT32_MIN.
  if (negative) value = 0u - value;
  return static_cast<int32_t>(value);
}

std::optional<int32_t> ParseDecimal(std::string_view digits, bool negative) {
  if (digits.empty()) return std::nullopt;
  int64_t magnitude = 0;
  for (char c : digits) {
    if (!IsDecimalDigit(c)) return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    // Checking after each digit keeps the next multiplication by ten far inside int64, however
    // long the text.
    if (magnitude > kInt32Magnitude) return std::nullopt;
  }
  const int64_t value = negative ? -magnitude : magnitude;
  // Only +2147483648 is caught here; the same magnitude with a minus is INT32_MIN and passes.
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace

std::optional<int32_t> ParseWholeNumber(std::string_view text) {
  std::string_view rest = text;
  while (rest.starts_with(' ')) rest.remove_prefix(1);

  bool negative = false;
  if (rest.starts_with('-') || rest.starts_with('+')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  // The sign is already gone, so "-$10" is accepted, while the second sign in "$-1" reaches
  // ParseHex and is refused as a non-digit.
  if (TakeHexPrefix(rest)) return ParseHex(rest, negative);
  return ParseDecimal(rest, negative);
}

}  // namespace veltaro::model
