// SPDX-License-Identifier: MIT
// veltaro-render as a user runs it: the files it writes, decoded again with FFmpeg and compared
// with the scene's own drawing, and how it fails: bad arguments, unwritable places, interruption.
#include "run_program.h"

#include "canvas.h"
#include "pendulum_model.h"
#include "scene.h"
#include "tests/composed_view.h"

using namespace veltaro::model;
using namespace veltaro::scene;

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <grp.h>
#include <limits.h>
#include <pwd.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <csignal>
#include <functional>
#include <map>
#include <vector>

namespace {

Run Render(const QStringList& args) {
  return RunProgram(QStringLiteral(VELTARO_RENDER), args, 120000);
}

// The row seen from above at model time tS, drawn here with the scene; a build's errors, if any,
// in centimetres by the pendulum's place in the row.
QImage ExpectedFromAbove(double tS, TimeLabel label = TimeLabel::Plain,
                         const std::map<size_t, double>& errorsCm = {}) {
  std::vector<TPendulum> row = BuildRow(15, 51);
  for (const auto& [place, cm] : errorsCm) row[place].Len += cm;
  Canvas canvas(QSize(473, 315));
  ClearScene(canvas);
  DrawRunFrameFromAbove(canvas, row, 15, 236, ScaleFor(315, row.front().Len), tS,
                        FrameStyle{label, Swing::DyingAway});
  return canvas.image();
}

// The window's picture at model time tS during a run, drawn here with the scene; or the render's,
// with another label.
QImage Expected(double tS, int scale, int32_t count = 15, int32_t longest = 51,
                TimeLabel label = TimeLabel::Plain) {
  BobRadius = kInitialBobRadius;
  std::vector<TPendulum> row = BuildRow(count, longest);
  Canvas canvas(QSize(473, 315), scale);
  ClearScene(canvas);
  DrawRunFrame(canvas, row, count, 236, ScaleFor(315, row.front().Len), tS,
               FrameStyle{label, Swing::DyingAway});
  QImage image = canvas.image();
  image.setDevicePixelRatio(1);
  return image;
}

struct Stream {
  int width = 0;
  int height = 0;
  double framesPerSecond = 0;
  int frames = 0;
  std::vector<double> timesS;  // of each decoded frame, from its timestamp
  // What the file says of its colours.
  AVColorPrimaries primaries = AVCOL_PRI_UNSPECIFIED;
  AVColorTransferCharacteristic transfer = AVCOL_TRC_UNSPECIFIED;
  AVChromaLocation chromaAt = AVCHROMA_LOC_UNSPECIFIED;
  AVColorSpace matrix = AVCOL_SPC_UNSPECIFIED;
};

// Frames whose timestamp is not their index over the frame rate, as "index: time".
QStringList OffTheClock(const Stream& stream, int framesPerSecond = 50) {
  QStringList off;
  for (size_t i = 0; i < stream.timesS.size(); ++i) {
    // Matroska keeps milliseconds: a rate that does not divide a second is rounded to them.
    if (std::abs(stream.timesS[i] - static_cast<double>(i) / framesPerSecond) > 0.0005 + 1e-9) {
      off << QStringLiteral("%1: %2").arg(i).arg(stream.timesS[i]);
    }
  }
  return off;
}

// Chroma interpolated as players do; exact for the lossless formats.
constexpr int kUpsampling = SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT;

// Decodes every frame of `path` into 32-bit pixels, converted with the matrix the file names as a
// player would, and hands each to `seen`, in order; and each frame as decoded to `decoded`.
Stream Decode(const QString& path, const std::function<void(int, const QImage&)>& seen,
              const std::function<void(int, const AVFrame&)>& decoded = {}) {
  Stream stream;
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, QFile::encodeName(path).constData(), nullptr, nullptr) < 0 ||
      avformat_find_stream_info(format, nullptr) < 0) {
    qFatal("cannot open %s", qPrintable(path));
  }
  const int videoIndex = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (videoIndex < 0) qFatal("no video in %s", qPrintable(path));
  const AVStream* video = format->streams[videoIndex];
  stream.framesPerSecond = av_q2d(video->avg_frame_rate);
  stream.primaries = video->codecpar->color_primaries;
  stream.transfer = video->codecpar->color_trc;
  stream.chromaAt = video->codecpar->chroma_location;
  stream.matrix = video->codecpar->color_space;
  const AVCodec* codec = avcodec_find_decoder(video->codecpar->codec_id);
  AVCodecContext* decoder = avcodec_alloc_context3(codec);
  avcodec_parameters_to_context(decoder, video->codecpar);
  if (avcodec_open2(decoder, codec, nullptr) < 0) qFatal("cannot decode %s", qPrintable(path));
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  SwsContext* convert = nullptr;
  const auto take = [&] {
    while (avcodec_receive_frame(decoder, frame) == 0) {
      stream.width = frame->width;
      stream.height = frame->height;
      stream.timesS.push_back(static_cast<double>(frame->best_effort_timestamp) *
                              av_q2d(video->time_base));
      convert = sws_getCachedContext(
          convert, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
          frame->width, frame->height, AV_PIX_FMT_BGR0, kUpsampling, nullptr, nullptr, nullptr);
      if (frame->format == AV_PIX_FMT_YUV420P) {
        const int* matrix =
            sws_getCoefficients(stream.matrix == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_ITU601);
        sws_setColorspaceDetails(convert, matrix, 0, sws_getCoefficients(SWS_CS_DEFAULT), 1, 0,
                                 1 << 16, 1 << 16);
      }
      if (decoded) decoded(stream.frames, *frame);
      // FFmpeg's converters may write a little past a row's end: give them room.
      constexpr int kSlack = 64;
      const int stride = (frame->width * 4 + kSlack - 1) / kSlack * kSlack;
      std::vector<uint8_t> pixels(static_cast<size_t>(stride) * (frame->height + 1) + kSlack);
      uint8_t* planes[4] = {pixels.data(), nullptr, nullptr, nullptr};
      const int strides[4] = {stride, 0, 0, 0};
      sws_scale(convert, frame->data, frame->linesize, 0, frame->height, planes, strides);
      const QImage image =
          QImage(pixels.data(), frame->width, frame->height, stride, QImage::Format_RGB32).copy();
      seen(stream.frames++, image);
    }
  };
  while (av_read_frame(format, packet) >= 0) {
    if (packet->stream_index == videoIndex) avcodec_send_packet(decoder, packet);
    av_packet_unref(packet);
    take();
  }
  avcodec_send_packet(decoder, nullptr);
  take();
  sws_freeContext(convert);
  av_frame_free(&frame);
  av_packet_free(&packet);
  avcodec_free_context(&decoder);
  avformat_close_input(&format);
  return stream;
}

struct Sound {
  QString codec;
  int rate = 0;
  double startS = 0;           // the first sample's time
  double durationS = 0;        // as the container says
  std::vector<float> samples;  // mono, as decoded, the encoder's priming dropped
};

// Decodes the sound track of `path`, if it has one.
Sound DecodeSound(const QString& path) {
  Sound sound;
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, QFile::encodeName(path).constData(), nullptr, nullptr) < 0 ||
      avformat_find_stream_info(format, nullptr) < 0) {
    qFatal("cannot open %s", qPrintable(path));
  }
  const int index = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (index < 0) {
    avformat_close_input(&format);
    return sound;
  }
  const AVStream* audio = format->streams[index];
  const AVCodec* codec = avcodec_find_decoder(audio->codecpar->codec_id);
  sound.codec = QString::fromLatin1(codec->name);
  AVCodecContext* decoder = avcodec_alloc_context3(codec);
  avcodec_parameters_to_context(decoder, audio->codecpar);
  decoder->pkt_timebase = audio->time_base;  // for the priming the decoder drops
  if (audio->duration != AV_NOPTS_VALUE) {
    sound.durationS = static_cast<double>(audio->duration) * av_q2d(audio->time_base);
  }
  if (avcodec_open2(decoder, codec, nullptr) < 0) qFatal("cannot decode %s", qPrintable(path));
  sound.rate = decoder->sample_rate;
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  const auto take = [&] {
    while (avcodec_receive_frame(decoder, frame) == 0) {
      if (frame->ch_layout.nb_channels != 1) qFatal("%s: not mono", qPrintable(path));
      if (sound.samples.empty()) {
        sound.startS = static_cast<double>(frame->best_effort_timestamp) * av_q2d(audio->time_base);
      }
      for (int n = 0; n < frame->nb_samples; ++n) {
        switch (frame->format) {
          case AV_SAMPLE_FMT_FLT:
          case AV_SAMPLE_FMT_FLTP:
            sound.samples.push_back(reinterpret_cast<const float*>(frame->data[0])[n]);
            break;
          case AV_SAMPLE_FMT_S16:
          case AV_SAMPLE_FMT_S16P:
            sound.samples.push_back(reinterpret_cast<const int16_t*>(frame->data[0])[n] / 32768.0f);
            break;
          default:
            qFatal("%s: samples of format %d", qPrintable(path), frame->format);
        }
      }
    }
  };
  while (av_read_frame(format, packet) >= 0) {
    if (packet->stream_index == index) avcodec_send_packet(decoder, packet);
    av_packet_unref(packet);
    take();
  }
  avcodec_send_packet(decoder, nullptr);
  take();
  av_frame_free(&frame);
  av_packet_free(&packet);
  avcodec_free_context(&decoder);
  avformat_close_input(&format);
  return sound;
}

// Where the chimes of `sound` start, in seconds: the first sample above a tenth of full scale
// once the sound has stayed below a hundredth for 50 ms.
std::vector<double> Onsets(const Sound& sound) {
  constexpr float kQuiet = 0.01f;
  constexpr float kLoud = 0.1f;
  const auto quietSamples = static_cast<size_t>(sound.rate / 20);
  std::vector<double> onsets;
  size_t quietFor = 0;
  bool armed = false;  // a chime struck before the start may still ring
  for (size_t n = 0; n < sound.samples.size(); ++n) {
    const float level = std::abs(sound.samples[n]);
    quietFor = level < kQuiet ? quietFor + 1 : 0;
    if (quietFor >= quietSamples) armed = true;
    if (armed && level >= kLoud) {
      onsets.push_back(sound.startS + static_cast<double>(n) / sound.rate);
      armed = false;
    }
  }
  return onsets;
}

// PSNR of the luma (BT.601), over b's area: the measure of a 4:2:0 video's fidelity. (Over RGB,
// halving the chroma of one-pixel yellow strings on maroon alone caps it near 28 dB.)
double LumaPsnr(const QImage& a, const QImage& b) {
  const auto luma = [](QRgb p) { return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p); };
  double squares = 0;
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) {
      const double d = luma(a.pixel(x, y)) - luma(b.pixel(x, y));
      squares += d * d;
    }
  }
  const double mean = squares / (static_cast<double>(b.width()) * b.height());
  return mean == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mean);
}

// A render run to its end with its peak resident memory: on `cores` processors, if given.
struct MeasuredRun {
  int status = -1;  // -1: it crashed
  double peakBytes = 0;
  QString err;
};

MeasuredRun RenderMeasured(const QStringList& args, int cores = 0) {
  QTemporaryDir dir;
  const QByteArray errPath = QFile::encodeName(dir.filePath("err"));
  std::vector<QByteArray> words = {QByteArrayLiteral(VELTARO_RENDER)};
  for (const QString& arg : args) words.push_back(QFile::encodeName(arg));
  std::vector<char*> argv;
  for (QByteArray& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  cpu_set_t few;
  CPU_ZERO(&few);
  cpu_set_t all;
  ::sched_getaffinity(0, sizeof all, &all);
  for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu) {
    if (CPU_ISSET(cpu, &all)) CPU_SET(cpu, &few), ++taken;
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int err = ::open(errPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err < 0 || ::dup2(err, STDERR_FILENO) < 0) ::_exit(98);
    if (cores > 0 && ::sched_setaffinity(0, sizeof few, &few) != 0) ::_exit(97);
    ::execv(argv[0], argv.data());
    ::_exit(96);
  }
  MeasuredRun run;
  int status = 0;
  rusage usage = {};
  if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid) qFatal("cannot run the render");
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  constexpr double kBytesPerKilobyte = 1024;  // ru_maxrss is in kibibytes
  run.peakBytes = static_cast<double>(usage.ru_maxrss) * kBytesPerKilobyte;
  QFile err(QFile::decodeName(errPath));
  if (err.open(QIODevice::ReadOnly)) run.err = QString::fromUtf8(err.readAll());
  return run;
}

// From above, the beam: in the column with the most string-yellow pixels, the rows from its first
// such pixel to its last (bobs may cover it in between).
int BeamLength(const QImage& image) {
  int most = 0;
  int length = 0;
  for (int x = 0; x < image.width(); ++x) {
    int count = 0;
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 150 && c.green() > 150 && c.blue() < 100) {
        ++count;
        if (first < 0) first = y;
        last = y;
      }
    }
    if (count > most) most = count, length = last - first + 1;
  }
  return length;
}

// What a file says of itself: its title, and each chapter as "start-end name" in seconds.
struct FileSays {
  QString title;
  QStringList chapters;
};

FileSays ReadFileInfo(const QString& path) {
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, QFile::encodeName(path).constData(), nullptr, nullptr) < 0) {
    qFatal("cannot open %s", qPrintable(path));
  }
  FileSays says;
  if (const AVDictionaryEntry* title = av_dict_get(format->metadata, "title", nullptr, 0)) {
    says.title = QString::fromUtf8(title->value);
  }
  for (unsigned i = 0; i < format->nb_chapters; ++i) {
    const AVChapter* chapter = format->chapters[i];
    const AVDictionaryEntry* name = av_dict_get(chapter->metadata, "title", nullptr, 0);
    says.chapters << QStringLiteral("%1-%2 %3")
                         .arg(static_cast<double>(chapter->start) * av_q2d(chapter->time_base))
                         .arg(static_cast<double>(chapter->end) * av_q2d(chapter->time_base))
                         .arg(name != nullptr ? QString::fromUtf8(name->value) : QString());
  }
  avformat_close_input(&format);
  return says;
}

QStringList Entries(const QString& dir) {
  return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Whether process `pid` has a file in `dir` open: its output, named there or not yet; with
// `readOnly`, one it only reads, as the parts are read back when they are joined.
bool WritesIn(qint64 pid, const QString& dir, bool readOnly = false) {
  const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
  for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
    char target[PATH_MAX] = {};
    const QByteArray link = QFile::encodeName(fds.filePath(fd));
    if (::readlink(link.constData(), target, sizeof target - 1) <= 0 ||
        !QFile::decodeName(target).startsWith(dir + '/')) {
      continue;
    }
    if (!readOnly) return true;
    QFile info(QStringLiteral("/proc/%1/fdinfo/%2").arg(pid).arg(fd));
    if (!info.open(QIODevice::ReadOnly)) continue;
    for (const QByteArray& line : info.readAll().split('\n')) {
      bool ok = false;
      const int flags = line.startsWith("flags:") ? line.mid(6).trimmed().toInt(&ok, 8) : -1;
      if (ok && (flags & O_ACCMODE) == O_RDONLY) return true;
    }
  }
  return false;
}

}  // namespace

class RenderTest : public QObject {
  Q_OBJECT

 private slots:
  void losslessFramesAreTheWindowsPixelForPixel_data() {
    QTest::addColumn<QStringList>("range");
    QTest::addColumn<int>("scale");
    QTest::addColumn<double>("stepS");
    QTest::addColumn<int>("frames");
    // 301 frames are encoded in parts and joined: the joins must not show.
    QTest::newRow("scale 1, in parts")
        << QStringList{"--from", "1", "--to", "7"} << 1 << 0.02 << 301;
    QTest::newRow("scale 2") << QStringList{"--from", "2", "--to", "3"} << 2 << 0.02 << 51;
    QTest::newRow("half speed, to the end")
        << QStringList{"--half-speed", "--from", "239.5"} << 1 << 0.01 << 50;
  }

  void losslessFramesAreTheWindowsPixelForPixel() {
    QFETCH(QStringList, range);
    QFETCH(int, scale);
    QFETCH(double, stepS);
    QFETCH(int, frames);
    QTemporaryDir dir;
    const QString file = dir.filePath("run.mkv");
    const Run run = Render(range + QStringList{"--scale", QString::number(scale), "-o", file});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.contains(QStringLiteral("%1 frames").arg(frames)), qPrintable(run.err));
    const int64_t first = std::llround(range[range.indexOf("--from") + 1].toDouble() / stepS);
    int mismatches = 0;
    const Stream stream = Decode(file, [&](int i, const QImage& image) {
      if (image != Expected(static_cast<double>(first + i) * stepS, scale)) ++mismatches;
    });
    QCOMPARE(stream.frames, frames);
    QCOMPARE(stream.framesPerSecond, 50.0);
    QCOMPARE(QSize(stream.width, stream.height), QSize(473, 315) * scale);
    QCOMPARE(mismatches, 0);
    QCOMPARE(OffTheClock(stream), QStringList());
    QCOMPARE(Entries(dir.path()), QStringList{"run.mkv"});
  }

  // The view from above, both views side by side, and the other labels are the scene's own
  // drawings, frame for frame.
  void otherViewsAreTheScenesDrawings_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("label");
    QTest::newRow("from above") << "top"
                                << "time";
    QTest::newRow("both") << "both"
                          << "time";
    QTest::newRow("end on, in seconds") << "end"
                                        << "seconds";
    QTest::newRow("from above, no label") << "top"
                                          << "none";
  }

  void otherViewsAreTheScenesDrawings() {
    QFETCH(QString, view);
    QFETCH(QString, label);
    const TimeLabel labelled = label == "seconds" ? TimeLabel::WithUnit
                               : label == "none"  ? TimeLabel::None
                                                  : TimeLabel::Plain;
    QTemporaryDir dir;
    const QString file = dir.filePath("run.mkv");
    const Run run =
        Render({"--view", view, "--label", label, "--from", "30", "--to", "30.5", "-o", file});
    QCOMPARE(run.status, 0);
    int mismatches = 0;
    const Stream stream = Decode(file, [&](int i, const QImage& image) {
      const double tS = 30 + i * 0.02;
      QImage expected =
          view == "end" ? Expected(tS, 1, 15, 51, labelled) : ExpectedFromAbove(tS, labelled);
      if (view == "both") {
        QImage sideBySide(946, 315, QImage::Format_RGB32);
        QPainter painter(&sideBySide);
        painter.drawImage(0, 0, Expected(tS, 1, 15, 51, labelled));
        painter.drawImage(473, 0, expected);
        painter.end();
        expected = sideBySide;
      }
      if (image != expected) ++mismatches;
    });
    QCOMPARE(stream.frames, 26);
    QCOMPARE(QSize(stream.width, stream.height), QSize(view == "both" ? 946 : 473, 315));
    QCOMPARE(mismatches, 0);
  }

  // A frame size draws the view at that size: the scene's drawing at the largest ratio that fits
  // (a whole one where it loses at most 5 %), centred on the background, the file as asked.
  void aSizeDrawsTheViewCrispAtThatSize_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("fps");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QString>("view");  // compared pixel for pixel when lossless
    QTest::newRow("1080p slide") << QStringList{"--size", "1920x1080", "--from", "1", "--to", "2"}
                                 << "run.mp4" << QSize(1920, 1080) << 50.0 << 51 << QString();
    QTest::newRow("square, both, 25 fps")
        << QStringList{"--size", "640x640", "--view", "both", "--fps", "25", "--to", "1"}
        << "run.mkv" << QSize(640, 640) << 25.0 << 26 << "both";
    QTest::newRow("4K from above")
        << QStringList{"--size", "3840x2160", "--view", "top", "--from", "30", "--to", "30.02"}
        << "run.mkv" << QSize(3840, 2160) << 50.0 << 2 << "top";
    QTest::newRow("odd size, end on") << QStringList{"--size", "1001x333", "--to", "0.1"}
                                      << "run.mkv" << QSize(1001, 333) << 50.0 << 6 << "end";
    QTest::newRow("small GIF") << QStringList{"--size", "320x240", "--to", "1"} << "run.gif"
                               << QSize(320, 240) << 25.0 << 26 << QString();
  }

  void aSizeDrawsTheViewCrispAtThatSize() {
    QFETCH(QStringList, args);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(double, fps);
    QFETCH(int, frames);
    QFETCH(QString, view);
    QTemporaryDir dir;
    const Run run = Render(args + QStringList{"-o", dir.filePath(file)});
    QCOMPARE(run.status, 0);
    const double firstS = args.contains("30") ? 30 : 0;
    int mismatches = 0;
    int labelPixels = 0;
    const int across = args.contains("both") ? 946 : 473;
    const int drawingHeight = std::min(size.height(), size.width() * 315 / across);
    const int drawingBottom = (size.height() + drawingHeight) / 2;
    const Stream stream = Decode(dir.filePath(file), [&](int i, const QImage& image) {
      // The label, near white, in the lowest eighth of the drawing.
      for (int y = drawingBottom - drawingHeight / 8; i == 0 && y < drawingBottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const QColor c = image.pixelColor(x, y);
          labelPixels += c.red() > 200 && c.green() > 200 && c.blue() > 200;
        }
      }
      if (view.isEmpty()) return;
      using veltaro::scene::testing::Drawings;
      const Drawings drawings = view == "both"  ? Drawings::Both
                                : view == "top" ? Drawings::Top
                                                : Drawings::End;
      const QImage expected =
          veltaro::scene::testing::ComposedView(drawings, size, firstS + i / fps, {});
      if (image != expected) ++mismatches;
    });
    QCOMPARE(QSize(stream.width, stream.height), size);
    QCOMPARE(stream.framesPerSecond, fps);
    QCOMPARE(stream.frames, frames);
    QCOMPARE(mismatches, 0);
    // Regression: below the design's size the drawing came out unscaled, its label cut off.
    QVERIFY2(labelPixels > 10, qPrintable(QString::number(labelPixels)));
  }

  void keepsWithinItsMemory_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("cores");
    QTest::addColumn<int>("budgetMiB");
    QTest::newRow("1080p H.264 in 400M, in parts")
        << QStringList{"--size", "1920x1080", "--to", "7.98"} << "hd.mp4" << 0 << 400;
    // A machine of two cores and 4 GB, where half the memory is free: every size renders.
    const QStringList uhd = {"--size", "3840x2160"};
    QTest::newRow("4K H.264 on two cores in 1500M")
        << uhd + QStringList{"--to", "0.98"} << "uhd.mp4" << 2 << 1500;
    QTest::newRow("4K VP9 on two cores in 1500M")
        << uhd + QStringList{"--to", "0.18"} << "uhd.webm" << 2 << 1500;
    QTest::newRow("4K lossless on two cores in 1500M")
        << uhd + QStringList{"--to", "0.98", "--sound"} << "uhd.mkv" << 2 << 1500;
  }

  // The budget holds the render's peak resident memory, whatever the split it makes.
  void keepsWithinItsMemory() {
    QFETCH(QStringList, args);
    QFETCH(QString, name);
    QFETCH(int, cores);
    QFETCH(int, budgetMiB);
    QTemporaryDir dir;
    const MeasuredRun run =
        RenderMeasured(args + QStringList{"--memory", QStringLiteral("%1M").arg(budgetMiB), "-o",
                                          dir.filePath(name)},
                       cores);
    QVERIFY2(run.status == 0, qPrintable(run.err));
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's shadow and quarantine are resident too");
#endif
    QVERIFY2(run.peakBytes <= budgetMiB * 1048576.0,
             qPrintable(QStringLiteral("peak %1 MiB").arg(run.peakBytes / 1048576)));
  }

  // Below what one part needs it says so, naming the smallest budget; that budget renders, and
  // holds.
  void refusesABudgetBelowOnePart() {
    QTemporaryDir dir;
    const QStringList args = {"--size", "3840x2160", "--to", "0.06", "-o", dir.filePath("u.webm")};
    const MeasuredRun refused = RenderMeasured(args + QStringList{"--memory", "500M"});
    QCOMPARE(refused.status, 1);
    // 50 MB for the program, 8 for the part and 95 bytes a pixel for VP9: 846 MB, 807 MiB.
    QCOMPARE(refused.err, QStringLiteral("veltaro-render: --memory 500M is too little for a "
                                         "3840x2160 .webm, which needs at least 807M\n"));
    QVERIFY(Entries(dir.path()).isEmpty());
    const MeasuredRun run = RenderMeasured(args + QStringList{"--memory", "807M"});
    QVERIFY2(run.status == 0, qPrintable(run.err));
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's shadow and quarantine are resident too");
#endif
    QVERIFY2(run.peakBytes <= 807 * 1048576.0,
             qPrintable(QStringLiteral("peak %1 MiB").arg(run.peakBytes / 1048576)));
  }

  void theViewFromAboveKeepsItsBeamWhenSmall_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<double>("ratio");  // the drawing's size over the design's
    QTest::newRow("320x240") << QStringList{"--size", "320x240"} << 320.0 / 473;
    QTest::newRow("1280x200, a banner") << QStringList{"--size", "1280x200"} << 200.0 / 315;
  }

  // Regression: below the design size the drawing was made at it and taken pixel by pixel to the
  // picture, which dropped most one-pixel rows and columns: from above, the beam and strings.
  void theViewFromAboveKeepsItsBeamWhenSmall() {
    QFETCH(QStringList, args);
    QFETCH(double, ratio);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("top.png"));
    QCOMPARE(
        Render(args + QStringList{"--view", "top", "--from", "14.5", "--to", "14.5", "-o", file})
            .status,
        0);
    const QImage image(file);
    const int designBeam = BeamLength(ExpectedFromAbove(14.5));
    QVERIFY2(designBeam > 200, qPrintable(QString::number(designBeam)));
    QVERIFY2(std::abs(BeamLength(image) - designBeam * ratio) <= 2,
             qPrintable(QStringLiteral("%1 against %2 x %3")
                            .arg(BeamLength(image))
                            .arg(designBeam)
                            .arg(ratio)));
  }

  void chaptersMarkTheMomentsOfInterest_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("chapters");
    // From 10 s to 31 s: 21.02 s of video, the moments at 15, 20 and 30 s.
    const QStringList inRun = {"start, 10 s: 0-5", "four groups, 15 s: 5-10",
                               "three groups, 20 s: 10-20", "two rows, 30 s: 20-21.02"};
    QTest::newRow("mp4 in parts, titled")
        << QStringList{"--from", "10", "--to", "31", "--title", "Wave", "-o", "c.mp4"} << inRun;
    QTest::newRow("mkv in parts, with sound")
        << QStringList{"--from", "10", "--to", "31", "--title", "Wave", "--sound", "-o", "c.mkv"}
        << inRun;
    // One part and no sound: the encoder writes the file itself. At half speed a model second
    // takes two of video.
    QTest::newRow("mkv in one part, half speed")
        << QStringList{"--half-speed", "--from", "14", "--to", "15.5",
                       "--title",      "Wave",   "-o", "c.mkv"}
        << QStringList{"start, 14 s: 0-2", "four groups, 15 s: 2-3.02"};
    // Moments by name: from the first three groups to the first two rows after it.
    QTest::newRow("from and to by moment")
        << QStringList{"--from",  "three groups", "--to", "Two rows",
                       "--title", "Wave",         "-o",   "c.mp4"}
        << QStringList{"three groups, 20 s: 0-10", "two rows, 30 s: 10-10.02"};
  }

  // A player's chapter list names each moment of interest in the rendered stretch, at its frame,
  // and the title is the file's.
  void chaptersMarkTheMomentsOfInterest() {
    QFETCH(QStringList, args);
    QFETCH(QStringList, chapters);
    QTemporaryDir dir;
    const QString name = args.takeLast();  // after -o
    args.removeLast();
    const QString file = dir.filePath(name);
    const Run run = Render(args + QStringList{"-o", file});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const FileSays says = ReadFileInfo(file);
    QCOMPARE(says.title, QStringLiteral("Wave"));
    QStringList read;
    for (const QString& chapter : says.chapters) {
      const qsizetype space = chapter.indexOf(' ');
      read << chapter.mid(space + 1) + ": " + chapter.left(space);
    }
    QCOMPARE(read, chapters);
  }

  // A title stands in a band across the top, in the label's white, and the drawing below it.
  void aTitleStandsAboveTheDrawing() {
    QTemporaryDir dir;
    const QString titled = dir.filePath("titled.png");
    const QString plain = dir.filePath("plain.png");
    const QStringList common{"--size", "1280x720", "--from", "30"};
    QCOMPARE(
        Render(common + QStringList{"--title", "Pendulum wave: two rows", "-o", titled}).status, 0);
    QCOMPARE(Render(common + QStringList{"-o", plain}).status, 0);
    const auto whiteIn = [](const QImage& image, int top, int bottom) {
      int white = 0;
      for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) white += image.pixelColor(x, y) == kWhite;
      }
      return white;
    };
    const QImage withTitle(titled);
    const QImage without(plain);
    QCOMPARE(withTitle.size(), QSize(1280, 720));
    constexpr int kBand = 72;  // a tenth of the height
    QVERIFY(whiteIn(withTitle, 0, kBand) > 500);
    QCOMPARE(whiteIn(without, 0, kBand), 0);
    // A GIF's palette holds the title's colours too.
    QCOMPARE(Render({"--size", "320x240", "--title", "Wave", "--to", "0.2", "-o",
                     dir.filePath("titled.gif")})
                 .status,
             0);
  }

  // Another frame rate keeps every frame the window's picture of its model time, at speed over
  // the rate, and stamps each at its index over the rate.
  void aFrameRateSetsTheGrid_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("first");  // the first frame's index on the grid
    QTest::addColumn<double>("stepS");
    QTest::addColumn<int>("frames");
    QTest::newRow("25, across parts")
        << QStringList{"--fps", "25", "--from", "2", "--to", "10"} << 25 << 50 << 0.04 << 201;
    QTest::newRow("30") << QStringList{"--fps", "30", "--to", "1"} << 30 << 0 << 1.0 / 30 << 31;
    // Regression: each part's end, rounded to Matroska's millisecond, was where the next began,
    // so that the joined frames fell behind the clock.
    QTest::newRow("30, across parts")
        << QStringList{"--fps", "30", "--to", "10"} << 30 << 0 << 1.0 / 30 << 301;
    QTest::newRow("10 at half speed")
        << QStringList{"--fps", "10", "--half-speed", "--from", "3", "--to", "4"} << 10 << 60
        << 0.05 << 21;
  }

  void aFrameRateSetsTheGrid() {
    QFETCH(QStringList, args);
    QFETCH(int, fps);
    QFETCH(int, first);
    QFETCH(double, stepS);
    QFETCH(int, frames);
    QTemporaryDir dir;
    const QString file = dir.filePath("run.mkv");
    const Run run = Render(args + QStringList{"-o", file});
    QCOMPARE(run.status, 0);
    int mismatches = 0;
    const Stream stream = Decode(file, [&](int i, const QImage& image) {
      if (image != Expected((first + i) * stepS, 1)) ++mismatches;
    });
    QCOMPARE(stream.frames, frames);
    QCOMPARE(stream.framesPerSecond, double(fps));
    QCOMPARE(OffTheClock(stream, fps), QStringList());
    QCOMPARE(mismatches, 0);
  }

  // A steady render of one cycle loops: its first frame is the frame a cycle later, which the
  // dying swing never is.
  void aSteadyCycleLoops() {
    QTemporaryDir dir;
    const auto frameAt = [&](const QString& tS, bool steady) {
      const QString file = dir.filePath(tS + (steady ? "s.png" : ".png"));
      QStringList args = {"--label", "none", "--from", tS, "-o", file};
      if (steady) args << "--steady";
      if (Render(args).status != 0) qFatal("render at %s failed", qPrintable(tS));
      return QImage(file);
    };
    QCOMPARE(frameAt("0", true), frameAt("60", true));
    QVERIFY(frameAt("0", false) != frameAt("60", false));
    QVERIFY(frameAt("0", true) != frameAt("30", true));
  }

  void lossyVideosKeepCountSizeAndQuality_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("H.264") << "run.mp4";
    QTest::newRow("VP9") << "run.webm";
  }

  void lossyVideosKeepCountSizeAndQuality() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString file = dir.filePath(name);
    const Run run = Render({"--from", "0", "--to", "5.98", "-o", file});
    QCOMPARE(run.status, 0);
    double worst = 99;
    QColor background;
    const Stream stream = Decode(file, [&](int i, const QImage& image) {
      worst = std::min(worst, LumaPsnr(image, Expected(i * 0.02, 1)));
      if (i == 0) background = image.pixelColor(8, 8);
    });
    QCOMPARE(stream.frames, 300);
    // 300 frames are encoded in parts: the joins keep every frame on the clock.
    QCOMPARE(OffTheClock(stream), QStringList());
    // Maroon, not the dark blue of swapped chroma planes (luma alone cannot tell them apart).
    QVERIFY2(
        std::abs(background.red() - 128) <= 8 && background.green() <= 8 && background.blue() <= 8,
        qPrintable(background.name()));
    QCOMPARE(stream.framesPerSecond, 50.0);
    // Regression: only the matrix was tagged, and the chroma's place was taken as left of its
    // block, where it is computed as the block's centre.
    QCOMPARE(stream.primaries, AVCOL_PRI_BT709);
    QCOMPARE(stream.transfer, AVCOL_TRC_IEC61966_2_1);
    QCOMPARE(stream.chromaAt, AVCHROMA_LOC_CENTER);
    QCOMPARE(stream.matrix, AVCOL_SPC_BT709);
    // Padded to an even size with the background.
    QCOMPARE(QSize(stream.width, stream.height), QSize(474, 316));
    QVERIFY2(worst >= 35, qPrintable(QString::number(worst)));
  }

  void colourIsBt709AtEverySize_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("size");
    QTest::newRow("H.264, the design size") << "c.mp4" << QStringList{};
    QTest::newRow("H.264, 1080p") << "c.mp4" << QStringList{"--size", "1920x1080"};
    QTest::newRow("VP9, 1080p") << "c.webm" << QStringList{"--size", "1920x1080"};
  }

  // Regression: the frames were converted with the BT.601 matrix, so that a player ignoring the
  // tags and taking BT.709 for HD showed the background as (138, 12, 0). The decoded samples,
  // turned back into colour here from BT.709's definition alone, tags unread, give the maroon.
  void colourIsBt709AtEverySize() {
    QFETCH(QString, name);
    QFETCH(QStringList, size);
    QTemporaryDir dir;
    const QString file = dir.filePath(name);
    QCOMPARE(Render(size + QStringList{"--to", "0", "--quality", "draft", "-o", file}).status, 0);
    std::array<double, 3> rgb = {-1, -1, -1};
    Decode(
        file, [](int, const QImage&) {},
        [&](int, const AVFrame& frame) {
          constexpr double kR = 0.2126;
          constexpr double kB = 0.0722;
          const double y = (frame.data[0][8 * frame.linesize[0] + 8] - 16) / 219.0;
          const double pb = (frame.data[1][4 * frame.linesize[1] + 4] - 128) / 224.0;
          const double pr = (frame.data[2][4 * frame.linesize[2] + 4] - 128) / 224.0;
          const double r = y + 2 * (1 - kR) * pr;
          const double b = y + 2 * (1 - kB) * pb;
          const double g = (y - kR * r - kB * b) / (1 - kR - kB);
          rgb = {255 * r, 255 * g, 255 * b};
        });
    QVERIFY2(std::abs(rgb[0] - 128) <= 1.5 && std::abs(rgb[1]) <= 1.5 && std::abs(rgb[2]) <= 1.5,
             qPrintable(QStringLiteral("%1 %2 %3").arg(rgb[0]).arg(rgb[1]).arg(rgb[2])));
  }

  // Good quality (the default) makes smaller files than draft for as good a picture, and VP9 no
  // larger than H.264.
  void theSoundChimesAtEachCrossingOfTheModel_data() {
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("longest");
    QTest::addColumn<double>("fromS");
    QTest::addColumn<double>("modelSPerS");
    QTest::newRow("flac in mkv") << "mkv" << QStringList{"--to", "8"} << "flac" << 51 << 0.0 << 1.0;
    QTest::newRow("aac in mp4, mid-run at 30 fps")
        << "mp4" << QStringList{"--fps", "30", "--from", "30.5", "--to", "38.5"} << "aac" << 40
        << 30.5 << 1.0;
    QTest::newRow("opus in webm, half speed")
        << "webm"
        << QStringList{"--half-speed", "--from", "100", "--to", "104", "--quality", "draft"}
        << "opus" << 60 << 100.0 << 0.5;
  }

  // One pendulum, so that each chime stands alone: the track is as long as the video, and a chime
  // sounds within 1 ms of each time the bob passes the middle, (2k + 1) x 15 / longest seconds.
  void theSoundChimesAtEachCrossingOfTheModel() {
    QFETCH(QString, suffix);
    QFETCH(QStringList, args);
    QFETCH(QString, codec);
    QFETCH(int, longest);
    QFETCH(double, fromS);
    QFETCH(double, modelSPerS);
    const QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("chimes.") + suffix);
    const Run run = Render(args + QStringList{"--count", "1", "--longest", QString::number(longest),
                                              "--sound", "-o", out});
    QCOMPARE(run.status, 0);

    const Stream video = Decode(out, [](int, const QImage&) {});
    const double videoS = video.frames / video.framesPerSecond;
    const Sound sound = DecodeSound(out);
    QCOMPARE(sound.codec, codec);
    QCOMPARE(sound.rate, 48000);
    // An MP4 says how long its sound is, as AAC decodes in whole frames of 1024 samples; the others
    // decode to the sample.
    const double decodedS = static_cast<double>(sound.samples.size()) / sound.rate;
    const double soundS = sound.durationS > 0 ? sound.durationS : decodedS;
    QVERIFY2(std::abs(sound.startS) < 0.0005, qPrintable(QString::number(sound.startS)));
    QVERIFY2(std::abs(soundS - videoS) < 0.001 && decodedS > videoS - 0.001,
             qPrintable(QStringLiteral("%1 s of sound, %2 s decoded, %3 s of video")
                            .arg(soundS)
                            .arg(decodedS)
                            .arg(videoS)));

    std::vector<double> expected;
    for (int k = 0;; ++k) {
      const double crossingS = (2 * k + 1) * 15.0 / longest;
      const double atS = (crossingS - fromS) / modelSPerS;
      if (atS >= videoS) break;
      if (atS >= 0) expected.push_back(atS);
    }
    const std::vector<double> onsets = Onsets(sound);
    QStringList off;
    for (size_t i = 0; i < std::max(onsets.size(), expected.size()); ++i) {
      const double heard = i < onsets.size() ? onsets[i] : NAN;
      const double crossed = i < expected.size() ? expected[i] : NAN;
      if (!(std::abs(heard - crossed) <= 0.001))
        off << QStringLiteral("%1/%2").arg(heard).arg(crossed);
    }
    QVERIFY2(off.isEmpty(), qPrintable(QStringLiteral("heard/crossed: ") + off.join(' ')));
    QVERIFY(expected.size() >= 8);
  }

  void qualityTradesTimeForBytes() {
    QTemporaryDir dir;
    const auto render = [&](const QString& name, const QString& quality) {
      const QString file = dir.filePath(name);
      const Run run = Render({"--to", "5.98", "--quality", quality, "-o", file});
      if (run.status != 0) qFatal("render failed: %s", qPrintable(run.err));
      double worst = 99;
      Decode(file, [&](int i, const QImage& image) {
        worst = std::min(worst, LumaPsnr(image, Expected(i * 0.02, 1)));
      });
      return std::pair{QFileInfo(file).size(), worst};
    };
    const auto [draft, draftPsnr] = render("draft.mp4", "draft");
    const auto [good, goodPsnr] = render("good.mp4", "good");
    const auto [vp9, vp9Psnr] = render("good.webm", "good");
    QVERIFY2(good < draft * 3 / 4, qPrintable(QStringLiteral("%1 %2").arg(good).arg(draft)));
    QVERIFY2(vp9 <= good, qPrintable(QStringLiteral("%1 %2").arg(vp9).arg(good)));
    for (const double psnr : {draftPsnr, goodPsnr, vp9Psnr}) QVERIFY(psnr >= 35);
    QVERIFY(goodPsnr >= draftPsnr - 0.5);
    QVERIFY(vp9Psnr >= goodPsnr - 0.5);
  }

  void gifHasEveryFrameInTheDrawingsOwnColours() {
    QTemporaryDir dir;
    const QString file = dir.filePath("run.gif");
    // 25 frames a second unless asked otherwise: each a twenty-fifth of model time.
    QCOMPARE(Render({"--from", "10", "--to", "10.96", "-o", file}).status, 0);
    QImage tenth;
    const Stream stream = Decode(file, [&](int i, const QImage& image) {
      if (i == 10) tenth = image;
    });
    QCOMPARE(stream.frames, 25);
    QCOMPARE(OffTheClock(stream, 25), QStringList());
    QCOMPARE(tenth, Expected(10.40, 1));
  }

  // --error draws the row as built: those pendulums longer or shorter by so many millimetres,
  // the others as designed.
  void aBuildsErrorsMoveTheirPendulums() {
    QTemporaryDir dir;
    const QString file = dir.filePath("built.png");
    const QStringList from = {"--view", "top", "--label", "none", "--from", "30", "-o", file};
    QCOMPARE(Render(from + QStringList{"--error", "8:5", "--error", "12:-0.25"}).status, 0);
    const QImage built = QImage(file).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(built, ExpectedFromAbove(30, TimeLabel::None, {{7, 0.5}, {11, -0.025}}));
    QVERIFY(built != ExpectedFromAbove(30, TimeLabel::None));
    QCOMPARE(Render(from + QStringList{"--error", "8:0"}).status, 0);
    QCOMPARE(QImage(file).convertToFormat(QImage::Format_RGB32),
             ExpectedFromAbove(30, TimeLabel::None));
  }

  void pngsAreSingleFramesOrASequenceByIndex() {
    QTemporaryDir dir;
    QCOMPARE(Render({"--from", "2", "-o", dir.filePath("one.png")}).status, 0);
    QCOMPARE(QImage(dir.filePath("one.png")).convertToFormat(QImage::Format_RGB32), Expected(2, 1));
    QCOMPARE(
        Render({"--from", "1", "--to", "1.1", "--scale", "2", "-o", dir.filePath("f-%03d.png")})
            .status,
        0);
    QCOMPARE(Entries(dir.path()), (QStringList{"f-050.png", "f-051.png", "f-052.png", "f-053.png",
                                               "f-054.png", "f-055.png", "one.png"}));
    QCOMPARE(QImage(dir.filePath("f-053.png")).convertToFormat(QImage::Format_RGB32),
             Expected(1.06, 2));
  }

  void theRunsEdgesAreAccepted_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("full speed, to the last frame")
        << QStringList{"--from", "239.96", "--to", "239.98", "-o", "f-%d.png"}
        << QStringList{"f-11998.png", "f-11999.png"};
    QTest::newRow("half speed, to the last frame")
        << QStringList{"--half-speed", "--from", "239.98", "--to", "239.99", "-o", "f-%d.png"}
        << QStringList{"f-23998.png", "f-23999.png"};
    QTest::newRow("the first frame")
        << QStringList{"--from", "0", "-o", "first.png"} << QStringList{"first.png"};
    // Regression: a % could not be in a name at all.
    QTest::newRow("%% in a video's name")
        << QStringList{"--to", "0.04", "-o", "50%%.mkv"} << QStringList{"50%.mkv"};
    QTest::newRow("%% in a sequence's name")
        << QStringList{"--from", "1", "--to", "1.02", "-o", "a%%-%d.png"}
        << QStringList{"a%-50.png", "a%-51.png"};
  }

  void theRunsEdgesAreAccepted() {
    QFETCH(QStringList, args);
    QFETCH(QStringList, written);
    QTemporaryDir dir;
    args.last() = dir.filePath(args.last());
    const Run run = Render(args);
    QCOMPARE(run.status, 0);
    QCOMPARE(Entries(dir.path()), written);
  }

  void theWrittenFileHasTheModeTheUmaskGives_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("video") << QStringList{"--to", "0.1", "-o", "run.mkv"};
    QTest::newRow("picture") << QStringList{"--from", "1", "-o", "one.png"};
  }

  void theWrittenFileHasTheModeTheUmaskGives() {
    // Regression: the file kept the 0600 of its temporary name.
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    args.last() = dir.filePath(args.last());
    const mode_t before = ::umask(027);
    const Run run = Render(args);
    ::umask(before);
    QCOMPARE(run.status, 0);
    struct stat written = {};
    QCOMPARE(::stat(QFile::encodeName(args.last()).constData(), &written), 0);
    QCOMPARE(written.st_mode & 0777, 0640u);
  }

  void refusesBadArgumentsBeforeWritingAnything_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QString grid = QStringLiteral("a multiple of 0.02 s from 0 to 239.98");
    const QString moments = QStringLiteral(
        ", or a moment: in line, two rows, three groups or four groups (--to: the first after "
        "--from)");
    QTest::newRow("unknown option") << QStringList{"--frobnicate", "-o", "x.mkv"}
                                    << "unknown option '--frobnicate'; see --help";
    // Regression: the command line went to Qt first, whose own options acted before the program's
    // (a platform that aborts, a network listener, a configuration read without end) or were
    // swallowed.
    for (const QStringList& qt : QList<QStringList>{{"--platform", "nosuch"},
                                                    {"-platform", "offscreen:configfile=/dev/zero"},
                                                    {"-platform", "vnc"},
                                                    {"-reverse"},
                                                    {"-plugin", "x"},
                                                    {"-session", "x"},
                                                    {"--style", "x"},
                                                    {"-platformpluginpath", "x"}}) {
      QTest::addRow("Qt's %s", qPrintable(qt.join(' ')))
          << qt + QStringList{"-o", "x.png"}
          << QStringLiteral("unknown option '%1'; see --help").arg(qt.first());
    }
    QTest::newRow("no output") << QStringList{} << "-o FILE is required";
    // Regression: an option's value that looked like an option was quoted as the option typed.
    QTest::newRow("a value like an option")
        << QStringList{"--title", "-count", "--count", "99", "-o", "x.mkv"}
        << "--count must be a whole number from 1 to 20";
    QTest::newRow("a file name like an option")
        << QStringList{"-count", "5", "-o", "--count"}
        << "-o --count: the name must end in .mkv, .mp4, .webm, .gif or .png";
    QTest::newRow("unknown view") << QStringList{"--view", "side", "-o", "x.mkv"}
                                  << "--view must be end, top or both";
    QTest::newRow("fps 61") << QStringList{"--fps", "61", "-o", "x.mkv"}
                            << "--fps must be a whole number from 1 to 60";
    QTest::newRow("off a 30 fps grid")
        << QStringList{"--fps", "30", "--from", "0.05", "-o", "x.mkv"}
        << "--from must be a model time on the frame grid: a multiple of 1/30 s from 0 to below "
           "240" +
               moments;
    QTest::newRow("off a 25 fps grid")
        << QStringList{"--fps", "25", "--to", "10.98", "-o", "x.mkv"}
        << "--to must be a model time on the frame grid: a multiple of 0.04 s from 0 to 239.96" +
               moments;
    for (const char* size : {"1920", "1920x", "0x0", "15x100", "3841x2160", "1920x2161", "-2x2"}) {
      QTest::addRow("size %s", size) << QStringList{"--size", size, "-o", "x.mkv"}
                                     << "--size must be WIDTHxHEIGHT, from 16x16 to 3840x2160";
    }
    QTest::newRow("error off the row") << QStringList{"--error", "16:1", "-o", "x.png"}
                                       << "--error must be I:MM, a pendulum from 1 to 15 and "
                                          "millimetres from -50 to 50, such as 3:-1.5, not '16:1'";
    QTest::newRow("error too large") << QStringList{"--error", "3:50.5", "-o", "x.png"}
                                     << "--error must be I:MM, a pendulum from 1 to 15 and "
                                        "millimetres from -50 to 50, such as 3:-1.5, not '3:50.5'";
    QTest::newRow("quality of a gif") << QStringList{"--quality", "best", "-o", "x.gif"}
                                      << "--quality is for .mp4 and .webm: a .gif is made one way "
                                         "only";
    QTest::newRow("quality of a lossless mkv")
        << QStringList{"--quality", "draft", "-o", "x.mkv"}
        << "--quality is for .mp4 and .webm: a .mkv is made one way only";
    QTest::newRow("gif too fast") << QStringList{"--fps", "60", "-o", "x.gif"}
                                  << "--fps 60: a .gif shows at most 50 frames a second";
    QTest::newRow("swing too wide") << QStringList{"--swing", "61", "-o", "x.png"}
                                    << "--swing must be degrees from 1 to 60, such as 12, not '61'";
    QTest::newRow("swing to the right") << QStringList{"--swing", "-12", "-o", "x.png"}
                                        << "--swing must be degrees from 1 to 60, such as 12, not "
                                           "'-12'";
    QTest::newRow("error twice") << QStringList{"--error", "3:1", "--error", "3:-1", "-o", "x.png"}
                                 << "--error gives pendulum 3 more than once";
    QTest::newRow("sound in a gif") << QStringList{"--sound", "-o", "x.gif"}
                                    << "--sound is for .mp4, .webm and .mkv: a .gif has no sound";
    QTest::newRow("sound in a png") << QStringList{"--sound", "-o", "x.png"}
                                    << "--sound is for .mp4, .webm and .mkv: a .png has no sound";
    QTest::newRow("odd size for 4:2:0") << QStringList{"--size", "1919x1080", "-o", "x.webm"}
                                        << "--size 1919x1080: .mp4 and .webm need an even width "
                                           "and height";
    QTest::newRow("size and scale")
        << QStringList{"--size", "640x480", "--scale", "2", "-o", "x.mkv"}
        << "--size and --scale cannot both be given";
    QTest::newRow("empty title") << QStringList{"--title", " \n", "-o", "x.mkv"}
                                 << "--title must not be empty";
    QTest::newRow("memory without a unit we know")
        << QStringList{"--memory", "4X", "-o", "x.mp4"}
        << "--memory must be a size such as 800M or 4G, not '4X'";
    QTest::newRow("unknown quality") << QStringList{"--quality", "high", "-o", "x.mp4"}
                                     << "--quality must be draft, good or best";
    QTest::newRow("unknown label") << QStringList{"--label", "minutes", "-o", "x.mkv"}
                                   << "--label must be time, seconds or none";
    // Regression: a repeated flag was taken, and a repeated -o reported as "--o".
    QTest::newRow("output twice") << QStringList{"-o", "x.mkv", "-o", "x.mp4"}
                                  << "-o is given more than once";
    QTest::newRow("flag twice") << QStringList{"--half-speed", "--half-speed", "-o", "x.mkv"}
                                << "--half-speed is given more than once";
    QTest::newRow("junk count") << QStringList{"--count", "12abc", "-o", "x.mkv"}
                                << "--count must be a whole number from 1 to 20";
    QTest::newRow("count 21") << QStringList{"--count", "21", "-o", "x.mkv"}
                              << "--count must be a whole number from 1 to 20";
    QTest::newRow("longest 0") << QStringList{"--longest", "0", "-o", "x.mkv"}
                               << "--longest must be a whole number from 1 to 60";
    QTest::newRow("scale 5") << QStringList{"--scale", "5", "-o", "x.mkv"}
                             << "--scale must be a whole number from 1 to 4";
    QTest::newRow("off the grid") << QStringList{"--from", "1.01", "-o", "x.mkv"}
                                  << "--from must be a model time on the frame grid: " + grid +
                                         moments;
    QTest::newRow("past the run") << QStringList{"--to", "240", "-o", "x.mkv"}
                                  << "--to must be a model time on the frame grid: " + grid +
                                         moments;
    QTest::newRow("nan") << QStringList{"--from", "nan", "-o", "x.mkv"}
                         << "--from must be a model time on the frame grid: " + grid + moments;
    QTest::newRow("from after to")
        << QStringList{"--from", "10", "--to", "5", "-o", "x.mkv"} << "--from 10 is after --to 5";
    QTest::newRow("unknown extension") << QStringList{"-o", "x.avi"}
                                       << "-o x.avi: the name must end in .mkv, .mp4, .webm, "
                                          ".gif or .png";
    QTest::newRow("number outside png") << QStringList{"-o", "x-%05d.mkv"}
                                        << "-o x-%05d.mkv: a name may hold one number field, "
                                           "%d or %05d, and only in a .png name; %% stands for "
                                           "a % of its own";
    QTest::newRow("a stray %") << QStringList{"-o", "50%.mkv"}
                               << "-o 50%.mkv: a name may hold one number field, %d or %05d, and "
                                  "only in a .png name; %% stands for a % of its own";
    QTest::newRow("range into one png")
        << QStringList{"--from", "1", "--to", "2", "-o", "x.png"}
        << "a single .png holds the frame at --from; put a number field in its name "
           "(frame-%05d.png) for a range";
  }

  void refusesBadArgumentsBeforeWritingAnything() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QTemporaryDir dir;
    for (QString& arg : args) {
      if (arg.startsWith("x")) arg = dir.filePath(arg);
    }
    const Run run = Render(args);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, QStringLiteral("veltaro-render: ") +
                          message.replace("-o x", "-o " + dir.filePath("x")) + '\n');
    QCOMPARE(Entries(dir.path()), QStringList());
  }

  void anUnwritablePlaceFailsAndLeavesNothing_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("missing folder") << "missing/run.mkv";
    QTest::newRow("a file as folder") << "plain/run.mp4";
    QTest::newRow("a folder as FILE") << "folder.mkv";
  }

  void anUnwritablePlaceFailsAndLeavesNothing() {
    QFETCH(QString, where);
    QTemporaryDir dir;
    QFile plain(dir.filePath("plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(QDir(dir.path()).mkdir("folder.mkv"));
    const Run run = Render({"--to", "1", "-o", dir.filePath(where)});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.startsWith("veltaro-render: cannot write"), qPrintable(run.err));
    QCOMPARE(Entries(dir.path()), QStringList{"plain"});
    QVERIFY(QFileInfo(dir.filePath("folder.mkv")).isDir());
  }

  void anInterruptedRenderLeavesTheOldFileAndNoTemporaryOne_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("atTheJoin");
    QTest::addColumn<bool>("unnamedFiles");  // whether the file system has them
    QTest::newRow("SIGINT") << SIGINT << false << true;
    QTest::newRow("SIGTERM") << SIGTERM << false << true;
    // Regression: these left the temporary files behind.
    QTest::newRow("SIGHUP") << SIGHUP << false << true;
    QTest::newRow("SIGQUIT") << SIGQUIT << false << true;
    // Regression: a stop while the parts were joined was ignored and FILE replaced.
    QTest::newRow("SIGINT at the join") << SIGINT << true << true;
    QTest::newRow("SIGHUP at the join") << SIGHUP << true << true;
    // Where the files have hidden names while they are written.
    QTest::newRow("SIGINT, no unnamed files") << SIGINT << false << false;
    QTest::newRow("SIGTERM, no unnamed files") << SIGTERM << false << false;
    QTest::newRow("SIGTERM at the join, no unnamed files") << SIGTERM << true << false;
  }

  void anInterruptedRenderLeavesTheOldFileAndNoTemporaryOne() {
    QFETCH(int, signal);
    QFETCH(bool, atTheJoin);
    QFETCH(bool, unnamedFiles);
    QTemporaryDir dir;
    const QString file = dir.filePath("run.mkv");
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an earlier render");
    old.close();

    QProcess process;
    if (!unnamedFiles) {
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(NO_UNNAMED_FILES));
      // The sanitizer's runtime need not come first for this.
      environment.insert(QStringLiteral("ASAN_OPTIONS"),
                         environment.value(QStringLiteral("ASAN_OPTIONS")) +
                             QStringLiteral(":verify_asan_link_order=0"));
      process.setProcessEnvironment(environment);
    }
    process.start(QStringLiteral(VELTARO_RENDER),
                  atTheJoin ? QStringList{"-o", file} : QStringList{"--scale", "4", "-o", file});
    QVERIFY(process.waitForStarted());
    if (atTheJoin) {
      // The join is short: look for it without pausing.
      QElapsedTimer deadline;
      deadline.start();
      while (!WritesIn(process.processId(), dir.path(), true) && deadline.elapsed() < 60000 &&
             process.state() == QProcess::Running) {
      }
      QVERIFY2(process.state() == QProcess::Running, "the render ended before its join was seen");
    } else {
      // Interrupt it once it writes its file, well before the end of the whole run.
      QTRY_VERIFY_WITH_TIMEOUT(WritesIn(process.processId(), dir.path()), 20000);
    }
    ::kill(static_cast<pid_t>(process.processId()), signal);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 1);
    QVERIFY(QString::fromUtf8(process.readAllStandardError()).contains("interrupted"));
    QCOMPARE(Entries(dir.path()), QStringList{"run.mkv"});
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("an earlier render"));
  }

  // A sequence takes its names only once every frame is written: interrupted, it leaves an
  // earlier sequence of the same names whole, and nothing beside it. Regression: 45 of 501 frames
  // were replaced.
  void anInterruptedSequenceLeavesTheEarlierOneWhole_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
  }

  void anInterruptedSequenceLeavesTheEarlierOneWhole() {
    QFETCH(int, signal);
    QTemporaryDir dir;
    QStringList earlier;
    for (int k = 0; k <= 100; ++k) {
      earlier << QStringLiteral("f-%1.png").arg(k, 5, 10, QLatin1Char('0'));
      QFile old(dir.filePath(earlier.last()));
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write("an earlier render");
    }
    const auto all = [&dir] {
      return QDir(dir.path())
          .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    };
    QProcess process;
    process.start(QStringLiteral(VELTARO_RENDER),
                  {"--scale", "4", "--to", "2", "-o", dir.filePath("f-%05d.png")});
    QVERIFY(process.waitForStarted());
    // Stopped once some of the new frames are written, before all are: waiting in a folder of
    // their own, or in place of the earlier ones.
    const auto framesWritten = [&] {
      qsizetype written = 0;
      for (const QString& name : all()) {
        const QFileInfo entry(dir.filePath(name));
        if (entry.isDir()) written += QDir(entry.filePath()).entryList(QDir::Files).size();
        if (entry.isFile() && entry.size() != qint64{17}) ++written;
      }
      return written;
    };
    QTRY_VERIFY_WITH_TIMEOUT(framesWritten() >= 3, 30000);
    ::kill(static_cast<pid_t>(process.processId()), signal);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 1);
    QVERIFY(QString::fromUtf8(process.readAllStandardError()).contains("interrupted"));
    QCOMPARE(all(), earlier);
    for (const QString& name : earlier) {
      QFile old(dir.filePath(name));
      QVERIFY(old.open(QIODevice::ReadOnly));
      QCOMPARE(old.readAll(), QByteArray("an earlier render"));
    }
  }

  // On a disk that fills, a sequence fails with the earlier one whole and the space given back.
  // Regression: 76 frames were replaced, and the disk left full.
  void aSequenceOnAFullDiskLeavesTheEarlierOneWhole() {
    if (::geteuid() != 0) QSKIP("a small disk of its own needs root to mount");
    QTemporaryDir dir;
    // A disk of 640 kB in a mount namespace of the shell's own, with 101 frames of an earlier
    // sequence on it; what it says: the render's status, its files and their contents, and the
    // space used before and after.
    const QString script = QStringLiteral(
        "mount --make-rprivate / && mount -t tmpfs -o size=640k tmpfs \"$1\" && cd \"$1\" && "
        "for k in $(seq -f %05g 0 100); do echo earlier > f-$k.png; done && "
        "before=$(df --output=used . | tail -1) && "
        "{ \"$2\" --scale 2 --to 2 -o f-%05d.png 2>/dev/null; s=$?; } && "
        "echo \"status $s\" && ls -A | wc -l && cat f-*.png | sort -u && "
        "echo \"used $before $(df --output=used . | tail -1)\"");
    QProcess shell;
    shell.start(QStringLiteral("unshare"),
                {"-m", "bash", "-c", script, "bash", dir.path(), QStringLiteral(VELTARO_RENDER)});
    QVERIFY(shell.waitForFinished(60000));
    const QString said = QString::fromUtf8(shell.readAllStandardOutput());
    if (shell.exitCode() != 0 && said.isEmpty()) QSKIP("no mount namespace here");
    const QStringList lines = said.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("status 1"));
    QCOMPARE(lines[1].trimmed(), QStringLiteral("101"));
    QCOMPARE(lines[2], QStringLiteral("earlier"));
    const QStringList used = lines[3].split(' ', Qt::SkipEmptyParts);
    QCOMPARE(used.size(), 3);
    QCOMPARE(used[2], used[1]);
  }

  // Regression: a platform inherited from a desktop's profile, with no display to reach (as over
  // ssh or from cron), aborted the program before it read its command line.
  void needsNoDisplayWhateverThePlatformSays_data() {
    QTest::addColumn<QString>("platform");
    QTest::newRow("wayland") << "wayland";
    QTest::newRow("xcb") << "xcb";
  }

  void needsNoDisplayWhateverThePlatformSays() {
    QFETCH(QString, platform);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("QT_QPA_PLATFORM", platform);
    const auto render = [&](const QStringList& args) {
      return RunProgram(QStringLiteral(VELTARO_RENDER), args, 30000, environment);
    };
    QTemporaryDir dir;
    QCOMPARE(render({"--help"}).status, 0);
    const Run refused = render({"--count", "0", "-o", dir.filePath("x.png")});
    QCOMPARE(refused.status, 2);
    QCOMPARE(refused.err, "veltaro-render: --count must be a whole number from 1 to 20\n");
    QCOMPARE(render({"--from", "30", "-o", dir.filePath("x.png")}).status, 0);
    QCOMPARE(Entries(dir.path()), QStringList{"x.png"});
  }

  // A render that cannot be done fails in one line, leaves FILE as it was and nothing beside it:
  // on a full disk (a file-size limit stands in for one), without threads or memory enough, and
  // for a FILE its user may not write. Run as a plain user, since root passes over the limits.
  void failsCleanlyWhereItCannotWrite_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("range");
    QTest::addColumn<int>("limit");  // the resource limited, or -1
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("status");  // the exit status; -1 where it may yet succeed or fail
    const QStringList second = {"--from", "33"};
    const QStringList oneSecond = {"--to", "1"};
    // Regression: a PNG on a full disk was reported as written, and replaced FILE with nothing.
    // (The size limit stands for a full disk; a render past it was killed without a word.)
    QTest::newRow("full disk, .png")
        << "old.png" << second << int(RLIMIT_FSIZE) << qint64{1000} << 1;
    QTest::newRow("full disk, a sequence")
        << "old-%05d.png" << QStringList{"--from", "30", "--to", "30.2"} << int(RLIMIT_FSIZE)
        << qint64{1000} << 1;
    for (const char* name : {"old.mkv", "old.mp4", "old.webm", "old.gif"}) {
      QTest::addRow("full disk, %s", name + 3)
          << name << oneSecond << int(RLIMIT_FSIZE) << qint64{1000} << 1;
    }
    // Regression: a thread that could not start, or memory that ran out, ended in std::terminate
    // or a crash and left the parts behind.
    QTest::newRow("no thread to spare")
        << "old.mkv" << QStringList{"--to", "9.98"} << int(RLIMIT_NPROC) << qint64{1} << 1;
    // Threads enough for one part (its own, its encoder's, and the main one), not for five.
    QTest::newRow("threads for one part")
        << "old.mkv" << QStringList{"--to", "9.98"} << int(RLIMIT_NPROC) << qint64{3} << 0;
    QTest::newRow("little memory") << "old.mkv" << QStringList{"--scale", "4", "--to", "3.98"}
                                   << int(RLIMIT_AS) << (qint64{1} << 30) << -1;
    // Regression: VP9 short of memory said "Invalid argument", or ended the program from a
    // thread (std::bad_alloc, exit 134).
    for (const qint64 mb : {300, 500}) {
      QTest::addRow("%lld MB for VP9 at 4x", static_cast<long long>(mb))
          << "old.webm" << QStringList{"--scale", "4", "--to", "3.98"} << int(RLIMIT_AS)
          << (mb << 20) << -1;
    }
    // Regression: a write-protected FILE was replaced, where cp refuses.
    QTest::newRow("write-protected") << "old.png" << second << -1 << qint64{0} << 1;
  }

  void failsCleanlyWhereItCannotWrite() {
    QFETCH(QString, name);
    QFETCH(QStringList, range);
    QFETCH(int, limit);
    QFETCH(qint64, value);
    QFETCH(int, status);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer reserves terabytes of address space and starts threads of its own.
    if (limit == RLIMIT_AS || limit == RLIMIT_NPROC) QSKIP("not under AddressSanitizer");
#endif
    QTemporaryDir dir;
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                  QFileDevice::WriteOther | QFileDevice::ExeOther));
    // The program where a plain user may run it.
    const QString program = dir.filePath("veltaro-render");
    QVERIFY(QFile::copy(QStringLiteral(VELTARO_RENDER), program));
    const QString old = dir.filePath(QString(name).replace("%05d", "01500"));
    QFile file(old);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("an earlier render");
    file.close();
    // The plain user's own file. Regression: the user was nobody (65534), whose process count
    // took in every other process of nobody's on the machine, so "threads for one part" failed
    // beside another test or program run as nobody.
    const uid_t user = UnusedUserId();
    if (::geteuid() == 0) QCOMPARE(::chown(QFile::encodeName(old).constData(), user, user), 0);
    if (limit < 0)
      QVERIFY(QFile::setPermissions(old, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    const QStringList before = Entries(dir.path());

    QProcess process;
    process.setChildProcessModifier([limit, value, user] {
      // In the child, between fork and exec: only async-signal-safe calls.
      if (::geteuid() == 0 &&
          (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)) {
        ::_exit(99);
      }
      if (limit >= 0) {
        const rlimit bound = {static_cast<rlim_t>(value), static_cast<rlim_t>(value)};
        ::setrlimit(limit, &bound);
      }
    });
    process.start(program, range + QStringList{"-o", dir.filePath(name)});
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    if (status == 0 || (status < 0 && process.exitCode() == 0)) {
      QCOMPARE(process.exitCode(), 0);
      QVERIFY2(err.startsWith("veltaro-render: wrote"), qPrintable(err));
      return;
    }
    QCOMPARE(process.exitCode(), 1);
    // One line of ours, after any x264 prints itself where it cannot allocate what it logs with.
    QStringList lines = err.split('\n', Qt::SkipEmptyParts);
    while (lines.size() > 1 && lines.front().startsWith("x264 [error]: malloc"))
      lines.removeFirst();
    QVERIFY2(lines.size() == 1 && err.endsWith('\n'), qPrintable(err));
    QVERIFY2(lines.front().startsWith("veltaro-render: "), qPrintable(err));
    // Out of memory, or too little of it for one part, named (ulimit -v holds the budget).
    if (limit == RLIMIT_AS) {
      QVERIFY2(lines.front().contains("out of memory") || lines.front().contains("ulimit -v"),
               qPrintable(err));
    }
    QCOMPARE(Entries(dir.path()), before);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("an earlier render"));
  }

  // A symbolic link is followed, as editors save: the file it names is replaced, the link kept.
  // Regression: the link itself was replaced by a file, its target left stale.
  void aLinkKeepsPointingAtTheNewFile() {
    QTemporaryDir dir;
    QFile target(dir.filePath("target.png"));
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.write("an earlier render");
    target.close();
    QVERIFY(QFile::link("target.png", dir.filePath("link.png")));
    QCOMPARE(Render({"--from", "30", "-o", dir.filePath("link.png")}).status, 0);
    QCOMPARE(QFileInfo(dir.filePath("link.png")).symLinkTarget(), dir.filePath("target.png"));
    QImage written(dir.filePath("target.png"));
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32), Expected(30, 1));
    QCOMPARE(Entries(dir.path()), (QStringList{"link.png", "target.png"}));
  }

  // Regression: a name of 248 to 255 characters left no room for the temporary file's, and the
  // render failed with "cannot write : No such file or directory".
  void aNameAsLongAsTheSystemAllowsIsWritten() {
    QTemporaryDir dir;
    const QString name = QString(251, 'w') + ".png";
    QCOMPARE(Render({"--from", "30", "-o", dir.filePath(name)}).status, 0);
    QCOMPARE(Entries(dir.path()), QStringList{name});
  }

  // What no handler can catch leaves nothing either: the file being written has no name until it
  // is complete. Regression: each kill left up to 9 hidden files, which no later run removed.
  void aKilledRenderLeavesNothing() {
    QTemporaryDir dir;
    const QString file = dir.filePath("run.mkv");
    QProcess process;
    process.start(QStringLiteral(VELTARO_RENDER), {"--scale", "4", "-o", file});
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(WritesIn(process.processId(), dir.path()), 20000);
    process.kill();
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(Entries(dir.path()), QStringList());
    QCOMPARE(Render({"--to", "1", "-o", file}).status, 0);
    QCOMPARE(Entries(dir.path()), QStringList{"run.mkv"});
  }

  // -o - and /dev/stdout send one PNG frame down a pipe, the frame a file of it holds; a range is
  // refused there. A name of Latin-1 bytes is written as those bytes.
  void writesOnePngToStandardOutputAndNamesAsTheirBytes() {
    QTemporaryDir dir;
    QCOMPARE(Render({"--from", "15", "-o", dir.filePath("f.png")}).status, 0);
    const QImage file(dir.filePath("f.png"));
    QVERIFY(!file.isNull());
    for (const char* output : {"-", "/dev/stdout"}) {
      QProcess process;
      process.start(QStringLiteral(VELTARO_RENDER), {"--from", "15", "-o", output});
      QVERIFY(process.waitForFinished(30000));
      QCOMPARE(process.exitCode(), 0);
      QCOMPARE(QImage::fromData(process.readAllStandardOutput(), "PNG"), file);
    }
    const Run range = Render({"--to", "3", "-o", "-"});
    QCOMPARE(range.status, 2);
    QVERIFY2(range.err.startsWith("veltaro-render: standard output takes one .png frame"),
             qPrintable(range.err));

    QProcess shell;
    shell.setWorkingDirectory(dir.path());
    shell.start(QStringLiteral("bash"),
                {"-c", QStringLiteral("'%1' --to 0.1 -o $'old\\xe9.mkv' && ls -b | grep -c "
                                      "'old\\\\351.mkv'")
                           .arg(QStringLiteral(VELTARO_RENDER))});
    QVERIFY(shell.waitForFinished(30000));
    QCOMPARE(shell.exitCode(), 0);
    QCOMPARE(shell.readAllStandardOutput(), QByteArray("1\n"));
    QVERIFY2(shell.readAllStandardError().contains("wrote old\\xe9.mkv"), "the name escaped");
  }

  void helpAndVersion() {
    const Run help = Render({"--help"});
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.contains("frame-%05d.png"));
    QCOMPARE(Render({"--version"}).out, QStringLiteral("veltaro-render " VELTARO_VERSION "\n"));
  }
};

QTEST_MAIN(RenderTest)
#include "render_test.moc"
