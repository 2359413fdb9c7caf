// SPDX-License-Identifier: MIT
// The options of veltaro-lengths: what they are, and reading them into a build-sheet request.
#include "lengths_options.h"

#include "command_line.h"
#include "file_names.h"
#include "sheet_format.h"

#include <QRegularExpression>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <utility>

namespace veltaro::cli {

namespace {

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
constexpr double kMaxLengthMm = 100e3;

QString Option(const char* name) {
  return QString::fromLatin1(name);
}

// Reads the option's value, if given, and keeps the first error met.
class Reader {
 public:
  explicit Reader(const QCommandLineParser& parser) : parser_(parser) {}

  const QString& error() const { return error_; }
  bool isSet(const char* name) const { return parser_.isSet(Option(name)); }

  void whole(const char* name, int min, int max, int& out) {
    if (const QString why = ReadWholeOption(parser_, name, min, max, out); !why.isEmpty())
      fail(why);
  }

  // A decimal number in a range, written with digits and at most one point: no exponent, no
  // nan or inf, no blanks. `accepts` says what is accepted, for the message.
  void decimal(const char* name, double min, bool minIncluded, double max, bool maxIncluded,
               const QString& accepts, double& out) {
    static const QRegularExpression kDecimal(
        QRegularExpression::anchoredPattern("[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)"));
    if (!isSet(name)) return;
    const QString text = parser_.value(Option(name));
    bool ok = kDecimal.match(text).hasMatch();
    const double value = ok ? text.toDouble(&ok) : 0;
    ok = ok && std::isfinite(value) && (minIncluded ? value >= min : value > min) &&
         (maxIncluded ? value <= max : value < max);
    if (!ok) {
      fail(QStringLiteral("--%1 must be a decimal number %2").arg(name, accepts));
      return;
    }
    out = value;
  }

  template <typename Choice>
  void choice(const char* name, const QList<std::pair<QString, Choice>>& choices, Choice& out) {
    if (const QString why = ReadChoiceOption(parser_, name, choices, out); !why.isEmpty()) {
      fail(why);
    }
  }

  void fail(const QString& message) {
    if (error_.isEmpty()) error_ = message;
  }

 private:
  const QCommandLineParser& parser_;
  QString error_;
};

// The lines of a timings file, read as they come, so that a pipe, a FIFO or a process
// substitution reads as a file does, and bounded, so that an endless stream or line is refused at
// once instead of read for ever: at most kMaxLineBytes a line and kMaxLines lines.
class TimingLines {
 public:
  static constexpr qsizetype kMaxLineBytes = 4096;
  static constexpr int kMaxLines = 10000;

  // Standard input for "-"; otherwise the file of that name, as bytes.
  explicit TimingLines(const QString& name) : name_(name) {
    if (name == QLatin1String("-")) {
      fd_ = STDIN_FILENO;
    } else {
      fd_ = ::open(NameBytes(name).constData(), O_RDONLY | O_CLOEXEC);
      owned_ = fd_ >= 0;
      if (fd_ < 0) error_ = QStringLiteral("cannot read it: ") + Reason(errno);
    }
  }
  ~TimingLines() {
    if (owned_) ::close(fd_);
  }
  TimingLines(const TimingLines&) = delete;
  TimingLines& operator=(const TimingLines&) = delete;

  // Why it cannot be read, or was read no further, or empty; as it follows the file's name in a
  // message: after ", " where it names a line, else after ": ".
  const QString& error() const { return error_; }
  QString whyAfter(const QString& name) const {
    return name +
           (error_.startsWith(QLatin1String("line ")) ? QStringLiteral(", ")
                                                      : QStringLiteral(": ")) +
           error_;
  }
  int number() const { return number_; }

  // The next line into `line`, its line break left off; false at the end or on an error.
  bool next(QByteArray& line) {
    for (;;) {
      if (const qsizetype end = buffer_.indexOf('\n'); end >= 0) {
        line = buffer_.left(end);
        buffer_.remove(0, end + 1);
        return counted(line);
      }
      if (buffer_.size() > kMaxLineBytes) return tooLong();
      if (atEnd_) {
        if (buffer_.isEmpty()) return false;
        line = std::exchange(buffer_, {});
        return counted(line);
      }
      char chunk[kMaxLineBytes];
      const ssize_t got = ::read(fd_, chunk, sizeof chunk);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        error_ = QStringLiteral("cannot read it: ") + Reason(errno);
        return false;
      }
      atEnd_ = got == 0;
      buffer_.append(chunk, got);
    }
  }

 private:
  static QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }
  bool counted(const QByteArray& line) {
    if (line.size() > kMaxLineBytes) return tooLong();
    if (++number_ > kMaxLines) {
      error_ = QStringLiteral("it has more than %1 lines").arg(kMaxLines);
      return false;
    }
    return true;
  }
  bool tooLong() {
    error_ = QStringLiteral("line %1: longer than %2 bytes").arg(number_ + 1).arg(kMaxLineBytes);
    return false;
  }

  QString name_;
  int fd_ = -1;
  bool owned_ = false;
  bool atEnd_ = false;
  QByteArray buffer_;
  int number_ = 0;
  QString error_;
};

// The timings of --tune, line by line: index,swings,seconds. Refuses a line that is not one,
// names a pendulum the sheet does not have or again, or times it far from its period.
QString ReadTimings(const QString& given, const model::SheetInputs& in,
                    std::vector<Measured>& measured) {
  constexpr int kMaxSwingsTimed = 10000;
  constexpr double kFarFromPeriod = 1.5;  // a timing this far off is a slip, not a build
  const QString name = ShownName(given);
  TimingLines lines(given);
  if (!lines.error().isEmpty()) return QStringLiteral("--tune ") + lines.whyAfter(name);
  static const QRegularExpression kLine(QRegularExpression::anchoredPattern(
      QStringLiteral(" *([0-9]{1,4}) *, *([0-9]{1,5}) *, *([0-9]{1,6}(?:\\.[0-9]{0,9})?) *")));
  std::vector<bool> seen(static_cast<size_t>(in.count), false);
  bool headerSeen = false;
  for (QByteArray bytes; lines.next(bytes);) {
    const int number = lines.number();
    const QString line = QString::fromUtf8(bytes).trimmed();
    if (line.isEmpty()) continue;
    const QRegularExpressionMatch match = kLine.match(line);
    if (!match.hasMatch()) {
      // A header: the first line with words and no figures.
      static const QRegularExpression kDigit(QStringLiteral("[0-9]"));
      if (!headerSeen && measured.empty() && !line.contains(kDigit)) {
        headerSeen = true;
        continue;
      }
      return QStringLiteral(
                 "--tune %1, line %2: expected index,swings,seconds, such as "
                 "1,10,11.765")
          .arg(name)
          .arg(number);
    }
    const int index = match.captured(1).toInt();
    const int swings = match.captured(2).toInt();
    const double seconds = match.captured(3).toDouble();
    const QString where = QStringLiteral("--tune %1, line %2: ").arg(name).arg(number);
    if (index < 1 || index > in.count) {
      return where + QStringLiteral("there is no pendulum %1 (1 to %2)").arg(index).arg(in.count);
    }
    if (seen[static_cast<size_t>(index - 1)]) {
      return where + QStringLiteral("pendulum %1 is timed twice").arg(index);
    }
    if (swings < 1 || swings > kMaxSwingsTimed || !(seconds > 0)) {
      return where + QStringLiteral("swings must be 1 to 10000 and seconds above 0");
    }
    const double targetS = in.cycleS / (in.longest + index - 1);
    const double periodS = seconds / swings;
    if (periodS > targetS * kFarFromPeriod || periodS < targetS / kFarFromPeriod ||
        periodS <= model::ModelPeriodS(model::MinimumLengthMm(in), in)) {
      return where + QStringLiteral(
                         "%1 swings in %2 s is %3 s a swing, far from pendulum %4's "
                         "%5 s: check the count")
                         .arg(swings)
                         .arg(match.captured(3), QString::number(periodS, 'f', 3))
                         .arg(index)
                         .arg(QString::number(targetS, 'f', 3));
    }
    seen[static_cast<size_t>(index - 1)] = true;
    measured.push_back({index, swings, seconds});
  }
  if (!lines.error().isEmpty()) return QStringLiteral("--tune ") + lines.whyAfter(name);
  if (measured.empty()) return QStringLiteral("--tune %1: no timings in it").arg(name);
  return {};
}

// A limit shown with three significant digits or to 0.01, rounded down so that the figure fits;
// below a millionth of a millionth, as a power of ten, and as 0 when it is too small to hold.
QString RoundedDown(double limit) {
  constexpr int kMinDecimals = 2;
  constexpr int kDigits = 3;
  constexpr int kMaxDecimals = 12;
  if (!(limit > 0) || !std::isfinite(limit)) return QStringLiteral("0");
  const int exponent = static_cast<int>(std::floor(std::log10(limit)));
  const int decimals = std::max(kMinDecimals, kDigits - 1 - exponent);
  if (decimals <= kMaxDecimals) {
    const double scale = std::pow(10.0, decimals);
    return QString::number(std::floor(limit * scale) / scale, 'f', decimals);
  }
  constexpr double kMantissaScale = 100;  // two decimals after the first digit
  const double mantissa =
      std::floor(limit / std::pow(10.0, exponent) * kMantissaScale) / kMantissaScale;
  return QStringLiteral("%1e%2").arg(QString::number(mantissa, 'f', kDigits - 1)).arg(exponent);
}

}  // namespace

void AddLengthsOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral(
      "Prints the lengths for building a real pendulum wave: one row per pendulum, 1 the\n"
      "longest, each making one swing more per cycle than the one before it.\n"
      "\n"
      "10 swings  the time for ten swings, there and back, to check with a stopwatch\n"
      "length     vertical distance from the pivot line to the bob's centre\n"
      "string     each string of the V, from the beam to where it is tied to the ball\n"
      "tolerance  how far a length (and a string) may be off, plus or minus, before that\n"
      "           pendulum drifts by --drift degrees of its swing over one cycle\n"
      "place      the pivot's place along the beam, from pendulum 1's\n"
      "\n"
      "A ball on flexible strings hinges where they are tied: ball and strings swing as two\n"
      "linked bodies, with the period of the slower of their two ways of swinging (--rigid\n"
      "for a ball fixed to stiff strings).\n"
      "\n"
      "A swing from --release degrees takes longer than a small one; the lengths undo that\n"
      "at the release angle. The swing of a real pendulum dies away, so this is the\n"
      "correction at release: leave --release at 0 for lengths exact for small swings."));
  AddCommonOptions(parser);
  parser.addOptions({
      {QStringLiteral("count"), QStringLiteral("Pendulums, 1 to 60 (default 15)."),
       QStringLiteral("N")},
      {QStringLiteral("longest"),
       QStringLiteral("Swings of the longest in one cycle, 1 to 1000 (default 51)."),
       QStringLiteral("F")},
      {QStringLiteral("cycle"),
       QStringLiteral("Seconds after which the row lines up again, above 0 and at most 3600 "
                      "(default 60)."),
       QStringLiteral("S")},
      {QStringLiteral("g"), QStringLiteral("--g: gravity in m/s^2, 1 to 30 (default 9.81)."),
       QStringLiteral("G")},
      {QStringLiteral("latitude"),
       QStringLiteral("Use the normal gravity (WGS-84) at this latitude instead of --g, -90 to "
                      "90."),
       QStringLiteral("DEG")},
      {QStringLiteral("altitude"),
       QStringLiteral("With --latitude: metres above sea level, -500 to 9000 (default 0)."),
       QStringLiteral("M")},
      {QStringLiteral("release"),
       QStringLiteral("Angle the bobs are let go from, 0 to below 90 (default 0: small "
                      "swings)."),
       QStringLiteral("DEG")},
      {QStringLiteral("bob-diameter"),
       QStringLiteral("Diameter of a solid spherical bob in mm (default 0: a point); it must fit "
                      "every pendulum."),
       QStringLiteral("MM")},
      {QStringLiteral("v-spread"),
       QStringLiteral("Distance along the beam between the two strings of each V in mm, 0 to "
                      "10000 (default 0: one string)."),
       QStringLiteral("MM")},
      {QStringLiteral("eye"),
       QStringLiteral("From the top of the ball to where the strings are tied (an eye or a hook), "
                      "in mm, 0 to 1000 (default 0)."),
       QStringLiteral("MM")},
      {QStringLiteral("rigid"),
       QStringLiteral("The ball is fixed to stiff strings or a rod and swings as one body, not "
                      "hinged at its tie point.")},
      {QStringLiteral("spacing"),
       QStringLiteral("Between neighbouring pivots along the beam in mm, more than the bob's "
                      "diameter (default the diameter and 10 mm; 25 mm for a point)."),
       QStringLiteral("MM")},
      {QStringLiteral("tune"),
       QStringLiteral("Timings of the build as CSV lines index,swings,seconds (a header line "
                      "allowed; - for standard input): prints, for each pendulum timed, the "
                      "change to make and its drift now and after."),
       QStringLiteral("FILE")},
      {QStringLiteral("drift"),
       QStringLiteral("Phase error allowed over one cycle, for the tolerance, 0.1 to 90 degrees "
                      "(default 10)."),
       QStringLiteral("DEG")},
      {QStringLiteral("units"),
       QStringLiteral("mm, cm or in, for every length printed (default mm)."), QStringLiteral("U")},
      {QStringLiteral("format"),
       QStringLiteral("text (an aligned table), csv, json, or pdf (a page to print, with a "
                      "drawing of what each length is measured between and a box to tick for "
                      "each pendulum tuned) (default text)."),
       QStringLiteral("F")},
      {QStringLiteral("paper"), QStringLiteral("With --format pdf: a4 or letter (default a4)."),
       QStringLiteral("P")},
      {{QStringLiteral("o"), QStringLiteral("output")},
       QStringLiteral("Write to FILE (- for standard output, the default); it is replaced only "
                      "once the whole sheet is made."),
       QStringLiteral("FILE")},
  });
}

LengthsReading ReadLengthsOptions(const QCommandLineParser& parser) {
  LengthsRequest request;
  model::SheetInputs& in = request.inputs;
  Reader read(parser);
  if (const QString repeated = RepeatedOption(parser); !repeated.isEmpty()) read.fail(repeated);
  read.whole("count", 1, kMaxCount, in.count);
  read.whole("longest", 1, kMaxLongest, in.longest);
  read.decimal("cycle", 0, false, kMaxCycleS, true, QStringLiteral("above 0 and at most 3600"),
               in.cycleS);
  read.decimal("g", kMinGravityMPerS2, true, kMaxGravityMPerS2, true,
               QStringLiteral("from 1 to 30"), in.gravityMPerS2);
  if (read.isSet("latitude")) {
    LatitudeGravity place{0, 0};
    read.decimal("latitude", -kMaxLatitudeDeg, true, kMaxLatitudeDeg, true,
                 QStringLiteral("from -90 to 90"), place.latitudeDeg);
    read.decimal("altitude", kMinAltitudeM, true, kMaxAltitudeM, true,
                 QStringLiteral("from -500 to 9000"), place.altitudeM);
    if (read.isSet("g")) read.fail(QStringLiteral("--g and --latitude cannot be used together"));
    request.fromLatitude = place;
    in.gravityMPerS2 = model::NormalGravity(place.latitudeDeg, place.altitudeM);
  } else if (read.isSet("altitude")) {
    read.fail(QStringLiteral("--altitude needs --latitude"));
  }
  read.decimal("release", 0, true, kMaxReleaseDeg, false, QStringLiteral("from 0 to below 90"),
               in.releaseDeg);
  read.decimal("bob-diameter", 0, true, HUGE_VAL, false, QStringLiteral("of 0 or more"),
               in.bobDiameterMm);
  read.decimal("v-spread", 0, true, kMaxVSpreadMm, true, QStringLiteral("from 0 to 10000"),
               in.vSpreadMm);
  read.decimal("eye", 0, true, kMaxEyeMm, true, QStringLiteral("from 0 to 1000"), in.eyeMm);
  read.decimal("spacing", 0, false, kMaxSpacingMm, true,
               QStringLiteral("above 0 and at most 10000"), in.spacingMm);
  in.rigid = read.isSet("rigid");
  read.decimal("drift", kMinDriftDeg, true, kMaxDriftDeg, true, QStringLiteral("from 0.1 to 90"),
               in.driftDeg);
  read.choice<LengthUnit>("units",
                          {{QStringLiteral("mm"), LengthUnit::Mm},
                           {QStringLiteral("cm"), LengthUnit::Cm},
                           {QStringLiteral("in"), LengthUnit::In}},
                          request.unit);
  read.choice<SheetFormat>("format",
                           {{QStringLiteral("text"), SheetFormat::Text},
                            {QStringLiteral("csv"), SheetFormat::Csv},
                            {QStringLiteral("json"), SheetFormat::Json},
                            {QStringLiteral("pdf"), SheetFormat::Pdf}},
                           request.format);
  read.choice<Paper>("paper",
                     {{QStringLiteral("a4"), Paper::A4}, {QStringLiteral("letter"), Paper::Letter}},
                     request.paper);
  if (read.isSet("paper") && request.format != SheetFormat::Pdf)
    read.fail(QStringLiteral("--paper is for --format pdf"));
  if (read.isSet("tune") && request.format == SheetFormat::Pdf)
    read.fail(QStringLiteral("--tune prints text, csv or json, not pdf"));
  if (read.isSet("output")) {
    request.output = parser.value(QStringLiteral("output"));
    if (request.output.isEmpty()) read.fail(QStringLiteral("-o needs a file name"));
  }
  if (const QString stray = StrayArgument(parser); !stray.isEmpty()) read.fail(stray);
  if (!read.error().isEmpty()) return {std::nullopt, read.error()};

  if (in.spacingMm > 0 && in.spacingMm <= in.bobDiameterMm) {
    return {std::nullopt,
            QStringLiteral("--spacing %1 mm is not more than the bob's diameter, %2 mm: "
                           "neighbouring balls would touch")
                .arg(parser.value(QStringLiteral("spacing")), Plain(in.bobDiameterMm))};
  }
  if (const std::optional<int> tooShort = model::FirstTooShortForBob(in)) {
    const QString which =
        QStringLiteral("pendulum %1 (%2 swings)").arg(*tooShort).arg(in.longest + *tooShort - 1);
    const double limitMm = model::BobDiameterLimitMm(in);
    if (in.eyeMm > 0 && (in.bobDiameterMm == 0 || limitMm <= 0)) {
      // No ball would fit: the eye alone puts the tie point above the beam.
      return {std::nullopt,
              QStringLiteral("--eye %1 mm is too long for %2: its tie point would be above the "
                             "beam")
                  .arg(Plain(in.eyeMm), which)};
    }
    return {std::nullopt,
            QStringLiteral("--bob-diameter %1 mm does not fit %2; every pendulum takes a bob "
                           "below %3 mm")
                .arg(Plain(in.bobDiameterMm), which, RoundedDown(limitMm))};
  }
  request.rows = model::BuildSheet(in);
  for (const model::SheetRow& row : request.rows) {
    if (row.lengthMm < kMinLengthMm || row.lengthMm > kMaxLengthMm) {
      constexpr double kMmPerKm = 1e6;
      const QString length =
          row.lengthMm >= kMmPerKm ? QString::number(row.lengthMm / kMmPerKm, 'f', 0) + " km"
          : row.lengthMm >= 1000   ? QString::number(row.lengthMm / 1000, 'f', 1) + " m"
                                   : QString::number(row.lengthMm, 'g', 3) + " mm";
      return {std::nullopt,
              QStringLiteral("pendulum %1 (%2 swing%3 in %4 s) would be %5 long; every pendulum "
                             "must be from 10 mm to 100 m")
                  .arg(row.index)
                  .arg(row.swings)
                  .arg(row.swings == 1 ? "" : "s", Plain(in.cycleS), length)};
    }
  }
  if (read.isSet("tune")) {
    if (const QString why = ReadTimings(parser.value(QStringLiteral("tune")), in, request.measured);
        !why.isEmpty()) {
      return {std::nullopt, why};
    }
  }
  return {request, QString()};
}

}  // namespace veltaro::cli
