// SPDX-License-Identifier: MIT
// The start pose and run frames at the design size of the drawing area (473 x 315).
#include "scene.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

#include <cmath>

using namespace veltaro::model;
using namespace veltaro::scene;

namespace {

const QSize kDesignSize(473, 315);
constexpr int32_t kPivotX = 473 / 2;

struct Row {
  std::vector<TPendulum> pendulums;
  int32_t count;
  double scale;
};

Row MakeRow(int32_t count, int32_t longestFreq) {
  Row row{BuildRow(count, longestFreq), count, 0.0};
  row.scale = ScaleFor(kDesignSize.height(), row.pendulums.front().Len);
  return row;
}

bool IsMaroon(const QImage& image, int x, int y) {
  return image.pixelColor(x, y) == kMaroon;
}

// The horizontal run of non-maroon pixels through (x, y).
std::pair<int, int> RunAround(const QImage& image, int x, int y) {
  int left = x, right = x;
  while (left > 0 && !IsMaroon(image, left - 1, y)) --left;
  while (right + 1 < image.width() && !IsMaroon(image, right + 1, y)) ++right;
  return {left, right};
}

QImage StartPose(Row& row) {
  Canvas canvas(kDesignSize);
  ClearScene(canvas);
  DrawStartPose(canvas, row.pendulums, kPivotX, row.scale);
  return canvas.image();
}

QImage RunFrame(Row& row, double tS) {
  Canvas canvas(kDesignSize);
  ClearScene(canvas);
  DrawRunFrame(canvas, row.pendulums, row.count, kPivotX, row.scale, tS);
  return canvas.image();
}

// The label as the design gives it, drawn here with a plain painter: the time in white 20-pixel
// (12-point at 120 pixels per inch) sans serif without smoothing, its top-left corner at
// (width div 2, height - 20), on maroon.
QImage ExpectedLabel(const QString& text) {
  QImage image(kDesignSize, QImage::Format_RGB32);
  image.fill(kMaroon);
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(20);
  font.setStyleStrategy(QFont::NoAntialias);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QPoint(kDesignSize.width() / 2,
                          kDesignSize.height() - 20 + QFontMetrics(font, &image).ascent()),
                   text);
  return image;
}

const QRect kLabelArea(kPivotX, 295, 473 - kPivotX, 20);

// Frame tS of the 15-pendulum row at 51 swings a minute, drawn in `style` on the design's size.
QImage StyledFrame(double tS, const FrameStyle& style) {
  std::vector<TPendulum> row = BuildRow(15, 51);
  Canvas canvas(kDesignSize);
  ClearScene(canvas);
  DrawRunFrame(canvas, row, 15, kPivotX, ScaleFor(kDesignSize.height(), row.front().Len), tS,
               style);
  return canvas.image();
}

// The box round the white pixels of `image` from row `fromY` down.
QRect WhiteInk(const QImage& image, int fromY) {
  QRect found;
  for (int y = fromY; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == kWhite) found |= QRect(x, y, 1, 1);
    }
  }
  return found;
}

// The time label's words in Arabic, as the translation has them, so that its texts read right to
// left here without the program's translations.
class ArabicLabelWords : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (qstrcmp(context, "TimeLabelText") != 0) return {};
    static const QHash<QString, QString> words = {
        {QStringLiteral("%1 s"), QStringLiteral("%1 ث")},
        {QStringLiteral("%1 – paused"), QStringLiteral("%1 – متوقف مؤقتًا")},
        {QStringLiteral("%1 – stopped"), QStringLiteral("%1 – متوقف")},
        {QStringLiteral("%1 – quarter speed"), QStringLiteral("%1 – ربع السرعة")},
    };
    return words.value(QString::fromUtf8(source));
  }
};

}  // namespace

class SceneTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { BobRadius = kInitialBobRadius; }

  void startPoseShowsEveryBobThirtyDegreesLeftWithoutLabel() {
    Row row = MakeRow(15, 51);
    const QImage image = StartPose(row);

    for (TPendulum& p : row.pendulums) QCOMPARE(p.Angle, Amplitude);
    // The front and back bobs where the design drawing has them, radius 6.
    QCOMPARE(RunAround(image, 110, 218), std::make_pair(104, 115));
    QCOMPARE(image.pixelColor(110, 218), kWhite);
    QCOMPARE(image.pixelColor(159, 134), kWhite);
    // All strings lie on one line at 30 degrees: halfway to the front bob it is yellow.
    QCOMPARE(image.pixelColor(kPivotX, 0), kYellow);
    QCOMPARE(image.pixelColor(kPivotX - 31, 54) == kYellow ||
                 image.pixelColor(kPivotX - 32, 54) == kYellow,
             true);
    // Nothing right of the pivot, no label.
    for (int y = 0; y < 315; ++y) {
      for (int x = kPivotX + 1; x < 473; ++x) QVERIFY(IsMaroon(image, x, y));
    }
  }

  // On a screen with two device pixels to a pixel the picture has four times the pixels and
  // every figure stays where it is in logical pixels.
  void aDenserPictureKeepsTheLogicalFigures() {
    Row row = MakeRow(15, 51);
    Canvas canvas(kDesignSize, 2.0);
    ClearScene(canvas);
    DrawStartPose(canvas, row.pendulums, kPivotX, row.scale);
    const QImage& image = canvas.image();
    QCOMPARE(canvas.size(), kDesignSize);
    QCOMPARE(image.size(), kDesignSize * 2);
    QCOMPARE(image.devicePixelRatio(), 2.0);
    QCOMPARE(image.pixelColor(2 * 110, 2 * 218), kWhite);
    QCOMPARE(image.pixelColor(2 * 159, 2 * 134), kWhite);
    // The front bob still spans logical x 104 to 115.
    const auto [left, right] = RunAround(image, 2 * 110, 2 * 218);
    QVERIFY2(std::abs(left - 2 * 104) <= 1 && std::abs(right - (2 * 116 - 1)) <= 1,
             qPrintable(QStringLiteral("%1..%2").arg(left).arg(right)));
    QVERIFY(IsMaroon(image, 2 * kPivotX + 4, 2 * 100));
  }

  void aPendulumShorterThanAPixelHasItsBobOnThePivot() {
    Row row = MakeRow(20, 1);
    Canvas canvas(kDesignSize);
    ClearScene(canvas);
    DrawPendulum(canvas, row.pendulums.back(), kPivotX, row.scale, 6, 0.0);
    QCOMPARE(RunAround(canvas.image(), kPivotX, 0), std::make_pair(kPivotX - 6, kPivotX + 5));
    QVERIFY(!IsMaroon(canvas.image(), kPivotX, 5));
    QVERIFY(IsMaroon(canvas.image(), kPivotX, 6));
  }

  void runFrameLabelsTheModelTime_data() {
    QTest::addColumn<double>("timeS");
    QTest::addColumn<QString>("label");
    QTest::newRow("first frame") << 0.0 << " 0.0";
    QTest::newRow("4 s") << 4.0 << " 4.0";
    QTest::newRow("mid run") << 72.8 << "72.8";
    QTest::newRow("last frame") << 239.98 << "240.0";
  }

  void runFrameLabelsTheModelTime() {
    QFETCH(double, timeS);
    QFETCH(QString, label);
    Row row = MakeRow(15, 51);
    const QImage frame = RunFrame(row, timeS).copy(kLabelArea);
    QCOMPARE(frame, ExpectedLabel(label).copy(kLabelArea));

    // White glyphs on maroon, nothing else, within the label's box below the bobs.
    QRect glyphs;
    for (int y = 0; y < frame.height(); ++y) {
      for (int x = 0; x < frame.width(); ++x) {
        const QColor c = frame.pixelColor(x, y);
        QVERIFY2(c == kMaroon || c == kWhite, qPrintable(c.name()));
        if (c == kWhite) glyphs |= QRect(x, y, 1, 1);
      }
    }
    QVERIFY(!glyphs.isEmpty());
    QVERIFY2(glyphs.height() >= 12 && glyphs.height() <= 16,
             qPrintable(QString::number(glyphs.height())));
    // A leading blank moves the digits right of the box's left edge.
    QCOMPARE(glyphs.left() > 4, label.startsWith(' '));
  }

  void lastFrameHangsEveryBobStraightDownGradedForFifteen() {
    Row row = MakeRow(15, 51);
    const QImage frame = RunFrame(row, 239.98);
    const int depths[] = {251, 242, 233, 224, 216, 209, 201, 194,
                          188, 182, 176, 170, 165, 160, 155};
    for (int i = 0; i < 15; ++i) {
      const int radius = 8 - i / 3;
      QCOMPARE(RunAround(frame, kPivotX, depths[i]),
               std::make_pair(kPivotX - radius, kPivotX + radius - 1));
    }
    QCOMPARE(BobRadius, 4);
    for (int y = 0; y < 140; ++y)
      QCOMPARE(RunAround(frame, kPivotX, y), std::make_pair(kPivotX, kPivotX));
  }

  void otherCountsUseTheCurrentRadiusWhichAFifteenRowLeavesAtFour() {
    Row ten = MakeRow(10, 51);
    const int deepest = 251;
    QCOMPARE(RunAround(RunFrame(ten, 239.98), kPivotX, deepest),
             std::make_pair(kPivotX - 6, kPivotX + 5));

    Row fifteen = MakeRow(15, 51);
    RunFrame(fifteen, 0.0);
    QCOMPARE(RunAround(RunFrame(ten, 239.98), kPivotX, deepest),
             std::make_pair(kPivotX - 4, kPivotX + 3));
  }

  // A view repaints only the areas reported: a pixel changed outside them would stay stale on the
  // screen. From the start pose on through a run, every changed pixel is inside its frame's area.
  void reportedAreasHoldEveryChangedPixel_data() {
    QTest::addColumn<int>("ratio");
    QTest::newRow("ratio 1") << 1;
    QTest::newRow("ratio 2") << 2;
  }

  void reportedAreasHoldEveryChangedPixel() {
    QFETCH(int, ratio);
    Row row = MakeRow(15, 51);
    Canvas canvas(kDesignSize, ratio);
    QRect area;
    canvas.changed = [&area](const QRect& changed) { area |= changed; };
    ClearScene(canvas);
    DrawStartPose(canvas, row.pendulums, kPivotX, row.scale);
    qint64 reported = 0;
    constexpr int kFrames = 400;
    for (int k = 0; k < kFrames; ++k) {
      const QImage before = canvas.image();
      area = QRect();
      DrawRunFrame(canvas, row.pendulums, row.count, kPivotX, row.scale, k * 0.02);
      const QImage& after = canvas.image();
      const QRect device(area.topLeft() * ratio, area.size() * ratio);
      for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
          if (before.pixel(x, y) != after.pixel(x, y) && !device.contains(x, y)) {
            QFAIL(qPrintable(QStringLiteral("frame %1: pixel %2,%3 changed outside the area")
                                 .arg(k)
                                 .arg(x)
                                 .arg(y)));
          }
        }
      }
      reported += static_cast<qint64>(area.width()) * area.height();
    }
    // And the areas are smaller than the picture: the point of reporting them.
    QVERIFY(reported < qint64{kFrames} * kDesignSize.width() * kDesignSize.height() * 3 / 4);
  }

  // A frame paints over only what the frame before it drew: anything it missed would stay on
  // the screen. Each frame of a run drawn over the one before equals the frame drawn alone.
  void aRunsFramesEqualFramesDrawnAlone_data() {
    QTest::addColumn<int32_t>("count");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<int>("frames");
    QTest::newRow("15, ratio 1") << 15 << 1 << 300;
    QTest::newRow("20, ratio 1") << 20 << 1 << 300;
    QTest::newRow("1, ratio 1") << 1 << 1 << 100;
    QTest::newRow("15, ratio 2") << 15 << 2 << 100;
  }

  void aRunsFramesEqualFramesDrawnAlone() {
    QFETCH(int32_t, count);
    QFETCH(int, ratio);
    QFETCH(int, frames);
    Row row = MakeRow(count, 51);
    Canvas run(kDesignSize, ratio);
    ClearScene(run);
    DrawStartPose(run, row.pendulums, kPivotX, row.scale);
    // Frames from the start, around the turn of a minute, and the last ones.
    std::vector<double> times;
    for (int k = 0; k < frames; ++k) times.push_back(k * 0.02);
    for (int k = 0; k < frames; ++k) times.push_back(59.0 + k * 0.02);
    for (int k = 0; k < 50; ++k) times.push_back(239.0 + k * 0.02);
    for (const double tS : times) {
      DrawRunFrame(run, row.pendulums, count, kPivotX, row.scale, tS);
      Canvas alone(kDesignSize, ratio);
      ClearScene(alone);
      DrawRunFrame(alone, row.pendulums, count, kPivotX, row.scale, tS);
      if (run.image() != alone.image()) QFAIL(qPrintable(QStringLiteral("t = %1").arg(tS)));
    }
  }

  // Seen from above, each bob stands at its sideways swing, worked out here from its frequency
  // alone (one swing a minute more than the one in front), not from the model's length law.
  void fromAboveEachBobStandsAtItsSwing_data() {
    QTest::addColumn<int32_t>("count");
    QTest::addColumn<double>("tS");
    for (const int32_t count : {15, 5}) {
      for (const double tS : {0.0, 7.34, 30.0, 59.98}) {
        QTest::addRow("%d pendulums at %g s", count, tS) << count << tS;
      }
    }
  }

  void fromAboveEachBobStandsAtItsSwing() {
    QFETCH(int32_t, count);
    QFETCH(double, tS);
    constexpr int32_t kLongest = 51;
    std::vector<TPendulum> row = BuildRow(count, kLongest);
    const double scale = ScaleFor(kDesignSize.height(), row.front().Len);
    Canvas canvas(kDesignSize);
    ClearScene(canvas);
    BobRadius = kInitialBobRadius;
    DrawRunFrameFromAbove(canvas, row, count, kPivotX, scale, tS);
    const QImage& image = canvas.image();
    for (int32_t i = 0; i < count; ++i) {
      const double omega = 2 * M_PI * (kLongest + i) / 60.0;
      const double angle = -M_PI / 6 * std::cos(omega * tS) * (240 - tS) / 240;
      const double sideways = std::sin(angle) * scale * row[static_cast<size_t>(i)].Len;
      const int x = kPivotX + static_cast<int>(sideways);
      const int y = RowYFromAbove(i, count, kDesignSize.height());
      const int radius = count == 15 ? 8 - i / 3 : kInitialBobRadius;
      const QString where = QStringLiteral("pendulum %1 at x %2").arg(i).arg(x);
      QVERIFY2(image.pixelColor(x, y) == kWhite, qPrintable(where));
      for (const int beyond : {x - radius - 2, x + radius + 2}) {
        if (std::abs(beyond - kPivotX) > 1) {  // not on the beam's line
          QVERIFY2(image.pixelColor(beyond, y) != kWhite, qPrintable(where));
        }
      }
    }
    // The front pendulum is lowest, the pivots on one vertical line.
    QVERIFY(RowYFromAbove(0, count, 315) > RowYFromAbove(count - 1, count, 315));
    QCOMPARE(image.pixelColor(kPivotX, RowYFromAbove(count - 1, count, 315) + 1), kYellow);
  }

  // The label with its unit, for a room, stands still whatever it says: running, held to a
  // hundredth, or at a slower speed, its time starts at one place, left of the middle so that the
  // longest text is centred. The plain one keeps the window's place; with none, only the
  // background.
  void theTimeLabelWithItsUnitStandsStill() {
    const auto frame = [](const FrameStyle& style) { return StyledFrame(30.74, style); };
    // The label's ink below the lowest bob.
    const auto ink = [](const QImage& image) { return WhiteInk(image, 270); };
    const QRect running = ink(frame({.label = TimeLabel::WithUnit}));
    QVERIFY(running.isValid());
    QVERIFY(running.left() < kDesignSize.width() / 2 - 40);
    for (const FrameStyle style :
         {FrameStyle{.label = TimeLabel::WithUnit, .hold = Hold::Paused},
          FrameStyle{.label = TimeLabel::WithUnit, .hold = Hold::Stopped, .speedShare = 4}}) {
      const QRect held = ink(frame(style));
      QCOMPARE(held.left(), running.left());
      QVERIFY(held.right() > running.right());
      QVERIFY(held.bottom() < kDesignSize.height());
    }
    // The plain label's text starts at the middle, as the window's does.
    QCOMPARE(ink(frame({})).left() >= kDesignSize.width() / 2, true);
    const QRect none = ink(frame({.label = TimeLabel::None}));
    QVERIFY(!none.isValid() || none.bottom() < running.top());
  }

  // Regression: right to left, the label with its unit began at its box's left like an English
  // one, so that the time, where an Arabic text begins, moved right whenever the label grew. It
  // stands at the box's right there, and the words of a held label grow to its left.
  void theTimeLabelWithItsUnitStandsStillRightToLeft() {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    ArabicLabelWords arabic;
    QCoreApplication::installTranslator(&arabic);
    const auto restore = qScopeGuard([&] {
      QCoreApplication::removeTranslator(&arabic);
      QLocale::setDefault(before);
    });
    const auto ink = [](const FrameStyle& style) {
      return WhiteInk(StyledFrame(30.74, style), 270);
    };
    const QRect running = ink({.label = TimeLabel::WithUnit});
    QVERIFY(running.isValid());
    QVERIFY(running.right() > kDesignSize.width() / 2);
    for (const FrameStyle style :
         {FrameStyle{.label = TimeLabel::WithUnit, .hold = Hold::Paused},
          FrameStyle{.label = TimeLabel::WithUnit, .hold = Hold::Stopped, .speedShare = 4}}) {
      // The rightmost glyph is the time's last digit, a tenth running and a hundredth held:
      // they differ by no more than their bearings.
      const QRect held = ink(style);
      QVERIFY2(std::abs(held.right() - running.right()) <= 3,
               qPrintable(QStringLiteral("%1 %2").arg(held.right()).arg(running.right())));
      QVERIFY(held.left() < running.left());
    }
  }

  // Regression: in a language with a decimal comma, the running plain label sat as low as the
  // digits allow and the picture's edge cut the comma's tail off, so that "10,7" read as "10.7".
  // Each label is drawn whole: its ink as tall as the same text's drawn with room to spare.
  void aDecimalCommaIsDrawnWhole_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("German") << "de_DE";
    QTest::newRow("French") << "fr_FR";
    QTest::newRow("English keeps its place") << "en_US";
  }

  void aDecimalCommaIsDrawnWhole() {
    QFETCH(QString, locale);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    const QImage frame = StyledFrame(10.7, {});

    // Drawn alone, in the label's font and colours, with its whole line above the bottom.
    Canvas canvas(kDesignSize);
    ClearScene(canvas);
    QImage alone(kDesignSize, QImage::Format_RGB32);
    alone.fill(kMaroon);
    {
      QPainter painter(&alone);
      painter.setFont(canvas.font);
      painter.setPen(kWhite);
      painter.drawText(QPoint(kDesignSize.width() / 2, kDesignSize.height() / 2),
                       LabelText(10.7, {}));
    }
    const QRect drawn = WhiteInk(frame, 270);
    const QRect whole = WhiteInk(alone, 0);
    QVERIFY(drawn.isValid());
    QCOMPARE(drawn.size(), whole.size());
    // English keeps the designed place, its digits' foot a few pixels above the edge.
    if (QLocale().decimalPoint() == QStringLiteral(".")) {
      QCOMPARE(frame.copy(kLabelArea), ExpectedLabel(QStringLiteral("10.7")).copy(kLabelArea));
    }
  }

  // A steady run loops: every pendulum makes a whole number of swings a minute, so its frame at
  // 180 s is its frame at 0 s, where one dying away has a quarter of the swing left.
  void aSteadyRunLoopsEveryCycle() {
    std::vector<TPendulum> row = BuildRow(15, 51);
    const double scale = ScaleFor(kDesignSize.height(), row.front().Len);
    const auto frame = [&](double tS, Swing swing) {
      Canvas canvas(kDesignSize);
      ClearScene(canvas);
      DrawRunFrame(canvas, row, 15, kPivotX, scale, tS, {.label = TimeLabel::None, .swing = swing});
      return canvas.image();
    };
    QCOMPARE(frame(180.0, Swing::Steady), frame(0.0, Swing::Steady));
    QVERIFY(frame(180.0, Swing::DyingAway) != frame(0.0, Swing::DyingAway));
  }

  // The bright-room colours: each of string, bob and label at least 7:1 against the ground (the
  // contrast ratio of WCAG, from relative luminance), and a frame drawn over one of the other
  // scheme is the frame drawn alone.
  void theBrightRoomSchemeHasContrastAndRepaintsWhole() {
    const auto luminance = [](const QColor& c) {
      const auto channel = [](double v) {
        v /= 255;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
      };
      return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const auto contrast = [&](const QColor& a, const QColor& b) {
      const double la = luminance(a);
      const double lb = luminance(b);
      return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    const Colours bright = ColoursOf(Scheme::BrightRoom);
    for (const QColor& ink : {bright.string, bright.bob, bright.label}) {
      QVERIFY2(contrast(ink, bright.background) >= 7, qPrintable(ink.name()));
    }
    std::vector<TPendulum> row = BuildRow(15, 51);
    const double scale = ScaleFor(kDesignSize.height(), row.front().Len);
    const FrameStyle light{.label = TimeLabel::WithUnit, .scheme = Scheme::BrightRoom};
    Canvas over(kDesignSize);
    ClearScene(over);
    DrawRunFrame(over, row, 15, kPivotX, scale, 3.0, {.label = TimeLabel::WithUnit});
    DrawRunFrame(over, row, 15, kPivotX, scale, 3.02, light);
    Canvas alone(kDesignSize);
    ClearScene(alone);
    DrawRunFrame(alone, row, 15, kPivotX, scale, 3.02, light);
    QCOMPARE(over.image(), alone.image());
    QCOMPARE(alone.image().pixelColor(5, 5), bright.background);
  }

  // Followed, each bob has its colour, whose lightness rises along the row; from above the curve
  // runs through the bobs; and only at a moment of interest does each bob carry an arrow.
  void followingTheRow() {
    double before = -1;
    for (int i = 0; i < 15; ++i) {
      const QColor c = FollowColour(i, 15);
      const double lightness = 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
      QVERIFY2(lightness > before + 0.01, qPrintable(QString::number(i)));
      before = lightness;
    }
    std::vector<TPendulum> row = BuildRow(15, 51);
    const double scale = ScaleFor(kDesignSize.height(), row.front().Len);
    const FrameStyle follow{.label = TimeLabel::None, .followRow = true};
    const auto endOn = [&](double tS) {
      Canvas canvas(kDesignSize);
      ClearScene(canvas);
      DrawRunFrame(canvas, row, 15, kPivotX, scale, tS, follow);
      return canvas.image();
    };
    // At 0 s every bob is at (110, 218)... the front one on top: its colour there.
    QCOMPARE(endOn(0.0).pixelColor(110, 218), FollowColour(0, 15));
    const auto aboveAt = [&](double tS, bool followed) {
      Canvas canvas(kDesignSize);
      ClearScene(canvas);
      DrawRunFrameFromAbove(canvas, row, 15, kPivotX, scale, tS,
                            {.label = TimeLabel::None, .followRow = followed});
      return canvas.image();
    };
    // From above, the curve: more string colour followed than not, between the bobs.
    const auto yellow = [](const QImage& image) {
      int n = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == kYellow;
      }
      return n;
    };
    QVERIFY(yellow(aboveAt(7.3, true)) > yellow(aboveAt(7.3, false)) + 50);
    // Arrows at 15 s, a moment; none a frame later.
    const auto ink = [&](double tS) { return yellow(endOn(tS)); };
    Canvas plain(kDesignSize);
    ClearScene(plain);
    DrawRunFrame(plain, row, 15, kPivotX, scale, 15.0, {.label = TimeLabel::None});
    QVERIFY(ink(15.0) > yellow(plain.image()) + 15 * 8);
    Canvas later(kDesignSize);
    ClearScene(later);
    DrawRunFrame(later, row, 15, kPivotX, scale, 15.02, {.label = TimeLabel::None});
    QCOMPARE(ink(15.02), yellow(later.image()));
  }

  // A held frame's label gives the time to a hundredth, says why it holds and at what speed.
  void labelText_data() {
    QTest::addColumn<int>("label");
    QTest::addColumn<int>("hold");
    QTest::addColumn<int>("speedShare");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain, running") << int(TimeLabel::Plain) << int(Hold::Running) << 1 << "30.7";
    QTest::newRow("plain, paused")
        << int(TimeLabel::Plain) << int(Hold::Paused) << 1 << "30.74 – paused";
    QTest::newRow("with unit, running, half")
        << int(TimeLabel::WithUnit) << int(Hold::Running) << 2 << "30.7 s – half speed";
    QTest::newRow("with unit, stopped, an eighth") << int(TimeLabel::WithUnit) << int(Hold::Stopped)
                                                   << 8 << "30.74 s – stopped – eighth speed";
  }

  void labelText() {
    QFETCH(int, label);
    QFETCH(int, hold);
    QFETCH(int, speedShare);
    QFETCH(QString, text);
    const FrameStyle style{.label = TimeLabel(label), .hold = Hold(hold), .speedShare = speedShare};
    QCOMPARE(LabelText(30.74, style, QLocale::c()), text);
  }

  void formatTimeLabel_data() {
    QTest::addColumn<double>("timeS");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("label");
    QTest::newRow("zero") << 0.0 << "C"
                          << " 0.0";
    QTest::newRow("one frame") << 0.02 << "C"
                               << " 0.0";
    // Straight after the same tenth in another locale: a text made once is not the other's.
    QTest::newRow("same tenth, comma") << 0.04 << "de_DE"
                                       << " 0,0";
    QTest::newRow("just over a half") << 0.05 << "C"
                                      << " 0.1";
    QTest::newRow("exact half away from zero") << 0.25 << "C"
                                               << " 0.3";
    QTest::newRow("carry") << 9.96 << "C"
                           << "10.0";
    QTest::newRow("wider than four") << 239.98 << "C"
                                     << "240.0";
    QTest::newRow("comma separator") << 0.0 << "de_DE"
                                     << " 0,0";
    QTest::newRow("comma, three digits") << 123.45 << "de_DE"
                                         << "123,5";
    // Arabic-Indic digits and the Arabic decimal separator, U+0660 to U+0669 and U+066B.
    QTest::newRow("Arabic digits")
        << 123.45 << "ar_EG" << QString::fromUtf8("\u0661\u0662\u0663\u066b\u0665");
    QTest::newRow("no grouping of thousands") << 1234.5 << "en_US"
                                              << "1234.5";
  }

  void formatTimeLabel() {
    QFETCH(double, timeS);
    QFETCH(QString, locale);
    QFETCH(QString, label);
    QCOMPARE(FormatTimeLabel(timeS, QLocale(locale)), label);
  }
};

QTEST_MAIN(SceneTest)
#include "scene_test.moc"
