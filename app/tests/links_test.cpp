// The description, the photograph and the credit line, and where the two links lead.
#include "description.h"
#include "window_fixture.h"

#include <QLabel>
#include <QPlainTextEdit>

class LinksTest : public QObject {
  Q_OBJECT

 private slots:
  void descriptionReadsAsWritten() {
    TestWindow window;
    const auto* memo = Control<QPlainTextEdit>(window.form, "Memo3");
    const QString text = memo->toPlainText();
    QVERIFY(text.endsWith('\n'));
    const QStringList lines = text.split('\n');
    QCOMPARE(lines.size(), 25);  // 24 lines, each ending in a line break
    QCOMPARE(lines[1],
             QStringLiteral("different lengths viewed \"end on\".  That is, the row of "));
    QCOMPARE(lines[5], QStringLiteral("available at https://sciencedemonstrations.fas.harvard.edu/"
                                      "presentations/pendulum-waves by "));
    QCOMPARE(lines[6], QStringLiteral("clicking the picture lower right.."));
    QCOMPARE(lines[7], QString());
    QCOMPARE(lines[13], QStringLiteral("penduliums move in and out of phase with each "));
    QCOMPARE(lines[17], QStringLiteral("of real model , but it was an interesting programming "));
    QCOMPARE(lines[23], QStringLiteral("match the real-world version in the video. "));
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(!memo->isReadOnly());
  }

  void photographAndCreditLineLookLikeLinks() {
    TestWindow window;
    const auto* photo = Control<QLabel>(window.form, "Image1");
    QCOMPARE(photo->pixmap().size(), QSize(252, 164));
    QCOMPARE(photo->size(), QSize(252, 164));
    QCOMPARE(photo->cursor().shape(), Qt::PointingHandCursor);

    const auto* credit = Control<QLabel>(window.form, "StaticText1");
    QVERIFY(credit->text().endsWith(QString::fromLatin1(kHomeUrl)));
    QVERIFY(credit->alignment() & Qt::AlignHCenter);
    QCOMPARE(credit->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(credit->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(credit->focusPolicy(), Qt::NoFocus);
  }

  void clicksOpenTheirPage_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("photograph") << "Image1" << QUrl(kVideoUrl);
    QTest::newRow("credit line") << "StaticText1" << QUrl(kHomeUrl);
  }

  void clicksOpenTheirPage() {
    QFETCH(QString, control);
    QFETCH(QUrl, url);
    TestWindow window;
    QTest::mouseClick(Control(window.form, qPrintable(control)), Qt::LeftButton);
    QCOMPARE(window.opener.opened, std::vector<QUrl>{url});
    QCOMPARE(url.scheme(), QStringLiteral("https"));
  }

  void aLinkClickedDuringARunLeavesItGoing() {
    TestWindow window;
    window.clickAtFrame(3, "Image1");
    window.clickAtFrame(5, "StaticText1");
    window.stopAtFrame(9);
    window.clickStart();
    QCOMPARE(window.opener.opened, (std::vector<QUrl>{QUrl(kVideoUrl), QUrl(kHomeUrl)}));
    QCOMPARE(window.times.size(), 10u);
    QVERIFY(window.idle());
  }
};

QTEST_MAIN(LinksTest)
#include "links_test.moc"
