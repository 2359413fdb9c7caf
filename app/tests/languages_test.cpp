// SPDX-License-Identifier: MIT
// The window and the presenter view in one language (VELTARO_LANGUAGE: a code, or "pseudo" for
// texts 40 % longer than English): every text whole, nothing overlapping, nothing outside, and
// right to left mirrored but for the drawing.
#include "languages.h"
#include "cycle_bar.h"
#include "model_texts.h"
#include "moments.h"
#include "presenter_view.h"
#include "pseudo_translator.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QStyle>

namespace {

QString Language() {
  return qEnvironmentVariable("VELTARO_LANGUAGE");
}

QString Named(const QWidget* w) {
  const auto* button = qobject_cast<const QAbstractButton*>(w);
  const auto* label = qobject_cast<const QLabel*>(w);
  const QString text = button ? button->text() : label ? label->text() : QString();
  return QStringLiteral("%1 \"%2\"")
      .arg(w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName(),
           text.left(40));
}

// Why `w`'s text does not show whole at its size, or an empty string when it does.
QString Cut(const QWidget* w) {
  const QSize size = w->size();
  QSize needed = size;
  if (const auto* label = qobject_cast<const QLabel*>(w)) {
    if (label->text().isEmpty() || !label->pixmap().isNull()) return {};
    needed = label->wordWrap() ? QSize(size.width(), label->heightForWidth(size.width()))
                               : label->sizeHint();
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
    needed = button->sizeHint();
  } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
    needed.setWidth(group->fontMetrics().horizontalAdvance(group->title()) +
                    2 * group->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
  }
  if (needed.width() <= size.width() && needed.height() <= size.height()) return {};
  return QStringLiteral("%1 needs %2 x %3, has %4 x %5")
      .arg(Named(w))
      .arg(needed.width())
      .arg(needed.height())
      .arg(size.width())
      .arg(size.height());
}

// Every text under `top` that shows: whole, within `top`, and clear of its siblings among
// `laidOut`'s children.
QStringList Faults(const QWidget* top, const QList<const QWidget*>& laidOut) {
  QStringList faults;
  for (const QWidget* w : top->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(top)) continue;
    if (QString why = Cut(w); !why.isEmpty()) faults << why;
    const QRect inTop(w->mapTo(top, QPoint(0, 0)), w->size());
    if (!top->rect().contains(inTop)) {
      faults << QStringLiteral("%1 lies outside, at %2,%3")
                    .arg(Named(w))
                    .arg(inTop.x())
                    .arg(inTop.y());
    }
  }
  for (const QWidget* parent : laidOut) {
    const QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < children.size(); ++i) {
      for (qsizetype j = i + 1; j < children.size(); ++j) {
        if (!children[i]->isVisibleTo(top) || !children[j]->isVisibleTo(top)) continue;
        if (children[i]->geometry().intersects(children[j]->geometry())) {
          faults << Named(children[i]) + QStringLiteral(" overlaps ") + Named(children[j]);
        }
      }
    }
  }
  return faults;
}

PresenterView* Presenter(const TForm1& form) {
  return form.findChild<PresenterView*>();
}

}  // namespace

class LanguagesTest : public QObject {
  Q_OBJECT

 private:
  PseudoTranslator pseudo_;

 private slots:
  void initTestCase() {
    const QString code = Language();
    QVERIFY2(!code.isEmpty(), "VELTARO_LANGUAGE names no language");
    if (code == QLatin1String("pseudo")) {
      QCoreApplication::installTranslator(&pseudo_);
    } else {
      QVERIFY(veltaro::languages::Translated().contains(code));
      QVERIFY(veltaro::languages::UseLanguage(*QCoreApplication::instance(), code));
    }
    QVERIFY(veltaro::languages::InTranslation());
    QCOMPARE(QGuiApplication::layoutDirection(),
             code == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
  }

  // Nothing cut or overlapping, idle and in a run (whose button says Stop).
  void theWindowShowsEveryTextWhole() {
    TestWindow window;
    QTRY_VERIFY(window.form.isActiveWindow() || window.form.isVisible());
    const QWidget* panel = Control(window.form, "Panel1");
    const QWidget* speed = Control(window.form, "SpeedGrp");
    QStringList faults = Faults(&window.form, {panel, speed});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    window.clickStart();
    QTRY_VERIFY(window.form.Tag == 0);
    faults = Faults(&window.form, {panel, speed});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }

  // Every text of the model a person reads has its translation: the model's own words are the
  // keys, and a text changed there would fall back to English unnoticed.
  void theModelsTextsAreTranslated() {
    std::vector<std::string_view> texts = {ParameterError(0, 51), ParameterError(15, 0)};
    for (int groups = 1; groups <= 4; ++groups) {
      texts.push_back(MomentName(groups));
      if (!MomentCue(groups).empty()) texts.push_back(MomentCue(groups));
    }
    for (const std::string_view text : texts) {
      const QString english = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
      QVERIFY2(ModelText(text) != english, qPrintable(english));
    }
  }

  // Right to left, the controls stand mirrored; the drawing is the same in every language.
  void theFormMirrorsButNotTheDrawing() {
    TestWindow window;
    const QWidget* memo = Control(window.form, "Memo3");
    const QWidget* drawing = Control(window.form, "Image3");
    const QWidget* panel = Control(window.form, "Panel1");
    const bool rtl = Language() == QLatin1String("ar");
    QCOMPARE(memo->x() > drawing->x(), rtl);
    // Mirrored about the panel's middle: the description's far edge keeps its margin.
    const int memoMargin = rtl ? panel->width() - memo->geometry().right() - 1 : memo->x();
    QCOMPARE(memoMargin, 32);
    std::vector<TPendulum> row = BuildRow(15, 51);
    Canvas canvas(QSize(473, 315));
    ClearScene(canvas);
    DrawStartPose(canvas, row, kPivotX, ScaleFor(315, row.front().Len));
    QTRY_COMPARE(Shown(window.form), canvas.image());
  }

  // The cycle bar runs the way the language reads, as Qt's sliders do: a click near the bar's
  // right end asks for the cycle's end, or, right to left, for its start.
  void theCycleRunsTheWayTheLanguageReads() {
    CycleBar bar;
    bar.resize(800, bar.sizeHint().height());
    bar.setTime(0, 240);
    QSignalSpy asked(&bar, &CycleBar::timeAsked);
    const int trackY = bar.fontMetrics().height() + 6;
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() * 3 / 4, trackY));
    QCOMPARE(asked.size(), 1);
    const double tS = asked.front().front().toDouble();
    if (Language() == QLatin1String("ar")) {
      QVERIFY2(tS < 30, qPrintable(QString::number(tS)));
    } else {
      QVERIFY2(tS > 30, qPrintable(QString::number(tS)));
    }

    // Regression: right to left, the count stood at the bar's far edge, away from the track,
    // as a painter mirrors the alignment it is given once more. It stands beside the track,
    // one line's height from it, whichever way the language reads.
    const QColor track(Qt::green);  // the track's colour, apart from the ground's
    QPalette palette = bar.palette();
    palette.setColor(QPalette::Button, track);
    bar.setPalette(palette);
    bar.setTime(30, 240);  // the run's mark inside the track
    const QImage drawn = bar.grab().toImage();
    const QColor ground = drawn.pixelColor(drawn.width() / 2, drawn.height() - 1);
    int trackLeft = drawn.width();
    int trackRight = -1;
    for (int x = 0; x < drawn.width(); ++x) {
      if (drawn.pixelColor(x, trackY) == track) {
        trackLeft = std::min(trackLeft, x);
        trackRight = std::max(trackRight, x);
      }
    }
    QVERIFY(trackRight > trackLeft);
    // Ink below the names and beside the track.
    const int line = bar.fontMetrics().height();
    int inkLeft = drawn.width();
    int inkRight = -1;
    for (int y = line; y < drawn.height(); ++y) {
      for (int x = 0; x < drawn.width(); ++x) {
        if (x >= trackLeft - 2 && x <= trackRight + 2) continue;
        if (drawn.pixelColor(x, y) == ground) continue;
        inkLeft = std::min(inkLeft, x);
        inkRight = std::max(inkRight, x);
      }
    }
    QVERIFY(inkRight >= inkLeft);
    const int gap = bar.isRightToLeft() ? trackLeft - inkRight : inkLeft - trackRight;
    QCOMPARE(bar.isRightToLeft(), Language() == QLatin1String("ar"));
    QVERIFY2(gap > 0 && gap <= 2 * line, qPrintable(QString::number(gap)));
  }

  // Full screen on a projector's 1024 x 768: the bar, the key hint, the key list and a moment's
  // note, each whole and within the screen.
  void thePresenterViewShowsEveryTextWhole() {
    TestWindow window;
    window.clickStart();
    QTRY_VERIFY(window.form.Tag == 0);
    for (QAction* action : Control(window.form, "Image3")->actions()) {
      if (action->shortcut() == QKeySequence(Qt::Key_F11)) action->trigger();
    }
    PresenterView* view = Presenter(window.form);
    QTRY_VERIFY(view->isVisible());
    QTRY_COMPARE(view->size(), view->screen()->size());
    QTest::keyClick(view, Qt::Key_B);         // the bar always
    QTest::keyClick(view, Qt::Key_PageDown);  // a moment's note
    const QWidget* bar = view->findChild<QWidget*>("ControlBar");
    QTRY_VERIFY(bar->isVisible());
    QTRY_VERIFY(view->findChild<QWidget*>("PresenterNote")->isVisible());
    QStringList faults = Faults(view, {bar});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QTest::keyClick(view, Qt::Key_F1);
    QTRY_VERIFY(view->findChild<QWidget*>("PresenterKeys")->isVisible());
    faults = Faults(view, {bar});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }
};

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
