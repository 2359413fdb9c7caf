// SPDX-License-Identifier: MIT
// The main window as it opens: its controls, the start pose, invalid input, focus and resizing.
#include "message_catcher.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

// Opens TForm1 without starting a run and checks what stands in it: places, fonts, names, the
// first drawing, the two number fields and the Tab order. Each test makes its own form, and the
// order of its steps matters. The form reads its fields and draws the row when it is first shown
// other than minimised, so text set before show() goes into that reading, while text set later
// waits for ReadParameters(). Where a message is expected, a MessageCatcher is built first,
// because the message box holds up its caller until it is closed.
class MainWindowTest : public QObject {
  Q_OBJECT

  static bool ReadParameters(TForm1& form) { return form.GetParameters(); }
  // The reference leads into the form itself, so it shows later readings too and must not outlive
  // the form.
  static const std::vector<TPendulum>& Row(const TForm1& form) { return form.Pendulums; }
  static double Scale(const TForm1& form) { return form.Scale; }
  static int32_t Count(const TForm1& form) { return form.PendulumCount; }
  static int32_t Freq(const TForm1& form) { return form.LongestFreq; }

 private slots:
  // Qt Test calls this before each test and each data row. BobRadius is not a member of the form,
  // so a new form alone would not bring back the size that the sampled pixels below rely on.
  void init() { BobRadius = kInitialBobRadius; }

  // Regression: the window took any size; resized to 32 767 pixels square it took 4.2 GB and the
  // run stalled for seconds.
  void theWindowHasAMaximumSize() {
    TForm1 form;
    form.show();
    // As asked, before the window system answers (a small screen would shrink it anyway).
    form.resize(32767, 32767);
    QCOMPARE(form.size(), kMaxWindowSizePx);
  }

  void controlsStandWhereDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Panel1") << "Panel1" << QRect(0, 0, 1053, 661);
    QTest::newRow("Memo3") << "Memo3" << QRect(32, 32, 481, 601);
    QTest::newRow("Image3") << "Image3" << QRect(552, 22, 473, 315);
    QTest::newRow("StartBtn") << "StartBtn" << QRect(556, 353, 92, 30);
    QTest::newRow("LabeledEdit1") << "LabeledEdit1" << QRect(552, 432, 33, 32);
    QTest::newRow("LabeledEdit2") << "LabeledEdit2" << QRect(560, 520, 41, 32);
    // The label ends at 479 + 38 = 517, three pixels above the field it belongs to.
    QTest::newRow("LabeledEdit2Label") << "LabeledEdit2Label" << QRect(560, 479, 159, 38);
    QTest::newRow("Image1") << "Image1" << QRect(776, 360, 252, 164);
    QTest::newRow("SpeedGrp") << "SpeedGrp" << QRect(776, 552, 185, 89);
    // The footer begins where Panel1 ends, and 661 + 23 = 684 is the height of the whole window.
    QTest::newRow("StaticText1") << "StaticText1" << QRect(0, 661, 1053, 23);
  }

  void controlsStandWhereDesigned() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QWidget* w = Control(form, qPrintable(name));
    // The table holds window coordinates, while a widget's own position is relative to its parent.
    // mapTo() brings controls nested at different depths to the same origin.
    QCOMPARE(QRect(w->mapTo(&form, QPoint(0, 0)), w->size()), geometry);
  }

  void opensWithTheDefaults() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Veltaro"));
    QCOMPARE(form.size(), QSize(1053, 684));
    QCOMPARE(Control<QLineEdit>(form, "LabeledEdit1")->text(), QStringLiteral("15"));
    QCOMPARE(Control<QLineEdit>(form, "LabeledEdit2")->text(), QStringLiteral("51"));
    QCOMPARE(Control<QPushButton>(form, "StartBtn")->text(), QStringLiteral("Start"));
    QVERIFY(Control<QRadioButton>(form, "FullSpeedBtn")->isChecked());
    QVERIFY(Control<QGroupBox>(form, "SpeedGrp")->isEnabled());
    QCOMPARE(Control<QGroupBox>(form, "SpeedGrp")->title(), QStringLiteral("Run speed"));
    QCOMPARE(Control<QPlainTextEdit>(form, "Memo3")->palette().color(QPalette::Base),
             QColor(255, 255, 221));
    // Tag is 1 while the form is idle. Other tests wait for it to become 0 to know that a run has
    // begun.
    QCOMPARE(form.Tag, 1);
    // The window shows the launcher's icon: pendulums on maroon.
    const QImage icon = form.windowIcon().pixmap(64, 64).toImage();
    QCOMPARE(icon.size(), QSize(64, 64));
    QCOMPARE(icon.pixelColor(8, 32), QColor(128, 0, 0));
  }

  void fontsHaveTheirDesignedPixelSizes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("boldUnderlined");
    QTest::newRow("window") << "StartBtn" << 17 << false;
    QTest::newRow("Memo3") << "Memo3" << 20 << false;
    QTest::newRow("LabeledEdit1") << "LabeledEdit1" << 20 << false;
    QTest::newRow("LabeledEdit1Label") << "LabeledEdit1Label" << 17 << false;
    QTest::newRow("SpeedGrp") << "SpeedGrp" << 17 << false;
    QTest::newRow("StaticText1") << "StaticText1" << 17 << true;
  }

  void fontsHaveTheirDesignedPixelSizes() {
    QFETCH(QString, name);
    QFETCH(int, pixels);
    QFETCH(bool, boldUnderlined);
    TForm1 form;
    const QFont font = Control(form, qPrintable(name))->font();
    // Qt gives -1 here for a font set in points, so this also fails if a size is no longer fixed
    // in pixels.
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), boldUnderlined);
    QCOMPARE(font.underline(), boldUnderlined);
  }

  void everyControlHasAnAccessibleName() {
    TForm1 form;
    form.show();
    for (const char* name :
         {"Panel1", "Memo3", "Image3", "StartBtn", "LabeledEdit1", "LabeledEdit2", "Image1",
          "SpeedGrp", "FullSpeedBtn", "HalfSpeedBtn", "StaticText1"}) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Control(form, name));
      // The control's name goes in as the failure text, as the loop would otherwise not tell which
      // control failed.
      QVERIFY2(accessible != nullptr, name);
      QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), name);
    }
    const QString drawing =
        QAccessible::queryAccessibleInterface(Control(form, "Image3"))->text(QAccessible::Name);
    QCOMPARE(drawing, QStringLiteral("Pendulum wave drawing"));
    // The button is named by its caption, so it reads "Stop" during a run.
    QCOMPARE(
        QAccessible::queryAccessibleInterface(Control(form, "StartBtn"))->text(QAccessible::Name),
        QStringLiteral("Start"));
  }

  void showsTheStartPoseAsSoonAsItOpens() {
    MessageCatcher catcher;
    TForm1 form;
    // Building the form draws nothing. The picture comes with show().
    QVERIFY(!Control<ImageView>(form, "Image3")->hasPicture());
    form.show();
    // Drawn by the time show() returns, before any event is handled.
    QVERIFY(Control<ImageView>(form, "Image3")->hasPicture());
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage shown = Shown(form);
    QCOMPARE(shown.size(), QSize(473, 315));
    QCOMPARE(shown.pixelColor(110, 218), kWhite);   // front bob
    // 110 - 103 = 7, so a bob of radius 6 about the first sample ends just short of this pixel,
    // and the ground shows.
    QCOMPARE(shown.pixelColor(103, 218), kMaroon);  // radius 6
    QCOMPARE(shown.pixelColor(159, 134), kWhite);   // back bob
    QCOMPARE(shown.pixelColor(kPivotX, 0), kYellow);
    QCOMPARE(shown.pixelColor(kPivotX + 1, 300), kMaroon);  // no label
    QCOMPARE(Row(form).size(), 15u);
    QVERIFY(catcher.seen.isEmpty());
  }

  void invalidFieldsShowTheirMessageAndDrawNoRow_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("freq");
    // The value left in PendulumCount after the refusal. Text that does not read as a whole number
    // leaves 0, while 21 reads well and is kept although it is out of range.
    QTest::addColumn<int32_t>("countRead");
    QTest::addColumn<QString>("message");
    const QString countMessage = "Number of pendulms must be between 1 and 20";
    const QString freqMessage =
        "Frequency of longest pendulum must be integer between 1 and 60 beats per minute";
    QTest::newRow("zero") << "0"
                          << "51" << 0 << countMessage;
    QTest::newRow("21") << "21"
                        << "51" << 21 << countMessage;
    QTest::newRow("letters") << "abc"
                             << "51" << 0 << countMessage;
    // A blank after the number spoils it, while blanks before it are skipped, as the valid fields
    // below show.
    QTest::newRow("trailing blank") << "15 "
                                    << "51" << 0 << countMessage;
    QTest::newRow("decimal point") << "15.0"
                                   << "51" << 0 << countMessage;
    QTest::newRow("empty") << ""
                           << "51" << 0 << countMessage;
    // Both fields are wrong here, yet only one message is expected, and it is about the count.
    QTest::newRow("count judged first") << "21"
                                        << "0" << 21 << countMessage;
    QTest::newRow("frequency 0") << "15"
                                 << "0" << 15 << freqMessage;
    QTest::newRow("frequency 61") << "15"
                                  << "61" << 15 << freqMessage;
  }

  void invalidFieldsShowTheirMessageAndDrawNoRow() {
    QFETCH(QString, count);
    QFETCH(QString, freq);
    QFETCH(int32_t, countRead);
    QFETCH(QString, message);
    MessageCatcher catcher;
    TForm1 form;
    Control<QLineEdit>(form, "LabeledEdit1")->setText(count);
    Control<QLineEdit>(form, "LabeledEdit2")->setText(freq);
    // show() comes back only after the message has been closed: the catcher's timer goes on firing
    // in the box's own event loop. The count can therefore be checked at once, without waiting.
    form.show();
    QCOMPARE(catcher.seen.size(), 1);
    QCOMPARE(catcher.seen.front().text, message);
    // The title is made from the running program's file name, which here is that of the test.
    QCOMPARE(catcher.seen.front().title, QStringLiteral("app-main-window"));
    QCOMPARE(Count(form), countRead);
    QVERIFY(Row(form).empty());
    const QImage shown = Shown(form);
    // This pixel is yellow in the start pose, so maroon means that the scene was cleared and no
    // row was drawn on it.
    QCOMPARE(shown.pixelColor(kPivotX, 0), kMaroon);
  }

  void validFieldsAreAccepted_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("freq");
    QTest::addColumn<size_t>("pendulums");
    QTest::newRow("largest") << "20"
                             << "60" << size_t{20};
    QTest::newRow("smallest") << "1"
                              << "1" << size_t{1};
    QTest::newRow("leading spaces") << "   15"
                                    << "51" << size_t{15};
    // The dollar sign marks a hexadecimal number: 1 x 16 + 4 = 20, just inside the largest count
    // allowed.
    QTest::newRow("hexadecimal") << "$14"
                                 << "51" << size_t{20};
  }

  void validFieldsAreAccepted() {
    QFETCH(QString, count);
    QFETCH(QString, freq);
    QFETCH(size_t, pendulums);
    MessageCatcher catcher;
    TForm1 form;
    Control<QLineEdit>(form, "LabeledEdit1")->setText(count);
    Control<QLineEdit>(form, "LabeledEdit2")->setText(freq);
    form.show();
    QVERIFY(catcher.seen.isEmpty());
    QCOMPARE(Row(form).size(), pendulums);
  }

  void aRejectedReadKeepsTheRowAndScaleButNotesTheValues() {
    MessageCatcher catcher;
    TForm1 form;
    form.show();
    const double scale = Scale(form);
    Control<QLineEdit>(form, "LabeledEdit1")->setText("3");
    Control<QLineEdit>(form, "LabeledEdit2")->setText("61");
    // The count 3 is in range and the frequency 61 is not, so the reading fails at its second
    // check, with a good new count already noted.
    QVERIFY(!ReadParameters(form));
    QCOMPARE(catcher.seen.size(), 1);
    QCOMPARE(Row(form).size(), 15u);
    QCOMPARE(Scale(form), scale);
    // After a refusal the count no longer matches the row, 3 against 15 pendulums. Code that
    // follows a reading has to go by its return value and not by these numbers.
    QCOMPARE(Count(form), 3);
    QCOMPARE(Freq(form), 61);
  }

  void activatesOnlyOnce() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Canvas& canvas = Control<ImageView>(form, "Image3")->canvas();
    // Black serves as a marker. A second activation would draw the start pose again and turn the
    // front bob's pixel back to white.
    canvas.brush = Qt::black;
    canvas.fillRect(QRect(0, 0, 473, 315));

    // Sent by hand, so that it arrives whatever the window system does. Minimising, restoring,
    // hiding and showing then give the form further chances to activate again.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&form, &activate);
    form.showMinimized();
    form.showNormal();
    form.hide();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(Shown(form).pixelColor(110, 218), QColor(Qt::black));
  }

  void startedMinimisedActivatesWhenFirstRestored() {
    TForm1 form;
    form.showMinimized();
    QVERIFY(!Control<ImageView>(form, "Image3")->hasPicture());
    form.showNormal();
    // Restoring waits on the window system, so the picture may come some events later, unlike
    // after a plain show().
    QTRY_VERIFY(Control<ImageView>(form, "Image3")->hasPicture());
    QCOMPARE(Shown(form).pixelColor(110, 218), kWhite);
  }

  void tabMovesThroughTheControlsFromTheDescription() {
    TForm1 form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // No widget has the application's focus until the window is active, and the key presses below
    // are sent to whichever widget has it.
    QTRY_COMPARE(QApplication::focusWidget(), Control(form, "Memo3"));
    const QString description = Control<QPlainTextEdit>(form, "Memo3")->toPlainText();

    // Ending at Memo3 closes the ring. HalfSpeedBtn is absent because Tab enters a group of radio
    // buttons at the checked one, and the arrow keys move within it.
    for (const char* next : {"StartBtn", "LabeledEdit1", "LabeledEdit2", "FullSpeedBtn", "Memo3"}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QTRY_COMPARE(QApplication::focusWidget()->objectName(), QString(next));
    }
    // A text box can take Tab as typing. The unchanged text shows that the key only moved the
    // focus.
    QCOMPARE(Control<QPlainTextEdit>(form, "Memo3")->toPlainText(), description);
    QCOMPARE(Control(form, "Panel1")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(Control(form, "StaticText1")->focusPolicy(), Qt::NoFocus);
  }

  void resizingMovesTheFooterAndKeepsTheDrawing() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.resize(1300, 800);
    // The footer keeps its 23 pixels and the panel takes the rest: 800 - 23 = 777.
    QTRY_COMPARE(Control(form, "Panel1")->size(), QSize(1300, 777));
    QCOMPARE(Control(form, "StaticText1")->geometry(), QRect(0, 777, 1300, 23));
    const auto* image = Control<ImageView>(form, "Image3");
    QCOMPARE(QRect(image->mapTo(&form, QPoint(0, 0)), image->size()), QRect(552, 22, 473, 315));
    // The front bob is still white, so the drawing came through the resize and was not left blank.
    QCOMPARE(Shown(form).pixelColor(110, 218), kWhite);
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
