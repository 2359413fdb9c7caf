// SPDX-License-Identifier: MIT
// Numbers as the programs print them, for a person or for a file.
#include "numbers.h"

#include <QLocale>

#include <cmath>

namespace veltaro::cli {

namespace {

constexpr int kPlainDigits = 10;

QLocale ShownLocale() {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

}  // namespace

QString Fixed(double value, int decimals) {
  return ShownLocale().toString(value, 'f', decimals);
}

QString Whole(long long value) {
  return ShownLocale().toString(value);
}

QString ShownPlain(double value) {
  return ShownLocale().toString(value, 'g', kPlainDigits);
}

QString Signed(double value, int decimals) {
  const double half = 0.5 * std::pow(10.0, -decimals);  // what rounds to nothing
  if (std::abs(value) < half) return Fixed(0, decimals);
  return (value > 0 ? ShownLocale().positiveSign() : QString()) + Fixed(value, decimals);
}

QString CsvFixed(double value, int decimals) {
  return QString::number(value, 'f', decimals);
}

QString Plain(double value) {
  return QString::number(value, 'g', kPlainDigits);
}

}  // namespace veltaro::cli
