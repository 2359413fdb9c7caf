// SPDX-License-Identifier: MIT
// Every pixel of a table of frames and start poses, against hashes made from the drawing as it
// stood before its speed-ups: the faster drawing must draw exactly the same pictures.
// Regenerate (only for a deliberate change of the picture): scene-frames --print
#include "scene.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QTest>

#include <cstdio>

using namespace veltaro::model;
using namespace veltaro::scene;

namespace {

const QSize kDesignSize(473, 315);

struct FrameCase {
  int32_t count;
  int32_t longest;
  double tS;  // negative: the start pose
  int ratio;
};

std::vector<FrameCase> Cases() {
  std::vector<FrameCase> cases;
  for (const int ratio : {1, 2}) {
    for (const int32_t count : {1, 2, 14, 15, 16, 20}) {
      for (const int32_t longest : {1, 51, 60}) {
        for (const double tS : {-1.0, 0.0, 0.02, 5.00, 119.98, 239.98, 239.99}) {
          cases.push_back({count, longest, tS, ratio});
        }
      }
    }
  }
  return cases;
}

QString Name(const FrameCase& c) {
  return QStringLiteral("%1/%2 %3 x%4")
      .arg(c.count)
      .arg(c.longest)
      .arg(c.tS < 0 ? QStringLiteral("start") : QString::number(c.tS, 'f', 2))
      .arg(c.ratio);
}

QByteArray Hash(const FrameCase& c) {
  BobRadius = kInitialBobRadius;
  std::vector<TPendulum> row = BuildRow(c.count, c.longest);
  const double scale = ScaleFor(kDesignSize.height(), row.front().Len);
  Canvas canvas(kDesignSize, c.ratio);
  ClearScene(canvas);
  if (c.tS < 0) {
    DrawStartPose(canvas, row, kDesignSize.width() / 2, scale);
  } else {
    DrawRunFrame(canvas, row, c.count, kDesignSize.width() / 2, scale, c.tS);
  }
  const QImage& image = canvas.image();
  QCryptographicHash hash(QCryptographicHash::Sha1);
  for (int y = 0; y < image.height(); ++y) {
    hash.addData(QByteArrayView(image.constScanLine(y), image.width() * 4));
  }
  return hash.result().toHex().left(16);
}

// Made by `scene-frames --print` from the drawing before its speed-ups.
const char* const kGolden[] = {
#include "frames_golden.inc"
};

}  // namespace

class FramesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyPixelAsBefore_data() {
    QTest::addColumn<int>("index");
    const std::vector<FrameCase> cases = Cases();
    QCOMPARE(std::size(kGolden), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
      QTest::newRow(qPrintable(Name(cases[i]))) << static_cast<int>(i);
    }
  }

  void everyPixelAsBefore() {
    QFETCH(int, index);
    QCOMPARE(Hash(Cases()[static_cast<size_t>(index)]), QByteArray(kGolden[index]));
  }
};

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc > 1 && QByteArray(argv[1]) == "--print") {
    for (const FrameCase& c : Cases()) {
      std::printf("    \"%s\",  // %s\n", Hash(c).constData(), qPrintable(Name(c)));
    }
    return 0;
  }
  FramesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "frames_test.moc"
