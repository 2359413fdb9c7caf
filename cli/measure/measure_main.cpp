// SPDX-License-Identifier: MIT
// veltaro-measure: a filmed pendulum wave measured against its build sheet, pendulum by pendulum.
#include "bob_tracker.h"
#include "command_line.h"
#include "file_names.h"
#include "headless_app.h"
#include "languages.h"
#include "measure_format.h"
#include "measure_options.h"
#include "numbers.h"
#include "pending_file.h"
#include "row_measure.h"
#include "sheet_format.h"
#include "texts.h"
#include "track_overlay.h"
#include "video_decoder.h"
#include "video_encoder.h"
#include "wait_notice.h"

#include <QBuffer>
#include <QCoreApplication>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>

using namespace veltaro;
using namespace veltaro::cli;

namespace {

constexpr char kProgram[] = "veltaro-measure";
constexpr int kFailed = 1;
// Frames are tracked at most this wide: a phone's 1080p brought down to where a bob is still a
// dozen pixels across, for a fraction of the decoder's own time; and at most this high, so that
// the frames learnt from fit in bounded memory whatever the clip's shape (a phone held upright
// is 1138 high at that width).
constexpr int kTrackWidth = 640;
constexpr int kTrackHeight = 1280;
// A frame narrower than this, either way, once brought down, cannot hold a row of lanes.
constexpr int kTrackSideMin = 48;
// A clip that is not a file, such as a pipe, may never end: it is measured over this long.
constexpr double kStreamMeasuredS = 300;
// and over at most this many frames, 240 a second.
constexpr size_t kStreamFramesMax = size_t{300} * 240;
// Progress is shown on a terminal once reading takes longer than this, this often.
constexpr auto kProgressAfter = std::chrono::seconds(3);
constexpr auto kProgressEvery = std::chrono::milliseconds(250);
// Frames whose times go backwards or stand still, beyond this share, leave the clip untimed.
constexpr double kOutOfTimeShare = 0.05;
// That share is looked at from this many frames on, as they come.
constexpr size_t kOutOfTimeAfterFrames = 150;
// A bob hidden for longer than this is reported.
constexpr double kHiddenToSayS = 0.5;

// Whether the command line asks for an overlay, read before there is an application to read it
// under.
bool AsksForOverlay(const QStringList& arguments) {
  QCommandLineParser parser;
  AddMeasureOptions(parser);
  return parser.parse(arguments) && parser.isSet(QStringLiteral("overlay"));
}

int Fail(const QString& why) {
  return Complain(kProgram, why, kFailed);
}

// Why the decoder could not go on with the clip shown as `clip`.
QString DecoderFailure(const QString& clip, const video::VideoDecoder& decoder) {
  switch (decoder.failure()) {
    case video::VideoDecoder::Failure::OutOfMemory:
      return MeasureText::tr("out of memory");
    case video::VideoDecoder::Failure::TooLarge:
      return MeasureText::tr(
                 "%1 holds frames of %2 x %3 pixels, too large to measure in bounded "
                 "memory: scale it down first, as ffmpeg -vf scale=1920:-2 does")
          .arg(clip, Whole(decoder.sourceWidth()), Whole(decoder.sourceHeight()));
    case video::VideoDecoder::Failure::None:
    case video::VideoDecoder::Failure::Other:
      break;
  }
  return clip + ' ' + QString::fromStdString(decoder.error());
}

// How far into the clip reading has come, on standard error when that is a terminal and the
// reading takes a while; the line is cleared at the end.
class ReadProgress {
 public:
  ReadProgress(const QString& clip, double durationS)
      : clip_(clip), durationS_(durationS), onTerminal_(::isatty(STDERR_FILENO) == 1) {}
  void show(double timeS) {
    if (!onTerminal_) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - start_ < kProgressAfter || now - shownAt_ < kProgressEvery) return;
    shownAt_ = now;
    const QString at =
        durationS_ > 0
            ? MeasureText::tr("%1: reading, %2 s of %3 s")
                  .arg(clip_, Whole(static_cast<int>(timeS)),
                       Whole(static_cast<int>(std::ceil(durationS_))))
            : MeasureText::tr("%1: reading, %2 s").arg(clip_, Whole(static_cast<int>(timeS)));
    std::fprintf(stderr, "\r\033[K%s: %s", kProgram, qUtf8Printable(at));
    std::fflush(stderr);
    shown_ = true;
  }
  void clear() {
    if (shown_) std::fputs("\r\033[K", stderr);
    shown_ = false;
  }
  ~ReadProgress() { clear(); }
  ReadProgress(const ReadProgress&) = delete;
  ReadProgress& operator=(const ReadProgress&) = delete;

 private:
  QString clip_;
  double durationS_;
  bool onTerminal_;
  bool shown_ = false;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point shownAt_{};
};

QString WriteOverlay(const QString& name, const video::LumaFrame& frame,
                     const video::Tracking& tracking, const model::RowMeasure* row) {
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) ||
      !TrackOverlay(frame, tracking, row).save(&buffer, "PNG")) {
    return MeasureText::tr("could not draw the overlay");
  }
  return WriteWhole(name, png);
}

// Where in the picture the lanes' end `first` (the first lane, or the last) is.
QString EndOfPicture(bool rowAcross, bool first) {
  if (rowAcross) return first ? MeasureText::tr("the left") : MeasureText::tr("the right");
  return first ? MeasureText::tr("the top") : MeasureText::tr("the bottom");
}

int Measure(int argc, char* argv[]) {
  // File names pass through as the bytes they are (file_names.h).
  const QStringList arguments = ArgumentTexts(argc, argv);
  // An overlay is drawn with a font, which needs Qt Gui; the rest runs on Qt Core alone.
  const std::unique_ptr<QCoreApplication> app =
      AsksForOverlay(arguments) ? HeadlessGuiApplication(argv[0])
                                : std::make_unique<QCoreApplication>(argc, argv);
  QCoreApplication::setApplicationName(QString::fromLatin1(kProgram));
  QCoreApplication::setApplicationVersion(QStringLiteral(VELTARO_VERSION));
  veltaro::languages::SpeakLanguage(kProgram, argc, argv);

  QCommandLineParser parser;
  AddMeasureOptions(parser);
  if (const QString why = ParseCommandLine(parser, arguments); !why.isEmpty())
    return Refuse(kProgram, why, arguments, parser);
  const MeasureReading reading = ReadMeasureOptions(parser);
  if (!reading.request) return Refuse(kProgram, reading.error, arguments, parser);
  const MeasureRequest& request = *reading.request;
  const model::SheetInputs& inputs = request.build.inputs;

  // FFmpeg's own notes would break the one line a failure is told in.
  video::SilenceLibraryLog();
  // The clip, frame by frame, into the tracker; the first frame kept for the overlay.
  const QString clipName = ShownName(request.video);
  struct stat given = {};
  const bool stream =
      ::stat(NameBytes(request.video).constData(), &given) == 0 && !S_ISREG(given.st_mode);
  std::optional<video::VideoDecoder> decoder;
  {
    // A FIFO opens only once something opens it to write, and is read only once it is written.
    const WaitNotice waiting(request.video);
    decoder.emplace(NameBytes(request.video).toStdString(), kTrackWidth, kTrackHeight);
  }
  if (!decoder->ok()) return Fail(DecoderFailure(clipName, *decoder));
  if (decoder->width() > 0 && std::min(decoder->width(), decoder->height()) < kTrackSideMin) {
    return Fail(MeasureText::tr("%1 holds frames of %2 x %3 pixels, too narrow to hold a row")
                    .arg(clipName, Whole(decoder->sourceWidth()), Whole(decoder->sourceHeight())));
  }
  video::BobTracker tracker(inputs.count);
  video::LumaFrame frame;
  video::LumaFrame first;
  std::vector<double> frameTimesS;
  ReadProgress progress(clipName, decoder->durationS());
  bool cut = false;  // a stream measured over its first kStreamMeasuredS
  const auto outOfTime = [&] {
    return static_cast<double>(decoder->framesOutOfTime()) >
           kOutOfTimeShare * static_cast<double>(frameTimesS.size());
  };
  while (decoder->next(frame)) {
    if (stream && (frame.timeS > kStreamMeasuredS || frameTimesS.size() >= kStreamFramesMax)) {
      cut = true;
      break;
    }
    // A stream whose times stand still would never reach its cut.
    if (frameTimesS.size() >= kOutOfTimeAfterFrames && outOfTime()) break;
    if (frameTimesS.empty()) first = frame;
    frameTimesS.push_back(frame.timeS);
    tracker.add(frame);
    progress.show(frame.timeS);
  }
  progress.clear();
  if (!decoder->ok()) return Fail(DecoderFailure(clipName, *decoder));
  if (frameTimesS.empty()) return Fail(clipName + MeasureText::tr(" holds no frames"));
  const video::Tracking tracking = tracker.finish();
  if (tracking.outOfMemory) return Fail(MeasureText::tr("out of memory"));
  if (outOfTime()) {
    return Fail(MeasureText::tr("the frames of %1 carry times that go backwards or stand still, so "
                                "its swings cannot be timed")
                    .arg(clipName));
  }
  if (cut) {
    Complain(kProgram,
             MeasureText::tr("%1 is a stream with no end in sight: it is measured over its first "
                             "%2 s")
                 .arg(clipName, Whole(static_cast<int>(kStreamMeasuredS))),
             0);
  }
  if (!decoder->unreadableEnd().empty()) {
    Complain(kProgram,
             MeasureText::tr("%1 cannot be read past %2 s (%3): it is measured to there")
                 .arg(clipName, Fixed(frameTimesS.back(), 1),
                      QString::fromStdString(decoder->unreadableEnd())),
             0);
  }
  if (decoder->endedInJunk()) {
    Complain(kProgram,
             MeasureText::tr("%1 holds no more video in the %2 MB after its last frame: it is "
                             "measured to there")
                 .arg(clipName,
                      Whole(static_cast<int>(video::VideoDecoder::kReadPastLastFrameBytes >> 20))),
             0);
  }

  if (!tracking.error.empty()) {
    const QString why = QString::fromStdString(tracking.error);
    if (request.overlay.isEmpty()) return Fail(why + MeasureText::tr(": see --overlay"));
    if (const QString failed = WriteOverlay(request.overlay, first, tracking, nullptr);
        !failed.isEmpty()) {
      return Fail(failed);
    }
    return Fail(MeasureText::tr("%1: see %2").arg(why, ShownName(request.overlay)));
  }

  std::vector<model::LaneTrack> lanes;
  lanes.reserve(tracking.tracks.size());
  for (const video::BobTrack& track : tracking.tracks) {
    model::LaneTrack& lane = lanes.emplace_back();
    lane.laneAt = track.laneAt;
    lane.points.reserve(track.timesS.size());
    for (size_t i = 0; i < track.timesS.size(); ++i) {
      lane.points.push_back({track.timesS[i], track.positions[i]});
    }
  }
  const ShownUnit unit = UnitOf(request.build.unit);
  const model::RowMeasure row =
      model::MeasureRow(inputs, lanes, frameTimesS, unit.mmPer * std::pow(10.0, -unit.decimals));
  if (!request.overlay.isEmpty()) {
    if (const QString failed = WriteOverlay(request.overlay, first, tracking, &row);
        !failed.isEmpty()) {
      return Fail(failed);
    }
  }
  if (!row.error.empty()) return Fail(QString::fromStdString(row.error));

  // What the result rests on that the maker should know.
  if (inputs.count == 1) {
    Complain(kProgram,
             MeasureText::tr("one pendulum has no spacing to scale the picture by: its swing is "
                             "taken as small"),
             0);
  }
  for (const model::PendulumMeasure& p : row.pendulums) {
    if (p.hiddenS > kHiddenToSayS) {
      Complain(kProgram,
               MeasureText::tr("pendulum %1 was hidden for %2 s of the clip; it is measured from "
                               "the rest")
                   .arg(Whole(p.index), Fixed(p.hiddenS, 1)),
               0);
    }
  }

  const auto frames = static_cast<int>(frameTimesS.size());
  const ClipFacts facts{
      .frames = frames,
      .durationS = model::ClipLengthS(frameTimesS),
      .longestAt = EndOfPicture(tracking.rowAcrossPicture, row.longestAtFirstLane),
  };
  const QByteArray out = FormatMeasure(request, row, facts).toUtf8();
  const QString why = WriteWhole(request.output, out);
  return why.isEmpty() ? 0 : Fail(why);
}

}  // namespace

int main(int argc, char* argv[]) {
  // A write past the shell's file size limit (ulimit -f) fails, and is reported, instead of
  // killing the program without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return Measure(argc, argv);
  } catch (const std::bad_alloc&) {
    return Fail(MeasureText::tr("out of memory"));
  }
}
