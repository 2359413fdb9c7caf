// SPDX-License-Identifier: MIT
// The title of the program's messages and how the message box looks and closes.
#include "message_box.h"
#include "message_catcher.h"

#include <QTest>

using namespace veltaro::app;

// Checks how a program's path becomes a message title, then opens a real message box and looks at
// what it showed. ShowMessage() returns only once its box is closed, so the MessageCatcher has to
// exist before the call: its timer fires while the box is open, notes the details and presses OK.
class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void titleFollowsTheProgramFileName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("installed") << "/usr/bin/veltaro"
                               << "veltaro";
    QTest::newRow("first letter kept") << "/opt/Veltaro"
                                       << "Veltaro";
    QTest::newRow("rest lowered") << "/opt/VELTARO"
                                  << "Veltaro";
    // The cut is at the first dot and not the last. Taking off only the extension would leave
    // Pend.Wave.
    QTest::newRow("cut at first dot") << "/opt/Pend.Wave.bin"
                                      << "Pend";
    // The folders are dropped before the name is cut. The other way round, this path would end at
    // the dot in a.b.
    QTest::newRow("dot in folder only") << "/home/a.b/veltaro"
                                        << "veltaro";
  }

  void titleFollowsTheProgramFileName() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(path), title);
  }

  void showsThePlainBoxAndReturnsWhenClosed() {
    MessageCatcher catcher;
    ShowMessage("Number of pendulms must be between 1 and 20");
    QCOMPARE(catcher.seen.size(), 1);
    const SeenMessage& m = catcher.seen.front();
    QCOMPARE(m.title, QStringLiteral("app-message-box"));
    QCOMPARE(m.text, QStringLiteral("Number of pendulms must be between 1 and 20"));
    QVERIFY(!m.hasIcon);
    QCOMPARE(m.buttonCount, 1);
    // With OK as both the default and the escape button, Enter and Esc each close the box.
    QVERIFY(m.okIsDefault);
    QVERIFY(m.okIsEscape);
    QVERIFY(m.applicationModal);
  }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
