// SPDX-License-Identifier: MIT
// The pending output file: what takes the destination's place, and what is left beside it, with
// unnamed files and on a file system without them.
#include "pending_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace veltaro::cli;

Q_DECLARE_METATYPE(OpenUnnamedFile)

namespace {

// A file system that has no unnamed files, as some network and FUSE file systems.
int NoUnnamedFiles(const char* /*folder*/) {
  errno = EOPNOTSUPP;
  return -1;
}

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

}  // namespace

class PendingFileTest : public QObject {
  Q_OBJECT

 private slots:
  // Committed, the new contents stand where the destination leads, a link stays a link, and
  // nothing else is left; abandoned, the folder is as it was.
  void replacesWhatTheDestinationNamesAndLeavesNothing_data() {
    QTest::addColumn<OpenUnnamedFile>("openUnnamed");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("commit");
    for (const auto& [fs, open] : {std::pair{"unnamed files", &OpenUnnamed},
                                   std::pair{"no unnamed files", &NoUnnamedFiles}}) {
      for (const char* kind : {"new", "existing", "link", "dangling link"}) {
        for (const bool commit : {true, false}) {
          QTest::addRow("%s, %s, %s", fs, kind, commit ? "committed" : "abandoned")
              << OpenUnnamedFile(open) << QString(kind) << commit;
        }
      }
    }
  }

  void replacesWhatTheDestinationNamesAndLeavesNothing() {
    QFETCH(OpenUnnamedFile, openUnnamed);
    QFETCH(QString, kind);
    QFETCH(bool, commit);
    QTemporaryDir dir;
    const QString named = dir.filePath("out.txt");
    const QString target = kind.contains("link") ? dir.filePath("target.txt") : named;
    if (kind == "existing" || kind == "link") {
      QFile file(target);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("before");
    }
    if (kind.contains("link")) QVERIFY(QFile::link("target.txt", named));
    const QStringList before = Entries(dir.path());
    const QByteArray old = Contents(target);
    {
      PendingFile file(named, openUnnamed);
      QCOMPARE(file.error(), QString());
      QCOMPARE(file.write("after"), QString());
      if (commit) QCOMPARE(file.commit(), QString());
    }
    // Regression: a dangling link was replaced by the file instead of the file taking the name
    // the link gives; and without unnamed files, an abandoned file stayed under its hidden name.
    if (kind.contains("link")) QVERIFY(QFileInfo(named).isSymLink());
    QCOMPARE(Contents(target), commit ? QByteArray("after") : old);
    QStringList after = before;
    if (commit && kind == "new") after = QStringList{"out.txt"};
    if (commit && kind == "dangling link") after = QStringList{"out.txt", "target.txt"};
    QCOMPARE(Entries(dir.path()), after);
  }
};

QTEST_GUILESS_MAIN(PendingFileTest)
#include "pending_file_test.moc"
