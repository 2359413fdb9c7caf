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

#include <QBuffer>
#include <QCoreApplication>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <memory>
#include <new>

using namespace veltaro;
using namespace veltaro::cli;

namespace {

constexpr char kProgram[] = "veltaro-measure";
constexpr int kFailed = 1;
// Frames are tracked at most this wide: a phone's 1080p brought down to where a bob is still a
// dozen pixels across, for a fraction of the decoder's own time.
constexpr int kTrackWidth = 640;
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
  video::VideoDecoder decoder(NameBytes(request.video).toStdString(), kTrackWidth);
  if (!decoder.ok()) return Fail(clipName + ' ' + QString::fromStdString(decoder.error()));
  video::BobTracker tracker(inputs.count);
  video::LumaFrame frame;
  video::LumaFrame first;
  std::vector<double> frameTimesS;
  while (decoder.next(frame)) {
    if (frameTimesS.empty()) first = frame;
    frameTimesS.push_back(frame.timeS);
    tracker.add(frame);
  }
  if (!decoder.ok()) return Fail(clipName + ' ' + QString::fromStdString(decoder.error()));
  if (frameTimesS.empty()) return Fail(clipName + MeasureText::tr(" holds no frames"));
  const video::Tracking tracking = tracker.finish();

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
