// SPDX-License-Identifier: MIT
// veltaro-measure given what is no phone's clip: frames of any shape, a clip followed by junk, a
// FIFO no one writes to, a stream with no end, frames whose times stand still, and too little
// memory. Each is bounded in memory and time and told in one line of what it is.
#include "run_program.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

const QString kMeasure = QStringLiteral(VELTARO_MEASURE);

// The most memory the program may hold at once for any clip, in kB.
constexpr long kPeakMemoryKb = 300 * 1024;

// A program's run, and the most memory it held.
struct MeasuredRun {
  int status = -1;  // the exit status; 128 + the signal that ended it
  QString err;
  long peakKb = 0;
};

// Runs `command` under bash in `dir`, its standard error into a file, and waits at most
// `limitMs` for it; its own peak memory from wait4, which QProcess does not give.
MeasuredRun RunMeasured(const QString& command, const QString& dir, int limitMs) {
  MeasuredRun run;
  const QByteArray errPath = QFile::encodeName(dir + QStringLiteral("/stderr.txt"));
  const QByteArray script = ("cd '" + dir + "' && " + command).toUtf8();
  const pid_t child = ::fork();
  if (child == 0) {
    ::setpgid(0, 0);
    const int fd = ::open(errPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) ::dup2(fd, STDERR_FILENO);
    ::execl("/bin/bash", "bash", "-c", script.constData(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  int status = 0;
  rusage usage = {};
  while (::wait4(child, &status, WNOHANG, &usage) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(-child, SIGKILL);
      ::wait4(child, &status, 0, &usage);
      run.err = QStringLiteral("(killed after %1 ms) ").arg(limitMs);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.peakKb = usage.ru_maxrss;
  QFile err(QFile::decodeName(errPath));
  if (err.open(QIODevice::ReadOnly)) run.err += QString::fromUtf8(err.readAll());
  return run;
}

// Makes `name` in `dir` with FFmpeg's own program from `args`; false, with what it said, if not.
bool Made(const QString& dir, const QStringList& args) {
  QProcess ffmpeg;
  ffmpeg.setWorkingDirectory(dir);
  ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-y", "-nostdin"} + args);
  const bool made = ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit &&
                    ffmpeg.exitCode() == 0;
  if (!made) {
    qWarning("ffmpeg %s: %s", qPrintable(args.join(' ')),
             qPrintable(QString::fromUtf8(ffmpeg.readAllStandardError())));
  }
  return made;
}

}  // namespace

class MeasureInputsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    // Six seconds of grey frames of each shape, and a clip of a test picture (no row in it).
    for (const auto& [name, size] :
         {std::pair{"tall.mkv", "640x12000"}, std::pair{"narrow.mkv", "400x20000"},
          std::pair{"huge.mkv", "640x40000"}}) {
      QVERIFY(Made(dir_.path(),
                   {"-f", "lavfi", "-i", QStringLiteral("color=gray:s=%1:d=6:r=30").arg(size),
                    "-c:v", "ffv1", name}));
    }
    QVERIFY(Made(dir_.path(), {"-f", "lavfi", "-i", "testsrc=s=3840x2160:d=2:r=30", "-pix_fmt",
                               "yuv420p10le", "-c:v", "libx265", "-preset", "ultrafast",
                               "-x265-params", "log-level=none", "hdr.mp4"}));
    QVERIFY(Made(dir_.path(), {"-f", "lavfi", "-i", "color=gray:s=4096x4096:d=1:r=30", "-pix_fmt",
                               "yuv444p", "-c:v", "ffv1", "square.mkv"}));
    QVERIFY(Made(dir_.path(), {"-f", "lavfi", "-i", "testsrc=s=1920x1080:d=8:r=30", "-pix_fmt",
                               "yuv420p", "-c:v", "libx264", "-preset", "ultrafast", "row.mp4"}));
    QVERIFY(Made(dir_.path(), {"-f", "lavfi", "-i", "testsrc=s=320x240:d=6:r=30", "-c:v", "ffv1",
                               "-bsf:v", "setts=ts=0", "still.mkv"}));
    // A clip that grows: 320 x 240, then a frame of 8000 x 8000.
    QVERIFY(Made(dir_.path(), {"-f", "lavfi", "-i", "testsrc=s=320x240:d=2:r=30", "-c:v", "libx264",
                               "-preset", "ultrafast", "-f", "h264", "small.h264"}));
    QVERIFY(Made(dir_.path(), {"-f", "lavfi", "-i", "color=gray:s=8000x8000:d=0.04:r=25", "-c:v",
                               "libx264", "-preset", "ultrafast", "-f", "h264", "large.h264"}));
    {
      QFile grows(dir_.filePath("grows.h264"));
      QVERIFY(grows.open(QIODevice::WriteOnly));
      for (const char* part : {"small.h264", "large.h264"}) {
        QFile piece(dir_.filePath(QString::fromLatin1(part)));
        QVERIFY(piece.open(QIODevice::ReadOnly));
        grows.write(piece.readAll());
      }
    }
    // 74 MB of video with its sound stored after it, as one fragment of MP4 holds it: the reader
    // skips 70 MB ahead for the sound, and back.
    QVERIFY(Made(dir_.path(), {"-f",
                               "lavfi",
                               "-i",
                               "testsrc=s=640x360:d=8:r=30,noise=alls=40:allf=t",
                               "-f",
                               "lavfi",
                               "-i",
                               "sine=f=440:d=8",
                               "-c:v",
                               "libx264",
                               "-preset",
                               "ultrafast",
                               "-crf",
                               "8",
                               "-g",
                               "1000",
                               "-c:a",
                               "aac",
                               "-movflags",
                               "+frag_keyframe+empty_moov",
                               "-frag_duration",
                               "100000000",
                               "sound-after.mp4"}));
    // MPEG-TS, whose reader cannot tell junk from a packet it cannot read, followed by 1 MB of it.
    QVERIFY(Made(dir_.path(), {"-f", "lavfi", "-i", "testsrc=s=320x240:d=6:r=30", "-c:v", "libx264",
                               "-preset", "ultrafast", "junk.ts"}));
    QFile tsJunk(dir_.filePath("junk.ts"));
    QVERIFY(tsJunk.open(QIODevice::Append));
    tsJunk.write(QByteArray(1 << 20, '\0'));
    tsJunk.close();
    // A clip followed by 200 MB of zeros, as a file cut short and padded out would be; in
    // Matroska, whose reader looks through what follows for more.
    QVERIFY(Made(dir_.path(), {"-i", "row.mp4", "-c", "copy", "junk.mkv"}));
    QFile junk(dir_.filePath("junk.mkv"));
    QVERIFY(junk.open(QIODevice::ReadWrite));
    QVERIFY(junk.resize(junk.size() + (qint64{200} << 20)));
  }

  // Whatever the shape of its frames, the clip is held in bounded memory, or refused for a shape
  // that cannot hold a row, or for frames too large to decode within it. Regression: frames of
  // 640 x 40000 were learnt from at full height, 4.2 GB.
  void framesOfAnyShapeAreBounded_data() {
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("said");
    QTest::newRow("640 x 12000") << "tall.mkv"
                                 << "veltaro-measure: found 0 bobs, not 15: see --overlay\n";
    // A phone's 4K in HDR: 10 bits, 24.9 MB a frame. Regression: 428 MB, on two threads.
    QTest::newRow("3840 x 2160 HDR") << "hdr.mp4"
                                     << "veltaro-measure: found ";
    QTest::newRow("400 x 20000")
        << "narrow.mkv"
        << "veltaro-measure: narrow.mkv holds frames of 400 x 20000 pixels, too narrow to hold "
           "a row\n";
    QTest::newRow("640 x 40000")
        << "huge.mkv"
        << "veltaro-measure: huge.mkv holds frames of 640 x 40000 pixels, too large to measure "
           "in bounded memory: scale it down first, as ffmpeg -vf scale=1920:-2 does\n";
    // Regression: the decoder's threads took 2.98 GB for the 8000 x 8000 frame before refusing it.
    QTest::newRow("320 x 240 growing to 8000 x 8000")
        << "grows.h264"
        << "veltaro-measure: grows.h264 holds frames of 8000 x 8000 pixels, too large to measure "
           "in bounded memory: scale it down first, as ffmpeg -vf scale=1920:-2 does\n";
    // 16.8 million pixels, but at 3 bytes each.
    QTest::newRow("4096 x 4096 in 4:4:4")
        << "square.mkv"
        << "veltaro-measure: square.mkv holds frames of 4096 x 4096 pixels, too large to measure "
           "in bounded memory: scale it down first, as ffmpeg -vf scale=1920:-2 does\n";
  }

  void framesOfAnyShapeAreBounded() {
    QFETCH(QString, clip);
    QFETCH(QString, said);
    const MeasuredRun run = RunMeasured("exec " + kMeasure + ' ' + clip, dir_.path(), 60000);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith(said) && run.err.count('\n') == 1, qPrintable(run.err));
#if !defined(__SANITIZE_ADDRESS__)
    // The sanitizer's shadow memory and red zones would count as the program's.
    QVERIFY2(run.peakKb < kPeakMemoryKb, qPrintable(QString::number(run.peakKb)));
#endif
  }

  // Short of memory, wherever that shows, the program says so and fails; it never aborts, nor
  // blames the clip. Regression: at 400 and 600 MB the tracker's thread ended the program
  // (std::bad_alloc, exit 134), and at 300 MB the clip was said to be undecodable.
  void tooLittleMemoryIsSaid_data() {
    QTest::addColumn<int>("aboveKb");  // above the least the program starts in
    for (const int kb : {10000, 40000, 90000, 190000, 390000}) {
      QTest::addRow("%d kB above the least", kb) << kb;
    }
  }

  void tooLittleMemoryIsSaid() {
    QFETCH(int, aboveKb);
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer reserves terabytes of address space");
#endif
    // The least address space the program starts in, its libraries loaded, on this system: its
    // measuring is what is tried above that.
    static const int leastKb = [] {
      constexpr int kStepKb = 10000;
      for (int kb = 100000; kb < 2000000; kb += kStepKb) {
        const MeasuredRun version = RunMeasured(
            QStringLiteral("ulimit -v %1 && exec %2 --version >/dev/null").arg(kb).arg(kMeasure),
            "/tmp", 10000);
        if (version.status == 0) return kb;
      }
      return 0;
    }();
    QVERIFY(leastKb > 0);
    const MeasuredRun run = RunMeasured(
        QStringLiteral("ulimit -v %1 && exec %2 row.mp4").arg(leastKb + aboveKb).arg(kMeasure),
        dir_.path(), 60000);
    const QString what = QStringLiteral("at %1 kB: %2").arg(leastKb + aboveKb).arg(run.err);
    QVERIFY2(run.status == 1, qPrintable(what));
    const bool outOfMemory = run.err == QLatin1String("veltaro-measure: out of memory\n");
    const bool measured =
        run.err.startsWith(QLatin1String("veltaro-measure: found ")) && run.err.count('\n') == 1;
    QVERIFY2(outOfMemory || measured, qPrintable(what));
  }

  // What stops the reading is said, and the reading stops in bounded time: a clip followed by
  // junk ends 16 MB into it, an endless stream after five minutes of it, and frames whose times
  // stand still are refused. Regression: the junk was read to its end, an endless stream until
  // the program was killed, and still frames were measured as "swings in 0.000 s".
  void whatStopsTheReadingIsSaid_data() {
    QTest::addColumn<QString>("command");  // $M is the program
    QTest::addColumn<QString>("said");
    QTest::newRow("junk after the clip")
        << "$M junk.mkv"
        << "veltaro-measure: junk.mkv holds no more video in the 16 MB after its last frame: it is "
           "measured to there\n";
    QTest::newRow("an endless stream")
        << "rm -f endless && mkfifo endless && { ffmpeg -v quiet -nostdin -f lavfi -i "
           "testsrc=s=320x240:r=30 -c:v libx264 -preset ultrafast -f matroska -y endless & } && "
           "$M endless"
        << "veltaro-measure: endless is a stream with no end in sight: it is measured over its "
           "first 300 s\n";
    // Regression: cut short as junk, though the sound was there to read.
    QTest::newRow("sound stored after the video") << "$M sound-after.mp4"
                                                  << "veltaro-measure: found ";
    // Regression: the reader's EAGAIN failed the clip, measured to there.
    QTest::newRow("MPEG-TS followed by junk")
        << "$M junk.ts"
        << "veltaro-measure: junk.ts cannot be read past 5.9 s (";
    // Regression: a stream whose times stood still never reached its cut.
    QTest::newRow("a stream whose times stand still")
        << "rm -f still && mkfifo still && { ffmpeg -v quiet -nostdin -f lavfi -i "
           "testsrc=s=320x240:r=30 -c:v ffv1 -bsf:v setts=ts=0 -f matroska -y still & } && "
           "$M still"
        << "veltaro-measure: the frames of still carry times that go backwards or stand "
           "still, so its swings cannot be timed\n";
    QTest::newRow("times that stand still")
        << "$M still.mkv"
        << "veltaro-measure: the frames of still.mkv carry times that go backwards or stand "
           "still, so its swings cannot be timed\n";
  }

  void whatStopsTheReadingIsSaid() {
    QFETCH(QString, command);
    QFETCH(QString, said);
    const MeasuredRun run =
        RunMeasured(command.replace(QLatin1String("$M"), kMeasure), dir_.path(), 60000);
    // Whatever is then found in the picture, measured or not.
    QVERIFY2(run.status == 0 || run.status == 1, qPrintable(run.err));
    QVERIFY2(run.err.startsWith(said), qPrintable(run.err));
  }

  // On a terminal, a reading that takes a while shows how far it has come, on one line that is
  // cleared before anything else is said; elsewhere it shows nothing.
  void showsProgressOnATerminal() {
    // A stream at the pace it is filmed, ended after six seconds.
    const QString command =
        QStringLiteral(
            "rm -f slow; mkfifo slow; ffmpeg -v quiet -nostdin -re -f lavfi -i "
            "testsrc=s=320x240:r=30 -c:v libx264 -preset ultrafast -f matroska -y slow & "
            "writer=$!; { sleep 6; kill $writer; } & "
            "script -qec '%1 slow' /dev/null >typescript; cat typescript >&2")
            .arg(kMeasure);
    const MeasuredRun run = RunMeasured(command, dir_.path(), 60000);
    QVERIFY2(run.err.contains(QLatin1String("veltaro-measure: slow: reading, ")),
             qPrintable(run.err));
    // Cleared before the line that follows it.
    QVERIFY2(run.err.contains(QRegularExpression(" s\r\033\\[Kveltaro-measure: [^\r]*\r?\n")),
             qPrintable(run.err));
    const MeasuredRun plain = RunMeasured("exec " + kMeasure + " row.mp4", dir_.path(), 60000);
    QVERIFY2(!plain.err.contains(QLatin1String("reading")), qPrintable(plain.err));
  }

  // A FIFO no one writes to keeps the program waiting, and it says so after a second, then goes
  // on once something is written. Regression: it waited for ever without a word.
  void aFifoWithNoWriterIsSaid() {
    const QString fifo = dir_.filePath("waiting");
    QFile::remove(fifo);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const FifoRun fifoRun = RunOnFifo(kMeasure, {fifo}, fifo, "not a video\n");
    QCOMPARE(fifoRun.whileWaiting, "veltaro-measure: waiting for " + fifo + " to be written to\n");
    QVERIFY(fifoRun.waited);
    QCOMPARE(fifoRun.run.status, 1);
    QVERIFY2(fifoRun.run.err.endsWith(fifo + " is not a video FFmpeg can read: Invalid data found "
                                             "when processing input\n"),
             qPrintable(fifoRun.run.err));
  }
};

QTEST_GUILESS_MAIN(MeasureInputsTest)
#include "measure_inputs_test.moc"
