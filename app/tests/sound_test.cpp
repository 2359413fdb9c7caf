// SPDX-License-Identifier: MIT
// The window's chimes, played into a null sink of the test's own and recorded: each chime heard
// with the frame that shows its bob at the middle, through a pause, a step, a jump and a change of
// speed; silence soon after a pause; and, with no sound server, a window that runs silent.
#include "chimes.h"
#include "main_window.h"
#include "null_sink.h"
#include "run_player.h"
#include "run_sound.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

using namespace veltaro::app;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto kInStep = std::chrono::milliseconds(30);        // a chime heard with its frame
constexpr auto kOnSchedule = std::chrono::milliseconds(15);    // and with its crossing's moment
constexpr auto kSilentAfter = std::chrono::milliseconds(100);  // a pause heard as silence
// After the sound starts again, the stream's queue of sound is heard out first: a chime due then
// may be missed, or the last one before the change heard fading.
constexpr auto kSettling = std::chrono::milliseconds(80);
constexpr float kChimeLevel = 0.1f;  // a chime heard: above this

// A window on the real clock, and a recording of the test's sink, both ready: the window has
// found the sink's server.
struct SoundWindow {
  explicit SoundWindow(const QString& server) : recorder(server) { form.show(); }
  [[nodiscard]] bool ready() {
    return QTest::qWaitFor([this] { return recorder.recording() && sound()->isEnabled(); }, 10'000);
  }
  QCheckBox* sound() const { return form.findChild<QCheckBox*>("SoundChk"); }
  RunPlayer* player() const { return form.findChild<RunPlayer*>(); }
  // Sets the two fields.
  void setRow(const QString& count, const QString& longest) const {
    form.findChild<QLineEdit*>("LabeledEdit1")->setText(count);
    form.findChild<QLineEdit*>("LabeledEdit2")->setText(longest);
  }

  SinkRecorder recorder;
  FakeUrlOpener opener;
  TForm1 form{SystemRunClock(), opener};
};

// A window on a sound server of the test's own, which the test stops and starts as a desktop's
// would be; the suite's server is named again for the tests after it, however it ends.
struct OwnServerWindow {
  explicit OwnServerWindow(QByteArray suiteServer) : suiteServer_(std::move(suiteServer)) {}
  ~OwnServerWindow() {
    form.reset();
    qputenv("PULSE_SERVER", suiteServer_);
  }
  OwnServerWindow(const OwnServerWindow&) = delete;
  OwnServerWindow& operator=(const OwnServerWindow&) = delete;

  // The server up and listening, and named for the windows made next.
  [[nodiscard]] bool serverUp() {
    if (!server.started() || !QTest::qWaitFor([this] { return server.listening(); }, 10'000)) {
      return false;
    }
    qputenv("PULSE_SERVER", server.address().toUtf8());
    return true;
  }
  // The window, made and shown; its sound box.
  QCheckBox* showWindow() {
    form.emplace(SystemRunClock(), opener);
    form->show();
    return form->findChild<QCheckBox*>("SoundChk");
  }

  NullSinkServer server;
  FakeUrlOpener opener;
  std::optional<TForm1> form;

 private:
  QByteArray suiteServer_;
};

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// The chimes' onsets in a recording, as times on the steady clock.
std::vector<Clock::time_point> Onsets(const std::vector<float>& samples, Clock::time_point start) {
  std::vector<Clock::time_point> onsets;
  for (const size_t n : ChimeOnsets(samples, kChimeLevel))
    onsets.push_back(start + SinkRecorder::SamplesTime(n));
  return onsets;
}

// The loudness at a pitch over `seconds` from sample `from`: the magnitude of one DFT bin.
double PitchLevel(const std::vector<float>& samples, size_t from, double seconds, double hz) {
  std::complex<double> sum;
  const auto count = static_cast<size_t>(seconds * kSinkRateHz);
  for (size_t n = 0; n < count && from + n < samples.size(); ++n) {
    const double t = static_cast<double>(n) / kSinkRateHz;
    sum += static_cast<double>(samples[from + n]) * std::polar(1.0, -2 * std::numbers::pi * hz * t);
  }
  return std::abs(sum);
}

// What the test saw the window do: each frame drawn while the run played, when and of what model
// time, and when the sound had to start again or stop.
struct RunLog {
  struct Frame {
    Clock::time_point drawnAt;
    double modelS;
    double stepS;
    Clock::time_point zeroDueAt;  // the schedule it was drawn on
  };
  std::vector<Frame> playedFrames;
  std::vector<Clock::time_point> restarts;  // resumed, or the speed changed while playing
  std::vector<std::pair<Clock::time_point, Clock::time_point>> pauses;  // to the next restart
  std::vector<double> speedsSeen;
};

}  // namespace

class SoundTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(server_.started(), "pulseaudio did not start");
    QTRY_VERIFY_WITH_TIMEOUT(server_.listening(), 10'000);
    qputenv("PULSE_SERVER", server_.address().toUtf8());
  }

  void eachChimeIsHeardWithItsFrame() {
    SoundWindow window(server_.address());
    QVERIFY(window.ready());
    TForm1& form = window.form;
    SinkRecorder& recorder = window.recorder;
    window.sound()->click();
    QVERIFY(window.sound()->isChecked());
    // One pendulum a second: a chime every half second, at 0.25 s, 0.75 s, ... of model time.
    window.setRow("1", "60");
    RunPlayer* player = window.player();

    RunLog log;
    bool playing = false;
    double speed = 0;
    connect(player, &RunPlayer::stateChanged, this, [&] {
      const bool nowPlaying = player->state() == RunPlayer::State::Playing;
      const Clock::time_point now = Clock::now();
      if (nowPlaying && (!playing || player->stepS() != speed)) log.restarts.push_back(now);
      if (!nowPlaying && playing) log.pauses.emplace_back(now, Clock::time_point::max());
      if (nowPlaying && !playing && !log.pauses.empty()) log.pauses.back().second = now;
      playing = nowPlaying;
      speed = player->stepS();
    });
    connect(&form, &TForm1::frameDrawn, this, [&](double modelS) {
      if (player->state() == RunPlayer::State::Playing) {
        log.playedFrames.push_back({Clock::now(), modelS, player->stepS(), *player->zeroDueAt()});
      }
    });
    const auto playTo = [&](double modelS) {
      QTRY_VERIFY_WITH_TIMEOUT(
          player->state() != RunPlayer::State::Playing || log.playedFrames.back().modelS >= modelS,
          20'000);
    };
    const auto hearSilence = [&] {
      const Clock::time_point until = Clock::now() + std::chrono::milliseconds(600);
      QTRY_VERIFY_WITH_TIMEOUT(recorder.recordedUntil() > until, 5'000);
    };

    form.findChild<QPushButton*>("StartBtn")->click();
    playTo(3.1);
    player->togglePause();
    hearSilence();
    player->stepSeconds(1);  // paused: to 4.1 s, heard only when it plays again
    player->togglePause();
    playTo(5.6);
    player->jumpToMoment(true);  // pauses, at the next moment of interest
    const double jumpedTo = static_cast<double>(player->frame()) * player->stepS();
    QVERIFY(jumpedTo > 5.6);
    player->togglePause();
    playTo(jumpedTo + 2);
    player->cycleSpeed(1);  // half speed, playing on
    playTo(jumpedTo + 3.6);
    player->togglePause();
    hearSilence();
    form.findChild<QPushButton*>("StartBtn")->click();

    const std::vector<float> samples = recorder.samples();
    const Clock::time_point heardFrom = recorder.startedAt();
    const std::vector<Clock::time_point> onsets = Onsets(samples, heardFrom);
    QVERIFY(!log.playedFrames.empty());

    // The crossings, from the pendulum's frequency alone: a bob of one swing a second is in the
    // middle at a quarter and three quarters of each second.
    struct Due {
      Clock::time_point at;          // the frame showing it was drawn
      Clock::time_point crossingAt;  // the crossing's moment on the run's schedule
      bool settling;                 // just after the sound started again: may be missed
      bool halfSpeed;
    };
    std::vector<Due> due;
    for (const RunLog::Frame& frame : log.playedFrames) {
      const double k = std::round(frame.modelS * 2 - 0.5);
      const double crossingS = (k + 0.5) / 2;
      // The nearest frame to it, the later of two as near.
      constexpr double kGridSlack = 1e-9;
      const double aheadS = crossingS - frame.modelS;
      if (aheadS <= -frame.stepS / 2 - kGridSlack || aheadS > frame.stepS / 2 - kGridSlack) {
        continue;
      }
      bool settling = false;
      for (const Clock::time_point restart : log.restarts) {
        settling |= frame.drawnAt >= restart && frame.drawnAt < restart + kSettling;
      }
      const double modelSPerS = frame.stepS / 0.02;
      due.push_back({frame.drawnAt,
                     frame.zeroDueAt + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(crossingS / modelSPerS)),
                     settling, frame.stepS < 0.02});
    }
    QVERIFY2(due.size() >= 14, qPrintable(QString::number(due.size())));

    std::vector<bool> heard(onsets.size(), false);
    int missing = 0;
    double worstS = 0;
    double worstFromCrossingS = 0;
    for (const Due& chime : due) {
      std::optional<size_t> nearest;
      for (size_t i = 0; i < onsets.size(); ++i) {
        if (!nearest || std::abs(Seconds(onsets[i] - chime.at)) <
                            std::abs(Seconds(onsets[*nearest] - chime.at))) {
          nearest = i;
        }
      }
      if (nearest && onsets[*nearest] - chime.at < kInStep &&
          chime.at - onsets[*nearest] < kInStep) {
        heard[*nearest] = true;
        worstS = std::max(worstS, std::abs(Seconds(onsets[*nearest] - chime.at)));
        worstFromCrossingS =
            std::max(worstFromCrossingS, std::abs(Seconds(onsets[*nearest] - chime.crossingAt)));
        if (chime.halfSpeed) {
          // C4, as at full speed: 440 Hz nine semitones down.
          const double c4 = 440 * std::exp2(-9.0 / 12);
          const auto from =
              static_cast<size_t>(Seconds(onsets[*nearest] - heardFrom) * kSinkRateHz);
          const double at = PitchLevel(samples, from, 0.06, c4);
          QVERIFY2(at > 4 * PitchLevel(samples, from, 0.06, c4 / 2) &&
                       at > 4 * PitchLevel(samples, from, 0.06, c4 * std::exp2(2.0 / 12)),
                   "the chime's pitch moved with the speed");
        }
      } else if (!chime.settling) {
        ++missing;
        qWarning("no chime heard within 30 ms of the frame drawn %.3f s into the recording",
                 Seconds(chime.at - heardFrom));
      }
    }
    QCOMPARE(missing, 0);
    qInfo("%zu chimes, the worst %.1f ms from its frame, %.1f ms from its crossing's moment",
          due.size(), worstS * 1000, worstFromCrossingS * 1000);
    // Closer still to the schedule the frames are drawn on: a sound that took no account of the
    // server's latency would be heard some 20 ms late.
    QVERIFY(worstFromCrossingS < Seconds(kOnSchedule));

    // Nothing else: no chime but at a crossing, none after a pause, and no sample clipped.
    for (size_t i = 0; i < onsets.size(); ++i) {
      if (heard[i]) continue;
      bool settling = false;
      for (const Clock::time_point restart : log.restarts) {
        settling |= onsets[i] >= restart && onsets[i] < restart + kSettling;
      }
      QVERIFY2(settling,
               qPrintable(QStringLiteral("a chime heard %1 s into the recording at no crossing")
                              .arg(Seconds(onsets[i] - heardFrom))));
    }
    QVERIFY(log.pauses.size() >= 3);
    for (const auto& [pausedAt, resumedAt] : log.pauses) {
      float loudest = 0;
      for (size_t n = 0; n < samples.size(); ++n) {
        const Clock::time_point at = heardFrom + SinkRecorder::SamplesTime(n);
        if (at > pausedAt + kSilentAfter && at < resumedAt)
          loudest = std::max(loudest, std::abs(samples[n]));
      }
      QVERIFY2(loudest < 1e-3f, qPrintable(QString::number(loudest)));
    }
  }

  void twentyInLineNeverClip() {
    SoundWindow window(server_.address());
    QVERIFY(window.ready());
    QTest::keyClick(&window.form, Qt::Key_M);
    QVERIFY(window.sound()->isChecked());
    window.setRow("20", "60");
    window.form.findChild<QPushButton*>("StartBtn")->click();
    RunPlayer* player = window.player();
    SinkRecorder& recorder = window.recorder;
    const Clock::time_point zeroAt = player->zeroDueAt().value_or(Clock::time_point::min());
    QVERIFY(zeroAt != Clock::time_point::min());
    // The first chimes of twenty bobs released together fall within a fifth of a second.
    QTRY_VERIFY_WITH_TIMEOUT(player->frame() >= 100, 10'000);
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(200);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.recordedUntil() > until, 5'000);
    float loudest = 0;
    const std::vector<float> samples = recorder.samples();
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // A new row's sound is ready for its first chime: the shortest, at 79 swings a minute, passes
    // the middle a quarter of its period after the release.
    const auto first = std::find_if(samples.begin(), samples.end(),
                                    [](float sample) { return std::abs(sample) > kChimeLevel; });
    QVERIFY(first != samples.end());
    const double firstS =
        Seconds(recorder.startedAt() +
                SinkRecorder::SamplesTime(static_cast<size_t>(first - samples.begin())) - zeroAt);
    QVERIFY2(std::abs(firstS - 60.0 / 79 / 4) < Seconds(kInStep),
             qPrintable(QString::number(firstS)));
    // The sink takes floats: a sample above full scale would be heard here as it was played.
    QVERIFY2(loudest > 0.3f && loudest <= veltaro::model::kPeakLevel + 1e-4f,
             qPrintable(QString::number(loudest)));
  }

  // The sound server restarted while sound is on: the box, the menu entry and the presenter's
  // button go grey, and within a retry of the server's return sound is on again and heard.
  // Regression: sound never came back until the window was started again.
  void soundComesBackWithItsServer() {
    OwnServerWindow own(server_.address().toUtf8());
    QVERIFY(own.serverUp());
    QCheckBox* sound = own.showWindow();
    QTRY_VERIFY_WITH_TIMEOUT(sound->isEnabled(), 10'000);
    sound->click();
    QVERIFY(sound->isChecked());
    own.server.stop();
    QTRY_VERIFY_WITH_TIMEOUT(!sound->isEnabled(), 10'000);
    QVERIFY(!sound->isChecked());
    own.server.start();
    QVERIFY(own.server.started());
    QTRY_VERIFY_WITH_TIMEOUT(sound->isEnabled() && sound->isChecked(),
                             std::chrono::milliseconds(RunSound::kRetry).count() + 10'000);
    const QList<QAction*> actions = own.form->findChildren<QAction*>();
    const auto menuEntry = std::find_if(actions.begin(), actions.end(), [](const QAction* a) {
      return a->shortcut() == QKeySequence(Qt::Key_M);
    });
    QVERIFY(menuEntry != actions.end());
    QVERIFY((*menuEntry)->isEnabled() && (*menuEntry)->isChecked());
    // And heard: a run's chimes reach the server's sink.
    SinkRecorder recorder(own.server.address());
    QTRY_VERIFY_WITH_TIMEOUT(recorder.recording(), 10'000);
    own.form->findChild<QPushButton*>("StartBtn")->click();
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
          const std::vector<float> heard = recorder.samples();
          return std::any_of(heard.begin(), heard.end(),
                             [](float v) { return std::abs(v) > kChimeLevel; });
        }(),
        10'000);
  }

  // A window started before the desktop's sound server finds it once it starts.
  void aServerThatStartsLaterIsFound() {
    OwnServerWindow own(server_.address().toUtf8());
    QVERIFY(own.serverUp());
    own.server.stop();
    QCheckBox* sound = own.showWindow();
    QTRY_VERIFY_WITH_TIMEOUT(sound->toolTip().contains("No sound"), 10'000);
    QVERIFY(!sound->isEnabled());
    own.server.start();
    QVERIFY(own.server.started());
    QTRY_VERIFY_WITH_TIMEOUT(sound->isEnabled(),
                             std::chrono::milliseconds(RunSound::kRetry).count() + 10'000);
    QVERIFY(!sound->isChecked());  // off, as it was
  }

  void withoutAServerTheWindowRunsSilent() {
    qputenv("PULSE_SERVER", "unix:/nonexistent/veltaro-test/native");
    FakeUrlOpener opener;
    TForm1 form(SystemRunClock(), opener);
    form.show();
    auto* sound = form.findChild<QCheckBox*>("SoundChk");
    QTRY_VERIFY_WITH_TIMEOUT(sound->toolTip().contains("No sound"), 10'000);
    QVERIFY(!sound->isEnabled());
    QVERIFY2(sound->toolTip().contains("sound server"), qPrintable(sound->toolTip()));
    QTest::keyClick(&form, Qt::Key_M);
    QVERIFY(!sound->isChecked());
    form.findChild<QPushButton*>("StartBtn")->click();
    auto* player = form.findChild<RunPlayer*>();
    QTRY_VERIFY_WITH_TIMEOUT(player->frame() >= 10, 5'000);
    qputenv("PULSE_SERVER", server_.address().toUtf8());
  }

 private:
  NullSinkServer server_;
};

QTEST_MAIN(SoundTest)
#include "sound_test.moc"
