// SPDX-License-Identifier: MIT
// veltaro-lengths as a user runs it: its table, CSV and JSON, the units, and every refusal.
#include "run_program.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>

#include <sys/stat.h>

namespace {

Run Lengths(const QStringList& args) {
  return RunProgram(QStringLiteral(VELTARO_LENGTHS), args);
}

// A bash command line run in `folder`, the program as $L: for pipes, FIFOs and names of any bytes.
Run InShell(const QString& command, const QString& folder) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("L"), QStringLiteral(VELTARO_LENGTHS));
  environment.insert(QStringLiteral("FOLDER"), folder);
  return RunProgram(QStringLiteral("bash"), {QStringLiteral("-c"), "cd \"$FOLDER\" && " + command},
                    10000, environment);
}

QStringList Lines(const QString& text) {
  QStringList lines = text.split('\n');
  if (lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// Length, string and tolerance of each pendulum, read back from a sheet in `format`.
QList<QList<double>> Measures(const QString& format, const QString& unit, double mmPer) {
  const Run run =
      Lengths({"--format", format, "--units", unit, "--count", "3", "--bob-diameter",
               QString::number(40 / mmPer), "--v-spread", QString::number(120 / mmPer)});
  QList<QList<double>> rows;
  if (format == QLatin1String("json")) {
    const QJsonArray pendulums =
        QJsonDocument::fromJson(run.out.toUtf8())[QStringLiteral("pendulums")].toArray();
    for (const QJsonValue& p : pendulums) {
      rows.append({p[QStringLiteral("length")].toDouble(), p[QStringLiteral("string")].toDouble(),
                   p[QStringLiteral("tolerance")].toDouble()});
    }
    return rows;
  }
  const bool csv = format == QLatin1String("csv");
  const QStringList lines = Lines(run.out).mid(csv ? 1 : 2, 3);
  for (const QString& line : lines) {
    QStringList fields = csv ? line.split(',') : line.simplified().split(' ');
    for (QString& field : fields) field.remove(QChar(0x00b1));
    rows.append({fields[4].toDouble(), fields[6].toDouble(), fields[5].toDouble()});
  }
  return rows;
}

// A word of a PDF page as pdftotext places it, in points from the page's top left.
struct Word {
  QString text;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  double centre() const { return (x0 + x1) / 2; }
  bool operator==(const Word& other) const { return text == other.text; }
};

// Every page's words, in the order drawn.
QList<QList<Word>> PdfWords(const QString& pdf) {
  const Run run = RunProgram(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
  QList<QList<Word>> pages;
  static const QRegularExpression kWord(QStringLiteral(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"
      "([^<]*)</word>"));
  for (const QString& line : Lines(run.out)) {
    if (line.contains(QLatin1String("<page "))) pages.append(QList<Word>());
    const QRegularExpressionMatch m = kWord.match(line);
    if (!m.hasMatch() || pages.isEmpty()) continue;
    pages.last().append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
  }
  return pages;
}

}  // namespace

class LengthsTest : public QObject {
  Q_OBJECT

 private slots:
  void theDefaultTableIsAlignedAndSaysWhatItUsed() {
    const Run run = Lengths({});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QStringList lines = Lines(run.out);
    // Inputs, header, rows, what the columns measure, the beam and the frame, what to buy, and
    // the swings to time; nothing crosses, so no warning.
    QCOMPARE(lines.size(), 1 + 1 + 15 + 4);
    for (const char* input :
         {"15 pendulums", "longest 51 swings per 60 s cycle", "g 9.81 m/s^2 (given)",
          "release 0 deg", "bob diameter 0 mm", "eye 0 mm", "V spread 0 mm", "spacing 25 mm",
          "drift 10 deg", "point bob"}) {
      QVERIFY2(lines[0].contains(QLatin1String(input)), input);
    }
    QVERIFY(
        lines[lines.size() - 4].startsWith(QStringLiteral("length: vertical, from the pivot "
                                                          "line to the ball's centre")));
    // 14 spaces of 25 mm, and 30 mm beyond each end hole; the longest's centre 343.93 mm down, a
    // point bob, and 20 mm under it.
    QCOMPARE(lines[lines.size() - 3],
             QStringLiteral("beam: 350.00 mm between the end pivots; cut it 410.00 mm long, "
                            "holes 30.00 mm from each end (--beam-margin); height: 343.93 mm "
                            "from the beam to the bottom of the longest ball; frame: the pivot "
                            "line 363.93 mm above the base, for 20.00 mm under the longest ball"));

    const QStringList table = lines.mid(1, 16);
    const QString& header = table.front();
    QCOMPARE(header.simplified(),
             QStringLiteral("index swings period (s) 10 swings (s) length (mm) tolerance (mm) "
                            "string (mm) string tol. (mm) place (mm) to bottom (mm) holes (mm)"));
    // Right-aligned: every row ends its length where the header ends "length (mm)".
    const qsizetype lengthEnd = header.indexOf(QStringLiteral("length (mm)")) + 11;
    for (const QString& line : table) QCOMPARE(line.size(), header.size());
    // Ten swings of 60/51 s and of 60/65 s, to the millisecond.
    QCOMPARE(table[1].simplified(),
             QStringLiteral(
                 "1 51 1.176471 11.765 343.93 \u00b10.37 343.93 \u00b10.37 0.00 343.93 30.0"));
    QCOMPARE(table[15].simplified(),
             QStringLiteral(
                 "15 65 0.923077 9.231 211.73 \u00b10.18 211.73 \u00b10.18 350.00 211.73 380.0"));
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
    QCOMPARE(lines[2].simplified(),
             QStringLiteral(
                 "1 51 1.176471 11.765 344.02 \u00b10.37 344.02 \u00b10.37 0.00 344.02 30.0"));
  }

  // Machines get the units in the header and the values in full: an inch ball hinged at its top,
  // against figures worked out independently (the two-body slow mode): length 343.740680 mm,
  // tolerance 0.374863 mm, string 331.040680 mm.
  void csvHasItsUnitsAndFullPrecision_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("mmPer");
    // Pivots the ball and 10 mm apart, or 3/8 in; 30 mm of beam beyond the end holes and 50 mm a
    // string for knots, or 1 in and 2 in.
    QTest::addColumn<double>("spacingMm");
    QTest::addColumn<double>("marginMm");
    QTest::addColumn<double>("knotsMm");
    QTest::newRow("mm") << "mm" << 1.0 << 35.4 << 30.0 << 50.0;
    QTest::newRow("cm") << "cm" << 10.0 << 35.4 << 30.0 << 50.0;
    QTest::newRow("in") << "in" << 25.4 << 34.925 << 25.4 << 50.8;
  }

  void csvHasItsUnitsAndFullPrecision() {
    QFETCH(QString, unit);
    QFETCH(double, mmPer);
    QFETCH(double, spacingMm);
    QFETCH(double, marginMm);
    QFETCH(double, knotsMm);
    const Run run = Lengths(
        {"--format", "csv", "--units", unit, "--bob-diameter", QString::number(25.4 / mmPer)});
    QCOMPARE(run.status, 0);
    const QStringList lines = Lines(run.out);
    QCOMPARE(lines.size(), 16);
    QCOMPARE(lines[0], QStringLiteral("index,swings,period_s,ten_swings_s,length_%1,tolerance_%1,"
                                      "string_%1,string_tolerance_%1,place_%1,to_ball_bottom_%1,"
                                      "string_cut_%1,hole_1_%1,hole_2_%1")
                           .arg(unit));
    for (const QString& line : lines.mid(1)) {
      const QStringList fields = line.split(',');
      QCOMPARE(fields.size(), 13);
      QCOMPARE(fields.last(), QString());  // one string: one hole
      for (const QString& field : fields.mid(0, 12)) {
        bool ok = false;
        field.toDouble(&ok);
        QVERIFY2(ok, qPrintable(line));
      }
    }
    const QStringList first = lines[1].split(',');
    QVERIFY(std::abs(first[4].toDouble() * mmPer - 343.740680) < 1e-6);
    QVERIFY(std::abs(first[5].toDouble() * mmPer - 0.374863) < 1e-6);
    QVERIFY(std::abs(first[6].toDouble() * mmPer - 331.040680) < 1e-6);
    QCOMPARE(first[3], QStringLiteral("11.764705882"));
    QVERIFY(std::abs(first[9].toDouble() * mmPer - (343.740680 + 12.7)) < 1e-6);
    QVERIFY(std::abs(first[10].toDouble() * mmPer - (331.040680 + knotsMm)) < 1e-6);
    const QStringList second = lines[2].split(',');
    QVERIFY(std::abs(second[8].toDouble() * mmPer - spacingMm) < 1e-6);
    QVERIFY(std::abs(second[11].toDouble() * mmPer - (marginMm + spacingMm)) < 1e-6);
  }

  void everyFormatGivesEveryMeasureInTheChosenUnit_data() {
    // Regression: JSON gave the tolerance in millimetres whatever --units said.
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("within");  // mm: what the format's rounding allows
    QTest::newRow("text") << "text" << 0.006;
    QTest::newRow("csv") << "csv" << 0.006;
    QTest::newRow("json") << "json" << 1e-9;
  }

  void everyFormatGivesEveryMeasureInTheChosenUnit() {
    QFETCH(QString, format);
    QFETCH(double, within);
    const QList<QList<double>> mm = Measures(format, QStringLiteral("mm"), 1);
    const QList<QList<double>> cm = Measures(format, QStringLiteral("cm"), 10);
    QCOMPARE(mm.size(), 3);
    QCOMPARE(cm.size(), 3);
    for (qsizetype row = 0; row < mm.size(); ++row) {
      for (qsizetype column = 0; column < 3; ++column) {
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
    const double g = inputs[QStringLiteral("g_m_per_s2")].toDouble();
    QVERIFY(std::abs(g - 9.796100) < 1e-6);
    const QJsonArray pendulums = sheet[QStringLiteral("pendulums")].toArray();
    QCOMPARE(pendulums.size(), 15);
    const QJsonObject last = pendulums.last().toObject();
    QCOMPARE(last[QStringLiteral("index")].toInt(), 15);
    QCOMPARE(last[QStringLiteral("swings")].toInt(), 65);
    // Full precision: g (60 / 65)^2 / 4 pi^2 in cm, to far better than the table's 0.001 cm.
    const double expectedCm = g * (60.0 / 65) * (60.0 / 65) / (4 * M_PI * M_PI) * 100;
    QVERIFY(std::abs(last[QStringLiteral("length")].toDouble() - expectedCm) < 1e-9);
  }

  // The holes to drill, the beam to cut and the string to buy, for a V and for single strings,
  // against the figures by hand: a V's holes half its spread either side of its pivot, which here
  // puts pendulum 1's at 30 mm and 330 mm from a beam 14 x 60 + 300 + 2 x 30 = 1200 mm long.
  void theWorkshopGetsHolesBeamAndString() {
    const Run v =
        Lengths({"--bob-diameter", "50", "--v-spread", "300", "--eye", "5", "--format", "json"});
    QCOMPARE(v.status, 0);
    const QJsonObject sheet = QJsonDocument::fromJson(v.out.toUtf8()).object();
    const QJsonArray pendulums = sheet[QStringLiteral("pendulums")].toArray();
    QCOMPARE(pendulums[0][QStringLiteral("holes")].toArray(), (QJsonArray{30, 330}));
    QCOMPARE(pendulums[14][QStringLiteral("holes")].toArray(), (QJsonArray{870, 1170}));
    QCOMPARE(sheet[QStringLiteral("beam_to_cut")].toDouble(), 1200.0);
    // Each string from its hole to the tie point, 25 + 5 mm above the ball's centre, and 50 mm
    // for knots: 8.5 m of string hangs.
    double hanging = 0;
    for (const auto& p : pendulums) {
      const double string = std::hypot(p[QStringLiteral("length")].toDouble() - 30, 150);
      QVERIFY(std::abs(p[QStringLiteral("string_cut")].toDouble() - (string + 50)) < 1e-6);
      QVERIFY(std::abs(p[QStringLiteral("to_ball_bottom")].toDouble() -
                       (p[QStringLiteral("length")].toDouble() + 25)) < 1e-9);
      hanging += 2 * string;
    }
    const QJsonObject string = sheet[QStringLiteral("string_to_buy")].toObject();
    QCOMPARE(string[QStringLiteral("pieces")].toInt(), 30);
    QVERIFY(std::abs(string[QStringLiteral("hanging")].toDouble() - hanging) < 1e-6);
    QVERIFY(std::abs(string[QStringLiteral("cut")].toDouble() - (hanging + 30 * 50)) < 1e-6);
    QVERIFY(std::abs(hanging - 8500) < 5);
    QCOMPARE(sheet[QStringLiteral("eyes")].toInt(), 15);

    // Single strings: one hole at each pivot, 25 mm apart, with a margin of 40 mm.
    const Run single = Lengths({"--beam-margin", "40", "--format", "json"});
    const QJsonObject one = QJsonDocument::fromJson(single.out.toUtf8()).object();
    const QJsonArray points = one[QStringLiteral("pendulums")].toArray();
    for (qsizetype i = 0; i < points.size(); ++i) {
      QCOMPARE(points[i][QStringLiteral("holes")].toArray(),
               (QJsonArray{40 + 25 * static_cast<double>(i)}));
    }
    QCOMPARE(one[QStringLiteral("beam_to_cut")].toDouble(), 14 * 25 + 80.0);
    QCOMPARE(one[QStringLiteral("crossings")].toArray(), QJsonArray());
    QCOMPARE(one[QStringLiteral("string_to_buy")][QStringLiteral("pieces")].toInt(), 15);
  }

  // Facing strings of neighbours, from holes s/2 either side of pivots p apart down to tie points
  // d1 and d2 below the beam, cross where h = 2 (s - p) / (s (1 / d1 + 1 / d2)): 245.18 mm for
  // pendulums 1 and 2 of this build (d = 313.19 and 300.05 mm). A V narrower than the spacing
  // never crosses.
  void crossingStringsAreWarnedOfWithTheirRemedies() {
    const QStringList build{"--bob-diameter", "50", "--v-spread", "300", "--eye", "5"};
    const QStringList warning = Lines(Lengths(build).out).filter(QStringLiteral("warning"));
    QCOMPARE(warning.size(), 1);
    for (const char* words :
         {"neighbouring V strings cross, 245.18 mm below the beam for pendulums 1 and 2",
          "up to 4 apart", "caught on each other", "a V of at most 60.00 mm at this spacing",
          "a spacing of at least 300.00 mm, on a beam of 4560.00 mm",
          "two rails would not do: a rail's own pendulums, 120.00 mm apart, still cross"}) {
      QVERIFY2(warning.front().contains(QLatin1String(words)), words);
    }
    const QJsonObject sheet =
        QJsonDocument::fromJson(Lengths(build + QStringList{"--format", "json"}).out.toUtf8())
            .object();
    const QJsonObject first = sheet[QStringLiteral("crossings")].toArray()[0].toObject();
    QCOMPARE(first[QStringLiteral("longer")].toInt(), 1);
    QCOMPARE(first[QStringLiteral("shorter")].toInt(), 2);
    const QJsonArray p = sheet[QStringLiteral("pendulums")].toArray();
    const double d1 = p[0][QStringLiteral("length")].toDouble() - 30;
    const double d2 = p[1][QStringLiteral("length")].toDouble() - 30;
    QVERIFY(std::abs(first[QStringLiteral("depth")].toDouble() -
                     2 * (300 - 60) / (300 * (1 / d1 + 1 / d2))) < 1e-6);

    // Two rails: a 100 mm V's rail-mates are 120 mm apart and clear; neighbours 1 and 2 still
    // cross at h = 2 x 40 / (100 (1 / d1 + 1 / d2)), and swung 10 degrees apart either way they
    // close by 2 h sin 10 deg, the gap the rails need.
    const Run railed = Lengths({"--bob-diameter", "50", "--v-spread", "100", "--eye", "5"});
    const double h = 2.0 * 40 / (100 * (1 / d1 + 1 / d2));
    const QString gap = QString::number(2 * h * std::sin(10 * M_PI / 180), 'f', 2);
    QVERIFY2(railed.out.contains(QStringLiteral("two rails at least %1 mm apart, for swings of "
                                                "up to 10 deg")
                                     .arg(gap)),
             qPrintable(railed.out));
    const Run narrow = Lengths({"--bob-diameter", "50", "--v-spread", "50", "--eye", "5"});
    QVERIFY(!narrow.out.contains(QStringLiteral("warning")));
    // Regression: a V as wide as the spacing was said to cross 0.00 mm below the beam, where
    // neighbours only share a hole: 6 V's on 7 holes.
    const Run shared = Lengths({"--count", "6", "--v-spread", "40", "--spacing", "40"});
    QVERIFY2(!shared.out.contains(QStringLiteral("warning")), qPrintable(shared.out));
    QVERIFY2(shared.out.contains(QStringLiteral("with 7 holes, some shared by two strings")),
             qPrintable(shared.out));
  }

  // --units in reads lengths in inches, and the text shows each length to the nearest 1/32 in, in
  // lowest terms, where CSV keeps the decimals.
  void inchesAreReadAndShownInFractions() {
    const QStringList build{"--units",    "in", "--bob-diameter", "2",
                            "--v-spread", "12", "--eye",          "0.25"};
    const QStringList text = Lines(Lengths(build).out);
    QVERIFY2(text[0].contains(QStringLiteral("bob diameter 2 in, eye 0.25 in, V spread 12 in, "
                                             "spacing 2.375 in")),
             qPrintable(text[0]));
    const QStringList csv = Lines(Lengths(build + QStringList{"--format", "csv"}).out);
    static const QRegularExpression kFraction(
        QRegularExpression::anchoredPattern("(?:([0-9]+) )?(?:([0-9]+)/([0-9]+))?|([0-9]+)"));
    const auto inches = [](const QString& shown, bool& lowest) {
      const QRegularExpressionMatch m = kFraction.match(shown);
      if (!m.hasMatch()) return -1.0;
      if (!m.captured(4).isEmpty()) return m.captured(4).toDouble();
      const int part = m.captured(2).toInt();
      const int of = m.captured(3).toInt();
      lowest = lowest && (part % 2 == 1 && of <= 32 && (32 % of) == 0);
      return m.captured(1).toDouble() + static_cast<double>(part) / of;
    };
    int fractions = 0;
    for (int i = 1; i <= 15; ++i) {
      const QStringList cells = text[1 + i].split(QRegularExpression("  +"), Qt::SkipEmptyParts);
      const QStringList decimals = csv[i].split(',');
      // length, string, place, to bottom; and the holes
      for (const auto& [shownAt, csvAt] :
           {std::pair{4, 4}, std::pair{6, 6}, std::pair{8, 8}, std::pair{9, 9}}) {
        bool lowest = true;
        const double shown = inches(cells[shownAt], lowest);
        const double exact = decimals[csvAt].toDouble();
        QVERIFY2(lowest, qPrintable(cells[shownAt]));
        QVERIFY2(std::abs(shown - std::round(exact * 32) / 32) < 1e-9,
                 qPrintable(QStringLiteral("%1 for %2").arg(cells[shownAt], decimals[csvAt])));
        fractions += cells[shownAt].contains('/');
      }
      const QStringList holes = cells[10].split(QStringLiteral(" & "));
      bool lowest = true;
      QCOMPARE(inches(holes[0], lowest), std::round(decimals[11].toDouble() * 32) / 32);
      QCOMPARE(inches(holes[1], lowest), std::round(decimals[12].toDouble() * 32) / 32);
    }
    QVERIFY(fractions > 30);
    // 1 in of beam beyond each end hole, the V's holes 12 in apart: 14 x 2 3/8 + 12 + 2 in.
    QVERIFY2(text.filter(QStringLiteral("cut it 47 1/4 in long")).size() == 1,
             qPrintable(text.join('\n')));
    // Fractions as a tape reads them: 1-3/4 in is 44.45 mm.
    const QJsonObject fraction =
        QJsonDocument::fromJson(Lengths({"--units", "in", "--bob-diameter", "1-3/4", "--eye",
                                         "1 1/8", "--format", "json"})
                                    .out.toUtf8())[QStringLiteral("inputs")]
            .toObject();
    QCOMPARE(fraction[QStringLiteral("bob_diameter")].toDouble(), 1.75);
    QCOMPARE(fraction[QStringLiteral("eye")].toDouble(), 1.125);
    // Where a tolerance is finer than the tape, the sheet says how to set those lengths.
    QVERIFY(text.filter(QStringLiteral("lengths in fractions are to the nearest 1/32 in")).size() ==
            1);
  }

  // A 50 mm steel ball, 7850 kg/m^3 x pi / 6 x (0.05 m)^3 = 514 g, on two 0.5 mm nylon strings:
  // by hand, pendulum 1's 347.25 mm strings, 313.19 mm deep, each carry
  // 0.514 x 9.81 / 2 x 347.25 / 313.19 = 2.80 N on 0.196 mm^2, and stretch 2.80 x 0.347 /
  // (E x 0.196e-6) = 2.47 mm at E = 2 GPa, 1.24 mm at 4 GPa.
  void heavyBallsStretchTheirStringsAndTheSheetSaysSo() {
    const QStringList build{"--bob-diameter",    "50",  "--v-spread",      "300",  "--eye", "5",
                            "--string-diameter", "0.5", "--ball-material", "steel"};
    const QJsonObject sheet =
        QJsonDocument::fromJson(Lengths(build + QStringList{"--format", "json"}).out.toUtf8())
            .object();
    QVERIFY(std::abs(sheet[QStringLiteral("ball_mass_g")].toDouble() - 514) < 0.5);
    const QJsonObject first = sheet[QStringLiteral("string_effects")].toArray()[0].toObject();
    const double tension = 0.5138 * 9.81 / 2 * 347.25 / 313.19;
    const double area = M_PI / 4 * 0.5e-3 * 0.5e-3;
    for (const auto& [key, gpa] :
         {std::pair{"stretch_stretchy", 2.0}, std::pair{"stretch_stiff", 4.0}}) {
      const double byHand = tension * 0.34725 / (gpa * 1e9 * area) * 1000;
      QVERIFY2(std::abs(first[QLatin1String(key)].toDouble() / byHand - 1) < 0.1, key);
    }
    const QString text = Lengths(build).out;
    QVERIFY2(text.contains(QStringLiteral("each string stretches by up to 1.24 mm (stiff) to "
                                          "2.47 mm (stretchy)")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("is more than the 10 deg allowed: set and check every "
                                          "length with its ball hanging")),
             qPrintable(text));
    // A light ball on a thick string: the string's mass, not its stretch, is what shows.
    const Run wood =
        Lengths({"--bob-diameter", "30", "--string-diameter", "1.5", "--ball-material", "wood"});
    QVERIFY2(wood.out.contains(QRegularExpression("own mass.*is more than the 10 deg allowed")),
             qPrintable(wood.out));
  }

  // Stopwatch times of 1000 swings made from lengths with known errors (a point bob:
  // T = 2 pi sqrt(L / g)) give back those errors, to the printed 0.01 mm and to far better in CSV,
  // each with its deviation: a timing off by 0.2 s is a period off by 0.2 / 1000 s, a length off
  // by twice that share of it.
  void tuningGivesBackTheErrorsOfTheBuild() {
    const auto timeOf1000 = [](int index, double errorMm) {
      const double periodS = 60.0 / (50 + index);
      const double lengthM = 9.81 * periodS * periodS / (4 * M_PI * M_PI) + errorMm / 1000;
      return 1000 * 2 * M_PI * std::sqrt(lengthM / 9.81);
    };
    QTemporaryDir dir;
    QFile timings(dir.filePath("timings.csv"));
    QVERIFY(timings.open(QIODevice::WriteOnly));
    timings.write(QStringLiteral("index,swings,seconds\n1,1000,%1\n5,1000,%2\n9,1000,%3\n")
                      .arg(timeOf1000(1, 1.0), 0, 'f', 6)
                      .arg(timeOf1000(5, -0.84), 0, 'f', 6)
                      .arg(timeOf1000(9, 0), 0, 'f', 6)
                      .toUtf8());
    timings.close();
    const Run text = Lengths({"--tune", timings.fileName()});
    QCOMPARE(text.status, 0);
    const QStringList lines = Lines(text.out);
    // The sheet timed against, the table's header and rows, and what the columns are.
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[0],
             QStringLiteral("tuning against the sheet of veltaro-lengths (its defaults)"));
    QCOMPARE(lines[1], Lines(Lengths({}).out).front());
    // 2 x 344.93 mm x 0.0002 s / 1.17818 s = 0.117 mm; 2 x 294.66 x 0.0002 / 1.08936 = 0.108.
    QVERIFY2(lines[3].contains(QStringLiteral("raise the bob 1.00 \u00b1 0.12 mm")),
             qPrintable(lines[3]));
    QVERIFY2(lines[4].contains(QStringLiteral("lower the bob 0.84 \u00b1 0.11 mm")),
             qPrintable(lines[4]));
    QVERIFY2(lines[5].contains("leave it"), qPrintable(lines[5]));
    // 1 mm in 343.93 mm makes the period 1/688 longer: 360 x 51 / 688 = 26.7 deg a cycle behind
    // to first order, 26.6 exactly.
    QVERIFY2(lines[3].contains("-26.6 \u00b1 "), qPrintable(lines[3]));

    const Run csv = Lengths({"--tune", timings.fileName(), "--format", "csv"});
    QCOMPARE(csv.status, 0);
    const QStringList rows = Lines(csv.out);
    QCOMPARE(rows.size(), 4);
    const std::vector<double> errorsMm{1.0, -0.84, 0};
    for (size_t i = 0; i < errorsMm.size(); ++i) {
      const QStringList fields = rows[static_cast<qsizetype>(i) + 1].split(',');
      QVERIFY2(std::abs(fields[4].toDouble() + errorsMm[i]) < 1e-6, qPrintable(rows[i + 1]));
      QVERIFY2(std::abs(fields[7].toDouble()) < 0.2, qPrintable(rows[i + 1]));
    }
  }

  // Too few swings timed for the stopwatch to tell: how many to time, the swings that put the
  // change's deviation within the tolerance (a drift of 10 degrees over 51 swings is a period off
  // by 10 / (360 x 51); 0.2 s over N swings must be no more, so N = 0.2 x 360 x 51 / (10 T) =
  // 312.1 for the longest, to the next ten), on the sheet and against a timing.
  void aStopwatchIsToldHowManySwingsToTime() {
    const Run sheet = Lengths({});
    QVERIFY2(Lines(sheet.out).last().contains(QStringLiteral("time 320 swings of pendulum 1")),
             qPrintable(sheet.out));
    const Run tenths = Lengths({"--timing-error", "0.1"});
    QVERIFY2(Lines(tenths.out).last().contains(QStringLiteral("time 160 swings of pendulum 1")),
             qPrintable(tenths.out));
    QTemporaryDir dir;
    QFile timings(dir.filePath("timings.csv"));
    QVERIFY(timings.open(QIODevice::WriteOnly));
    timings.write("1,10,11.8\n");
    timings.close();
    const Run run = Lengths({"--tune", timings.fileName()});
    QCOMPARE(run.status, 0);
    QVERIFY2(Lines(run.out)[3].contains(QStringLiteral("time 320 swings")), qPrintable(run.out));
    // 0.2 s over 10 swings: a length unsure by 2 x 343.93 x 0.02 / 1.18 = 11.7 mm, a drift by
    // 360 x 51 x 0.02 / 1.18 = 311 degrees.
    QVERIFY2(Lines(run.out)[3].contains(QStringLiteral("\u00b1 31")), qPrintable(run.out));
  }

  // The change where it is plain before the tolerance is reached, and what a leave leaves.
  // 65 swings in 59.5 s: a point pendulum g T^2 / 4 pi^2 = 208.22 mm long for T = 0.915385 s,
  // against 211.73 mm, so 3.51 mm to lower; a deviation of 0.2 / 65 s in T is 2 x 208.22 x
  // 0.003077 / 0.915385 = 1.40 mm of it; 2.5 deviations is plain. The tolerance at --drift 5
  // takes 0.2 x 360 x 65 / (5 x 0.923077) = 1014 swings, to the next ten.
  void tuningSaysWhatIsPlainAndWhatItLeaves() {
    QTemporaryDir dir;
    QFile timings(dir.filePath("timings.csv"));
    QVERIFY(timings.open(QIODevice::WriteOnly));
    timings.write("1,320,376.6\n15,65,59.5\n");
    timings.close();
    const QStringList strict = Lines(Lengths({"--drift", "5", "--tune", timings.fileName()}).out);
    QCOMPARE(strict[0], QStringLiteral("tuning against the sheet of veltaro-lengths --drift 5"));
    QVERIFY2(strict[4].contains(QStringLiteral("lower the bob 3.51 \u00b1 1.40 mm, then time 1020 "
                                               "swings")),
             qPrintable(strict[4]));
    // Regression: "leave it" showed the drift of a change not made.
    const QStringList lenient = Lines(Lengths({"--tune", timings.fileName()}).out);
    QVERIFY2(lenient[3].contains(QStringLiteral("leave it")), qPrintable(lenient[3]));
    QVERIFY2(lenient[3].endsWith(QStringLiteral("-6.3 \u00b1 9.7 deg  -6.3 deg")),
             qPrintable(lenient[3]));
  }

  void refusesBadTimings_data() {
    QTest::addColumn<QByteArray>("timings");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a timing") << QByteArray("index,swings,seconds\n1,10,11.8\n2;10;11.5\n")
                                  << "line 3: expected index,swings,seconds, such as 1,10,11.765";
    QTest::newRow("no such pendulum")
        << QByteArray("16,10,9.1\n")
        << "line 1: the index must be a whole number from 1 to 15, not \"16\"";
    QTest::newRow("no swings")
        << QByteArray("1,0,11.8\n")
        << "line 1: swings must be a whole number from 1 to 10000, not \"0\"";
    QTest::newRow("seconds nan") << QByteArray("1,10,nan\n")
                                 << "line 1: seconds must be a decimal number, such as 11.765, "
                                    "not \"nan\"";
    QTest::newRow("seconds negative")
        << QByteArray("1,10,-11.8\n") << "line 1: seconds must be above 0, not -11.8";
    QTest::newRow("seconds beyond a stopwatch")
        << QByteArray("1,10,1000001\n") << "line 1: seconds must be at most 1000000, not 1000001";
    // 30 s for 20 swings is 1.5 s a swing, 27.5 % slower than 60 / 51 s; 30 / (60 / 51) = 25.5
    // swings, of which 26 is the nearest whole count.
    QTest::newRow("27 % slow")
        << QByteArray("1,20,30\n")
        << "line 1: 20 swings in 30 s is 1.500 s a swing, 27 % slower than pendulum 1's 1.176 s: "
           "a miscount? 26 swings would fit";
    // 10 % is the bound: 129.4 s for 100 swings is 9.99 % slow and accepted, 129.5 s is not.
    QTest::newRow("just over 10 %")
        << QByteArray("1,100,129.4\n1,100,129.5\n") << "line 2: pendulum 1 is timed twice";
    QTest::newRow("10.1 % slow")
        << QByteArray("2,100,127.1\n")
        << "line 1: 100 swings in 127.1 s is 1.271 s a swing, 10 % slower than pendulum 2's "
           "1.154 s: a miscount? 110 swings would fit";
    QTest::newRow("no count fits")
        << QByteArray("1,1,1.32\n")
        << "line 1: 1 swings in 1.32 s is 1.320 s a swing, 12 % slower than pendulum 1's 1.176 s: "
           "check the timing and the pendulum's number";
    QTest::newRow("twice") << QByteArray("1,10,11.8\n\n1,10,11.7\n")
                           << "line 3: pendulum 1 is timed twice";
    QTest::newRow("miscounted")
        << QByteArray("1,20,11.765\n")
        << "line 1: 20 swings in 11.765 s is 0.588 s a swing, 50 % faster than pendulum 1's "
           "1.176 s: a miscount? 10 swings would fit";
    QTest::newRow("empty") << QByteArray("index,swings,seconds\n") << "no timings in it";
    // Regression: a first line that was a mistyped timing was taken as a header and dropped.
    QTest::newRow("mistyped first line") << QByteArray("1,10,11,80\n2,10,11.50\n")
                                         << "line 1: expected index,swings,seconds, such as "
                                            "1,10,11.765";
  }

  void refusesBadTimings() {
    QFETCH(QByteArray, timings);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QFile file(dir.filePath("t.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(timings);
    file.close();
    const Run run = Lengths({"--tune", file.fileName()});
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    const QString separator = message.startsWith("line") ? ", " : ": ";
    QCOMPARE(run.err, QStringLiteral("veltaro-lengths: --tune ") + file.fileName() + separator +
                          message + '\n');
  }

  void refusesBadInputWithOneLineAndNothingOnStandardOutput_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QString count = QStringLiteral("--count must be a whole number from 1 to 60");
    QTest::newRow("unknown option")
        << QStringList{"--frobnicate"} << "unknown option '--frobnicate'; see --help";
    QTest::newRow("qt's help-all")
        << QStringList{"--help-all"} << "unknown option '--help-all'; see --help";
    // Regression: a one-letter option was reported with two dashes, as no one had written it.
    QTest::newRow("unknown letter") << QStringList{"-c", "3"} << "unknown option '-c'; see --help";
    QTest::newRow("missing value") << QStringList{"--count"} << "--count needs a value; see --help";
    QTest::newRow("twice") << QStringList{"--count", "5", "-count", "7"}
                           << "--count is given more than once";
    QTest::newRow("empty value") << QStringList{"--count=", "5"} << count;
    QTest::newRow("trailing line break") << QStringList{"--count", "5\n"} << count;
    QTest::newRow("junk") << QStringList{"--count", "12abc"} << count;
    QTest::newRow("blank") << QStringList{"--count", " 15"} << count;
    QTest::newRow("decimal count") << QStringList{"--count", "15.0"} << count;
    QTest::newRow("count 0") << QStringList{"--count", "0"} << count;
    QTest::newRow("count 61") << QStringList{"--count", "61"} << count;
    QTest::newRow("count overflow") << QStringList{"--count", "99999999999999999999"} << count;
    QTest::newRow("longest 1001") << QStringList{"--longest", "1001"}
                                  << "--longest must be a whole number from 1 to 1000";
    QTest::newRow("cycle nan") << QStringList{"--cycle", "nan"}
                               << "--cycle must be a decimal number above 0 and at most 3600";
    QTest::newRow("cycle inf") << QStringList{"--cycle", "inf"}
                               << "--cycle must be a decimal number above 0 and at most 3600";
    QTest::newRow("cycle 0") << QStringList{"--cycle", "0"}
                             << "--cycle must be a decimal number above 0 and at most 3600";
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
    QTest::newRow("bob too large")
        << QStringList{"--bob-diameter", "400"}
        << "--bob-diameter 400 mm does not fit pendulum 7 (57 swings); every pendulum takes a bob "
           "below 302.47 mm";
    QTest::newRow("bob for tiny pendulums")
        << QStringList{"--cycle", "0.001", "--bob-diameter", "1"}
        << "--bob-diameter 1 mm does not fit pendulum 1 (51 swings); every pendulum takes a bob "
           "below 0.0000000840 mm";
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
    QTest::newRow("drift of the whole length")
        << QStringList{"--longest", "1", "--count", "1", "--drift", "180"}
        << "--drift must be a decimal number from 0.1 to 90";
    // g T^2 / 4 pi^2: 9.81 m/s^2 (0.0001 s / 51)^2 / 4 pi^2 = 9.55e-13 m; 9.81 (3600 s)^2 / 4 pi^2
    // = 3 220 433 m.
    QTest::newRow("pendulums of nothing")
        << QStringList{"--cycle", "0.0001", "--count", "2"}
        << "pendulum 1 (51 swings in 0.0001 s) would be 9.55e-10 mm long; every pendulum must be "
           "from 10 mm to 100 m";
    QTest::newRow("a pendulum from the sky")
        << QStringList{"--longest", "1", "--cycle", "3600"}
        << "pendulum 1 (1 swing in 3600 s) would be 3220 km long; every pendulum must be from "
           "10 mm to 100 m";
    QTest::newRow("balls that touch")
        << QStringList{"--bob-diameter", "25.4", "--spacing", "25.4"}
        << "--spacing 25.4 mm is not more than the bob's diameter, 25.4 mm: neighbouring balls "
           "would touch";
    QTest::newRow("eye 1001") << QStringList{"--eye", "1001"}
                              << "--eye must be a decimal number from 0 to 1000";
    // Hung from a tie point on the beam, a ball whose centre is d = r + E below it swings as a
    // point pendulum (d^2 + 2 r^2 / 5) / d long: 213.00 mm for r = 12.7, E = 200, longer than
    // the 15th's 211.73 mm and shorter than the 14th's 218.40 mm; it fits all when
    // 7 r^2 / 5 + (2 E - 211.73) r + E^2 - 211.73 E = 0, r = 11.48.
    QTest::newRow("an eye too long for the shortest")
        << QStringList{"--bob-diameter", "25.4", "--eye", "200"}
        << "--bob-diameter 25.4 mm does not fit pendulum 15 (65 swings); every pendulum takes a "
           "bob below 22.96 mm";
    // Regression: an eye too long for any ball blamed the bob: "does not fit ... below 0 mm".
    QTest::newRow("an eye too long for any ball")
        << QStringList{"--eye", "500"}
        << "--eye 500 mm is too long for pendulum 1 (51 swings): its tie point would be above "
           "the beam";
    QTest::newRow("units ft") << QStringList{"--units", "ft"} << "--units must be mm, cm or in";
    QTest::newRow("v-spread in inches")
        << QStringList{"--units", "in", "--v-spread", "400"}
        << "--v-spread must be a decimal number or a fraction from 0 to 393.7 in";
    QTest::newRow("a fraction of nothing")
        << QStringList{"--units", "in", "--eye", "1/0"}
        << "--eye must be a decimal number or a fraction from 0 to 39.37 in";
    QTest::newRow("a ball too large in inches")
        << QStringList{"--units", "in", "--bob-diameter", "12"}
        << "--bob-diameter 12 in does not fit pendulum 15 (65 swings); every pendulum takes a bob "
           "below 11.90 in";
    QTest::newRow("negative margin") << QStringList{"--beam-margin", "-1"}
                                     << "--beam-margin must be a decimal number from 0 to 1000";
    QTest::newRow("string without a ball")
        << QStringList{"--string-diameter", "0.5"}
        << "--string-diameter needs --ball-material or --ball-mass";
    QTest::newRow("ball mass without a string")
        << QStringList{"--ball-mass", "50"} << "--ball-mass is for --string-diameter";
    QTest::newRow("material without a diameter")
        << QStringList{"--string-diameter", "0.5", "--ball-material", "wood"}
        << "--ball-material needs --bob-diameter, or give --ball-mass";
    QTest::newRow("ball of gold") << QStringList{"--ball-material", "gold"}
                                  << "--ball-material must be steel, brass, glass, wood or plastic";
    QTest::newRow("mass nan") << QStringList{"--string-diameter", "1", "--ball-mass", "nan"}
                              << "--ball-mass must be a decimal number of grams above 0 and at "
                                 "most 100000";
    QTest::newRow("format xml") << QStringList{"--format", "xml"}
                                << "--format must be text, csv, json or pdf";
    QTest::newRow("positional") << QStringList{"15"}
                                << "unexpected argument '15'; options start with --";
    QTest::newRow("paper of a text sheet")
        << QStringList{"--paper", "letter"} << "--paper is for --format pdf";
    QTest::newRow("unknown paper") << QStringList{"--format", "pdf", "--paper", "a5", "-o", "x"}
                                   << "--paper must be a4 or letter";
    QTest::newRow("tuning as pdf") << QStringList{"--format", "pdf", "--tune", "-", "-o", "x"}
                                   << "--tune prints text, csv or json, not pdf";
    QTest::newRow("empty output") << QStringList{"-o", ""} << "-o needs a file name";
    // Regression: an option typed with one dash was quoted with two, as no one had written it.
    QTest::newRow("one-dash word")
        << QStringList{"-count", "0"} << "-count must be a whole number from 1 to 60";
    QTest::newRow("one-dash value")
        << QStringList{"-drift=0"} << "-drift must be a decimal number from 0.1 to 90";
    QTest::newRow("one-dash unknown") << QStringList{"-c0"} << "unknown option '-c0'; see --help";
    QTest::newRow("one-dash unknown, a point in it")
        << QStringList{"-g9.8"} << "unknown option '-g9.8'; see --help";
    QTest::newRow("one-dash pair") << QStringList{"-g", "9.8", "-latitude", "45"}
                                   << "-g and -latitude cannot be used together";
  }

  void refusesBadInputWithOneLineAndNothingOnStandardOutput() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const Run run = Lengths(args);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QStringLiteral("veltaro-lengths: ") + message + '\n');
  }

  // The pages to print: the sheet on the paper asked for, whose table reads, row for row, as the
  // text sheet's, then the beam's template across the paper.
  void thePdfHoldsTheTableAndTheTemplate_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("pageSize");
    QTest::addColumn<QString>("tune");  // what the page says of timing, '|' between the parts
    QTest::newRow("a V of balls on A4")
        << QStringList{"--bob-diameter", "50", "--v-spread", "300", "--eye", "5", "--spacing", "70"}
        << QString() << "595 x 842 pts (A4)"
        << "go from a small angle|Film the row from below for a minute|time 320 swings of pendulum "
           "1"
           "|veltaro-lengths --bob-diameter 50 --v-spread 300 --eye 5 --tune "
           "FILE";
    // Regression: a long command was broken across lines after a "--".
    QTest::newRow("60 balls on letter, every option")
        << QStringList{"--count",    "60", "--longest", "30",  "--latitude",     "-33.8688",
                       "--altitude", "58", "--release", "30",  "--bob-diameter", "0.8",
                       "--v-spread", "12", "--eye",     "0.5", "--units",        "in",
                       "--cycle",    "90"}
        << "letter"
        << "612 x 792 pts (letter)"
        << "veltaro-lengths --count 60 --longest 30 --cycle 90 --latitude -33.8688 --altitude 58 "
           "--release 30 --bob-diameter 0.8 --v-spread 12 --eye 0.5 --units in --tune FILE";
    // Regression: the page said to time from a small angle a sheet made for a wide release.
    QTest::newRow("inches, rigid, released wide")
        << QStringList{"--units",   "in", "--bob-diameter", "1", "--rigid",
                       "--release", "20", "--latitude",     "52"}
        << "a4"
        << "595 x 842 pts (A4)"
        << "go from 20 deg|veltaro-lengths --latitude 52 --release 20 --bob-diameter 1 --rigid "
           "--units in --tune FILE";
  }

  void thePdfHoldsTheTableAndTheTemplate() {
    QFETCH(QStringList, args);
    QFETCH(QString, paper);
    QFETCH(QString, pageSize);
    QFETCH(QString, tune);
    const QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    QStringList pdfArgs = args + QStringList{"--format", "pdf", "-o", pdf};
    if (!paper.isEmpty()) pdfArgs << "--paper" << paper;
    const Run made = Lengths(pdfArgs);
    QCOMPARE(made.err, QString());
    QCOMPARE(made.status, 0);
    QCOMPARE(made.out, QString());

    // The sheet upright, the template across: the same paper turned.
    const Run info = RunProgram(QStringLiteral("pdfinfo"), {"-f", "1", "-l", "99", pdf});
    QCOMPARE(info.status, 0);
    const QStringList fields = Lines(info.out).replaceInStrings(QRegularExpression(" +"), " ");
    QVERIFY2(fields.contains(QStringLiteral("Page 1 size: ") + pageSize), qPrintable(info.out));
    const QStringList across = pageSize.split(' ');
    const QString turned =
        QStringLiteral("size: %1 x %2 %3 %4").arg(across[2], across[0], across[3], across[4]);
    QVERIFY2(fields.filter(QRegularExpression("^Page [0-9]+ size:")).last().endsWith(turned),
             qPrintable(info.out));

    const Run text = RunProgram(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
    QCOMPARE(text.status, 0);
    QStringList pdfLines = Lines(text.out);
    for (QString& line : pdfLines) line = line.simplified();
    const QStringList sheet = Lines(Lengths(args).out);
    const QStringList rows = sheet.filter(QRegularExpression("^ *[0-9]+  "));
    QCOMPARE(rows.size(), args.contains("60") ? 60 : 15);
    for (const QString& row : rows) QVERIFY2(pdfLines.contains(row.simplified()), qPrintable(row));
    const QString page = text.out.simplified();
    const QString beam = sheet.filter(QRegularExpression("^beam: ")).front();
    QVERIFY2(page.contains(beam.section(';', 1, 1).simplified()), qPrintable(beam));
    // What to do in words, and the command on a line of its own, whole, to be typed as it stands.
    QStringList parts = tune.split('|');
    const QString command = parts.takeLast();
    QVERIFY2(pdfLines.contains(command), qPrintable(text.out));
    for (const QString& words : parts) QVERIFY2(page.contains(words), qPrintable(words));
  }

  // Above what one page holds at 8 pt, the table goes on over the next page, its header on each,
  // instead of shrinking its text.
  void aLongTableGoesOnOverPagesAtEightPoints() {
    const QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    QCOMPARE(Lengths({"--count", "60", "--longest", "30", "--bob-diameter", "20", "--v-spread",
                      "30", "--format", "pdf", "-o", pdf})
                 .status,
             0);
    QList<QList<Word>> pages = PdfWords(pdf);
    QVERIFY(pages.size() > 2);
    QList<int> indices;
    for (int p = 0; p < 2; ++p) {
      const QList<Word>& words = pages[p];
      const qsizetype header = words.indexOf(Word{QStringLiteral("tuned")});
      QVERIFY(header >= 0);
      QCOMPARE(words.lastIndexOf(Word{QStringLiteral("tuned")}), header);
      // The index column: each pendulum's number, right-aligned under the first.
      const double right = words[header + 1].x1;
      for (const Word& word : words.mid(header + 1)) {
        if (std::abs(word.x1 - right) > 0.5 || word.text.toInt() == 0) continue;
        indices << word.text.toInt();
        // DejaVu Sans stands 1.164 em from descent to ascent.
        QVERIFY2(word.y1 - word.y0 >= 8 * 1.16, qPrintable(word.text));
      }
    }
    QList<int> all(60);
    std::iota(all.begin(), all.end(), 1);
    QCOMPARE(indices, all);
  }

  // The template: pages across, at full size, a 100 mm ruler on each, and each hole where the
  // sheet puts it, to 0.1 mm, on every page that shows it.
  void theTemplateIsAtFullSize() {
    const QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    const QStringList build{"--bob-diameter", "50", "--v-spread", "300", "--eye", "5"};
    QCOMPARE(Lengths(build + QStringList{"--format", "pdf", "-o", pdf}).status, 0);
    const QJsonArray pendulums =
        QJsonDocument::fromJson(Lengths(build + QStringList{"--format", "json"})
                                    .out.toUtf8())[QStringLiteral("pendulums")]
            .toArray();
    QMap<QString, double> holes;  // "1a" -> mm from the beam's left end
    for (const auto& p : pendulums) {
      const QJsonArray at = p[QStringLiteral("holes")].toArray();
      const QString index = QString::number(p[QStringLiteral("index")].toInt());
      holes[index + 'a'] = at[0].toDouble();
      holes[index + 'b'] = at[1].toDouble();
    }
    // By hand: pendulum 1's V from 30 mm to 330 mm, pendulum 15's from 870 mm to 1170 mm.
    QCOMPARE(holes[QStringLiteral("1a")], 30.0);
    QCOMPARE(holes[QStringLiteral("15b")], 1170.0);

    constexpr double kPtPerMm = 72 / 25.4;
    const QList<QList<Word>> pages = PdfWords(pdf);
    QSet<QString> found;
    for (qsizetype p = 1; p < pages.size(); ++p) {
      const QList<Word>& words = pages[p];
      // The heading starts at the page's left edge and says where on the beam that is.
      QCOMPARE(words[0].text, QStringLiteral("Beam"));
      const double originPt = words[0].x0;
      const qsizetype size = words.indexOf(Word{QStringLiteral("size:")});
      QVERIFY(size > 0);
      const double fromMm = words[size + 1].text.toDouble();
      // The ruler at the foot: its 0 and its 100, 100 mm apart.
      double lowest = 0;
      for (const Word& w : words) lowest = std::max(lowest, w.y0);
      QList<double> ruler;
      for (const Word& w : words) {
        if (w.y0 == lowest && (w.text == "0" || w.text == "100")) ruler << w.centre();
      }
      QCOMPARE(ruler.size(), 2);
      QVERIFY2(std::abs(ruler[1] - ruler[0] - 100 * kPtPerMm) < 0.1 * kPtPerMm,
               qPrintable(QString::number((ruler[1] - ruler[0]) / kPtPerMm)));
      // A hole's name is centred on it; a shared hole's names are "1b/6a".
      for (const Word& w : words) {
        for (const QString& name : w.text.split('/')) {
          if (!holes.contains(name)) continue;
          const double atMm = (w.centre() - originPt) / kPtPerMm + fromMm;
          QVERIFY2(std::abs(atMm - holes[name]) < 0.1,
                   qPrintable(
                       QStringLiteral("%1 at %2 mm, not %3").arg(name).arg(atMm).arg(holes[name])));
          found << name;
        }
      }
    }
    QCOMPARE(found.size(), holes.size());
  }

  void aSheetWrittenToAFileIsWholeOrNotThere() {
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheet.csv"));
    const Run written = Lengths({"--format", "csv", "-o", file});
    QCOMPARE(written.status, 0);
    QCOMPARE(written.out, QString());
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(csv.readAll()), Lengths({"--format", "csv"}).out);
    csv.close();

    // A refused command leaves the file as it was.
    QCOMPARE(Lengths({"--count", "0", "-o", file}).status, 2);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(csv.readAll()), Lengths({"--format", "csv"}).out);

    const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/sheet.pdf"));
    const Run failed = Lengths({"--format", "pdf", "-o", nowhere});
    QCOMPARE(failed.status, 1);
    QCOMPARE(Lines(failed.err).size(), 1);
    QVERIFY2(failed.err.startsWith(QStringLiteral("veltaro-lengths: ")), qPrintable(failed.err));
    QVERIFY(!QFile::exists(nowhere));

    // Regression: a device or a pipe named by -o was replaced by a plain file.
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const Run intoPipe = Lengths({"-o", pipe});
    QCOMPARE(intoPipe.status, 1);
    QCOMPARE(intoPipe.err, QStringLiteral("veltaro-lengths: cannot write %1: it is not a regular "
                                          "file\n")
                               .arg(pipe));
    QVERIFY(QFileInfo(pipe).isFile() == false && QFileInfo::exists(pipe));

    QCOMPARE(Lengths({"-o", "-"}).out, Lengths({}).out);

    // Regression: with no font to be had, the page printed as empty boxes and said nothing.
    QFile emptyConfig(dir.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(emptyConfig.open(QIODevice::WriteOnly));
    emptyConfig.write("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    emptyConfig.close();
    QProcessEnvironment noFonts = QProcessEnvironment::systemEnvironment();
    noFonts.insert(QStringLiteral("FONTCONFIG_FILE"), emptyConfig.fileName());
    const QString unprintable = dir.filePath(QStringLiteral("unprintable.pdf"));
    const Run fontless = RunProgram(QStringLiteral(VELTARO_LENGTHS),
                                    {"--format", "pdf", "-o", unprintable}, 30000, noFonts);
    QCOMPARE(fontless.status, 1);
    QCOMPARE(fontless.err, QStringLiteral("veltaro-lengths: no font to print with: install "
                                          "fonts-dejavu-core\n"));
    QVERIFY(!QFile::exists(unprintable));
  }

  // --tune reads a pipe, a FIFO or a process substitution by name as it reads a file, and a name
  // that is not UTF-8 as the bytes it is; an endless or overlong stream is refused at once, in
  // bounded time and memory, and so is an endless stream of lines. The timings are never
  // replaced by the report, a byte-order mark is read past, and a field is quoted escaped.
  void tuneReadsStreamsByNameAndBoundsThem_data() {
    QTest::addColumn<QString>("command");  // for bash, in a folder of its own; $L is the program
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");  // what standard output, or error, begins with
    const QString table = QStringLiteral("tuning against the sheet of veltaro-lengths --count 3\n");
    QTest::newRow("process substitution")
        << "$L --count 3 --tune <(printf '1,10,11.765\\n')" << 0 << table;
    QTest::newRow("a FIFO") << "mkfifo f && { printf '1,10,11.765\\n' > f & } && $L --count 3 "
                               "--tune f"
                            << 0 << table;
    QTest::newRow("a name of Latin-1 bytes")
        << "printf '1,10,11.765\\n' > $'t\\xe9.csv' && $L --count 3 --tune $'t\\xe9.csv'" << 0
        << table;
    // Regression: a line of 1 GB was read whole (2.9 GB of memory), and /dev/zero for ever.
    QTest::newRow("/dev/zero") << "$L --count 3 --tune /dev/zero" << 2
                               << "veltaro-lengths: --tune /dev/zero, line 1: longer than 4096 "
                                  "bytes\n";
    QTest::newRow("an endless line")
        << "yes | tr -d '\\n' | $L --count 3 --tune -" << 2
        << "veltaro-lengths: --tune -, line 1: longer than 4096 bytes\n";
    QTest::newRow("endless lines") << "yes '' | $L --count 3 --tune -" << 2
                                   << "veltaro-lengths: --tune -: it has more than 10000 lines\n";
    // Regression: -o the timings' own file replaced them with the report, and exited 0.
    const QString timings = QStringLiteral("printf '1,10,11.765\\n' > t.csv && ");
    const QString kept = QStringLiteral("; s=$?; cat t.csv >&2; exit $s");
    QTest::newRow("-o the timings")
        << timings + "$L --count 3 --tune t.csv -o t.csv" + kept << 2
        << "veltaro-lengths: -o t.csv would replace the timings of --tune\n1,10,11.765\n";
    QTest::newRow("-o the timings through a link")
        << timings + "ln -s t.csv l.csv && $L --count 3 --tune l.csv -o ./t.csv" + kept << 2
        << "veltaro-lengths: -o ./t.csv would replace the timings of --tune\n1,10,11.765\n";
    QTest::newRow("-o the timings given on standard input")
        << timings + "$L --count 3 --tune - -o t.csv < t.csv" + kept << 2
        << "veltaro-lengths: -o t.csv would replace the timings of --tune\n1,10,11.765\n";
    // Regression: the byte-order mark of a spreadsheet's "CSV UTF-8" was refused as
    // "\xef\xbb\xbf1".
    QTest::newRow("a byte-order mark")
        << "printf '\\xef\\xbb\\xbf1,10,11.765\\n' > t.csv && $L --count 3 --tune t.csv" << 0
        << table;
    QTest::newRow("a byte-order mark before a header")
        << "printf '\\xef\\xbb\\xbfindex,swings,seconds\\r\\n1,10,11.765\\r\\n' > t.csv && "
           "$L --count 3 --tune t.csv"
        << 0 << table;
    // Regression: a NUL cut the message short, and an escape sequence reached the terminal.
    QTest::newRow("a NUL in a field")
        << "printf '1,1\\0002,11.765\\n' > t.csv && $L --count 3 --tune t.csv" << 2
        << "veltaro-lengths: --tune t.csv, line 1: swings must be a whole number from 1 to 10000, "
           "not \"1\\x002\"\n";
    QTest::newRow("an escape sequence in a field")
        << "printf '1,10,\\033[2J\\n' > t.csv && $L --count 3 --tune t.csv" << 2
        << "veltaro-lengths: --tune t.csv, line 1: seconds must be a decimal number, such as "
           "11.765, not \"\\x1b[2J\"\n";
  }

  void tuneReadsStreamsByNameAndBoundsThem() {
    QFETCH(QString, command);
    QFETCH(int, status);
    QFETCH(QString, said);
    QTemporaryDir dir;
#if defined(__SANITIZE_ADDRESS__)
    const QString bound;  // the sanitizer reserves terabytes of address space
#else
    const QString bound = QStringLiteral("ulimit -v 300000; ");
#endif
    const Run run = InShell(bound + command, dir.path());
    QCOMPARE(run.status, status);
    const QString& shown = status == 0 ? run.out : run.err;
    QVERIFY2(shown.startsWith(said), qPrintable(shown));
  }

  // A FIFO no one writes to keeps --tune waiting, and it says so after a second, then reads the
  // timings once they are written. Regression: it waited for ever without a word.
  void tuneSaysItWaitsForAFifo() {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("timings");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const FifoRun fifoRun = RunOnFifo(QStringLiteral(VELTARO_LENGTHS),
                                      {"--count", "3", "--tune", fifo}, fifo, "1,10,11.765\n");
    QCOMPARE(fifoRun.whileWaiting, "veltaro-lengths: waiting for " + fifo + " to be written to\n");
    QVERIFY(fifoRun.waited);
    QCOMPARE(fifoRun.run.status, 0);
    QVERIFY(fifoRun.run.out.startsWith(QLatin1String("tuning against the sheet")));
  }

  // -o writes the name as the bytes it is given, or to standard output for - and /dev/stdout.
  void writesWhereTheNameSays_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("said");
    // Regression: a Latin-1 name was written as U+FFFD's bytes, beside the old file.
    QTest::newRow("a name of Latin-1 bytes")
        << "$L --count 3 -o $'old\\xe9.txt' && head -c 12 $'old\\xe9.txt' && ls | wc -l"
        << "3 pendulums,1\n";
    // Regression: into a pipe, /dev/stdout was taken for a file to replace.
    QTest::newRow("/dev/stdout into a pipe") << "$L --count 3 -o /dev/stdout | head -c 12"
                                             << "3 pendulums,";
    QTest::newRow("- into a pipe") << "$L --count 3 -o - --format csv | head -c 5"
                                   << "index";
  }

  void writesWhereTheNameSays() {
    QFETCH(QString, command);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const Run run = InShell(command, dir.path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, said);
  }

  void helpAndVersionExitZero() {
    const Run help = Lengths({"--help"});
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.contains(QStringLiteral("--bob-diameter <LENGTH>")));
    QVERIFY(help.out.contains(QStringLiteral("correction at release")));
    const Run version = Lengths({"--version"});
    QCOMPARE(version.status, 0);
    QCOMPARE(version.out, QStringLiteral("veltaro-lengths " VELTARO_VERSION "\n"));
  }
};

QTEST_GUILESS_MAIN(LengthsTest)
#include "lengths_test.moc"
