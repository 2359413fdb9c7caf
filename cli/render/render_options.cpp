// SPDX-License-Identifier: MIT
// The options of veltaro-render: what they are, and reading them into a render request.
#include "render_options.h"

#include "file_names.h"

#include "command_line.h"
#include "memory_budget.h"
#include "moments.h"
#include "pendulum_model.h"
#include "texts.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>

namespace veltaro::cli {

namespace {

// --error I:MM, each pendulum at most once.
QString ReadLengthErrors(const QCommandLineParser& parser, int32_t count,
                         std::vector<LengthError>& out) {
  // The limit is on the size of the error, whatever its sign. The refusal below spells it out as
  // -50 to 50, so the two change together.
  constexpr double kMaxErrorMm = 50;
  // The pattern bounds the digits, so the conversions below cannot overflow. It still lets through
  // values such as 0:1 or 3:75, which the range test refuses.
  static const QRegularExpression kError(QRegularExpression::anchoredPattern(
      QStringLiteral("([0-9]{1,2}):([+-]?[0-9]{1,3}(?:\\.[0-9]{1,6})?)")));
  for (const QString& text : parser.values(QStringLiteral("error"))) {
    const QRegularExpressionMatch match = kError.match(text);
    // Without a match the index is 0, which is no pendulum, since they count from 1.
    const int32_t index = match.hasMatch() ? match.captured(1).toInt() : 0;
    const double mm = match.hasMatch() ? match.captured(2).toDouble() : 0;
    // The upper bound is the count already read from the command line: with ten pendulums, 12:3
    // matches the pattern and is refused here.
    if (!match.hasMatch() || index < 1 || index > count || std::abs(mm) > kMaxErrorMm) {
      return RenderText::tr(
                 "--error must be I:MM, a pendulum from 1 to %1 and millimetres from "
                 "-50 to 50, such as 3:-1.5, not '%2'")
          .arg(count)
          .arg(ShownName(text));
    }
    // Indices are compared as numbers, so 3:1 and 03:2 clash although their texts differ.
    for (const LengthError& earlier : out) {
      if (earlier.index == index) {
        return RenderText::tr("--error gives pendulum %1 more than once").arg(index);
      }
    }
    // Kept as the user gave it, counted from 1 and in signed millimetres; RowOf turns both into
    // what the row needs.
    out.push_back({index, mm});
  }
  // An empty text means success, here and in the other readers whose result is tested with
  // isEmpty.
  return {};
}

// --swing DEG: the starting angle, whole or with a decimal fraction, 1 to 60.
QString ReadSwing(const QCommandLineParser& parser, double& amplitude) {
  constexpr double kMinDeg = 1;
  constexpr double kMaxDeg = 60;
  // Left out, the option leaves the amplitude the caller passed in as it was.
  if (!parser.isSet(QStringLiteral("swing"))) return {};
  static const QRegularExpression kDegrees(
      QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,2}(?:\\.[0-9]{1,6})?")));
  const QString text = parser.value(QStringLiteral("swing"));
  // A text that does not match becomes 0, below the least angle, so the one range test refuses it
  // along with 0.5 or 60.5.
  const double deg = kDegrees.match(text).hasMatch() ? text.toDouble() : 0;
  if (deg < kMinDeg || deg > kMaxDeg) {
    return RenderText::tr("--swing must be degrees from 1 to 60, such as 12, not '%1'")
        .arg(ShownName(text));
  }
  // To the left, as the window's row starts.
  amplitude = -deg * std::numbers::pi / 180;
  return {};
}

constexpr int kMaxScale = 4;
// Frames from a thumbnail to 4K UHD.
constexpr QSize kMinSizePx(16, 16);
// Width and height are each held to their own limit, so an upright 2160x3840 is refused although
// it has as many pixels.
constexpr QSize kMaxSizePx(3840, 2160);
constexpr int kMaxFramesPerSecond = 60;
// A GIF's frames cost far more than a video's, and 25 a second move as smoothly on a page.
constexpr int kGifFramesPerSecond = 25;
constexpr int kGifMaxFramesPerSecond = 50;
// Times on the command line are handled as whole hundredths, which keeps the tests against the
// frame grid in exact integers.
constexpr int64_t kHundredthsPerSecond = 100;

QString Option(const char* name) {
  return QString::fromLatin1(name);
}

// A number of seconds written with digits and at most one point, in hundredths; none when it is
// not a whole number of hundredths or not a plain decimal.
std::optional<int64_t> Hundredths(const QString& text) {
  // At least one digit must come before the point, so .5 is refused while 12. reads as 12.00. Six
  // digits at most keep the product with 100 far inside 64 bits.
  static const QRegularExpression kTime(
      QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{1,6})(?:\\.([0-9]*))?")));
  const QRegularExpressionMatch match = kTime.match(text);
  if (!match.hasMatch()) return std::nullopt;
  QString fraction = match.captured(2);
  while (fraction.size() > 2 && fraction.endsWith('0')) fraction.chop(1);
  // Only zeros were trimmed above, so a third digit left over is a real one: 0.120 has become 12
  // and passes, 0.125 is refused.
  if (fraction.size() > 2) return std::nullopt;
  // Padded on the right, because the first digit counts tenths: the 5 of 30.5 becomes 50, and the
  // sum below 3050.
  fraction = fraction.leftJustified(2, '0');
  return match.captured(1).toLongLong() * kHundredthsPerSecond + fraction.toLongLong();
}

// A file name's % fields: %d or %0Nd, a number; %%, a % of the name's own.
const QRegularExpression& PercentField() {
  // Matching runs from left to right and takes %% whole, so %%d is a literal % followed by the
  // letter d. A width needs its leading zero and one digit from 1 to 9: %05d is a field, %5d is
  // not.
  static const QRegularExpression kField(QStringLiteral("%(?:%|(0[1-9])?d)"));
  return kField;
}

// What a file name holds of fields: how many numbers, and whether any % is of neither kind.
struct NameFields {
  int numbers = 0;
  bool stray = false;
};

// Finds stray signs by counting: each field accounts for its own % signs, and a difference from
// all those in the name means some belong to no field. In a%%b%05d.png the fields cover 2 + 1 of
// 3, so none is stray; in 50%.png they cover 0 of 1.
NameFields FieldsOf(const QString& name) {
  NameFields fields;
  qsizetype covered = 0;  // the %s the fields account for
  for (QRegularExpressionMatchIterator it = PercentField().globalMatch(name); it.hasNext();) {
    const QRegularExpressionMatch field = it.next();
    const bool literal = field.captured() == QLatin1String("%%");
    covered += literal ? 2 : 1;
    if (!literal) ++fields.numbers;
  }
  fields.stray = covered != name.count(u'%');
  return fields;
}

// The file name's fields written out: each number as `number` (when there is one), each %% as %.
QString Unescaped(const QString& name, std::optional<int64_t> number) {
  // Built in one pass, copying the text between fields, so what is written out is not read again
  // as a field: %%d ends as %d even when there is a number.
  QString out;
  qsizetype from = 0;
  for (QRegularExpressionMatchIterator it = PercentField().globalMatch(name); it.hasNext();) {
    const QRegularExpressionMatch field = it.next();
    out += name.mid(from, field.capturedStart() - from);
    if (field.captured() == QLatin1String("%%")) {
      out += u'%';
    } else {
      // A plain %d has no captured width and gets 0, which means no padding.
      const int width = field.captured(1).isEmpty() ? 0 : field.captured(1).toInt();
      // The width is a minimum, as rightJustified does not cut: with %05d, 42 gives 00042 and
      // 123456 keeps its six digits. Without a number the field stays as written.
      out += number ? QString::number(*number).rightJustified(width, u'0') : field.captured();
    }
    from = field.capturedEnd();
  }
  // The rest after the last field, or the whole name if it had none.
  return out + name.mid(from);
}

// A path with its file name's fields written out; the folders are as they are.
QString WithNameUnescaped(const QString& path, std::optional<int64_t> number) {
  // Just past the last slash. Without one lastIndexOf gives -1, so this is 0 and the whole path is
  // the name.
  const qsizetype slash = path.lastIndexOf(u'/') + 1;
  return path.left(slash) + Unescaped(path.mid(slash), number);
}

}  // namespace

// Declares the options that ReadRenderOptions then looks up by the same names, so a renamed option
// has to change in both. The limits and defaults in the help are plain text, separate from the
// constants that enforce them.
void AddRenderOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(RenderText::tr(
      "Renders a run of the pendulum wave, frame for frame as the window draws it, into a\n"
      "video or image files at 50 frames per second (see --fps). The extension of -o picks\n"
      "the format:\n"
      "\n"
      ".mkv   H.264 on RGB, lossless: every pixel exactly the window's frame\n"
      ".mp4   H.264 (yuv420p), for slides and browsers\n"
      ".webm  VP9\n"
      ".gif   an animated GIF with the drawing's exact colours\n"
      ".png   the frame at --from; or, with a number in the name (frame-%05d.png), one\n"
      "       image per frame, numbered by its index"));
  AddCommonOptions(parser);
  // An entry with a value name at its end takes a value; one without, such as steady or quiet, is
  // a flag. No default is handed to the parser, so an option left out reads as an empty text and
  // isSet tells whether it was given.
  parser.addOptions({
      {QStringLiteral("count"), RenderText::tr("Pendulums, 1 to 20 (default 15)."),
       QStringLiteral("N")},
      {QStringLiteral("longest"),
       RenderText::tr("Swings per minute of the longest, 1 to 60 (default 51)."),
       QStringLiteral("F")},
      {QStringLiteral("half-speed"),
       RenderText::tr("0.01 s of model time a frame, as the window's half speed (24 000 frames); "
                      "otherwise 0.02 s (12 000 frames).")},
      {QStringLiteral("from"),
       RenderText::tr("First frame's model time in seconds, on the frame grid (default 0), or a "
                      "moment of interest: \"in line\", \"two rows\", \"three groups\" or "
                      "\"four groups\", the first of them."),
       QStringLiteral("S")},
      {QStringLiteral("to"),
       RenderText::tr("Last frame's model time in seconds, included (default the run's last "
                      "frame, 239.98; 239.99 at half speed), or a moment's name: the first such "
                      "moment after --from."),
       QStringLiteral("S")},
      {QStringLiteral("scale"),
       RenderText::tr("Device pixels per pixel, 1 to 4, as on a high-density screen "
                      "(473K x 315K; default 1)."),
       QStringLiteral("K")},
      {{QStringLiteral("o"), QStringLiteral("output")},
       RenderText::tr("The file to write; its extension picks the format."),
       QStringLiteral("FILE")},
      {QStringLiteral("fps"),
       RenderText::tr(
           "Frames per second of video, 1 to 60 (default 50; 25 for a GIF, at most 50). Each frame "
           "is the speed over N of model time, and --from and --to lie on that grid."),
       QStringLiteral("N")},
      {QStringLiteral("view"),
       RenderText::tr("end (end on, as the window shows it), top (from above the beam, where "
                      "the waves read at a glance) or both side by side (default end)."),
       QStringLiteral("VIEW")},
      {QStringLiteral("label"),
       RenderText::tr("time (the window's label), seconds (the label with its unit, \"30.7 "
                      "s\") or none (default time)."),
       QStringLiteral("LABEL")},
      {QStringLiteral("size"),
       RenderText::tr("The frame's size in pixels, WIDTHxHEIGHT from 16x16 to 3840x2160 (even for "
                      ".mp4 and .webm), such as 1920x1080: the drawing at that size, crisp, as "
                      "large as its aspect allows and centred. Not with --scale."),
       QStringLiteral("WxH")},
      {QStringLiteral("title"),
       RenderText::tr("A line of text across the top of every frame, in the label's colour."),
       QStringLiteral("TEXT")},
      {QStringLiteral("quality"),
       RenderText::tr("draft (fast), good or best (smaller files for the same quality, slower) "
                      "for .mp4 and .webm (default good)."),
       QStringLiteral("Q")},
      {QStringLiteral("steady"),
       RenderText::tr("The swing keeps its starting amplitude instead of dying away, so that one "
                      "whole cycle (--to 59.98) loops seamlessly.")},
      {QStringLiteral("swing"),
       RenderText::tr("The angle the bobs start from, either side of the vertical, 1 to 60 "
                      "degrees (default 30, as in the window)."),
       QStringLiteral("DEG")},
      {QStringLiteral("sound"),
       RenderText::tr("A sound track: each pendulum chimes as its bob passes the middle, pitched "
                      "by its place in the row and as loud as its swing (AAC in .mp4, Opus in "
                      ".webm, FLAC in .mkv).")},
      {QStringLiteral("error"),
       RenderText::tr("Draws the row as a build whose pendulum I (1 the longest) is MM millimetres "
                      "longer than designed (negative: shorter), -50 to 50; once for each such "
                      "pendulum. To test a measurement, or to show a class what a millimetre "
                      "does."),
       QStringLiteral("I:MM")},
      {QStringLiteral("memory"),
       RenderText::tr("The most memory the render may take, such as 800M or 4G (powers of 1024); "
                      "by default half of what the machine, or the control group it runs in, has "
                      "free when it starts. More lets more parts be encoded side by side."),
       QStringLiteral("SIZE")},
      {QStringLiteral("quiet"), RenderText::tr("No progress line.")},
  });
}

// Reads the options in an order that later steps depend on: the pendulum count before the length
// errors, the frame rate before the frame grid, the grid before --from and --to, and the output's
// kind before the checks on what that kind allows. The first reason found ends the reading, and a
// request is returned only when every check has passed.
RenderReading ReadRenderOptions(const QCommandLineParser& parser) {
  // A refusal carries no request, which is how the caller tells it from a success.
  const auto refuse = [](const QString& why) { return RenderReading{std::nullopt, why}; };
  // --error is the option read as a list of values, one for each pendulum; ReadLengthErrors looks
  // for repeats among them itself.
  for (const QString& why :
       {RepeatedOption(parser, {QStringLiteral("error")}), StrayArgument(parser)}) {
    if (!why.isEmpty()) return refuse(why);
  }

  RenderRequest request;
  // Each row holds an option, its bounds and the request field that receives the value. The rows
  // must all have the same tuple type, or the braced list does not compile.
  for (const auto& [name, min, max, out] :
       {std::tuple{"count", model::kMinPendulums, model::kMaxPendulums, &request.count},
        std::tuple{"longest", model::kMinLongestFreqPerMin, model::kMaxLongestFreqPerMin,
                   &request.longest},
        std::tuple{"scale", 1, kMaxScale, &request.scale},
        std::tuple{"fps", 1, kMaxFramesPerSecond, &request.fps}}) {
    if (const QString why = ReadWholeOption(parser, name, min, max, *out); !why.isEmpty()) {
      return refuse(why);
    }
  }
  request.quiet = parser.isSet(QStringLiteral("quiet"));
  if (parser.isSet(QStringLiteral("memory"))) {
    const QString text = parser.value(QStringLiteral("memory"));
    // Units are powers of 1024, so 4G becomes 4294967296 bytes. Zero, an unknown unit or a size
    // out of range gives none and is refused below.
    request.memoryBytes = ParseMemorySize(text.toStdString());
    if (!request.memoryBytes) {
      return refuse(RenderText::tr("--memory must be a size such as 800M or 4G, not '%1'")
                        .arg(ShownName(text)));
    }
  }
  // Has to follow the reading of --count, which bounds the pendulum numbers.
  if (const QString why = ReadLengthErrors(parser, request.count, request.lengthErrors);
      !why.isEmpty()) {
    return refuse(why);
  }
  if (parser.isSet(QStringLiteral("steady"))) request.style.swing = model::Swing::Steady;
  if (const QString why = ReadSwing(parser, request.style.amplitude); !why.isEmpty()) {
    return refuse(why);
  }
  // All three options are read while the list is built, before the loop looks at any result; if
  // several are wrong, the first in this order is reported.
  for (const QString& why :
       {ReadChoiceOption<scene::TimeLabel>(parser, "label",
                                           {{QStringLiteral("time"), scene::TimeLabel::Plain},
                                            {QStringLiteral("seconds"), scene::TimeLabel::WithUnit},
                                            {QStringLiteral("none"), scene::TimeLabel::None}},
                                           request.style.label),
        ReadChoiceOption<video::Quality>(parser, "quality",
                                         {{QStringLiteral("draft"), video::Quality::Draft},
                                          {QStringLiteral("good"), video::Quality::Good},
                                          {QStringLiteral("best"), video::Quality::Best}},
                                         request.quality),
        ReadChoiceOption<scene::View>(parser, "view",
                                      {{QStringLiteral("end"), scene::View::End},
                                       {QStringLiteral("top"), scene::View::Top},
                                       {QStringLiteral("both"), scene::View::Both}},
                                      request.view)}) {
    if (!why.isEmpty()) return refuse(why);
  }

  if (parser.isSet(QStringLiteral("size"))) {
    static const QRegularExpression kSize(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{1,5})x([0-9]{1,5})")));
    const QRegularExpressionMatch match = kSize.match(parser.value(QStringLiteral("size")));
    // A text that does not match gives a default QSize, which is -1 by -1, so the minimum test
    // below refuses it as well.
    const QSize size =
        match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
    if (size.width() < kMinSizePx.width() || size.height() < kMinSizePx.height() ||
        size.width() > kMaxSizePx.width() || size.height() > kMaxSizePx.height()) {
      return refuse(RenderText::tr("--size must be WIDTHxHEIGHT, from 16x16 to 3840x2160"));
    }
    // Both options settle the number of pixels, so giving both is refused even where they would
    // agree.
    if (parser.isSet(QStringLiteral("scale"))) {
      return refuse(RenderText::tr("--size and --scale cannot both be given"));
    }
    request.sizePx = size;
  }
  if (parser.isSet(QStringLiteral("title"))) {
    // One line, drawn as it stands: controls such as line breaks become blanks.
    QString title = parser.value(QStringLiteral("title"));
    // Replaced one for one before the trimming, so a title made of nothing but line breaks ends up
    // empty and is refused.
    for (QChar& c : title) {
      if (c.category() == QChar::Other_Control) c = ' ';
    }
    request.title = title.trimmed();
    if (request.title.isEmpty()) return refuse(RenderText::tr("--title must not be empty"));
  }

  // The format is needed this early only because a GIF has its own default rate, and the rate
  // shapes the grid that --from and --to are read on. A missing output has no suffix here and is
  // refused further down.
  const bool gif =
      QFileInfo(parser.value(QStringLiteral("output"))).suffix().toLower() == QLatin1String("gif");
  // Must come before the grid is worked out. A rate given by the user is kept here, and its limit
  // for a GIF is checked near the end.
  if (gif && !parser.isSet(QStringLiteral("fps"))) request.fps = kGifFramesPerSecond;

  // The frame grid: frame k at k x step, up to the frame before the run's end. A step is the
  // speed over the frame rate: frames a model second are the rate, twice it at half speed.
  const bool half = parser.isSet(QStringLiteral("half-speed"));
  // Frames in one second of model time: at 50 frames a second this is 50, or 100 at half speed,
  // where the model runs half as far in each frame.
  const int64_t perModelSecond = half ? 2 * int64_t{request.fps} : request.fps;
  request.stepS = 1.0 / static_cast<double>(perModelSecond);
  // Frames count from 0 and the run's end itself is left out: 240 s at 50 a second makes 12000
  // frames, the last being 11999, at 239.98 s.
  const int64_t lastOfRun = static_cast<int64_t>(model::kRunLengthS) * perModelSecond - 1;
  QString grid;
  // Only a rate that divides 100 has a step that can be written in whole hundredths: 25 gives 0.04
  // s, while 30 does not divide and is described as a fraction. This affects only the wording of
  // the refusals.
  if (kHundredthsPerSecond % perModelSecond == 0) {
    const int64_t stepHundredths = kHundredthsPerSecond / perModelSecond;
    grid = RenderText::tr("a multiple of %1 s from 0 to %2")
               .arg(QString::number(static_cast<double>(stepHundredths) / 100, 'f', 2),
                    QString::number(static_cast<double>(lastOfRun * stepHundredths) / 100, 'f', 2));
  } else {
    grid = RenderText::tr("a multiple of 1/%1 s from 0 to below 240").arg(perModelSecond);
  }
  // A moment's name stands for the first such moment after `after` (a frame), if any.
  const auto momentFrame = [&](const QString& text, int64_t after) -> std::optional<int64_t> {
    // The first match in the list's order is taken, so the meaning of first rests on that order.
    for (const model::Moment& moment : model::MomentsOfInterest(model::kRunLengthS)) {
      const std::string_view name = model::MomentName(moment.groups);
      // A moment need not fall on the grid, so it goes to the nearest frame: at 25 frames a
      // second, one at 7.51 s would be 187.75 and become frame 188.
      const auto frame = std::llround(moment.timeS * static_cast<double>(perModelSecond));
      // Strictly after, so the same name for --from and --to picks two different moments. One that
      // rounds to the run's end lies past the last frame and is passed over. The name is compared
      // with its length, as a string_view need not end in a zero.
      if (frame > after && frame <= lastOfRun &&
          text.compare(QLatin1String(name.data(), static_cast<qsizetype>(name.size())),
                       Qt::CaseInsensitive) == 0) {
        return frame;
      }
    }
    // Also the way out for an ordinary number, which the caller then reads as a time. A name with
    // no moment left fails there too, not being a decimal.
    return std::nullopt;
  };
  // Turns an option into a frame: the fallback when it is not set, else a moment's name, else a
  // time in seconds. The limit in after holds for moments only; a plain --to before --from gets
  // through and is caught by the comparison further down.
  const auto frameAt = [&](const char* name, int64_t fallback,
                           int64_t after) -> std::optional<int64_t> {
    if (!parser.isSet(Option(name))) return fallback;
    if (const std::optional<int64_t> moment = momentFrame(parser.value(Option(name)), after)) {
      return moment;
    }
    const std::optional<int64_t> hundredths = Hundredths(parser.value(Option(name)));
    // Exact integer arithmetic, with nothing rounded onto the grid. At 50 frames a second, 30.7 s
    // gives 3070 x 50 = 153500, a multiple of 100, so frame 1535; 0.01 s gives 50 and is refused,
    // though at half speed it is frame 1.
    if (!hundredths || *hundredths * perModelSecond % kHundredthsPerSecond != 0) {
      return std::nullopt;
    }
    const int64_t frame = *hundredths * perModelSecond / kHundredthsPerSecond;
    // The run's end is outside: 240 s at 50 frames a second would be frame 12000, one past the
    // last.
    if (frame > lastOfRun) return std::nullopt;
    return frame;
  };
  const QString moments = RenderText::tr(
      ", or a moment: in line, two rows, three groups or four groups (--to: the first after "
      "--from)");
  // With -1 as the frame to come after, a moment at frame 0 can still be the answer.
  const std::optional<int64_t> first = frameAt("from", 0, -1);
  if (!first) {
    return refuse(RenderText::tr("--from must be a model time on the frame grid: ") + grid +
                  moments);
  }
  // Needs the first frame settled, as a moment named by --to is looked for after it.
  const std::optional<int64_t> last = frameAt("to", lastOfRun, *first);
  if (!last) {
    return refuse(RenderText::tr("--to must be a model time on the frame grid: ") + grid + moments);
  }
  // Equal frames are allowed and make a range of one frame.
  if (*first > *last) {
    return refuse(
        RenderText::tr("--from %1 is after --to %2")
            .arg(parser.value(QStringLiteral("from")), parser.value(QStringLiteral("to"))));
  }
  request.firstFrame = *first;
  request.lastFrame = *last;

  if (!parser.isSet(QStringLiteral("output"))) return refuse(RenderText::tr("-o FILE is required"));
  request.output = parser.value(QStringLiteral("output"));
  const QString shown = ShownName(request.output);
  request.toStandardOutput =
      request.output == QLatin1String("-") || request.output == QLatin1String("/dev/stdout");
  // Standard output has no name to take an extension from, so it is treated as a PNG, and the
  // checks below apply to it as to a file.
  const QString suffix = request.toStandardOutput ? QStringLiteral("png")
                                                  : QFileInfo(request.output).suffix().toLower();
  // Only a --to the user gave is refused. Left out, the last frame is still the run's last here,
  // and is brought back to the first one below.
  if (request.toStandardOutput && request.lastFrame != request.firstFrame &&
      parser.isSet(QStringLiteral("to"))) {
    return refuse(
        RenderText::tr("standard output takes one .png frame, the one at --from; a video or a "
                       "sequence needs -o FILE"));
  }
  if (suffix == QLatin1String("mkv")) {
    request.kind = RenderOutput::Mkv;
  } else if (suffix == QLatin1String("mp4")) {
    request.kind = RenderOutput::Mp4;
  } else if (suffix == QLatin1String("webm")) {
    request.kind = RenderOutput::WebM;
  } else if (suffix == QLatin1String("gif")) {
    request.kind = RenderOutput::Gif;
  } else if (suffix == QLatin1String("png")) {
    // Provisional: a number field in the name makes it a sequence below.
    request.kind = RenderOutput::Png;
  } else {
    return refuse(
        RenderText::tr("-o %1: the name must end in .mkv, .mp4, .webm, .gif or .png").arg(shown));
  }
  // Standard output gets an empty name, which holds no fields and so passes the field checks.
  const QString name = request.toStandardOutput ? QString() : QFileInfo(request.output).fileName();
  const NameFields fields = FieldsOf(name);
  // Exactly one number field and no stray % make a sequence. A second number, or any number in a
  // video's name, falls to the refusal below.
  if (request.kind == RenderOutput::Png && fields.numbers == 1 && !fields.stray) {
    request.kind = RenderOutput::PngSequence;
  } else if (fields.numbers > 0 || fields.stray) {
    return refuse(RenderText::tr("-o %1: a name may hold one number field, %d or %05d, and only "
                                 "in a .png name; %% stands for a % of its own")
                      .arg(shown));
  } else if (!request.toStandardOutput) {
    // Only a single file's name is settled here. A sequence keeps its pattern as typed, since
    // SequenceFileName writes out %% together with the number; doing it now would turn %%d into a
    // %d that is then taken for a field.
    request.output = WithNameUnescaped(request.output, std::nullopt);
  }
  // As for standard output, only a range asked for outright is refused; a --to equal to --from is
  // accepted.
  if (request.kind == RenderOutput::Png && parser.isSet(QStringLiteral("to")) &&
      request.lastFrame != request.firstFrame) {
    return refuse(
        RenderText::tr("a single .png holds the frame at --from; put a number field in "
                       "its name (frame-%05d.png) for a range"));
  }
  // Without --to the last frame is still the run's last, so a single image has to be cut down to
  // its one frame.
  if (request.kind == RenderOutput::Png) request.lastFrame = request.firstFrame;
  request.sound = parser.isSet(QStringLiteral("sound"));
  if (request.sound && (request.kind == RenderOutput::Gif || request.kind == RenderOutput::Png ||
                        request.kind == RenderOutput::PngSequence)) {
    return refuse(
        RenderText::tr("--sound is for .mp4, .webm and .mkv: a .%1 has no sound").arg(suffix));
  }
  // Tests whether the option was given, not its value, so even --quality good, the default, is
  // refused for the other formats.
  if (parser.isSet(QStringLiteral("quality")) && request.kind != RenderOutput::Mp4 &&
      request.kind != RenderOutput::WebM) {
    return refuse(
        RenderText::tr("--quality is for .mp4 and .webm: a .%1 is made one way only").arg(suffix));
  }
  // A GIF's delays are whole hundredths of a second, and browsers stretch one of a hundredth to
  // a tenth.
  if (request.kind == RenderOutput::Gif && request.fps > kGifMaxFramesPerSecond) {
    return refuse(RenderText::tr("--fps %1: a .gif shows at most %2 frames a second")
                      .arg(request.fps)
                      .arg(kGifMaxFramesPerSecond));
  }
  // These formats store colour at half the resolution in both directions, one sample for each
  // block of 2 x 2 pixels, so an odd width or height would leave a block incomplete.
  const bool subsampled = request.kind == RenderOutput::Mp4 || request.kind == RenderOutput::WebM;
  if (subsampled && !request.sizePx.isEmpty() &&
      (request.sizePx.width() % 2 != 0 || request.sizePx.height() % 2 != 0)) {
    return refuse(RenderText::tr("--size %1: .mp4 and .webm need an even width and height")
                      .arg(parser.value(QStringLiteral("size"))));
  }
  return {request, QString()};
}

// Numbers are the frame's index on the grid, not its place in the range: with frame-%05d.png, a
// range that starts at frame 1500 starts with frame-01500.png.
QString SequenceFileName(const QString& pattern, int64_t frame) {
  return WithNameUnescaped(pattern, frame);
}

// Builds the row as designed, then changes the lengths named by --error, so the other pendulums
// keep the design's values.
std::vector<model::TPendulum> RowOf(const RenderRequest& request) {
  constexpr double kCmPerMm = 0.1;
  std::vector<model::TPendulum> row = model::BuildRow(request.count, request.longest);
  for (const LengthError& error : request.lengthErrors) {
    // Indices count from 1 and must lie within the row, which ReadLengthErrors checks against the
    // same count. For 3:-1.5 the third pendulum, row[2], becomes 0.15 cm shorter.
    row[static_cast<size_t>(error.index - 1)].Len += error.mm * kCmPerMm;
  }
  return row;
}

}  // namespace veltaro::cli
