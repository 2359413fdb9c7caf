// SPDX-License-Identifier: MIT
// The programs' command-line refusals in their own words, whatever language Qt's are in.
#include "command_line.h"

#include <QCommandLineParser>
#include <QTest>
#include <QTranslator>

namespace {

// Qt's own command-line messages as its German translation words them.
class GermanQt : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (QLatin1String(context) != QLatin1String("QCommandLineParser")) return {};
    const QLatin1String text(source);
    if (text == QLatin1String("Missing value after '%1'.")) {
      return QStringLiteral("Nach '%1' fehlt der Wert.");
    }
    if (text == QLatin1String("Unexpected value after '%1'.")) {
      return QStringLiteral("Unerwarteter Wert nach '%1'.");
    }
    return {};
  }
  bool isEmpty() const override { return false; }
};

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QCoreApplication::installTranslator(&german_); }

  // Regression: a missing value was told by Qt's English words, and with Qt's German loaded
  // came out as "nach '--count' fehlt der Wert".
  void refusesInItsOwnWords_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("a value missing")
        << QStringList{"--count"} << "--count needs a value; see --help";
    QTest::newRow("one dash") << QStringList{"--rigid", "-count"}
                              << "-count needs a value; see --help";
    QTest::newRow("unknown") << QStringList{"--frobnicate"}
                             << "unknown option '--frobnicate'; see --help";
    // A flag given a value is the parser's to word: its own, translated, text.
    QTest::newRow("a flag with a value")
        << QStringList{"--rigid=1", "--count"} << "unerwarteter Wert nach '--rigid'";
  }

  void refusesInItsOwnWords() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QCommandLineParser parser;
    veltaro::cli::AddCommonOptions(parser);
    parser.addOptions({{QStringLiteral("count"), QStringLiteral("Pendulums."), QStringLiteral("N")},
                       {QStringLiteral("rigid"), QStringLiteral("Stiff strings.")}});
    QCOMPARE(veltaro::cli::ParseCommandLine(parser, QStringList{"prog"} + arguments), message);
  }

 private:
  GermanQt german_;
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
