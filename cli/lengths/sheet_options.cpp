// SPDX-License-Identifier: MIT
// The options that say what a build is, shared by the programs that make its sheet and measure
// it.
#include "sheet_options.h"

#include "sheet_format.h"
#include "texts.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace veltaro::cli {

namespace {

// These limits are enforced in ReadSheetOptions, while the help texts and several messages write
// the same figures out in words, such as "1 to 60" for this one. A changed limit therefore needs
// its texts changed with it.
constexpr int kMaxCount = 60;
constexpr int kMaxLongest = 1000;
constexpr double kMaxCycleS = 3600;
// From below the Moon's 1.62 to above Jupiter's 24.8.
constexpr double kMinGravityMPerS2 = 1;
constexpr double kMaxGravityMPerS2 = 30;
constexpr double kMaxLatitudeDeg = 90;
constexpr double kMinAltitudeM = -500;
constexpr double kMaxAltitudeM = 9000;
constexpr double kMaxReleaseDeg = 90;  // exclusive
constexpr double kMaxVSpreadMm = 10000;
constexpr double kMaxEyeMm = 1000;
constexpr double kMaxSpacingMm = 10000;
// A drift that a stopwatch can see, and at most a quarter swing: beyond it the tolerance is no
// longer small against the length.
constexpr double kMinDriftDeg = 0.1;
constexpr double kMaxDriftDeg = 90;
// Pendulums a workshop can make: a bob on 10 mm of string to one from a 100 m hall's ceiling.
constexpr double kMinLengthMm = 10;
// Unlike the limits above, these two are compared with the lengths worked out from the options, in
// CheckSheet, and both ends are accepted.
constexpr double kMaxLengthMm = 100e3;

// A limit shown with three significant digits or to 0.01, rounded down so that the figure fits;
// below a millionth of a millionth, as a power of ten, and as 0 when it is too small to hold.
QString RoundedDown(double limit) {
  constexpr int kMinDecimals = 2;
  constexpr int kDigits = 3;
  constexpr int kMaxDecimals = 12;
  // Written as a negation so that NaN is caught as well as zero and negatives; the logarithm below
  // needs a positive, finite number.
  if (!(limit > 0) || !std::isfinite(limit)) return QStringLiteral("0");
  const int exponent = static_cast<int>(std::floor(std::log10(limit)));
  // Small limits get more decimals to keep three digits: 0.034567 has exponent -2, so 4 decimals,
  // and prints as 0.0345. Large ones still get two: 123.456 prints as 123.45.
  const int decimals = std::max(kMinDecimals, kDigits - 1 - exponent);
  // Twelve decimals are reached at exponent -10; anything smaller goes on to the power of ten
  // below.
  if (decimals <= kMaxDecimals) {
    const double scale = std::pow(10.0, decimals);
    return QString::number(std::floor(limit * scale) / scale, 'f', decimals);
  }
  constexpr double kMantissaScale = 100;  // two decimals after the first digit
  // For 3.456e-11 the exponent is -11 and the mantissa is cut to 3.45, which prints as "3.45e-11".
  const double mantissa =
      std::floor(limit / std::pow(10.0, exponent) * kMantissaScale) / kMantissaScale;
  return QStringLiteral("%1e%2").arg(QString::number(mantissa, 'f', kDigits - 1)).arg(exponent);
}

// A limit in a unit, to four significant digits, rounded towards the range's inside so that the
// figure shown is accepted.
QString LimitIn(double limitMm, double mmPer, bool isMax) {
  constexpr int kDigits = 4;
  const double limit = limitMm / mmPer;
  // Zero has no logarithm to count digits from, and it is an ordinary lower limit here.
  if (limit == 0) return QStringLiteral("0");
  const int decimals =
      std::max(0, kDigits - 1 - static_cast<int>(std::floor(std::log10(std::abs(limit)))));
  const double scale = std::pow(10.0, decimals);
  // A maximum goes down and a minimum up. 1000 mm in inches is 39.37007..., shown as 39.37, which
  // converts back to just under 1000 mm; 39.38 would be refused.
  const double rounded = (isMax ? std::floor(limit * scale) : std::ceil(limit * scale)) / scale;
  return Plain(rounded);
}

}  // namespace

// Declares the options, so it has to run before the command line is parsed. The names must match
// those ReadSheetOptions asks for. The defaults are only mentioned in the help: none is handed to
// the parser, so an option left out has no value there. "rigid" has no value name and is therefore
// a plain switch.
void AddSheetOptions(QCommandLineParser& parser) {
  parser.addOptions({
      {QStringLiteral("count"), LengthsText::tr("Pendulums, 1 to 60 (default 15)."),
       QStringLiteral("N")},
      {QStringLiteral("longest"),
       LengthsText::tr("Swings of the longest in one cycle, 1 to 1000 (default 51)."),
       QStringLiteral("F")},
      {QStringLiteral("cycle"),
       LengthsText::tr("Seconds after which the row lines up again, above 0 and at most 3600 "
                       "(default 60)."),
       QStringLiteral("S")},
      {QStringLiteral("g"), LengthsText::tr("--g: gravity in m/s^2, 1 to 30 (default 9.81)."),
       QStringLiteral("G")},
      {QStringLiteral("latitude"),
       LengthsText::tr("Use the normal gravity (WGS-84) at this latitude instead of --g, -90 to "
                       "90."),
       QStringLiteral("DEG")},
      {QStringLiteral("altitude"),
       LengthsText::tr("With --latitude: metres above sea level, -500 to 9000 (default 0)."),
       QStringLiteral("M")},
      {QStringLiteral("release"),
       LengthsText::tr("Angle the bobs are let go from, 0 to below 90 (default 0: small "
                       "swings)."),
       QStringLiteral("DEG")},
      {QStringLiteral("bob-diameter"),
       LengthsText::tr("Diameter of a solid spherical bob (default 0: a point); it must fit every "
                       "pendulum."),
       QStringLiteral("LENGTH")},
      {QStringLiteral("v-spread"),
       LengthsText::tr("Distance along the beam between the two strings of each V, 0 to 10000 mm "
                       "(default 0: one string)."),
       QStringLiteral("LENGTH")},
      {QStringLiteral("eye"),
       LengthsText::tr("From the top of the ball to where the strings are tied (an eye or a hook), "
                       "0 to 1000 mm (default 0)."),
       QStringLiteral("LENGTH")},
      {QStringLiteral("rigid"),
       LengthsText::tr("The ball is fixed to stiff strings or a rod and swings as one body, not "
                       "hinged at its tie point.")},
      {QStringLiteral("spacing"),
       LengthsText::tr("Between neighbouring pivots along the beam, more than the bob's diameter "
                       "(default the diameter and 10 mm; 25 mm for a point)."),
       QStringLiteral("LENGTH")},
      {QStringLiteral("drift"),
       LengthsText::tr("Phase error allowed over one cycle, for the tolerance, 0.1 to 90 degrees "
                       "(default 10)."),
       QStringLiteral("DEG")},
      {QStringLiteral("units"),
       LengthsText::tr("mm, cm or in, for every length read and printed (default mm); lengths "
                       "in inches are printed to 1/32 in as fractions in text and PDF."),
       QStringLiteral("U")},
  });
}

// ReadWholeOption answers with the reason it refused the value, or an empty string when there is
// nothing to report.
void OptionReader::whole(const char* name, int min, int max, int& out) {
  if (const QString why = ReadWholeOption(parser_, name, min, max, out); !why.isEmpty()) fail(why);
}

// Leaves `out` as it was when the option is absent or refused, so the caller's earlier value
// stands. `accepts` is the translated range for the message only; it has to agree with the bounds
// passed beside it, which do the checking.
void OptionReader::decimal(const char* name, double min, bool minIncluded, double max,
                           bool maxIncluded, const QString& accepts, double& out) {
  if (!isSet(name)) return;
  const std::optional<double> read = DecimalNumberIn(value(name));
  // The 0 only gives the comparisons something to work on; `ok` tests `read` first, so unreadable
  // text is not taken for zero.
  const double number = read.value_or(0);
  const bool ok = read && std::isfinite(number) && (minIncluded ? number >= min : number > min) &&
                  (maxIncluded ? number <= max : number < max);
  if (!ok) {
    fail(LengthsText::tr("--%1 must be a decimal number %2").arg(name, accepts));
    return;
  }
  out = number;
}

// Reads a length typed in `unit` and stores it in millimetres. The bounds are in millimetres too
// and are converted only for the message, so the same limits serve every unit. `outMm` changes
// only when the value is accepted.
void OptionReader::length(const char* name, LengthUnit unit, double minMm, bool minIncluded,
                          double maxMm, bool maxIncluded, double& outMm) {
  const ShownUnit shown = UnitOf(unit);
  const QString min = LimitIn(minMm, shown.mmPer, false);
  QString accepts;
  // HUGE_VAL stands for no upper limit: the message then names the lower one alone, and with
  // `maxIncluded` false every finite length passes the upper test.
  if (maxMm == HUGE_VAL) {
    accepts = minIncluded ? LengthsText::tr("of %1 or more").arg(min)
                          : LengthsText::tr("above %1").arg(min);
  } else {
    const QString max = LimitIn(maxMm, shown.mmPer, true);
    accepts = minIncluded ? LengthsText::tr("from %1 to %2").arg(min, max)
                          : LengthsText::tr("above %1 and at most %2").arg(min, max);
  }
  if (unit != LengthUnit::Mm) accepts += ' ' + shown.name;
  if (!isSet(name)) return;
  const QString text = value(name);
  std::optional<double> number = DecimalNumberIn(text);
  // Inches are measured in fractions: "3/4", "1-3/4" or "1 3/4".
  static const QRegularExpression kFraction(
      QRegularExpression::anchoredPattern("(?:([0-9]{1,6})[ -])?([0-9]{1,6})/([0-9]{1,6})"));
  // Fractions count only in a unit read in fractions, and a zero denominator is passed over before
  // it can divide. Otherwise `number` keeps what the decimal reading gave.
  if (const QRegularExpressionMatch m = kFraction.match(text);
      shown.fractions && m.hasMatch() && m.captured(3).toDouble() > 0) {
    // "1-3/4" gives 1 + 3/4 = 1.75, or 44.45 mm. For "3/4" the first group is empty and converts
    // to 0.
    number = m.captured(1).toDouble() + m.captured(2).toDouble() / m.captured(3).toDouble();
  }
  const double mm = number.value_or(0) * shown.mmPer;
  // Finiteness is tested after the conversion, since a huge number of inches can overflow once
  // multiplied into millimetres.
  if (!number || !std::isfinite(mm) || !(minIncluded ? mm >= minMm : mm > minMm) ||
      !(maxIncluded ? mm <= maxMm : mm < maxMm)) {
    fail(LengthsText::tr("--%1 must be a decimal number %2%3")
             .arg(QLatin1String(name),
                  shown.fractions ? LengthsText::tr("or a fraction ") : QString(), accepts));
    return;
  }
  outMm = mm;
}

// Fills the request from the options in an order that matters: the unit before any length, and the
// bob's diameter before the spacing derived from it. Each value is checked here by itself; rules
// that tie several together, such as bob against length, are left to CheckSheet, which relies on
// these inputs.
void ReadSheetOptions(OptionReader& read, LengthsRequest& request) {
  model::SheetInputs& in = request.inputs;
  read.choice<LengthUnit>("units",
                          {{QStringLiteral("mm"), LengthUnit::Mm},
                           {QStringLiteral("cm"), LengthUnit::Cm},
                           {QStringLiteral("in"), LengthUnit::In}},
                          request.unit);
  const LengthUnit unit = request.unit;
  read.whole("count", 1, kMaxCount, in.count);
  read.whole("longest", 1, kMaxLongest, in.longest);
  read.decimal("cycle", 0, false, kMaxCycleS, true, LengthsText::tr("above 0 and at most 3600"),
               in.cycleS);
  read.decimal("g", kMinGravityMPerS2, true, kMaxGravityMPerS2, true,
               LengthsText::tr("from 1 to 30"), in.gravityMPerS2);
  if (read.isSet("latitude")) {
    // Starts at sea level, so --latitude without --altitude is worked out for 0 m.
    LatitudeGravity place{0, 0};
    read.decimal("latitude", -kMaxLatitudeDeg, true, kMaxLatitudeDeg, true,
                 LengthsText::tr("from -90 to 90"), place.latitudeDeg);
    read.decimal("altitude", kMinAltitudeM, true, kMaxAltitudeM, true,
                 LengthsText::tr("from -500 to 9000"), place.altitudeM);
    if (read.isSet("g")) read.fail(LengthsText::tr("--g and --latitude cannot be used together"));
    request.fromLatitude = place;
    // Comes after both readings because it needs the pair, and replaces whatever gravity was set
    // before.
    in.gravityMPerS2 = model::NormalGravity(place.latitudeDeg, place.altitudeM);
  } else if (read.isSet("altitude")) {
    read.fail(LengthsText::tr("--altitude needs --latitude"));
  }
  read.decimal("release", 0, true, kMaxReleaseDeg, false, LengthsText::tr("from 0 to below 90"),
               in.releaseDeg);
  // No fixed maximum: the largest bob depends on the pendulums' lengths, so CheckSheet tests the
  // fit.
  read.length("bob-diameter", unit, 0, true, HUGE_VAL, false, in.bobDiameterMm);
  read.length("v-spread", unit, 0, true, kMaxVSpreadMm, true, in.vSpreadMm);
  read.length("eye", unit, 0, true, kMaxEyeMm, true, in.eyeMm);
  // Zero is refused when typed, which lets CheckSheet treat a spacing of 0 as one not given.
  read.length("spacing", unit, 0, false, kMaxSpacingMm, true, in.spacingMm);
  // In inches, pivots stand a round figure apart: the ball and 3/8 in, or 1 in for points.
  if (unit == LengthUnit::In && !read.isSet("spacing")) {
    const double inch = UnitOf(LengthUnit::In).mmPer;
    // A 2 in ball, 50.8 mm, gets 50.8 + 9.525 = 60.325 mm, which is 2 3/8 in.
    in.spacingMm = in.bobDiameterMm > 0 ? in.bobDiameterMm + inch * 3 / 8 : inch;
  }
  in.rigid = read.isSet("rigid");
  read.decimal("drift", kMinDriftDeg, true, kMaxDriftDeg, true, LengthsText::tr("from 0.1 to 90"),
               in.driftDeg);
}

// Tests the inputs against each other, then builds the rows into `request.rows`. Returns the
// message for the first problem found, or an empty string when the sheet can be made. Call it
// after ReadSheetOptions. The rows are stored before their lengths are checked, so they can be
// present even when a message is returned.
QString CheckSheet(const QCommandLineParser& parser, LengthsRequest& request) {
  const model::SheetInputs& in = request.inputs;
  const ShownUnit unit = UnitOf(request.unit);
  const auto given = [&](double mm) { return Plain(mm / unit.mmPer) + ' ' + unit.name; };
  // Equal counts as touching. A spacing of 0 skips the test.
  if (in.spacingMm > 0 && in.spacingMm <= in.bobDiameterMm) {
    return LengthsText::tr(
               "--spacing %1 %2 is not more than the bob's diameter, %3: "
               "neighbouring balls would touch")
        .arg(parser.value(QStringLiteral("spacing")), unit.name, given(in.bobDiameterMm));
  }
  if (const std::optional<int> tooShort = model::FirstTooShortForBob(in)) {
    // Pendulum 1 makes `longest` swings in a cycle and each next one makes one more: with 51,
    // pendulum 15 makes 51 + 15 - 1 = 65.
    const QString which =
        LengthsText::tr("pendulum %1 (%2 swings)").arg(*tooShort).arg(in.longest + *tooShort - 1);
    const double limitMm = model::BobDiameterLimitMm(in);
    // Without a ball, or when the limit leaves no room for one, a smaller diameter cannot help, so
    // the message names the eye instead.
    if (in.eyeMm > 0 && (in.bobDiameterMm == 0 || limitMm <= 0)) {
      // No ball would fit: the eye alone puts the tie point above the beam.
      return LengthsText::tr(
                 "--eye %1 is too long for %2: its tie point would be above the "
                 "beam")
          .arg(given(in.eyeMm), which);
    }
    // Bobs must be below the limit, so it is rounded down: rounding up could quote a size that
    // does not fit.
    return LengthsText::tr(
               "--bob-diameter %1 does not fit %2; every pendulum takes a bob "
               "below %3 %4")
        .arg(given(in.bobDiameterMm), which, RoundedDown(limitMm / unit.mmPer), unit.name);
  }
  // Built only once spacing and bob have passed the checks above.
  request.rows = model::BuildSheet(in);
  for (const model::SheetRow& row : request.rows) {
    if (row.lengthMm < kMinLengthMm || row.lengthMm > kMaxLengthMm) {
      constexpr double kMmPerKm = 1e6;
      // The unit follows the size, not --units, as the limits in the message are in mm and m too.
      // 150000 mm reads "150.0 m", and 8.946 mm reads "8.95 mm".
      const QString length =
          row.lengthMm >= kMmPerKm ? QString::number(row.lengthMm / kMmPerKm, 'f', 0) + " km"
          : row.lengthMm >= 1000   ? QString::number(row.lengthMm / 1000, 'f', 1) + " m"
                                   : QString::number(row.lengthMm, 'g', 3) + " mm";
      // `row.swings` fills %n and picks the plural form in the translation; the numbered places
      // are filled afterwards.
      return LengthsText::tr(
                 "pendulum %1 (%n swing(s) in %2 s) would be %3 long; every "
                 "pendulum must be from 10 mm to 100 m",
                 nullptr, row.swings)
          .arg(row.index)
          .arg(Plain(in.cycleS), length);
    }
  }
  return {};
}

}  // namespace veltaro::cli
