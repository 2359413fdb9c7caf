// SPDX-License-Identifier: MIT
// Which texts of the parameter fields are whole numbers, and their values.
#include "whole_number.h"

#include <gtest/gtest.h>

#include <string>

using namespace veltaro::model;

namespace {

// The text is a std::string, so a case can hold a zero byte in its middle; std::nullopt as the
// value means the text must be refused.
struct Case {
  std::string text;
  std::optional<int32_t> value;
};

class WholeNumber : public testing::TestWithParam<Case> {};

// Both sides are optionals, so a number read from a bad text fails just as a wrong number does.
// The quotes in the message make blanks visible.
TEST_P(WholeNumber, ReadsTheValueOrNone) {
  EXPECT_EQ(ParseWholeNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Both ends of the int32 range, then one step past each. The twenty nines would overflow even 64
// bits, so the reader has to stop before it has taken them all in.
INSTANTIATE_TEST_SUITE_P(
    Decimal, WholeNumber,
    testing::Values(Case{"15", 15}, Case{"   15", 15}, Case{"+15", 15}, Case{"-15", -15},
                    Case{"0", 0}, Case{"007", 7}, Case{"2147483647", INT32_MAX},
                    Case{"-2147483648", INT32_MIN}, Case{"2147483648", std::nullopt},
                    Case{"-2147483649", std::nullopt}, Case{"99999999999999999999", std::nullopt}));

// Hexadecimal is a 32-bit pattern, so $FFFFFFFF is -1. Leading zeros are free: $0000000014 has ten
// digits but two significant ones, while $100000000 has nine and is refused. A sign counts only
// before the prefix.
INSTANTIATE_TEST_SUITE_P(Hexadecimal, WholeNumber,
                         testing::Values(Case{"$14", 20}, Case{"x14", 20}, Case{"X14", 20},
                                         Case{"0x14", 20}, Case{"0X1f", 31}, Case{"  $a", 10},
                                         Case{"-$10", -16}, Case{"+0x10", 16},
                                         Case{"$FFFFFFFF", -1}, Case{"$80000000", INT32_MIN},
                                         Case{"$0000000014", 20}, Case{"$100000000", std::nullopt},
                                         Case{"$", std::nullopt}, Case{"0x", std::nullopt},
                                         Case{"$-1", std::nullopt}, Case{"0x+1", std::nullopt},
                                         Case{"$g", std::nullopt}));

// In "00x1" the prefix is not at the front, so it is read as decimal and fails at the x. The
// explicit length 3 keeps the zero byte in the string, and the split literal stops \0 and 5 from
// joining into one octal escape.
INSTANTIATE_TEST_SUITE_P(NotAWholeNumber, WholeNumber,
                         testing::Values(Case{"", std::nullopt}, Case{"   ", std::nullopt},
                                         Case{"abc", std::nullopt}, Case{"15 ", std::nullopt},
                                         Case{"\t15", std::nullopt}, Case{"15.0", std::nullopt},
                                         Case{"1e2", std::nullopt}, Case{"+", std::nullopt},
                                         Case{"-", std::nullopt}, Case{"--1", std::nullopt},
                                         Case{"- 1", std::nullopt}, Case{"00x1", std::nullopt},
                                         Case{std::string("1\0"
                                                          "5",
                                                          3),
                                              std::nullopt},
                                         Case{"\xd9\xa1\xd9\xa5", std::nullopt},
                                         Case{"\xef\xbc\x91\xef\xbc\x95", std::nullopt}));

TEST(WholeNumberLongInput, AMegabyteOfDigitsHasNoValue) {
  EXPECT_EQ(ParseWholeNumber(std::string(1 << 20, '9')), std::nullopt);
  // Length alone is no reason to refuse: leading zeros leave the value at 0 however many there
  // are.
  EXPECT_EQ(ParseWholeNumber(std::string(1 << 20, '0') + "15"), 15);
}

}  // namespace
