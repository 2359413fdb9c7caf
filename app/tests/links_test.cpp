// SPDX-License-Identifier: MIT
// The description, the photograph and the credit line, and where the two links lead.
#include "description.h"
#include "window_fixture.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

using namespace veltaro::model;
using namespace veltaro::scene;
using namespace veltaro::app;

// Drives the window through TestWindow and checks the description box first, then the photograph
// and the credit line as links. A slot ending in _data fills a table, and Qt Test runs the slot of
// the same name once for each row, which takes its values out with QFETCH. Mouse clicks and the
// accessible press action are judged by the list in window.opener.opened, so a page opened twice
// fails as surely as a wrong address. Each test builds its own window, so text typed or pages
// opened in one do not reach another.
class LinksTest : public QObject {
  Q_OBJECT

 private slots:
  void descriptionReadsAsWritten() {
    TestWindow window;
    const auto* memo = Control<QPlainTextEdit>(window.form, "Memo3");
    // Kept as its author wrote it: blanks at line ends, two after most full stops, spelling.
    const QString golden = QStringLiteral(
        "Here is a model of a row of simple pendulums of \n"
        "different lengths viewed \"end on\".  That is, the row of \n"
        "pivot points is at right angles and swing is parallel to \n"
        "the viewer.  It is based on a physical model posted \n"
        "at a Harvard website.  A video of the real model is \n"
        "available at https://youtu.be/yVkdfJ9PkRQ by \n"
        "clicking the picture lower right..\n"
        "\n"
        "The lengths of the pendulums are such that each one \n"
        "has a frequency that is 1 swing per minute faster \n"
        "than the longer one in front of it (and one swing per\n"
        "minute slower than the shorter one behind it).  The\n"
        "result is some surprising optical effects as the \n"
        "penduliums move in and out of phase with each \n"
        "other.\n"
        "\n"
        "The effect is more dramatic when viewing the video \n"
        "of real model , but it was an interesting programming \n"
        "exercise to reproduce and verify the effect.\n"
        "\n"
        "Here, you can vary the number of pendulums from 1 \n"
        "to 20 and the frequency of the longest one from 1 to \n"
        "60 beats per minute.  The initial default parameters \n"
        "match the real-world version in the video. \n");
    QCOMPARE(memo->toPlainText(), golden);
    // The same address stands in the description above, so a new video address has to be changed
    // in both places.
    QCOMPARE(QString::fromLatin1(kVideoUrl), QStringLiteral("https://youtu.be/yVkdfJ9PkRQ"));
    QVERIFY(!memo->isReadOnly());
  }

  void descriptionShowsEveryLineWholeUntilItNoLongerFits() {
    TestWindow window;
    auto* memo = Control<QPlainTextEdit>(window.form, "Memo3");
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    // Gives the text of each block that is not laid out as exactly one line, so an empty list
    // means that no line of the description wraps. The layout works block by block on demand, so
    // the line count is read only after the block's rectangle has been asked for.
    const auto wrapped = [memo] {
      QStringList lines;
      for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        memo->document()->documentLayout()->blockBoundingRect(block);  // lays the block out
        if (block.layout()->lineCount() != 1) lines << block.text();
      }
      return lines;
    };
    QCOMPARE(wrapped(), QStringList());
    QTRY_VERIFY(!memo->verticalScrollBar()->isVisible());
    // The last paragraph is in view without scrolling.
    const QTextBlock last = memo->document()->lastBlock().previous();
    // The description ends in a line break, which makes the document's last block an empty one.
    // The block before it holds the last words.
    QVERIFY(memo->viewport()->rect().contains(memo->cursorRect(QTextCursor(last))));

    // Typed text still wraps at the edge, and a scroll bar comes once the text no longer fits.
    memo->setPlainText(QStringLiteral(
        "A line a user typed on and on and on and on, well past the edge of the box."));
    // The typed text is a single block, so one entry here means that it was broken into two lines
    // or more.
    QCOMPARE(wrapped().size(), 1);
    QVERIFY(!memo->verticalScrollBar()->isVisible());
    // Thirty line breaks make 31 blocks, against the description's 25, which is enough to pass the
    // height of the box.
    memo->setPlainText(QStringLiteral("a line\n").repeated(30));
    QTRY_VERIFY(memo->verticalScrollBar()->isVisible());
  }

  void descriptionShowsItsFocusAsTheFieldsDo() {
    TestWindow window;
    window.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    auto* memo = Control<QPlainTextEdit>(window.form, "Memo3");
    auto* field = Control<QLineEdit>(window.form, "LabeledEdit1");
    // Takes one pixel from the left edge, halfway down, where the frame is drawn. grab() renders
    // the widget itself, so a window lying over it on the screen does not matter.
    const auto border = [](QWidget* w) {
      return w->grab().toImage().pixelColor(0, w->height() / 2);
    };
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    // The colours are read in two rounds, one before and one after the focus moves, because each
    // widget can show only one of its two states at a time.
    const QColor fieldFocused = border(field);
    const QColor memoUnfocused = border(memo);
    memo->setFocus();
    QTRY_VERIFY(memo->hasFocus());
    const QColor fieldUnfocused = border(field);
    QCOMPARE(border(memo), fieldFocused);
    // Without this check the comparisons would also pass if the focus changed no colour at all.
    QVERIFY(fieldFocused != fieldUnfocused);
    QCOMPARE(memoUnfocused, fieldUnfocused);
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
    // With this policy a click on the link also leaves the keyboard focus where it was.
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
    // With no position given, the click lands in the middle of the control, which for the wide
    // credit line is where its centred text stands.
    QTest::mouseClick(Control(window.form, qPrintable(control)), Qt::LeftButton);
    QCOMPARE(window.opener.opened, std::vector<QUrl>{url});
    QCOMPARE(url.scheme(), QStringLiteral("https"));
  }

  void screenReadersCanPressTheLinks_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("name");
    QTest::newRow("picture") << "Image1" << QUrl(kVideoUrl) << "Picture of the physical model";
    QTest::newRow("credit line") << "StaticText1" << QUrl(kHomeUrl) << "Veltaro home page";
  }

  void screenReadersCanPressTheLinks() {
    QFETCH(QString, control);
    QFETCH(QUrl, url);
    QFETCH(QString, name);
    TestWindow window;
    QWidget* link = Control(window.form, qPrintable(control));
    // Qt keeps the interface in a cache of its own, so the test must not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::Link);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    QVERIFY(actions != nullptr);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // This goes through the accessibility interface with no mouse event, so it can fail while the
    // click test above still passes.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(window.opener.opened, std::vector<QUrl>{url});
    // Still out of the Tab order.
    QCOMPARE(link->focusPolicy(), Qt::NoFocus);
  }

  void aLinkClickedDuringARunLeavesItGoing() {
    TestWindow window;
    // The clicks and the stop are all set up before play() starts the run, each for a given frame.
    window.clickAtFrame(3, "Image1");
    window.clickAtFrame(5, "StaticText1");
    window.stopAtFrame(9);
    QVERIFY(window.play());
    QCOMPARE(window.opener.opened, (std::vector<QUrl>{QUrl(kVideoUrl), QUrl(kHomeUrl)}));
    // Frames count from 0, so a stop at frame 9 leaves ten times, 0 to 9. Fewer would mean that
    // one of the clicks at frames 3 and 5 had ended the run.
    QCOMPARE(window.times.size(), 10u);
    QVERIFY(window.idle());
  }
};

QTEST_MAIN(LinksTest)
#include "links_test.moc"
