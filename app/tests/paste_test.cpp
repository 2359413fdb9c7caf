// SPDX-License-Identifier: MIT
// Pasting into the description and the fields, with something and with nothing to paste.
// Guards a crash: a paste into the description with an empty clipboard or selection (as X11
// hands it over when nobody owns it) killed the program, idle and during a run.
#include "message_catcher.h"
#include "window_fixture.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

namespace {

enum class Gesture { CtrlV, ShiftInsert, MiddleClick };

QClipboard::Mode ModeOf(Gesture gesture) {
  return gesture == Gesture::MiddleClick ? QClipboard::Selection : QClipboard::Clipboard;
}

// Offers `text` on the clipboard or the selection, or, for a null text, data with no format
// at all: what the X11 clipboard hands over when nothing owns it.
void Offer(Gesture gesture, const QString& text) {
  auto* data = new QMimeData;
  if (!text.isNull()) data->setText(text);
  QGuiApplication::clipboard()->setMimeData(data, ModeOf(gesture));
}

void Paste(QWidget* w, Gesture gesture) {
  switch (gesture) {
    case Gesture::CtrlV:
      QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
      break;
    case Gesture::ShiftInsert:
      QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case Gesture::MiddleClick:
      // A text box takes the mouse on its viewport.
      if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) w = area->viewport();
      QTest::mouseClick(w, Qt::MiddleButton);
      break;
  }
}

QString TextOf(const QWidget* w) {
  const QByteArray property = w->inherits("QLineEdit") ? "text" : "plainText";
  return w->property(property).toString();
}

}  // namespace

Q_DECLARE_METATYPE(Gesture)

class PasteTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { BobRadius = kInitialBobRadius; }

  void pastes_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<QString>("offered");  // null: nothing to paste
    QTest::addColumn<bool>("duringRun");

    std::vector<std::pair<const char*, Gesture>> gestures = {
        {"Ctrl+V", Gesture::CtrlV}, {"Shift+Insert", Gesture::ShiftInsert}};
    // Only a platform with a selection has a middle-click paste.
    if (QGuiApplication::clipboard()->supportsSelection()) {
      gestures.emplace_back("middle click", Gesture::MiddleClick);
    }
    for (const char* control : {"Memo3", "LabeledEdit1", "LabeledEdit2"}) {
      for (const auto& [name, gesture] : gestures) {
        for (const bool duringRun : {false, true}) {
          const char* when = duringRun ? "during a run" : "idle";
          QTest::addRow("%s, %s, nothing, %s", control, name, when)
              << control << gesture << QString() << duringRun;
          QTest::addRow("%s, %s, text, %s", control, name, when)
              << control << gesture << QStringLiteral("7") << duringRun;
        }
      }
    }
  }

  void pastes() {
    QFETCH(QString, control);
    QFETCH(Gesture, gesture);
    QFETCH(QString, offered);
    QFETCH(bool, duringRun);

    TestWindow window;
    QWidget* w = Control(window.form, qPrintable(control));
    const QString before = TextOf(w);
    Offer(gesture, offered);

    auto paste = [&] {
      w->setFocus();
      Paste(w, gesture);
    };
    if (duringRun) {
      constexpr size_t kPasteFrame = 10;
      QObject::connect(&window.form, &TForm1::frameDrawn, &window.form, [&] {
        if (window.times.size() == kPasteFrame) paste();
      });
      window.stopAtFrame(kPasteFrame + 10);
      window.clickStart();
      QCOMPARE(window.times.size(), kPasteFrame + 11);
    } else {
      paste();
    }

    if (offered.isNull()) {
      QCOMPARE(TextOf(w), before);
    } else {
      QVERIFY2(TextOf(w).contains(offered), qPrintable(TextOf(w)));
    }
    QVERIFY(window.idle());
  }

  // Guards a fault: a field cut pasted text at 32 767 characters, so "15" after 100 000 blanks
  // (blanks the whole-number rules allow) showed the count message instead of starting a run.
  void aLongPasteIsReadWhole_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("count") << "LabeledEdit1";
    QTest::newRow("frequency") << "LabeledEdit2";
  }

  void aLongPasteIsReadWhole() {
    QFETCH(QString, control);
    constexpr int kBlanks = 100000;
    MessageCatcher catcher;
    TestWindow window;
    auto* field = Control<QLineEdit>(window.form, qPrintable(control));
    field->setFocus();
    field->selectAll();
    const QString typed = QString(kBlanks, ' ') + (control == "LabeledEdit1" ? "14" : "52");
    Offer(Gesture::CtrlV, typed);
    Paste(field, Gesture::CtrlV);
    QCOMPARE(field->text(), typed);

    window.stopAtFrame(1);
    window.clickStart();
    QCOMPARE(catcher.seen.size(), 0);
    QCOMPARE(window.times.size(), 2u);
    // The other field keeps its default; the pasted number changed the row.
    std::vector<TPendulum> row = control == "LabeledEdit1" ? BuildRow(14, 51) : BuildRow(15, 52);
    Canvas canvas(QSize(473, 315));
    ClearScene(canvas);
    BobRadius = kInitialBobRadius;
    DrawRunFrame(canvas, row, static_cast<int32_t>(row.size()), kPivotX,
                 ScaleFor(315, row.front().Len), 0.02);
    QCOMPARE(Shown(window.form), canvas.image());
  }
};

QTEST_MAIN(PasteTest)
#include "paste_test.moc"
