// SPDX-License-Identifier: MIT
// A run frame in each view at any size: where its drawings and title stand, and the areas it
// reports as changed.
#include "view_frame.h"
#include "pendulum_model.h"

#include <QTest>

using namespace veltaro::model;
using namespace veltaro::scene;

Q_DECLARE_METATYPE(View)

namespace {

QImage TitleBand(const QString& title, QSize sizePx) {
  ViewFrame frame(View::End, sizePx, title);
  std::vector<TPendulum> row = BuildRow(15, 51);
  frame.draw(row, 15, 0, kTimeStepS);
  return frame.picture().copy(0, 0, sizePx.width(), ViewFrame::TitleBandPx(sizePx.height()));
}

// The smallest rectangle holding every pixel of `band` that is not the background.
QRect InkOf(const QImage& band) {
  QRect ink;
  for (int y = 0; y < band.height(); ++y) {
    for (int x = 0; x < band.width(); ++x) {
      if (band.pixelColor(x, y) != kMaroon) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

}  // namespace

class ViewFrameTest : public QObject {
  Q_OBJECT

 private slots:
  // Below a title's band, the drawings are centred in what is left: as much room above them as
  // below, and nothing of them under the band.
  void theDrawingsAreCentredBelowTheTitle_data() {
    QTest::addColumn<View>("view");
    QTest::addColumn<QSize>("sizePx");
    QTest::newRow("end on, tall") << View::End << QSize(946, 800);
    QTest::newRow("from above, tall") << View::Top << QSize(473, 600);
    QTest::newRow("both, tall") << View::Both << QSize(1920, 1080);
    QTest::newRow("end on, wide") << View::End << QSize(1920, 700);
  }

  void theDrawingsAreCentredBelowTheTitle() {
    QFETCH(View, view);
    QFETCH(QSize, sizePx);
    const ViewFrame frame(view, sizePx, QStringLiteral("Pendulum wave"));
    const int band = ViewFrame::TitleBandPx(sizePx.height());
    const QRect drawings = frame.drawingRect();
    QVERIFY(drawings.top() >= band);
    const int above = drawings.top() - band;
    const int below = sizePx.height() - 1 - drawings.bottom();
    QVERIFY2(std::abs(above - below) <= 1,
             qPrintable(QStringLiteral("%1 / %2").arg(above).arg(below)));
    const int left = drawings.left();
    const int right = sizePx.width() - 1 - drawings.right();
    QVERIFY(std::abs(left - right) <= 1);
  }

  // A title too long for the picture shows its start and ends in an ellipsis: two that differ
  // only in their first letter show differently, and the last of its letters are the ellipsis's
  // three dots, no higher than the ellipsis alone.
  void aLongTitleShowsItsStartAndEndsInAnEllipsis() {
    const QSize sizePx(473, 315);
    const QString middle = QStringLiteral("endulum wave ").repeated(20);
    const QImage band = TitleBand("P" + middle, sizePx);
    QVERIFY(band != TitleBand("Q" + middle, sizePx));
    const QRect ellipsis = InkOf(TitleBand(QStringLiteral("\u2026"), sizePx));
    const QRect ink = InkOf(band);
    QVERIFY(ellipsis.isValid() && ink.isValid());
    QVERIFY(ink.width() > 10 * ellipsis.width());
    const QRect tail =
        InkOf(band.copy(ink.right() - ellipsis.width() + 1, 0, ellipsis.width(), band.height()));
    QVERIFY2(std::abs(tail.height() - ellipsis.height()) <= 1,
             qPrintable(QStringLiteral("%1 / %2").arg(tail.height()).arg(ellipsis.height())));
  }

  // Full screen, the label stands inside the screen's safe area, 5 % in from each edge where a
  // projector's overscan may cut, and at one place running and held.
  void theLabelStandsInsideTheSafeArea_data() {
    QTest::addColumn<View>("view");
    QTest::addColumn<QSize>("sizePx");
    for (const QSize size : {QSize(1920, 1080), QSize(1024, 768), QSize(3840, 2160)}) {
      for (const View view : {View::End, View::Top, View::Both}) {
        QTest::addRow("%dx%d, view %d", size.width(), size.height(), int(view)) << view << size;
      }
    }
  }

  void theLabelStandsInsideTheSafeArea() {
    QFETCH(View, view);
    QFETCH(QSize, sizePx);
    std::vector<TPendulum> row = BuildRow(15, 51);
    // The label's pixels: where a frame with it differs from the frame without.
    const auto label = [&](Hold hold) {
      ViewFrame with(view, sizePx);
      ViewFrame without(view, sizePx);
      with.draw(row, 15, 1537, kTimeStepS, {.label = TimeLabel::WithUnit, .hold = hold});
      without.draw(row, 15, 1537, kTimeStepS, {.label = TimeLabel::None, .hold = hold});
      const QImage a = with.picture().copy();
      const QImage& b = without.picture();
      QRect ink;
      for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
          if (a.pixel(x, y) != b.pixel(x, y)) ink |= QRect(x, y, 1, 1);
        }
      }
      return ink;
    };
    const QRect safe(sizePx.width() / 20, sizePx.height() / 20, sizePx.width() * 9 / 10,
                     sizePx.height() * 9 / 10);
    const QRect running = label(Hold::Running);
    const QRect paused = label(Hold::Paused);
    QVERIFY(running.isValid());
    QVERIFY2(safe.contains(running) && safe.contains(paused),
             qPrintable(QStringLiteral("%1,%2 to %3,%4")
                            .arg(paused.left())
                            .arg(paused.top())
                            .arg(paused.right())
                            .arg(paused.bottom())));
    QCOMPARE(paused.left(), running.left());
    QVERIFY(std::abs(paused.top() - running.top()) <= 2);
  }

  // The areas a frame reports hold every pixel of the picture that changed: a pixel outside
  // them would stay stale on the screen. In each view, the second drawing of both included.
  void reportedAreasHoldEveryChangedPixel_data() {
    QTest::addColumn<View>("view");
    QTest::addColumn<QSize>("sizePx");
    QTest::newRow("end on, ratio 1") << View::End << QSize(473, 315);
    QTest::newRow("from above, ratio 2") << View::Top << QSize(946, 630);
    QTest::newRow("both, ratio 1") << View::Both << QSize(946, 315);
    QTest::newRow("both, ratio 1.6") << View::Both << QSize(1536, 504);
    QTest::newRow("both, below the design") << View::Both << QSize(640, 240);
  }

  void reportedAreasHoldEveryChangedPixel() {
    QFETCH(View, view);
    QFETCH(QSize, sizePx);
    ViewFrame frame(view, sizePx);
    QRegion reported;
    frame.changed = [&reported](const QRect& areaPx) { reported += areaPx; };
    std::vector<TPendulum> row = BuildRow(15, 51);
    frame.draw(row, 15, 0, kTimeStepS);
    int changed = 0;
    for (int k = 1; k <= 60; ++k) {
      const QImage before = frame.picture().copy();
      reported = QRegion();
      frame.draw(row, 15, k * 7, kTimeStepS);
      const QImage& after = frame.picture();
      for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
          if (before.pixel(x, y) == after.pixel(x, y)) continue;
          ++changed;
          if (!reported.contains(QPoint(x, y))) {
            QFAIL(qPrintable(QStringLiteral("frame %1: pixel %2,%3 changed outside the areas")
                                 .arg(k * 7)
                                 .arg(x)
                                 .arg(y)));
          }
        }
      }
    }
    QVERIFY(changed > 0);
  }
};

QTEST_MAIN(ViewFrameTest)
#include "view_frame_test.moc"
