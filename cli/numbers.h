// SPDX-License-Identifier: MIT
// Numbers as the programs print them: for a person, in the language's conventions, or for a
// file or a command line, in the C locale whatever the language.
#pragma once

#include <QString>

namespace veltaro::cli {

// For a person: the language's decimal sign and digits, with no grouping of thousands, so that
// columns of numbers line up. With `decimals` places; a whole number; as short as it is exact to
// ten digits; and with `decimals` places and its sign, "+1.2", "-0.4", or "0.0" for one that
// rounds to nothing.
QString Fixed(double value, int decimals);
QString Whole(long long value);
QString ShownPlain(double value);
QString Signed(double value, int decimals);

// For CSV and for an option written back as the user would type it: "1.5", never "1,5". With
// `decimals` places, and as short as it is exact to ten digits.
QString CsvFixed(double value, int decimals);
QString Plain(double value);

}  // namespace veltaro::cli
