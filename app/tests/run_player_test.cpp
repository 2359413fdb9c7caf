// SPDX-License-Identifier: MIT
// The run player without a widget: commands in, frames due and state out, on the fake clock.
#include "run_player.h"
#include "fake_run_clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

#include <chrono>
#include <vector>

using namespace veltaro::app;
using namespace veltaro::model;

// Lets State be the type of a QTest data column and be read back by QFETCH. The macro has to stand
// outside any namespace and before the first such use.
Q_DECLARE_METATYPE(RunPlayer::State)

namespace {

// "0-9 10 9": the frames due in order, a stretch of consecutive ones as its first and last.
QString Stretches(const std::vector<int64_t>& frames) {
  QStringList parts;
  for (size_t i = 0; i < frames.size();) {
    // A stretch grows only while the next frame is exactly one higher, so a repeated frame or a
    // step back begins a new one: 0 to 10, then 9, then 8 gives "0-10 9 8". No frames at all give
    // an empty string.
    size_t j = i;
    while (j + 1 < frames.size() && frames[j + 1] == frames[j] + 1) ++j;
    parts << (j > i ? QStringLiteral("%1-%2").arg(frames[i]).arg(frames[j])
                    : QString::number(frames[i]));
    i = j + 1;
  }
  return parts.join(' ');
}

// A player on the fake clock that notes every frame due and note shown.
struct Player {
  // The clock stands before the player because members are built in order and destroyed in
  // reverse: the player is given the clock when built, and the clock outlives it.
  FakeRunClock clock;
  RunPlayer player{clock};
  std::vector<int64_t> due;
  QStringList notes;

  Player() {
    // Connected first, this listener runs before those a test adds later, so they find the current
    // frame already counted in `due`.
    QObject::connect(&player, &RunPlayer::frameDue,
                     [this](int64_t frame) { due.push_back(frame); });
    QObject::connect(&player, &RunPlayer::noteShown,
                     [this](const QString& text) { notes << text; });
  }

  // Lets the event loop bring `frames` more frames, or fewer if the run ends first.
  void play(int64_t frames) {
    // The target counts from the frames already noted. Frame 0 comes from start() itself, so
    // "start; play 9" gives ten frames, 0 to 9. The deadline is in real time, not the fake
    // clock's: a run that hangs ends the loop after 20 s and fails the test's comparison.
    const size_t until = due.size() + static_cast<size_t>(frames);
    const QDeadlineTimer deadline(std::chrono::seconds(20));
    while (due.size() < until && player.state() == RunPlayer::State::Playing &&
           !deadline.hasExpired()) {
      QCoreApplication::processEvents();
    }
  }

  // One command of a script: a verb and a number.
  void command(const QString& line) {
    const QStringList words = line.split(' ');
    const QString& verb = words[0];
    const qlonglong n = words.size() > 1 ? words[1].toLongLong() : 0;
    if (verb == "start") {
      player.start(BuildRow(15, 51), 15);
    } else if (verb == "play") {
      play(n);
    } else if (verb == "pause") {
      player.togglePause();
    } else if (verb == "step") {
      player.stepFrames(n);
    } else if (verb == "second") {
      player.stepSeconds(n);
    } else if (verb == "seek") {
      player.seekTo(n);
    } else if (verb == "next" || verb == "previous") {
      player.jumpToMoment(verb == "next");
    } else if (verb == "full" || verb == "half" || verb == "quarter" || verb == "eighth") {
      const QStringList speeds = {"full", "half", "quarter", "eighth"};
      player.setSpeed(static_cast<RunPlayer::Speed>(speeds.indexOf(verb)));
    } else if (verb == "faster" || verb == "slower") {
      player.stepSpeed(verb == "slower" ? 1 : -1);
    } else if (verb == "cycle") {
      player.cycleSpeed(1);
    } else if (verb == "steady" || verb == "dying") {
      player.setSteady(verb == "steady");
    } else if (verb == "stop") {
      player.stop();
    } else {
      qFatal("no command %s", qPrintable(line));
    }
  }
};

}  // namespace

class RunPlayerTest : public QObject {
  Q_OBJECT

 private slots:
  // Each script of commands, from a new player, to the frames it makes due (in stretches), the
  // state it leaves and the frame it shows.
  void commandsGiveTheirFramesAndState_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("due");
    QTest::addColumn<RunPlayer::State>("state");
    QTest::addColumn<qlonglong>("shown");
    using State = RunPlayer::State;
    QTest::newRow("a whole run") << "start; play 20000"
                                 << "0-11999" << State::Stopped << 11999LL;
    QTest::newRow("a whole run at half speed") << "half; start; play 30000"
                                               << "0-23999" << State::Stopped << 23999LL;
    QTest::newRow("a pause holds the frame") << "start; play 9; pause"
                                             << "0-9" << State::Paused << 9LL;
    QTest::newRow("resumed, it goes on from there") << "start; play 9; pause; pause; play 3"
                                                    << "0-12" << State::Playing << 12LL;
    QTest::newRow("a frame on and back") << "start; play 9; pause; step 1; step -1; step -1"
                                         << "0-10 9 8" << State::Paused << 8LL;
    QTest::newRow("a second on and back, stopping at 0")
        << "start; play 9; pause; second 1; second -1; second -1"
        << "0-9 59 9 0" << State::Paused << 0LL;
    QTest::newRow("a second at half speed is 100 frames")
        << "half; start; play 9; pause; second 1; second -1"
        << "0-9 109 9" << State::Paused << 9LL;
    QTest::newRow("a step while playing pauses first") << "start; play 4; step 1"
                                                       << "0-5" << State::Paused << 5LL;
    QTest::newRow("seeks to each edge are held to the run")
        << "start; pause; seek -1; seek 0; seek 11999; seek 12000; seek 1000000000000"
        << "0 0 0 11999 11999 11999" << State::Paused << 11999LL;
    QTest::newRow("the last frame at half speed") << "half; start; pause; seek 24000"
                                                  << "0 23999" << State::Paused << 23999LL;
    QTest::newRow("no step past the last frame") << "start; pause; seek 11999; step 1"
                                                 << "0 11999 11999" << State::Paused << 11999LL;
    QTest::newRow("the moments, none before the first or after the last")
        << "start; pause; previous; next; next; next; next; seek 11999; next; previous"
        << "0 750 1000 1500 2000 11999 11250" << State::Paused << 11250LL;
    QTest::newRow("a moment at half speed") << "half; start; pause; next"
                                            << "0 1500" << State::Paused << 1500LL;
    QTest::newRow("the speed while paused: the same time on the other grid")
        << "start; play 15; pause; half; full"
        << "0-15 30 15" << State::Paused << 15LL;
    QTest::newRow("to full speed between two frames: the one before")
        << "half; start; play 3; pause; full"
        << "0-3 1" << State::Paused << 1LL;
    QTest::newRow("the speed while playing: on from the same time")
        << "start; play 10; half; play 2"
        << "0-10 21-22" << State::Playing << 22LL;
    QTest::newRow("a stop keeps its frame") << "start; play 5; stop"
                                            << "0-5" << State::Stopped << 5LL;
    // Regression: stopped, Space, a step and the remote's keys did nothing.
    QTest::newRow("stopped, pause goes on from the frame shown")
        << "start; play 5; stop; pause; play 2"
        << "0-7" << State::Playing << 7LL;
    QTest::newRow("stopped, a step or a jump holds the run there")
        << "start; play 5; stop; step 1; next"
        << "0-6 750" << State::Paused << 750LL;
    QTest::newRow("at its end, pause plays it again from the start")
        << "start; play 20000; pause; play 2"
        << "0-11999 0-2" << State::Playing << 2LL;
    QTest::newRow("a quarter and an eighth: the same time on finer grids")
        << "start; play 3; pause; quarter; eighth; full"
        << "0-3 12 24 3" << State::Paused << 3LL;
    // Regression: an eighth then slower was full speed, and full then faster an eighth.
    QTest::newRow("slower to an eighth and no further, faster to full and no further")
        << "start; pause; seek 10; slower; slower; slower; slower; faster; faster; faster; faster"
        << "0 10 20 40 80 40 20 10" << State::Paused << 10LL;
    QTest::newRow("the speed button round the four speeds")
        << "start; pause; seek 10; cycle; cycle; cycle; cycle"
        << "0 10 20 40 80 10" << State::Paused << 10LL;
    QTest::newRow("a whole run at an eighth of the speed")
        << "eighth; start; play 100000"
        << "0-95999" << State::Stopped << 95999LL;
    QTest::newRow("a steady run goes on past 240 s") << "steady; start; play 12500"
                                                     << "0-12500" << State::Playing << 12500LL;
    // Regression: a steady run's moments ended with the dying run's last frame, at 225 s, so that
    // Page Down did nothing past it and Page Up skipped 240 s.
    QTest::newRow("a steady run's moments go on past 240 s")
        << "steady; start; pause; seek 11999; next; next; previous; previous"
        << "0 11999-12000 12750 12000 11250" << State::Paused << 11250LL;
    QTest::newRow("dying away again past the end: its last frame, stopped")
        << "steady; start; play 12500; dying"
        << "0-12500 11999" << State::Stopped << 11999LL;
    QTest::newRow("steady or not, the frame shown is drawn again")
        << "start; play 5; pause; steady; dying"
        << "0-5 5 5" << State::Paused << 5LL;
    QTest::newRow("a start in a run starts it over") << "start; play 5; start; play 2"
                                                     << "0-5 0-2" << State::Playing << 2LL;
    QTest::newRow("a start after a stop") << "start; play 5; stop; start"
                                          << "0-5 0" << State::Playing << 0LL;
    QTest::newRow("before any run nothing plays") << "pause; step 1; seek 5; next; stop"
                                                  << "" << State::Idle << 0LL;
  }

  void commandsGiveTheirFramesAndState() {
    QFETCH(QString, script);
    QFETCH(QString, due);
    QFETCH(RunPlayer::State, state);
    QFETCH(qlonglong, shown);
    Player p;
    for (const QString& line : script.split("; ")) p.command(line);
    // Frames are compared as stretches, so a step that goes on from a played frame joins it: "play
    // 4; step 1" reads "0-5".
    QCOMPARE(Stretches(p.due), due);
    QCOMPARE(p.player.state(), state);
    QCOMPARE(p.player.frame(), shown);
  }

  // A jump names its moment; any other seek, a resume and a stop take the name away.
  void aMomentIsNamedUntilTheNextSeek() {
    Player p;
    for (const char* line : {"start", "pause", "next", "next", "step 1"}) p.command(line);
    const QString four = "four groups (two of them pass the middle together, one each way)";
    const QString three = "three groups (two of them swing past each other)";
    // 15.0 s is frame 750 and 20.0 s frame 1000. The second jump takes the first name away before
    // it gives its own, so an empty note stands between the two.
    QCOMPARE(p.notes, QStringList({"", "15.0 s: " + four, "", "20.0 s: " + three, ""}));
  }

  // Slower or faster past the last speed says that it is already there, and changes nothing.
  void theEndsOfTheSpeedsAreSaid() {
    Player p;
    for (const char* line : {"start", "pause", "faster", "eighth", "slower"}) p.command(line);
    QCOMPARE(p.notes, QStringList({"Already at full speed", "Already at an eighth of the speed"}));
    QCOMPARE(p.player.speed(), RunPlayer::Speed::Eighth);
  }

  // Frames keep to a schedule of 50 a second; after a pause or a change of speed the next one is
  // due a whole period on, and none are drawn to catch up the time paused.
  void thePacingStartsAgainFromAResumeOrASpeedChange() {
    Player p;
    p.command("start");
    p.command("play 9");
    // Drawing costs no time on this clock, so each wait is the whole period of 20 ms, one for each
    // of frames 0 to 9.
    QCOMPARE(p.clock.waitsMs, std::vector<int>(10, 20));
    p.command("pause");
    p.clock.advance(std::chrono::minutes(10));
    p.clock.waitsMs.clear();
    p.command("pause");  // resumed
    p.command("play 3");
    p.command("half");
    p.command("play 3");
    // Eight waits: one on resuming, three for the frames played, one on the change of speed and
    // three more. Had the old schedule been kept, the ten minutes paused would count as lateness
    // and the waits would fall short of 20. Frame 12 becomes 24 at half speed, so 25 comes next.
    QCOMPARE(p.clock.waitsMs, std::vector<int>(8, 20));
    QCOMPARE(Stretches(p.due), QStringLiteral("0-12 25-27"));
  }

  // A listener that stops or restarts the run from inside a frame leaves one run, with one timer.
  void aListenerMayStopOrRestartTheRunInsideAFrame() {
    Player p;
    QObject::connect(&p.player, &RunPlayer::frameDue, [&](int64_t frame) {
      // The size of `due` tells the two runs apart: frame 5 of the first is the sixth entry, and
      // frame 3 counts only after that. The new start therefore happens once, while the old run is
      // still inside its own signal.
      if (frame == 5 && p.due.size() == 6) p.player.start(BuildRow(15, 51), 15);
      if (frame == 3 && p.due.size() > 6) p.player.stop();
    });
    p.command("start");
    p.play(100);
    QCOMPARE(Stretches(p.due), QStringLiteral("0-5 0-3"));
    QCOMPARE(p.player.state(), RunPlayer::State::Stopped);
  }
};

// The guiless main makes a QCoreApplication, enough for the event loop that play() turns, so the
// test needs no display.
QTEST_GUILESS_MAIN(RunPlayerTest)
#include "run_player_test.moc"
