// SPDX-License-Identifier: MIT
// veltaro-lengths as a user runs it: its table, CSV and JSON, the units, and every refusal.
#include "run_program.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// Runs the built veltaro-lengths program with given arguments and checks what a user would see:
// the exit status, standard output and standard error. The tests go through this helper to start
// the program, then cut the output into lines or parse it as CSV or JSON and compare it with
// worked figures. Where a test has a partner ending in _data, that partner fills a table and the
// test runs once per row. No state is shared between tests, so they can run in any order.
Run Lengths(const QStringList& args) {
  return RunProgram(QStringLiteral(VELTARO_LENGTHS), args);
}

// A text ending in a line break splits into a last empty piece, which is dropped so that the size
// is the number of printed lines. One such piece goes at most: an extra blank line at the end
// still counts. Splitting an empty text gives one empty piece, so last() has something to read and
// the result is an empty list.
QStringList Lines(const QString& text) {
  QStringList lines = text.split('\n');
  if (lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// Length, string and tolerance of each pendulum, read back from a sheet in `format`.
QList<QList<double>> Measures(const QString& format, const QString& unit) {
  // The V spread makes the string differ from the length, so a reader that mixed up the two
  // columns would be noticed. Three pendulums keep the runs short and fix the number of rows
  // expected below.
  const Run run = Lengths({"--format", format, "--units", unit, "--count", "3", "--bob-diameter",
                           "40", "--v-spread", "120"});
  QList<QList<double>> rows;
  if (format == QLatin1String("json")) {
    // Output that is not valid JSON gives an empty array here, hence no rows, which the caller's
    // check on the number of rows turns into a failure.
    const QJsonArray pendulums =
        QJsonDocument::fromJson(run.out.toUtf8())[QStringLiteral("pendulums")].toArray();
    for (const QJsonValue& p : pendulums) {
      rows.append({p[QStringLiteral("length")].toDouble(), p[QStringLiteral("string")].toDouble(),
                   p[QStringLiteral("tolerance")].toDouble()});
    }
    return rows;
  }
  const bool csv = format == QLatin1String("csv");
  // CSV has one line before its rows, the column names; the text table has two, the inputs and the
  // header. The 3 matches --count above and leaves out the table's closing line.
  const QStringList lines = Lines(run.out).mid(csv ? 1 : 2, 3);
  for (const QString& line : lines) {
    // The table pads its columns with runs of blanks; simplified() reduces each run to one, so
    // that both formats give the same six fields. Index, swings and period come first, the three
    // measures from field 3 on.
    QStringList fields = csv ? line.split(',') : line.simplified().split(' ');
    fields.last().remove(QChar(0x00b1));
    rows.append({fields[3].toDouble(), fields[4].toDouble(), fields[5].toDouble()});
  }
  return rows;
}

}  // namespace

// Qt Test calls the private slots by itself, so a new test needs no registration beyond being
// declared here.
class LengthsTest : public QObject {
  Q_OBJECT

 private slots:
  void theDefaultTableIsAlignedAndSaysWhatItUsed() {
    const Run run = Lengths({});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QStringList lines = Lines(run.out);
    QCOMPARE(lines.size(), 1 + 1 + 15 + 1);  // inputs, header, rows, what the columns measure
    for (const char* input :
         {"15 pendulums", "longest 51 swings per 60 s cycle", "g 9.81 m/s^2 (given)",
          "release 0 deg", "bob diameter 0 mm", "V spread 0 mm", "drift 10 deg"}) {
      QVERIFY2(lines[0].contains(QLatin1String(input)), input);
    }
    QVERIFY(lines.last().startsWith(QStringLiteral("length: ")));

    // Leaves out the inputs line and the closing line. With the header at 0, table[n] is the row
    // of pendulum n.
    const QStringList table = lines.mid(1, 16);
    const QString& header = table.front();
    QCOMPARE(header.simplified(), QStringLiteral("index swings period (s) length (mm) string (mm) "
                                                 "tolerance (mm)"));
    // Right-aligned: every row ends its length where the header ends "length (mm)".
    const qsizetype lengthEnd = header.indexOf(QStringLiteral("length (mm)")) + 11;
    // Equal sizes mean equal widths here, as ± is a single QChar.
    for (const QString& line : table) QCOMPARE(line.size(), header.size());
    // The period is 60 / 51 = 1.176471 s, and 9.81 x 1.176471^2 / 4 pi^2 = 0.34393 m. With no V
    // spread the string equals the length. The tolerance agrees with 2 x 343.93 x (10 / 360) / 51
    // = 0.37, the change in length that shifts the pendulum by 10 degrees in a cycle.
    QCOMPARE(table[1].simplified(), QStringLiteral("1 51 1.176471 343.93 343.93 \u00b10.37"));
    QCOMPARE(table[15].simplified(), QStringLiteral("15 65 0.923077 211.73 211.73 \u00b10.18"));
    // A figure such as 343.93 is six characters long, so these six must end exactly where the
    // header's "length (mm)" ends.
    QCOMPARE(table[1].mid(lengthEnd - 6, 6), QStringLiteral("343.93"));
    QCOMPARE(table[15].mid(lengthEnd - 6, 6), QStringLiteral("211.73"));
  }

  void localGravityIsShownAndUsed() {
    const Run run = Lengths({"--latitude", "52", "--count", "1"});
    QCOMPARE(run.status, 0);
    const QStringList lines = Lines(run.out);
    QVERIFY2(lines[0].contains(QStringLiteral(
                 "1 pendulum, longest 51 swings per 60 s cycle, g 9.812474078 m/s^2 (WGS-84 at "
                 "latitude 52 deg, altitude 0 m)")),
             qPrintable(lines[0]));
    QCOMPARE(lines[2].simplified(), QStringLiteral("1 51 1.176471 344.02 344.02 \u00b10.37"));
  }

  void csvHasItsHeaderAndTheChosenUnit_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("first");  // length, string, tolerance of pendulum 1
    // The length is below the default 343.93 because of the release angle and the bob. The string
    // is the hypotenuse over half the V spread: sqrt(342.16^2 + 60^2) = 347.38.
    QTest::newRow("mm") << "mm"
                        << "342.16,347.38,0.37";
    QTest::newRow("cm") << "cm"
                        << "34.216,34.738,0.037";
    // Inches come from the unrounded length: the printed 342.16 mm divided by 25.4 would give
    // 13.4709, not 13.4707.
    QTest::newRow("in") << "in"
                        << "13.4707,13.6762,0.0147";
  }

  void csvHasItsHeaderAndTheChosenUnit() {
    QFETCH(QString, unit);
    QFETCH(QString, first);
    const Run run = Lengths({"--format", "csv", "--units", unit, "--release", "10",
                             "--bob-diameter", "40", "--v-spread", "120"});
    QCOMPARE(run.status, 0);
    const QStringList lines = Lines(run.out);
    // The column names and the default 15 pendulums.
    QCOMPARE(lines.size(), 16);
    QCOMPARE(lines[0], QStringLiteral("index,swings,period_s,length,string,tolerance"));
    for (const QString& line : lines.mid(1)) {
      const QStringList fields = line.split(',');
      QCOMPARE(fields.size(), 6);
      for (const QString& field : fields) {
        bool ok = false;
        field.toDouble(&ok);
        QVERIFY2(ok, qPrintable(line));
      }
    }
    QCOMPARE(lines[1], QStringLiteral("1,51,1.176471,") + first);
  }

  void everyFormatGivesEveryMeasureInTheChosenUnit_data() {
    // Regression: JSON gave the tolerance in millimetres whatever --units said.
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("within");  // mm: what the format's rounding allows
    // Hundredths of a millimetre and thousandths of a centimetre are the same step, so both units
    // should round alike, as 342.16 mm and 34.216 cm do. The 0.006 absorbs floating-point error
    // yet still fails a difference of one step, 0.01 mm.
    QTest::newRow("text") << "text" << 0.006;
    QTest::newRow("csv") << "csv" << 0.006;
    QTest::newRow("json") << "json" << 1e-9;
  }

  void everyFormatGivesEveryMeasureInTheChosenUnit() {
    QFETCH(QString, format);
    QFETCH(double, within);
    const QList<QList<double>> mm = Measures(format, QStringLiteral("mm"));
    const QList<QList<double>> cm = Measures(format, QStringLiteral("cm"));
    // Checked before the loop, which would pass without comparing anything if no rows had been
    // read, and would index past the end if cm had fewer than mm.
    QCOMPARE(mm.size(), 3);
    QCOMPARE(cm.size(), 3);
    for (qsizetype row = 0; row < mm.size(); ++row) {
      for (qsizetype column = 0; column < 3; ++column) {
        // A tolerance left in millimetres would show here: 0.37 read as centimetres becomes 3.7,
        // far from 0.37.
        QVERIFY2(std::abs(cm[row][column] * 10 - mm[row][column]) <= within,
                 qPrintable(QStringLiteral("row %1 column %2: %3 cm, %4 mm")
                                .arg(row)
                                .arg(column)
                                .arg(cm[row][column])
                                .arg(mm[row][column])));
      }
    }
  }

  void jsonCarriesInputsAndFullPrecision() {
    // The latitude also shows that a value starting with a minus sign is taken as the option's
    // value and not as another option.
    const Run run =
        Lengths({"--format", "json", "--units", "cm", "--latitude", "-33.9", "--altitude", "100"});
    QCOMPARE(run.status, 0);
    QJsonParseError error;
    const QJsonObject sheet = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject inputs = sheet[QStringLiteral("inputs")].toObject();
    QCOMPARE(inputs[QStringLiteral("count")].toInt(), 15);
    QCOMPARE(inputs[QStringLiteral("units")].toString(), QStringLiteral("cm"));
    QCOMPARE(inputs[QStringLiteral("latitude_deg")].toDouble(), -33.9);
    // The g read here is checked against a known figure first and then used for the expected
    // length below, so the length is tested against the g the sheet itself reports.
    const double g = inputs[QStringLiteral("g_m_per_s2")].toDouble();
    QVERIFY(std::abs(g - 9.796100) < 1e-6);
    const QJsonArray pendulums = sheet[QStringLiteral("pendulums")].toArray();
    QCOMPARE(pendulums.size(), 15);
    const QJsonObject last = pendulums.last().toObject();
    QCOMPARE(last[QStringLiteral("index")].toInt(), 15);
    // Swings rise by one from pendulum to pendulum, from 51 for the first to 51 + 14 = 65 for the
    // fifteenth.
    QCOMPARE(last[QStringLiteral("swings")].toInt(), 65);
    // Full precision: g (60 / 65)^2 / 4 pi^2 in cm, to far better than the table's 0.001 cm.
    const double expectedCm = g * (60.0 / 65) * (60.0 / 65) / (4 * M_PI * M_PI) * 100;
    QVERIFY(std::abs(last[QStringLiteral("length")].toDouble() - expectedCm) < 1e-9);
  }

  // Messages are given without the program's name and the closing line break, which the test adds.
  void refusesBadInputWithOneLineAndNothingOnStandardOutput_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QString count = QStringLiteral("--count must be a whole number from 1 to 60");
    QTest::newRow("unknown option")
        << QStringList{"--frobnicate"} << "unknown option '--frobnicate'; see --help";
    // Qt's parser brings --help-all along with its own help option; this program refuses it like
    // any unknown one.
    QTest::newRow("qt's help-all")
        << QStringList{"--help-all"} << "unknown option '--help-all'; see --help";
    // Regression: a one-letter option was reported with two dashes, as no one had written it.
    QTest::newRow("unknown letter") << QStringList{"-c", "3"} << "unknown option '-c'; see --help";
    QTest::newRow("missing value") << QStringList{"--count"} << "--count needs a value; see --help";
    // A single dash before a long name means the same option, so the two spellings count as one
    // given twice.
    QTest::newRow("twice") << QStringList{"--count", "5", "-count", "7"}
                           << "--count is given more than once";
    // The empty text after the equals sign is the value. The separate 5 does not stand in for it,
    // and the complaint is about the count, not about a stray argument.
    QTest::newRow("empty value") << QStringList{"--count=", "5"} << count;
    QTest::newRow("trailing line break") << QStringList{"--count", "5\n"} << count;
    QTest::newRow("junk") << QStringList{"--count", "12abc"} << count;
    QTest::newRow("blank") << QStringList{"--count", " 15"} << count;
    QTest::newRow("decimal count") << QStringList{"--count", "15.0"} << count;
    QTest::newRow("count 0") << QStringList{"--count", "0"} << count;
    QTest::newRow("count 61") << QStringList{"--count", "61"} << count;
    // Twenty nines exceed a 64-bit integer, and must be told as out of range like 61, without
    // wrapping round to some accepted number.
    QTest::newRow("count overflow") << QStringList{"--count", "99999999999999999999"} << count;
    QTest::newRow("longest 1001") << QStringList{"--longest", "1001"}
                                  << "--longest must be a whole number from 1 to 1000";
    QTest::newRow("cycle nan") << QStringList{"--cycle", "nan"}
                               << "--cycle must be a decimal number above 0 and at most 3600";
    QTest::newRow("cycle inf") << QStringList{"--cycle", "inf"}
                               << "--cycle must be a decimal number above 0 and at most 3600";
    QTest::newRow("cycle 0") << QStringList{"--cycle", "0"}
                             << "--cycle must be a decimal number above 0 and at most 3600";
    // 6e1 would be 60, well within range: it is the notation that is refused.
    QTest::newRow("cycle exponent") << QStringList{"--cycle", "6e1"}
                                    << "--cycle must be a decimal number above 0 and at most 3600";
    QTest::newRow("g too large") << QStringList{"--g", "30.01"}
                                 << "--g must be a decimal number from 1 to 30";
    QTest::newRow("g next to none") << QStringList{"--g", "0.000000000000000000000000000001"}
                                    << "--g must be a decimal number from 1 to 30";
    QTest::newRow("g and latitude") << QStringList{"--g", "9.8", "--latitude", "52"}
                                    << "--g and --latitude cannot be used together";
    QTest::newRow("latitude 91") << QStringList{"--latitude", "91"}
                                 << "--latitude must be a decimal number from -90 to 90";
    QTest::newRow("altitude alone")
        << QStringList{"--altitude", "100"} << "--altitude needs --latitude";
    QTest::newRow("altitude 9001") << QStringList{"--latitude", "0", "--altitude", "9001"}
                                   << "--altitude must be a decimal number from -500 to 9000";
    QTest::newRow("release 90") << QStringList{"--release", "90"}
                                << "--release must be a decimal number from 0 to below 90";
    QTest::newRow("negative bob") << QStringList{"--bob-diameter", "-1"}
                                  << "--bob-diameter must be a decimal number of 0 or more";
    // Two pendulums are involved. The figures agree with a limit of length / 0.7: pendulum 6
    // allows 407.5 mm and pendulum 7 allows 393.3, so 7 is the first that 400 does not fit. The
    // limit quoted for all comes from the shortest, 211.73 / 0.7 = 302.47.
    QTest::newRow("bob too large")
        << QStringList{"--bob-diameter", "400"}
        << "--bob-diameter 400 mm does not fit pendulum 7 (57 swings); every pendulum takes a bob "
           "below 302.47 mm";
    // These pendulums are also far below the 10 mm minimum, but the bob is what gets reported, so
    // its check has to come before the one on lengths.
    QTest::newRow("bob for tiny pendulums")
        << QStringList{"--cycle", "0.001", "--bob-diameter", "1"}
        << "--bob-diameter 1 mm does not fit pendulum 1 (51 swings); every pendulum takes a bob "
           "below 0.0000000840 mm";
    // Lengths go with the square of the cycle: a cycle 10^4 times shorter than above makes the
    // limit 10^8 times smaller, from 8.40e-8 to 8.40e-16, which is now written with an exponent.
    QTest::newRow("bob for far tinier pendulums")
        << QStringList{"--cycle", "0.0000001", "--bob-diameter", "1"}
        << "--bob-diameter 1 mm does not fit pendulum 1 (51 swings); every pendulum takes a bob "
           "below 8.40e-16 mm";
    // Regression: a limit too small for a double was taken the logarithm of and cast to int,
    // which is undefined, and shown as "below 0.00 mm".
    QTest::newRow("bob for pendulums too small to hold")
        << QStringList{"--cycle", "0." + QString(170, '0') + "1", "--bob-diameter", "1"}
        << "--bob-diameter 1 mm does not fit pendulum 1 (51 swings); every pendulum takes a bob "
           "below 0 mm";
    QTest::newRow("v-spread 10001") << QStringList{"--v-spread", "10001"}
                                    << "--v-spread must be a decimal number from 0 to 10000";
    QTest::newRow("drift 0") << QStringList{"--drift", "0"}
                             << "--drift must be a decimal number from 0.1 to 90";
    // Regression: sheets nobody can build were printed: lengths of 0.00 mm, a tolerance of
    // 0.00 mm or of the whole length, a pendulum kilometres long.
    QTest::newRow("drift too fine")
        << QStringList{"--drift", "0.0000001"} << "--drift must be a decimal number from 0.1 to 90";
    // With one swing in the cycle, 180 degrees is half a swing, and 2 x (180 / 360) / 1 makes the
    // tolerance equal to the length.
    QTest::newRow("drift of the whole length")
        << QStringList{"--longest", "1", "--count", "1", "--drift", "180"}
        << "--drift must be a decimal number from 0.1 to 90";
    // g T^2 / 4 pi^2: 9.81 m/s^2 (0.0001 s / 51)^2 / 4 pi^2 = 9.55e-13 m; 9.81 (3600 s)^2 / 4 pi^2
    // = 3 220 433 m.
    QTest::newRow("pendulums of nothing")
        << QStringList{"--cycle", "0.0001", "--count", "2"}
        << "pendulum 1 (51 swings in 0.0001 s) would be 9.55e-10 mm long; every pendulum must be "
           "from 10 mm to 100 m";
    // Both options are within their own ranges, 3600 being the longest cycle accepted, so it takes
    // the check on the resulting length to refuse them. The message also covers the singular, "1
    // swing".
    QTest::newRow("a pendulum from the sky")
        << QStringList{"--longest", "1", "--cycle", "3600"}
        << "pendulum 1 (1 swing in 3600 s) would be 3220 km long; every pendulum must be from "
           "10 mm to 100 m";
    QTest::newRow("units ft") << QStringList{"--units", "ft"} << "--units must be mm, cm or in";
    QTest::newRow("format xml") << QStringList{"--format", "xml"}
                                << "--format must be text, csv or json";
    QTest::newRow("positional") << QStringList{"15"}
                                << "unexpected argument '15'; options start with --";
  }

  void refusesBadInputWithOneLineAndNothingOnStandardOutput() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const Run run = Lengths(args);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    // Comparing the whole of standard error, not just looking for the message in it, is what
    // proves that a single line was printed.
    QCOMPARE(run.err, QStringLiteral("veltaro-lengths: ") + message + '\n');
  }

  void helpAndVersionExitZero() {
    const Run help = Lengths({"--help"});
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.contains(QStringLiteral("--bob-diameter <MM>")));
    QVERIFY(help.out.contains(QStringLiteral("correction at release")));
    const Run version = Lengths({"--version"});
    QCOMPARE(version.status, 0);
    // The macro is joined to its neighbours as the code is compiled, so VELTARO_VERSION must be
    // defined as a quoted string.
    QCOMPARE(version.out, QStringLiteral("veltaro-lengths " VELTARO_VERSION "\n"));
  }
};

// This main creates a QCoreApplication, so the tests need no display. The .moc file has to be
// included after the class because a class with Q_OBJECT is declared in this source file and not
// in a header.
QTEST_GUILESS_MAIN(LengthsTest)
#include "lengths_test.moc"
