// SPDX-License-Identifier: MIT
// veltaro-measure as a maker runs it, on renders of builds with known errors filmed as a phone
// would film them (FFmpeg's own program scales, blurs, adds noise, slants, drops frames and
// encodes them at CRF 28): every change to within a tenth of a millimetre of the truth, and every
// refusal.
#include "frame_grid.h"
#include "pendulum_model.h"
#include "run_program.h"
#include "scene.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointF>
#include <QRectF>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>

namespace {

constexpr int kCount = 15;
constexpr int kLongest = 51;
constexpr double kG = 9.81;      // m/s^2, the render's and the sheet's
constexpr double kSwingDeg = 4;  // the render's starting swing, dying away over 240 s
constexpr double kClipS = 60;
const QList<QPair<int, double>> kErrors = {{3, 1.5}, {8, -0.8}, {12, 2.5}};  // pendulum, mm
constexpr double kTruthMm = 0.1;
// The render puts each bob on a whole pixel of its drawing, some 35 steps across a 4 degree swing.
// For a pendulum whose period nearly divides the frame rate, the steps' errors drift with its
// phase by less than a frame over the clip and read as a change of period the track cannot tell
// from one: up to 0.05 mm here (pendulum 8, 31 frames a swing). A phone's picture has no such
// steps. (A wider swing has finer steps, but a slant then moves its correction: see "slanted".)
constexpr double kWholePixelsMm = 0.06;

constexpr double kPi = std::numbers::pi;

Run Measure(const QStringList& args) {
  return RunProgram(QStringLiteral(VELTARO_MEASURE), args, 120000);
}

// Runs a program and fails the test, with what it said, when it does not succeed.
bool Ran(const QString& program, const QStringList& args) {
  const Run run = RunProgram(program, args, 240000);
  if (run.status != 0) {
    qWarning("%s %s failed: %s", qPrintable(program), qPrintable(args.join(' ')),
             qPrintable(run.err));
  }
  return run.status == 0;
}

// The period of a swing of `deg` either side over the small swing's, from its integral (Simpson's
// rule over 2000 steps): 2/pi times the integral of 1 / sqrt(1 - k^2 sin^2 phi), k = sin(deg/2).
double LargeSwingFactor(double deg) {
  const double k = std::sin(deg * kPi / 360);
  constexpr int kSteps = 2000;
  const double h = kPi / 2 / kSteps;
  double sum = 0;
  for (int i = 0; i <= kSteps; ++i) {
    const double s = std::sin(i * h);
    const double f = 1 / std::sqrt(1 - k * k * s * s);
    sum += (i == 0 || i == kSteps ? 1 : i % 2 ? 4 : 2) * f;
  }
  return 2 / kPi * sum * h / 3;
}

// The truth for pendulum `index`: the render swings it with the small-swing period of its design
// length and its error, at an angle dying away in a line from kSwingDeg. A real pendulum with that
// period at that swing is the shorter by the large-swing factor, averaged over the clip; the
// change is from that length to the design's, both from their periods as g (T / 2 pi)^2.
double TrueChangeMm(int index) {
  double errorMm = 0;
  for (const auto& [i, mm] : kErrors) {
    if (i == index) errorMm = mm;
  }
  const double designM = kG * std::pow(60.0 / (kLongest + index - 1) / (2 * kPi), 2);
  const double periodS = 2 * kPi * std::sqrt((designM + errorMm / 1000) / kG);
  constexpr int kSamples = 600;
  double factor = 0;
  for (int i = 0; i < kSamples; ++i) {
    const double tS = (i + 0.5) * kClipS / kSamples;
    factor += LargeSwingFactor(kSwingDeg * (1 - tS / 240)) / kSamples;
  }
  const double smallSwingM = kG * std::pow(periodS / factor / (2 * kPi), 2);
  return (designM - smallSwingM) * 1000;
}

// How far pendulum `index`'s length may be off before it drifts 10 degrees of its swing over a
// cycle: a period off by a share 10 / (360 swings) is a length off by twice that share.
double ToleranceMm(int index) {
  const int swings = kLongest + index - 1;
  const double lengthMm = 1000 * kG * std::pow(60.0 / swings / (2 * kPi), 2);
  return 2 * lengthMm * 10 / (360.0 * swings);
}

// The spacing of the render's row from above, in millimetres of its pendulums: its lanes' spacing
// in the drawing over the drawing's scale.
double RenderSpacingMm() {
  const int height = veltaro::model::kDrawingHeightPx;
  const double lanesPx = (veltaro::scene::RowYFromAbove(0, kCount, height) -
                          veltaro::scene::RowYFromAbove(kCount - 1, kCount, height)) /
                         static_cast<double>(kCount - 1);
  const auto row = veltaro::model::BuildRow(kCount, kLongest);
  return lanesPx / veltaro::model::ScaleFor(height, row.front().Len) * 10;
}

// FFmpeg's filter that shows the 1280x720 picture as a camera with a 65 degree field of view
// turned by `deg` about the picture's horizontal axis would see it, the near end at the bottom:
// where each corner lands, the whole brought into the picture at one scale.
QString Tilted(double deg) {
  constexpr double kWidth = 1280;
  constexpr double kHeight = 720;
  const double focal = kWidth / 2 / std::tan(65.0 / 2 * kPi / 180);
  const double tilt = deg * kPi / 180;
  QList<QPointF> corners;
  for (const double v : {-kHeight / 2, kHeight / 2}) {
    for (const double u : {-kWidth / 2, kWidth / 2}) {
      // The corner's ray turned about the horizontal axis, then projected.
      const double y = v * std::cos(tilt) + focal * std::sin(tilt);
      const double z = -v * std::sin(tilt) + focal * std::cos(tilt);
      corners << QPointF(focal * u / z, focal * y / z);
    }
  }
  double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
  for (const QPointF& c : corners) {
    left = std::min(left, c.x());
    right = std::max(right, c.x());
    top = std::min(top, c.y());
    bottom = std::max(bottom, c.y());
  }
  const QRectF box(QPointF(left, top), QPointF(right, bottom));
  const double scale = std::min(kWidth / box.width(), kHeight / box.height());
  QStringList placed;
  for (int k = 0; k < 4; ++k) {
    const QPointF at = (corners[k] - box.center()) * scale + QPointF(kWidth / 2, kHeight / 2);
    placed << QStringLiteral("x%1=%2:y%1=%3").arg(k).arg(at.x(), 0, 'f', 1).arg(at.y(), 0, 'f', 1);
  }
  return QStringLiteral("perspective=") + placed.join(':') + QStringLiteral(":sense=destination");
}

}  // namespace

class MeasureTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder_;
  QString clean_;  // the render, lossless

  QString path(const QString& name) const { return folder_.filePath(name); }

  // The clean render through FFmpeg's filters `filters`, encoded as a phone would (H.264 at CRF 28
  // unless `more` names another encoder); its path.
  QString filmed(const QString& name, const QString& filters, const QStringList& more = {}) {
    const QString out = path(name);
    QStringList args{"-v", "error", "-y", "-i", clean_};
    if (!filters.isEmpty()) args << "-vf" << filters;
    args << more;
    if (!more.contains(QLatin1String("-c:v"))) {
      args << "-c:v"
           << "libx264"
           << "-preset"
           << "veryfast"
           << "-crf"
           << "28";
    }
    args << "-pix_fmt"
         << "yuv420p" << out;
    return Ran(QStringLiteral("ffmpeg"), args) ? out : QString();
  }

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
    clean_ = path(QStringLiteral("build.mkv"));
    QStringList args{"--quiet",
                     "--view",
                     "top",
                     "--label",
                     "none",
                     "--size",
                     "1280x720",
                     "--fps",
                     "30",
                     "--to",
                     "60",
                     "--swing",
                     QString::number(kSwingDeg),
                     "-o",
                     clean_};
    for (const auto& [index, mm] : kErrors) {
      args << "--error" << QStringLiteral("%1:%2").arg(index).arg(mm);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const Run render = RunProgram(QStringLiteral(VELTARO_RENDER), args, 240000, environment);
    QVERIFY2(render.status == 0, qPrintable(render.err));
  }

  // Filmed as a phone films it, in any of these ways: every change within a tenth of a millimetre
  // of the truth and within three of its stated deviations, each verdict right, the longest found
  // where it is.
  void findsEachChangeInAPhonesFilm_data() {
    QTest::addColumn<QString>("filters");
    QTest::addColumn<QStringList>("more");
    QTest::addColumn<QString>("longestAt");
    QTest::addColumn<double>("frameRate");
    QTest::addColumn<QString>("file");
    const QString phone = QStringLiteral("scale=640:360,gblur=sigma=1,noise=alls=12:allf=t");
    QTest::newRow("720p") << QString() << QStringList() << "the bottom" << 30.0 << "clip.mp4";
    QTest::newRow("phone grade") << phone << QStringList() << "the bottom" << 30.0 << "clip.mp4";
    // A phone tilted 20 degrees along the row: its far end smaller and its lanes nearer together.
    // Its near end magnified more along the row than across: the swing there reads 17 % narrow.
    QTest::newRow("slanted") << Tilted(20) + ',' + phone << QStringList() << "the bottom" << 30.0
                             << "clip.mp4";
    // Held upright, the longest at the right: the bobs swing up and down.
    QTest::newRow("upright") << "transpose=clock,hflip,scale=360:640,gblur=sigma=1,noise=alls=12"
                             << QStringList() << "the right" << 30.0 << "clip.mp4";
    // Dark balls against a light ceiling, the longest at the top.
    QTest::newRow("dark balls") << "negate,vflip," + phone << QStringList() << "the top" << 30.0
                                << "clip.mp4";
    // A variable rate: one frame in seven dropped, the rest at uneven times.
    QTest::newRow("variable rate")
        << "select='not(eq(mod(n\\,7)\\,3))',setpts='PTS+0.004*sin(N*1.7)/TB'," + phone
        << QStringList{"-fps_mode", "vfr"} << "the bottom" << 30.0 * 6 / 7 << "clip.mp4";
    // The codecs of other phones and of the web.
    QTest::newRow("HEVC in MOV") << phone
                                 << QStringList{"-c:v", "libx265", "-preset",      "ultrafast",
                                                "-crf", "28",      "-x265-params", "log-level=none"}
                                 << "the bottom" << 30.0 << "clip.mov";
    QTest::newRow("VP9 in WebM") << phone
                                 << QStringList{"-c:v",      "libvpx-vp9", "-deadline", "realtime",
                                                "-cpu-used", "8",          "-b:v",      "1M"}
                                 << "the bottom" << 30.0 << "clip.webm";
  }
  void findsEachChangeInAPhonesFilm() {
    QFETCH(QString, filters);
    QFETCH(QStringList, more);
    QFETCH(QString, longestAt);
    QFETCH(double, frameRate);
    QFETCH(QString, file);
    const QString clip = filmed(file, filters, more);
    QVERIFY(!clip.isEmpty());
    const Run run = Measure(
        {clip, "--format", "json", "--spacing", QString::number(RenderSpacingMm(), 'f', 4)});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(run.err, QString());
    const QJsonObject result = QJsonDocument::fromJson(run.out.toUtf8()).object();
    const QJsonObject clipFacts = result[QStringLiteral("clip")].toObject();
    QCOMPARE(clipFacts[QStringLiteral("longest_at")].toString(), longestAt);
    QVERIFY(std::abs(clipFacts[QStringLiteral("frame_rate")].toDouble() - frameRate) < 0.2);
    QVERIFY(std::abs(clipFacts[QStringLiteral("duration_s")].toDouble() - kClipS) < 0.1);
    const QJsonArray pendulums = result[QStringLiteral("pendulums")].toArray();
    QCOMPARE(pendulums.size(), kCount);
    double worstMm = 0;
    for (const QJsonValue& p : pendulums) {
      const int index = p[QStringLiteral("index")].toInt();
      const double change = p[QStringLiteral("length_change")].toDouble();
      const double deviation = p[QStringLiteral("length_change_uncertainty")].toDouble();
      const double truth = TrueChangeMm(index);
      const QString what = QStringLiteral("pendulum %1: %2 +/- %3 mm, the truth %4 mm")
                               .arg(index)
                               .arg(change)
                               .arg(deviation)
                               .arg(truth);
      worstMm = std::max(worstMm, std::abs(change - truth));
      QVERIFY2(std::abs(change - truth) < kTruthMm, qPrintable(what));
      QVERIFY2(std::abs(change - truth) < 3 * deviation + kWholePixelsMm, qPrintable(what));
      const double amplitude = p[QStringLiteral("amplitude_deg")].toDouble();
      QVERIFY2(std::abs(amplitude - kSwingDeg) < 0.25 * kSwingDeg, qPrintable(what));
      // Left where the change is within the tolerance, else changed the way it says; the
      // tolerance worked out here.
      const double share = std::abs(change) / ToleranceMm(index);
      const QString verdict = p[QStringLiteral("verdict")].toString();
      if (share < 0.99) QVERIFY2(verdict == QLatin1String("leave"), qPrintable(what));
      if (share > 1.01) {
        QVERIFY2(verdict == QLatin1String(change > 0 ? "lower" : "raise"), qPrintable(what));
      }
    }
    qInfo("farthest from the truth: %.3f mm", worstMm);
  }

  // A bob hidden for five seconds: measured from the rest, and said; the result written to a file
  // and the overlay drawn over the clip's first frame.
  void writesTheOverlayAndSaysWhatWasHidden() {
    const int laneY = veltaro::scene::RowYFromAbove(2, kCount, veltaro::model::kDrawingHeightPx) *
                      360 / veltaro::model::kDrawingHeightPx;
    const QString clip =
        filmed(QStringLiteral("hidden.mp4"),
               QStringLiteral("scale=640:360,drawbox=x=0:y=%1:w=iw:h=20:color=0x800000:t=fill:"
                              "enable='between(t,20,25)'")
                   .arg(laneY - 10));
    QVERIFY(!clip.isEmpty());
    const QString table = path(QStringLiteral("tuning.txt"));
    const QString overlay = path(QStringLiteral("tracked.png"));
    const Run run = Measure({clip, "-o", table, "--overlay", overlay, "--spacing",
                             QString::number(RenderSpacingMm(), 'f', 4)});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith(QStringLiteral("veltaro-measure: pendulum 3 was hidden for 5.")),
             qPrintable(run.err));
    QCOMPARE(run.err.count('\n'), 1);
    QFile written(table);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    QVERIFY2(text.contains(QStringLiteral("raise the bob 1.")), qPrintable(text));  // pendulum 3
    QVERIFY2(text.contains(QStringLiteral("the longest at the bottom")), qPrintable(text));
    const QImage picture(overlay);
    QCOMPARE(picture.size(), QSize(640, 360));
  }

  // Regression: with the whole row covered for five seconds, the beam and strings behind the
  // cover were taken for bobs at rest, and pendulum 7 was "not seen to swing".
  void aCoverOverTheWholeRowHidesEveryBob() {
    const QString clip =
        filmed(QStringLiteral("covered.mp4"),
               QStringLiteral("scale=640:360,drawbox=x=0:y=0:w=iw:h=ih:color=0x800000:t=fill:"
                              "enable='between(t,20,25)'"));
    QVERIFY(!clip.isEmpty());
    const Run run = Measure({clip, "--spacing", QString::number(RenderSpacingMm(), 'f', 4)});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QStringList said = run.err.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(said.size(), kCount);
    for (const QString& line : said) {
      QVERIFY2(line.contains(QStringLiteral(" was hidden for 5.")), qPrintable(line));
    }
    QVERIFY2(run.out.contains(QStringLiteral("raise the bob 1.")), qPrintable(run.out));
  }

  // What it cannot do, it says in one line, with nothing on standard output.
  void refusesWhatItCannotMeasure_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("no clip") << QStringList() << 2
                             << "no clip given: veltaro-measure [options] VIDEO";
    QTest::newRow("two clips") << QStringList{"$CLIP", "other.mp4"} << 2
                               << "one clip at a time, not 'other.mp4' as well";
    QTest::newRow("pdf") << QStringList{"$CLIP", "--format", "pdf"} << 2
                         << "--format must be text, csv or json";
    QTest::newRow("over the clip")
        << QStringList{"$CLIP", "-o", "$CLIP"} << 2 << "-o $CLIP would replace the clip";
    QTest::newRow("sheet's own check") << QStringList{"$CLIP", "--bob-diameter", "400"} << 2
                                       << "--bob-diameter 400 mm does not fit pendulum 7";
    QTest::newRow("no such file") << QStringList{"$DIR/none.mp4"} << 1
                                  << "$DIR/none.mp4 cannot be read: No such file or directory";
    QTest::newRow("not a video") << QStringList{"$TEXT"} << 1
                                 << "$TEXT is not a video FFmpeg can read";
    QTest::newRow("more bobs than filmed")
        << QStringList{"$CLIP", "--count", "16"} << 1 << "found 15 bobs, not 16: see --overlay";
    QTest::newRow("fewer bobs than filmed")
        << QStringList{"$CLIP", "--count", "14"} << 1 << "found more bobs than 14: see --overlay";
    QTest::newRow("too short") << QStringList{"$SHORT"} << 1
                               << "the clip is 5.0 s long, too short to measure to the tolerance: "
                                  "film the row for at least";
  }
  void refusesWhatItCannotMeasure() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    static const QString clip =
        filmed(QStringLiteral("phone.mp4"), QStringLiteral("scale=640:360,noise=alls=12"));
    static const QString shortClip = filmed(
        QStringLiteral("short.mp4"), QStringLiteral("scale=640:360,noise=alls=12"), {"-t", "5"});
    const QString text = path(QStringLiteral("notes.txt"));
    QFile notes(text);
    QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("not a video\n") > 0);
    notes.close();
    const auto filled = [&](QString s) {
      return s.replace(QLatin1String("$CLIP"), clip)
          .replace(QLatin1String("$SHORT"), shortClip)
          .replace(QLatin1String("$TEXT"), text)
          .replace(QLatin1String("$DIR"), folder_.path());
    };
    QStringList given;
    for (const QString& arg : args) given << filled(arg);
    const Run run = Measure(given);
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith(QStringLiteral("veltaro-measure: ") + filled(message)),
             qPrintable(run.err));
    QCOMPARE(run.err.count('\n'), 1);
  }
};

QTEST_GUILESS_MAIN(MeasureTest)
#include "measure_test.moc"
