// SPDX-License-Identifier: MIT
// Pasting into the description and the fields, with something and with nothing to paste.
// Guards a crash: a paste into the description with an empty clipboard or selection (as X11
// hands it over when nobody owns it) killed the program, idle and during a run.
#include "message_catcher.h"
#include "text_limits.h"
#include "window_fixture.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>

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
      QVERIFY(window.play());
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

  // A number after as many blanks as a field holds (blanks the whole-number rules allow) is read
  // whole and starts a run.
  // Regression: the description read a paste twice, and on X11, where each read waits for the
  // clipboard's owner, a clipboard that changed in between had its data gone by the second read:
  // the program was killed in a random session. The offer is read once.
  void theDescriptionReadsAPasteOnce() {
    class CountedData : public QMimeData {
     public:
      mutable int reads = 0;  // of its text
      QStringList formats() const override { return {QStringLiteral("text/plain")}; }

     protected:
      // Qt asks for UTF-8 text first, and for plain text when none comes.
      QVariant retrieveData(const QString& mimeType, QMetaType type) const override {
        if (mimeType != QLatin1String("text/plain") || type.id() != QMetaType::QString) return {};
        ++reads;
        return QStringLiteral("a swing");
      }
    };
    TestWindow window;
    auto* box = Control<QPlainTextEdit>(window.form, "Memo3");
    auto* offer = new CountedData;
    QGuiApplication::clipboard()->setMimeData(offer);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    Paste(box, Gesture::CtrlV);
    QCOMPARE(box->toPlainText(), QStringLiteral("a swing"));
    QCOMPARE(offer->reads, 1);
  }

  void aLongPasteIsReadWhole_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("count") << "LabeledEdit1";
    QTest::newRow("frequency") << "LabeledEdit2";
  }

  void aLongPasteIsReadWhole() {
    QFETCH(QString, control);
    constexpr int kBlanks = kMaxTextChars - 2;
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
    QVERIFY(window.play());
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

  // Regression: Qt lays out a line without blanks in time that grows with the square of its
  // length, so a long paste froze the whole window (1 MiB of digits: minutes) and 50 MB in a
  // field took 2.8 GB. What goes past the limit is left out, with a notice, and the run goes on.
  void aPastePastTheLimitIsCutWithANotice_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<bool>("blanks");
    const std::pair<const char*, qsizetype> sizes[] = {
        {"64 KiB", 64 << 10}, {"1 MiB", 1 << 20}, {"50 MB", 50'000'000}, {"100 MB", 100'000'000}};
    for (const char* control : {"Memo3", "LabeledEdit1"}) {
      for (const auto& [name, length] : sizes) {
        QTest::addRow("%s, %s of digits", control, name) << control << length << false;
      }
      QTest::addRow("%s, 50 MB of words", control) << control << qsizetype{50'000'000} << true;
    }
  }

  void aPastePastTheLimitIsCutWithANotice() {
    QFETCH(QString, control);
    QFETCH(qsizetype, length);
    QFETCH(bool, blanks);
    QString offered(length, '7');
    if (blanks) {
      for (qsizetype i = 5; i < length; i += 6) offered[i] = ' ';
    }
    TestWindow window;
    QWidget* w = Control(window.form, qPrintable(control));
    Offer(Gesture::CtrlV, offered);
    constexpr size_t kPasteFrame = 10;
    QString notice;  // the tip shown at once; the click that stops the run later hides it
    QObject::connect(&window.form, &TForm1::frameDrawn, &window.form, [&] {
      if (window.times.size() != kPasteFrame) return;
      w->setFocus();
      QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);  // the paste replaces all
      Paste(w, Gesture::CtrlV);
      notice = QToolTip::text();
    });
    window.stopAtFrame(kPasteFrame + 10);
    QVERIFY(window.play());
    QCOMPARE(window.times.size(), kPasteFrame + 11);

    const QString held = TextOf(w);
    QCOMPARE(held.size(), kMaxTextChars);
    QVERIFY2(offered.startsWith(held), qPrintable(held.left(20)));
    QVERIFY2(notice.contains(QLocale().toString(kMaxTextChars)), qPrintable(notice));
    QVERIFY(window.idle());
  }

  // Typing at the limit adds nothing; what was typed before stays.
  void typingStopsAtTheLimit_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("description") << "Memo3";
    QTest::newRow("field") << "LabeledEdit1";
  }

  void typingStopsAtTheLimit() {
    QFETCH(QString, control);
    TestWindow window;
    QWidget* w = Control(window.form, qPrintable(control));
    w->setFocus();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    Offer(Gesture::CtrlV, QString(kMaxTextChars - 1, '1'));
    Paste(w, Gesture::CtrlV);
    QTest::keyClicks(w, "23");
    QTest::keyClick(w, Qt::Key_Return);
    const QString held = TextOf(w);
    QCOMPARE(held.size(), kMaxTextChars);
    QVERIFY(held.endsWith("12"));
    QTest::keyClick(w, Qt::Key_Backspace);
    QTest::keyClicks(w, "9");
    QVERIFY(TextOf(w).endsWith("19"));
  }
};

QTEST_MAIN(PasteTest)
#include "paste_test.moc"
