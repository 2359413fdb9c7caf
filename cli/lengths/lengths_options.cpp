// SPDX-License-Identifier: MIT
// The options of veltaro-lengths: what they are, and reading them into a build-sheet request.
#include "lengths_options.h"

#include "command_line.h"
#include "file_names.h"
#include "pending_file.h"
#include "sheet_format.h"
#include "sheet_options.h"
#include "texts.h"
#include "wait_notice.h"

#include <QRegularExpression>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <optional>
#include <utility>

namespace veltaro::cli {

namespace {

// The lines of a timings file, read as they come, so that a pipe, a FIFO or a process
// substitution reads as a file does, and bounded, so that an endless stream or line is refused at
// once instead of read for ever: at most kMaxLineBytes a line and kMaxLines lines.
class TimingLines {
 public:
  // A line of exactly 4096 bytes passes, its break not counted; one of 4097 does not. This is also
  // the size of a read, so buffer_ holds at most 8192 bytes: up to 4096 still without a break,
  // plus one chunk.
  static constexpr qsizetype kMaxLineBytes = 4096;
  static constexpr int kMaxLines = 10000;

  // Standard input for "-"; otherwise the file of that name, as bytes.
  explicit TimingLines(const QString& name) : name_(name) {
    if (name == QLatin1String("-")) {
      fd_ = STDIN_FILENO;
    } else {
      // A FIFO opens only once something opens it to write.
      const WaitNotice waiting(name);
      do {
        fd_ = ::open(NameBytes(name).constData(), O_RDONLY | O_CLOEXEC);
      } while (fd_ < 0 && errno == EINTR);
      owned_ = fd_ >= 0;
      if (fd_ < 0) error_ = LengthsText::tr("cannot read it: ") + Reason(errno);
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
      // Until the first bytes come through a pipe or FIFO, the wait for them is said after a
      // second.
      std::optional<WaitNotice> waiting;
      if (!started_) waiting.emplace(name_, fd_);
      const ssize_t got = ::read(fd_, chunk, sizeof chunk);
      started_ = true;
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        error_ = LengthsText::tr("cannot read it: ") + Reason(errno);
        return false;
      }
      atEnd_ = got == 0;
      buffer_.append(chunk, got);
    }
  }

 private:
  bool counted(const QByteArray& line) {
    if (line.size() > kMaxLineBytes) return tooLong();
    if (++number_ > kMaxLines) {
      error_ = LengthsText::tr("it has more than %1 lines").arg(kMaxLines);
      return false;
    }
    return true;
  }
  bool tooLong() {
    error_ = LengthsText::tr("line %1: longer than %2 bytes").arg(number_ + 1).arg(kMaxLineBytes);
    return false;
  }

  QString name_;
  int fd_ = -1;
  bool owned_ = false;
  bool atEnd_ = false;
  bool started_ = false;  // a read has returned
  QByteArray buffer_;
  int number_ = 0;
  QString error_;
};

// One field of a timing, `shown` as a message quotes it: a whole number in a range, or seconds
// above 0; why not, or empty.
QString WholeField(const QString& text, const QString& shown, const char* what, int min, int max,
                   int& out) {
  const std::optional<long long> value = WholeNumberIn(text);
  if (!value || *value < min || *value > max) {
    return LengthsText::tr("%1 must be a whole number from %2 to %3, not \"%4\"")
        .arg(LengthsText::tr(what))
        .arg(min)
        .arg(max)
        .arg(shown);
  }
  out = static_cast<int>(*value);
  return {};
}

QString SecondsField(const QString& text, const QString& shown, double max, double& out) {
  const std::optional<double> seconds = DecimalNumberIn(text);
  if (!seconds) {
    return LengthsText::tr("seconds must be a decimal number, such as 11.765, not \"%1\"")
        .arg(shown);
  }
  const double value = *seconds;
  if (!(value > 0)) return LengthsText::tr("seconds must be above 0, not %1").arg(shown);
  if (value > max) {
    return LengthsText::tr("seconds must be at most %1, not %2").arg(Plain(max), shown);
  }
  out = value;
  return {};
}

// The timings of --tune, line by line: index,swings,seconds. Refuses a line that is not one,
// names a pendulum the sheet does not have or again, or times it so far from its period that the
// swings were likely miscounted.
QString ReadTimings(const QString& given, const model::SheetInputs& in,
                    std::vector<Measured>& measured) {
  constexpr int kMaxSwingsTimed = 10000;
  constexpr double kMaxSecondsTimed = 1e6;
  constexpr double kMiscount = 0.10;  // a timing this far from its period is a slip, not a build
  const QString name = ShownName(given);
  TimingLines lines(given);
  if (!lines.error().isEmpty()) return QStringLiteral("--tune ") + lines.whyAfter(name);
  std::vector<bool> seen(static_cast<size_t>(in.count), false);
  bool headerSeen = false;
  for (QByteArray bytes; lines.next(bytes);) {
    const int number = lines.number();
    // What spreadsheets write as "CSV UTF-8" starts with a byte-order mark.
    if (number == 1 && bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    // Bytes that are not UTF-8 and control characters are kept, to be shown escaped.
    const QString line = ArgumentText(bytes).trimmed();
    if (line.isEmpty()) continue;
    const QString where = LengthsText::tr("--tune %1, line %2: ").arg(name).arg(number);
    // A header: the first line, with words and no figures.
    static const QRegularExpression kDigit(QStringLiteral("[0-9]"));
    if (!headerSeen && measured.empty() && !line.contains(kDigit)) {
      headerSeen = true;
      continue;
    }
    QStringList fields = line.split(',');
    for (QString& field : fields) field = field.trimmed();
    // As each field is quoted in a message: a NUL or an escape sequence cannot cut it short or
    // steer the terminal.
    QStringList shown;
    for (const QString& field : fields) shown << ShownName(field);
    if (fields.size() != 3) {
      return where + LengthsText::tr("expected index,swings,seconds, such as 1,10,11.765");
    }
    int index = 0;
    int swings = 0;
    double seconds = 0;
    QString why = WholeField(fields[0], shown[0], QT_TRANSLATE_NOOP("LengthsText", "the index"), 1,
                             in.count, index);
    if (why.isEmpty())
      why = WholeField(fields[1], shown[1], QT_TRANSLATE_NOOP("LengthsText", "swings"), 1,
                       kMaxSwingsTimed, swings);
    if (why.isEmpty()) why = SecondsField(fields[2], shown[2], kMaxSecondsTimed, seconds);
    if (!why.isEmpty()) return where + why;
    if (seen[static_cast<size_t>(index - 1)]) {
      return where + LengthsText::tr("pendulum %1 is timed twice").arg(index);
    }
    const double targetS = in.cycleS / (in.longest + index - 1);
    const double periodS = seconds / swings;
    const double off = periodS / targetS - 1;
    if (std::abs(off) > kMiscount ||
        periodS <= model::ModelPeriodS(model::MinimumLengthMm(in), in)) {
      QString message =
          (off > 0 ? LengthsText::tr("%1 swings in %2 s is %3 s a swing, %4 % slower than "
                                     "pendulum %5's %6 s")
                   : LengthsText::tr("%1 swings in %2 s is %3 s a swing, %4 % faster than "
                                     "pendulum %5's %6 s"))
              .arg(swings)
              .arg(shown[2], QString::number(periodS, 'f', 3),
                   QString::number(std::abs(off) * 100, 'f', 0))
              .arg(index)
              .arg(QString::number(targetS, 'f', 3));
      const long long fits = std::llround(seconds / targetS);
      if (fits >= 1 && fits <= kMaxSwingsTimed &&
          std::abs(seconds / static_cast<double>(fits) / targetS - 1) <= kMiscount) {
        message += LengthsText::tr(": a miscount? %1 swings would fit").arg(fits);
      } else {
        message += LengthsText::tr(": check the timing and the pendulum's number");
      }
      return where + message;
    }
    seen[static_cast<size_t>(index - 1)] = true;
    measured.push_back({index, swings, seconds});
  }
  if (!lines.error().isEmpty()) return QStringLiteral("--tune ") + lines.whyAfter(name);
  if (measured.empty()) return LengthsText::tr("--tune %1: no timings in it").arg(name);
  return {};
}

// The beam, the strings and the balls as bought, into request.workshop.
void ReadWorkshopOptions(OptionReader& read, LengthsRequest& request) {
  // Has to follow ReadSheetOptions, as it needs the unit that lengths are typed in and the bob's
  // diameter to weigh the ball.
  constexpr double kMaxAllowanceMm = 1000;
  constexpr double kMaxStringDiameterMm = 10;
  constexpr double kMaxBallMassG = 100e3;
  model::Workshop& shop = request.workshop;
  // Set before the reads below, so that a length given on the command line replaces these. Like
  // the other lengths of the workshop they are kept in mm: 25.4 and 50.8.
  if (request.unit == LengthUnit::In) {
    // Round figures for a tape in inches: 1 in of beam, 2 in of string for knots.
    const double inch = UnitOf(LengthUnit::In).mmPer;
    shop.beamMarginMm = inch;
    shop.knotAllowanceMm = 2 * inch;
  }
  read.length("beam-margin", request.unit, 0, true, kMaxAllowanceMm, true, shop.beamMarginMm);
  read.length("knot-allowance", request.unit, 0, true, kMaxAllowanceMm, true, shop.knotAllowanceMm);
  read.length("string-diameter", request.unit, 0, false, kMaxStringDiameterMm, true,
              shop.stringDiameterMm);
  const auto named = [](auto... stuff) {
    return QList{std::pair{QString::fromLatin1(stuff.name), stuff}...};
  };
  read.choice("string-material",
              named(model::kNylonString, model::kPolyesterString, model::kDyneemaString,
                    model::kSteelString),
              shop.string);
  model::BallStuff ball{};
  read.choice("ball-material",
              named(model::kSteelBall, model::kBrassBall, model::kGlassBall, model::kWoodBall,
                    model::kPlasticBall),
              ball);
  // Worked out even when there is no diameter, or when --ball-mass is given as well. The checks
  // below refuse both cases, so such a mass does not reach a sheet.
  if (read.isSet("ball-material")) {
    shop.ballMassG = model::BallMassG(request.inputs.bobDiameterMm, ball);
  }
  if (read.isSet("ball-mass")) {
    double grams = 0;
    read.decimal("ball-mass", 0, false, kMaxBallMassG, true,
                 LengthsText::tr("of grams above 0 and at most 100000"), grams);
    shop.ballMassG = grams;
  }
  // The chain gives one complaint at most. Either ball option has set ballMassG by now, so the
  // last test holds only when neither was given.
  const bool string = read.isSet("string-diameter");
  if (read.isSet("ball-material") && read.isSet("ball-mass")) {
    read.fail(LengthsText::tr("--ball-material and --ball-mass cannot be used together"));
  } else if (read.isSet("ball-material") && request.inputs.bobDiameterMm == 0) {
    read.fail(LengthsText::tr("--ball-material needs --bob-diameter, or give --ball-mass"));
  } else if (string && !shop.ballMassG) {
    read.fail(LengthsText::tr("--string-diameter needs --ball-material or --ball-mass"));
  }
  for (const char* needsString : {"string-material", "ball-material", "ball-mass"}) {
    if (read.isSet(needsString) && !string) {
      read.fail(LengthsText::tr("--%1 is for --string-diameter").arg(QLatin1String(needsString)));
    }
  }
}

}  // namespace

void AddLengthsOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(LengthsText::tr(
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
  AddSheetOptions(parser);
  parser.addOptions({
      {QStringLiteral("beam-margin"),
       LengthsText::tr("Beam beyond the end holes, at each end, 0 to 1000 mm (default 30 mm, or "
                       "1 in with --units in)."),
       QStringLiteral("LENGTH")},
      {QStringLiteral("knot-allowance"),
       LengthsText::tr("Added to each string to cut, for its knots, 0 to 1000 mm (default 50 mm, "
                       "or 2 in with --units in)."),
       QStringLiteral("LENGTH")},
      {QStringLiteral("string-diameter"),
       LengthsText::tr("The strings' diameter, above 0 and at most 10 mm: estimates how far the "
                       "ball stretches them and what their own mass does, which the lengths leave "
                       "out; needs --ball-material or --ball-mass."),
       QStringLiteral("LENGTH")},
      {QStringLiteral("string-material"),
       LengthsText::tr("With --string-diameter: nylon, polyester, dyneema or steel (default "
                       "nylon)."),
       QStringLiteral("M")},
      {QStringLiteral("ball-material"),
       LengthsText::tr("With --string-diameter: steel, brass, glass, wood or plastic, for the "
                       "ball's mass from its diameter."),
       QStringLiteral("M")},
      {QStringLiteral("ball-mass"),
       LengthsText::tr("With --string-diameter: the ball's mass in grams, above 0 and at most "
                       "100000, instead of --ball-material."),
       QStringLiteral("G")},
      {QStringLiteral("tune"),
       LengthsText::tr("Timings of the build as CSV lines index,swings,seconds (a header line "
                       "allowed; - for standard input): prints, for each pendulum timed, the "
                       "change to make and its drift now and after."),
       QStringLiteral("FILE")},
      {QStringLiteral("timing-error"),
       LengthsText::tr(
           "Seconds a stopwatch's timing may be off (one standard deviation), 0.01 to 5 "
           "(default 0.2: a hand on the button): how sure each change of --tune is, and "
           "how many swings the sheet says to time."),
       QStringLiteral("S")},
      {QStringLiteral("format"),
       LengthsText::tr("text (an aligned table), csv, json, or pdf (a page to print, with a "
                       "drawing of what each length is measured between and a box to tick for "
                       "each pendulum tuned) (default text)."),
       QStringLiteral("F")},
      {QStringLiteral("paper"), LengthsText::tr("With --format pdf: a4 or letter (default a4)."),
       QStringLiteral("P")},
      {{QStringLiteral("o"), QStringLiteral("output")},
       LengthsText::tr("Write to FILE (- for standard output, the default); it is replaced only "
                       "once the whole sheet is made."),
       QStringLiteral("FILE")},
  });
}

LengthsReading ReadLengthsOptions(const QCommandLineParser& parser) {
  LengthsRequest request;
  OptionReader read(parser);
  if (const QString repeated = RepeatedOption(parser); !repeated.isEmpty()) read.fail(repeated);
  ReadSheetOptions(read, request);
  ReadWorkshopOptions(read, request);
  read.decimal("timing-error", 0.01, true, 5, true, LengthsText::tr("from 0.01 to 5"),
               request.timingErrorS);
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
    read.fail(LengthsText::tr("--paper is for --format pdf"));
  if (read.isSet("tune") && request.format == SheetFormat::Pdf)
    read.fail(LengthsText::tr("--tune prints text, csv or json, not pdf"));
  if (read.isSet("output")) {
    request.output = parser.value(QStringLiteral("output"));
    if (request.output.isEmpty()) read.fail(LengthsText::tr("-o needs a file name"));
  }
  if (const QString stray = StrayArgument(parser); !stray.isEmpty()) read.fail(stray);
  if (!read.error().isEmpty()) return {std::nullopt, read.error()};

  if (const QString why = CheckSheet(parser, request); !why.isEmpty()) return {std::nullopt, why};
  if (read.isSet("tune")) {
    // A slip of the keyboard must not replace the timings with the report.
    const QString timings = parser.value(QStringLiteral("tune"));
    if (!request.output.isEmpty() && !IsStandardOutput(request.output) &&
        (timings == QLatin1String("-") ? StandardInputIs(request.output)
                                       : SameFile(request.output, timings))) {
      return {std::nullopt, LengthsText::tr("-o %1 would replace the timings of --tune")
                                .arg(ShownName(request.output))};
    }
    if (const QString why =
            ReadTimings(parser.value(QStringLiteral("tune")), request.inputs, request.measured);
        !why.isEmpty()) {
      return {std::nullopt, why};
    }
  }
  return {request, QString()};
}

}  // namespace veltaro::cli
