// SPDX-License-Identifier: MIT
// The pending output file: what takes the destination's place, and what is left beside it, with
// unnamed files and on a file system without them.
#include "pending_file.h"
#include "file_names.h"
#include "run_program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

using namespace veltaro::cli;

Q_DECLARE_METATYPE(OpenUnnamedFile)

namespace {

// A user with no name and no process, who planted a link or owns a file; the plain user who meets
// it is one of the test's own (UnusedUserId).
constexpr uid_t kOtherUser = 1'999'999'999;

// A file system that has no unnamed files, as some network and FUSE file systems.
int NoUnnamedFiles(int /*folderFd*/) {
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

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The names in `folder` as bytes, whatever their encoding, in order.
QList<QByteArray> RawEntries(const QString& folder) {
  QList<QByteArray> names;
  DIR* listing = ::opendir(QFile::encodeName(folder).constData());
  if (listing == nullptr) return names;
  while (const dirent* entry = ::readdir(listing)) {
    const QByteArray name(entry->d_name);
    if (name != "." && name != "..") names << name;
  }
  ::closedir(listing);
  std::sort(names.begin(), names.end());
  return names;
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

  // Links are followed as the kernel would let the user follow them, to the end of a chain; a
  // loop, a link into a folder that does not exist, and a link another user made in a shared
  // folder are refused, and every file stays as it was.
  void followsLinksAsTheKernelWould_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("written");
    QTest::newRow("a chain to a missing file") << "chain" << true;
    QTest::newRow("a loop") << "loop" << false;
    QTest::newRow("into a missing folder") << "missing folder" << false;
    QTest::newRow("planted in a shared folder") << "planted" << false;
    QTest::newRow("its own in a shared folder") << "own" << true;
    // Regression: only the file's own name was checked, so a planted link to a folder led
    // anywhere.
    QTest::newRow("through a planted folder link") << "planted folder" << false;
  }

  void followsLinksAsTheKernelWould() {
    QFETCH(QString, kind);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString named = dir.filePath("out.txt");
    QString target;
    if (kind == "chain") {
      QVERIFY(QFile::link("middle", named));
      QVERIFY(QFile::link("end.txt", dir.filePath("middle")));
      target = dir.filePath("end.txt");
    } else if (kind == "loop") {
      QVERIFY(QFile::link("other", named));
      QVERIFY(QFile::link("out.txt", dir.filePath("other")));
    } else if (kind == "missing folder") {
      QVERIFY(QFile::link("nowhere/end.txt", named));
    } else {
      // A folder like /tmp: anyone may write, only owners delete.
      QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 01777) == 0);
      target = dir.filePath("theirs.txt");
      WriteFile(target, "before");
      QVERIFY(QFile::link("theirs.txt", named));
      if (kind == "planted folder") {
        // The link stands for a folder on the way: shared/theirs -> the real folder.
        if (::geteuid() != 0) QSKIP("making a link another user owns needs root");
        QVERIFY(QDir(dir.path()).mkdir("real"));
        target = dir.filePath("real/out.txt");
        WriteFile(target, "before");
        QVERIFY(QFile::remove(named));
        QVERIFY(QFile::link("real", dir.filePath("theirs")));
        QCOMPARE(
            ::lchown(QFile::encodeName(dir.filePath("theirs")).constData(), kOtherUser, kOtherUser),
            0);
      }
      if (kind == "planted") {
        if (::geteuid() != 0) QSKIP("making a link another user owns needs root");
        // Regression: root wrote through a link another user had planted in /tmp.
        QCOMPARE(::lchown(QFile::encodeName(named).constData(), kOtherUser, kOtherUser), 0);
        // A plain user is refused it too, though the file it names is open to all.
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0666) == 0);
        const uid_t plain = UnusedUserId();
        const pid_t child = ::fork();
        if (child == 0) {
          if (::setgroups(0, nullptr) != 0 || ::setgid(plain) != 0 || ::setuid(plain) != 0) {
            ::_exit(2);
          }
          const PendingFile file(named);
          ::_exit(file.error().contains("another user") ? 0 : 1);
        }
        int status = -1;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
      }
    }
    const QString destination = kind == "planted folder" ? dir.filePath("theirs/out.txt") : named;
    const QList<QByteArray> before = RawEntries(dir.path());
    {
      PendingFile file(destination);
      QCOMPARE(file.error().isEmpty(), written);
      if (written) {
        QCOMPARE(file.write("after"), QString());
        QCOMPARE(file.commit(), QString());
      } else {
        QVERIFY2(file.error().startsWith("cannot write " + destination + ": "),
                 qPrintable(file.error()));
      }
    }
    QVERIFY(QFileInfo(kind == "planted folder" ? dir.filePath("theirs") : named).isSymLink());
    if (written) {
      QCOMPARE(Contents(target), QByteArray("after"));
    } else {
      QCOMPARE(RawEntries(dir.path()), before);
      if (!target.isEmpty()) QCOMPARE(Contents(target), QByteArray("before"));
    }
  }

  // What another user can change is never written through or replaced, whoever runs the
  // program: their link in a folder they may write to, and their file in a shared folder. The
  // refusal names them, and everything stays as it was; what they cannot change is written.
  void refusesWhatAnotherUserCanChange_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("asPlainUser");
    QTest::addColumn<QString>("refusal");  // empty where it is written
    const QString owner = QString::number(kOtherUser);
    for (const bool plain : {false, true}) {
      const char* who = plain ? "a plain user" : "root";
      // Regression: root's new file kept the other user's mode 0666, open to them.
      QTest::addRow("their file in a shared folder, as %s", who)
          << "their file" << plain << "it belongs to " + owner + ", in a shared folder";
      // Regression: /tmp/pub/ed/out.txt, a link of ed's in ed's folder, led root to a file it
      // never named.
      QTest::addRow("their link in their folder in a shared folder, as %s", who)
          << "their link in their folder" << plain
          << "it leads through a link that " + owner + " can change";
      // Regression: closing their own folder (0555) let the link through, though its owner
      // may open it again at will.
      QTest::addRow("their link in their folder, closed, as %s", who)
          << "their link in their closed folder" << plain
          << "it leads through a link that " + owner + " can change";
      QTest::addRow("their link in a folder they cannot write, as %s", who)
          << "their link in a closed folder" << plain << QString();
      QTest::addRow("their file in one's own folder, as %s", who)
          << "their file in one's own folder" << plain << QString();
    }
  }

  void refusesWhatAnotherUserCanChange() {
    QFETCH(QString, kind);
    QFETCH(bool, asPlainUser);
    QFETCH(QString, refusal);
    if (::geteuid() != 0) QSKIP("files of another user need root to make");
    QTemporaryDir dir;
    const QByteArray top = QFile::encodeName(dir.path());
    QCOMPARE(::chmod(top.constData(), 0755), 0);
    // The caller's own file, which a link may lead to.
    const uid_t caller = asPlainUser ? UnusedUserId() : 0;
    QVERIFY(QDir(dir.path()).mkdir("own"));
    QCOMPARE(::chown((top + "/own").constData(), caller, caller), 0);
    const QString mine = dir.filePath("own/mine.txt");
    WriteFile(mine, "before");
    QCOMPARE(::chmod(QFile::encodeName(mine).constData(), 0666), 0);
    QCOMPARE(::chown(QFile::encodeName(mine).constData(), caller, caller), 0);
    QString destination;
    QString changed;  // the file the writing would change
    if (kind == "their file" || kind == "their file in one's own folder") {
      const bool shared = kind == "their file";
      const QString folder = dir.filePath("folder");
      QVERIFY(QDir(dir.path()).mkdir("folder"));
      QCOMPARE(::chmod(QFile::encodeName(folder).constData(), shared ? 01777 : 0755), 0);
      QCOMPARE(::chown(QFile::encodeName(folder).constData(), caller, caller), 0);
      destination = changed = folder + "/sheet.pdf";
      WriteFile(destination, "before");
      QCOMPARE(::chmod(QFile::encodeName(destination).constData(), 0666), 0);
      QCOMPARE(::chown(QFile::encodeName(destination).constData(), kOtherUser, kOtherUser), 0);
    } else {
      // pub/ed/out.txt -> ../../own/mine.txt, the link and ed both the other user's.
      const bool theirs = kind != "their link in a closed folder";
      QVERIFY(QDir(dir.path()).mkpath("pub/ed"));
      QCOMPARE(::chmod((top + "/pub").constData(), 01777), 0);
      QCOMPARE(::chown((top + "/pub/ed").constData(), theirs ? kOtherUser : 0, 0), 0);
      destination = dir.filePath("pub/ed/out.txt");
      QVERIFY(QFile::link("../../own/mine.txt", destination));
      QCOMPARE(::lchown(QFile::encodeName(destination).constData(), kOtherUser, kOtherUser), 0);
      QCOMPARE(::chmod((top + "/pub/ed").constData(),
                       kind == "their link in their folder" ? 0755 : 0555),
               0);
      changed = mine;
    }
    const pid_t child = ::fork();
    if (child == 0) {
      if (asPlainUser &&
          (::setgroups(0, nullptr) != 0 || ::setgid(caller) != 0 || ::setuid(caller) != 0)) {
        ::_exit(3);
      }
      PendingFile file(destination);
      if (file.error() !=
          (refusal.isEmpty() ? QString() : "cannot write " + destination + ": " + refusal)) {
        std::fprintf(stderr, "%s\n", qPrintable(file.error()));
        ::_exit(1);
      }
      if (refusal.isEmpty() && (!file.write("after").isEmpty() || !file.commit().isEmpty())) {
        ::_exit(2);
      }
      ::_exit(0);
    }
    int status = -1;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(Contents(changed), refusal.isEmpty() ? QByteArray("after") : QByteArray("before"));
    struct stat written = {};
    QCOMPARE(::stat(QFile::encodeName(changed).constData(), &written), 0);
    QCOMPARE(written.st_uid, refusal.isEmpty() || kind.contains("link") ? caller : kOtherUser);
    QCOMPARE(written.st_mode & 07777, 0666u);
  }

  // On a read-only mount, a file is refused for what it is, not for its permissions.
  void saysAReadOnlyMountIsReadOnly() {
    if (::geteuid() != 0) QSKIP("mounting needs root");
    QTemporaryDir dir;
    const pid_t child = ::fork();
    if (child == 0) {
      const QByteArray top = QFile::encodeName(dir.path());
      if (::unshare(CLONE_NEWNS) != 0 ||
          ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          ::mount("tmpfs", top.constData(), "tmpfs", 0, nullptr) != 0) {
        ::_exit(3);
      }
      WriteFile(dir.filePath("out.txt"), "before");
      if (::mount(nullptr, top.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        ::_exit(3);
      }
      const QString expected = "cannot write " + dir.filePath("out.txt") + ": " +
                               QString::fromLocal8Bit(std::strerror(EROFS));
      const PendingFile existing(dir.filePath("out.txt"));
      const PendingFile fresh(dir.filePath("new.txt"));
      if (existing.error() == expected && fresh.error().endsWith(std::strerror(EROFS))) ::_exit(0);
      std::fprintf(stderr, "%s\n%s\n", qPrintable(existing.error()), qPrintable(fresh.error()));
      ::_exit(1);
    }
    int status = -1;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    if (WEXITSTATUS(status) == 3) QSKIP("no mount namespace here");
    QCOMPARE(WEXITSTATUS(status), 0);
  }

  // What is replaced keeps its permissions but never the right to run as its owner, and a file
  // with no write permission is refused whoever runs the program. Regression: as root, another
  // user's setuid file came out setuid root, and a read-only file was replaced without a word.
  void keepsSafePermissions_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("after");
    QTest::newRow("plain") << 0640 << true << 0640;
    QTest::newRow("setuid and setgid") << 06755 << true << 0755;
    QTest::newRow("read-only") << 0444 << false << 0444;
  }

  void keepsSafePermissions() {
    QFETCH(int, mode);
    QFETCH(bool, written);
    QFETCH(int, after);
    QTemporaryDir dir;
    const QString named = dir.filePath("out.sh");
    WriteFile(named, "before");
    QCOMPARE(::chmod(QFile::encodeName(named).constData(), static_cast<mode_t>(mode)), 0);
    {
      PendingFile file(named);
      QCOMPARE(file.error().isEmpty(), written);
      if (written) {
        QCOMPARE(file.write("after"), QString());
        QCOMPARE(file.commit(), QString());
      }
    }
    struct stat st = {};
    QCOMPARE(::stat(QFile::encodeName(named).constData(), &st), 0);
    QCOMPARE(static_cast<int>(st.st_mode & 07777), after);
    QCOMPARE(Contents(named), written ? QByteArray("after") : QByteArray("before"));
  }

  // A name is its bytes: one that is not UTF-8 is written as it is, and one of 254 bytes of
  // two-byte characters gets a hidden name cut between two characters, within the limit.
  void writesANameAsItsBytes_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<OpenUnnamedFile>("openUnnamed");
    QTest::newRow("Latin-1") << QByteArray("old\xe9.txt") << OpenUnnamedFile(&OpenUnnamed);
    QTest::newRow("Latin-1, no unnamed files")
        << QByteArray("old\xe9.txt") << OpenUnnamedFile(&NoUnnamedFiles);
    QTest::newRow("254 bytes of two-byte characters, no unnamed files")
        << QString(127, QChar(0xE9)).toUtf8() << OpenUnnamedFile(&NoUnnamedFiles);
    QTest::newRow("a control character")
        << QByteArray("a\x1b[31m.txt") << OpenUnnamedFile(&OpenUnnamed);
  }

  void writesANameAsItsBytes() {
    QFETCH(QByteArray, name);
    QFETCH(OpenUnnamedFile, openUnnamed);
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.path()) + "/" + name;
    {
      PendingFile file(ArgumentText(path), openUnnamed);
      QCOMPARE(file.error(), QString());
      QCOMPARE(file.write("written"), QString());
      QCOMPARE(file.commit(), QString());
    }
    QCOMPARE(RawEntries(dir.path()), QList<QByteArray>{name});
    struct stat written = {};
    QCOMPARE(::stat(path.constData(), &written), 0);
    QCOMPARE(written.st_size, 7);
  }

  // Without unnamed files, a pending file has a hidden name; SIGINT, SIGTERM or SIGHUP take it
  // away as they stop the program.
  void aSignalTakesTheHiddenFileAway_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
  }

  void aSignalTakesTheHiddenFileAway() {
    QFETCH(int, signal);
    QTemporaryDir dir;
    // As a program with no handler of its own (this test's framework has one).
    struct sigaction framework = {};
    ::sigaction(signal, nullptr, &framework);
    std::signal(signal, SIG_DFL);
    PendingFile file(dir.filePath("out.txt"), NoUnnamedFiles);
    QCOMPARE(file.write("half"), QString());
    QCOMPARE(Entries(dir.path()).size(), 1);  // the hidden file
    const pid_t child = ::fork();
    if (child == 0) {
      ::raise(signal);
      ::_exit(0);  // not reached: the signal ends it
    }
    ::sigaction(signal, &framework, nullptr);  // the child keeps the file's handler
    QVERIFY(child > 0);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), signal);
    QCOMPARE(Entries(dir.path()), QStringList());
  }
};

QTEST_GUILESS_MAIN(PendingFileTest)
#include "pending_file_test.moc"
