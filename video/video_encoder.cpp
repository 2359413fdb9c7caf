// SPDX-License-Identifier: MIT
// Writing frames of 32-bit pixels into a video file with FFmpeg's libraries.
#include "video_encoder.h"

#include "av_handles.h"
#include "container.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

namespace veltaro::video {

namespace {

struct Codec {
  const char* encoder;
  AVPixelFormat pixels;
};

Codec CodecOf(VideoFormat format) {
  switch (format) {
    case VideoFormat::Mp4:
      return {"libx264", AV_PIX_FMT_YUV420P};
    case VideoFormat::WebM:
      return {"libvpx-vp9", AV_PIX_FMT_YUV420P};
    case VideoFormat::Gif:
      return {"gif", AV_PIX_FMT_PAL8};
    case VideoFormat::Mkv:
      break;
  }
  return {"libx264rgb", AV_PIX_FMT_BGR0};
}

// Encoder options: H.264 and VP9 well above 35 dB on this drawing (the worst frame's luma). Draft
// keeps a whole run to seconds; good gives H.264 at x264's medium and VP9 smaller still at a
// higher quality (6 s at 473 x 315: H.264 1.55 MB draft, 0.84 MB good; VP9 2.6 MB draft, 0.63 MB
// good). The lossless one is H.264 on the RGB planes at quantiser 0: a third of FFV1's time for
// fewer bytes, and FFV1 zeroes 148 bytes a pixel for its worst-case frame (353 MB at
// 1892 x 1260), which no memory budget holds.
void SetOptions(VideoFormat format, Quality quality, AVDictionary** options) {
  switch (format) {
    case VideoFormat::Mp4: {
      const char* preset = quality == Quality::Draft  ? "superfast"
                           : quality == Quality::Good ? "medium"
                                                      : "slow";
      av_dict_set(options, "preset", preset, 0);
      av_dict_set(options, "crf", "20", 0);
      // x264 looks 40 frames ahead at medium, 186 bytes a pixel of them; 10 make the same bytes
      // (at 3840 x 2160 too) in 85, where fewer and fewer B-frames and references would make
      // files a sixteenth larger.
      if (quality != Quality::Draft) av_dict_set(options, "rc-lookahead", "10", 0);
      break;
    }
    case VideoFormat::WebM:
      if (quality == Quality::Draft) {
        av_dict_set(options, "deadline", "realtime", 0);
        av_dict_set(options, "cpu-used", "8", 0);
        av_dict_set(options, "crf", "24", 0);
      } else {
        av_dict_set(options, "deadline", "good", 0);
        av_dict_set(options, "cpu-used", quality == Quality::Good ? "1" : "0", 0);
        av_dict_set(options, "crf", "40", 0);
      }
      av_dict_set(options, "row-mt", "1", 0);
      // libvpx holds room for 25 frames ahead unless told: 130 MB at 1892 x 1260.
      av_dict_set(options, "lag-in-frames", "0", 0);
      av_dict_set(options, "b", "0", 0);
      break;
    case VideoFormat::Mkv:
      av_dict_set(options, "preset", "ultrafast", 0);
      av_dict_set(options, "qp", "0", 0);
      break;
    case VideoFormat::Gif:
      break;
  }
}

// BT.709 in limited range, the matrix of sRGB's own primaries, at every size: a player that reads
// the tags gets the colours back at any size, and one that ignores them (and takes BT.709 for HD,
// as most do) at every size a slide or the web uses. Luma per pixel, chroma from the average of
// each 2 x 2 block. Fixed point with 16 fraction bits.
// `pixels` rows are `stride` words apart, and width and height are the frame's, both even.
void ToYuv420(const uint32_t* pixels, ptrdiff_t stride, int width, int height, AVFrame* frame) {
  constexpr int kShift = 16;
  constexpr int kHalf = 1 << (kShift - 1);
  const auto r = [](uint32_t p) { return static_cast<int>((p >> 16) & 0xff); };
  const auto g = [](uint32_t p) { return static_cast<int>((p >> 8) & 0xff); };
  const auto b = [](uint32_t p) { return static_cast<int>(p & 0xff); };
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = pixels + y * stride;
    uint8_t* luma = frame->data[0] + static_cast<ptrdiff_t>(y) * frame->linesize[0];
    for (int x = 0; x < width; ++x) {
      const uint32_t p = row[x];
      luma[x] = static_cast<uint8_t>(
          (11966 * r(p) + 40254 * g(p) + 4064 * b(p) + (16 << kShift) + kHalf) >> kShift);
    }
  }
  for (int y = 0; y < height / 2; ++y) {
    const uint32_t* top = pixels + 2 * static_cast<ptrdiff_t>(y) * stride;
    const uint32_t* bottom = top + stride;
    uint8_t* cb = frame->data[1] + static_cast<ptrdiff_t>(y) * frame->linesize[1];
    uint8_t* cr = frame->data[2] + static_cast<ptrdiff_t>(y) * frame->linesize[2];
    for (int x = 0; x < width / 2; ++x) {
      const ptrdiff_t left = 2 * static_cast<ptrdiff_t>(x);
      const uint32_t q[4] = {top[left], top[left + 1], bottom[left], bottom[left + 1]};
      const int sr = r(q[0]) + r(q[1]) + r(q[2]) + r(q[3]);
      const int sg = g(q[0]) + g(q[1]) + g(q[2]) + g(q[3]);
      const int sb = b(q[0]) + b(q[1]) + b(q[2]) + b(q[3]);
      // The sums are four pixels' worth: divide by four along with the fixed point.
      cb[x] = static_cast<uint8_t>(
          (-6596 * sr - 22188 * sg + 28784 * sb + (128 << (kShift + 2)) + (kHalf << 2)) >>
          (kShift + 2));
      cr[x] = static_cast<uint8_t>(
          (28784 * sr - 26145 * sg - 2639 * sb + (128 << (kShift + 2)) + (kHalf << 2)) >>
          (kShift + 2));
    }
  }
}

constexpr size_t kPaletteSize = 256;

// Each pixel as the index of its colour in the palette, which goes with the frame.
bool ToPalette(const FrameView& picture, const std::vector<uint32_t>& colours, AVFrame* frame) {
  auto* palette = reinterpret_cast<uint32_t*>(frame->data[1]);
  std::fill_n(palette, kPaletteSize, 0xff000000u);
  for (size_t i = 0; i < colours.size(); ++i) palette[i] = colours[i] | 0xff000000u;
  uint8_t last = 0;  // neighbours mostly share a colour
  for (int y = 0; y < picture.height; ++y) {
    const uint32_t* row = picture.pixels + static_cast<ptrdiff_t>(y) * picture.stride;
    uint8_t* out = frame->data[0] + static_cast<ptrdiff_t>(y) * frame->linesize[0];
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t colour = row[x] | 0xff000000u;
      if (palette[last] != colour) {
        const auto found = std::find(palette, palette + colours.size(), colour);
        if (found == palette + colours.size()) return false;
        last = static_cast<uint8_t>(found - palette);
      }
      out[x] = last;
    }
  }
  return true;
}

}  // namespace

int PaddedSize(VideoFormat format, int size) {
  const bool subsampled = CodecOf(format).pixels == AV_PIX_FMT_YUV420P;
  return subsampled ? size + size % 2 : size;
}

// Frames are converted on the caller's thread into a small pool and encoded and written on a worker
// thread, so that drawing the next frame overlaps encoding this one.
struct VideoEncoder::Impl {
  // One frame filled while the other is encoded: more hold more memory (4 frames of BGR0 are
  // 133 MB at 3840 x 2160) and make no render faster.
  static constexpr int kPoolFrames = 2;

  VideoSettings settings;
  Codec codec;
  OutputPtr container;
  CodecContextPtr encoder;
  AVStream* stream = nullptr;  // owned by the container
  PacketPtr packet;
  // The picture with its padding, in 32-bit pixels, for conversion; empty where it needs none.
  std::vector<uint32_t> padded;
  int64_t nextPts = 0;

  std::mutex lock;
  std::condition_variable changed;
  std::vector<FramePtr> idle;   // converted into next
  std::deque<FramePtr> queued;  // waiting to be encoded
  bool finishing = false;
  std::string workerError;
  std::thread worker;
  // Between the header and the trailer. A file abandoned there still gets its trailer, which the
  // muxer needs to free what it holds (the GIF muxer a packet); the file is removed anyway.
  bool trailerDue = false;

  // The worker ends before the handles it uses are freed.
  ~Impl() {
    stopWorker();
    if (trailerDue) av_write_trailer(container.get());
  }

  void stopWorker() {
    {
      std::lock_guard<std::mutex> guard(lock);
      finishing = true;
    }
    changed.notify_all();
    if (worker.joinable()) worker.join();
  }
};

bool VideoEncoder::fail(const std::string& what, int code) {
  if (error_.empty()) error_ = code != 0 ? what + ": " + AvError(code) : what;
  return false;
}

VideoEncoder::VideoEncoder(const std::string& path, const VideoSettings& settings)
    : impl_(std::make_unique<Impl>()) {
  Impl& d = *impl_;
  d.settings = settings;
  d.codec = CodecOf(settings.format);
  const int width = PaddedSize(settings.format, settings.width);
  const int height = PaddedSize(settings.format, settings.height);

  const char* muxer = MuxerOf(settings.format);
  AVFormatContext* container = nullptr;
  if (int code = avformat_alloc_output_context2(&container, nullptr, muxer, path.c_str());
      code < 0) {
    fail("cannot make a " + std::string(muxer) + " file", code);
    return;
  }
  d.container.reset(container);
  const AVCodec* codec = avcodec_find_encoder_by_name(d.codec.encoder);
  if (codec == nullptr) {
    fail("this FFmpeg has no " + std::string(d.codec.encoder) + " encoder");
    return;
  }
  d.encoder.reset(avcodec_alloc_context3(codec));
  d.packet.reset(av_packet_alloc());
  if (d.encoder == nullptr || d.packet == nullptr) {
    fail("out of memory");
    return;
  }
  d.encoder->width = width;
  d.encoder->height = height;
  d.encoder->pix_fmt = d.codec.pixels;
  d.encoder->time_base = {1, settings.framesPerSecond};
  d.encoder->framerate = {settings.framesPerSecond, 1};
  d.encoder->thread_count = settings.threads;
  if (d.codec.pixels == AV_PIX_FMT_BGR0) {
    d.encoder->colorspace = AVCOL_SPC_RGB;
    d.encoder->color_primaries = AVCOL_PRI_BT709;
    d.encoder->color_trc = AVCOL_TRC_IEC61966_2_1;
  }
  if (d.codec.pixels == AV_PIX_FMT_YUV420P) {
    // How the frames were converted, for players: sRGB pictures, BT.709 matrix in limited range,
    // chroma the average of each 2 x 2 block, so sited at its centre.
    d.encoder->colorspace = AVCOL_SPC_BT709;
    d.encoder->color_range = AVCOL_RANGE_MPEG;
    d.encoder->color_primaries = AVCOL_PRI_BT709;
    d.encoder->color_trc = AVCOL_TRC_IEC61966_2_1;
    d.encoder->chroma_sample_location = AVCHROMA_LOC_CENTER;
  }
  if (d.container->oformat->flags & AVFMT_GLOBALHEADER) {
    d.encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  }
  if (d.codec.pixels == AV_PIX_FMT_PAL8 &&
      (settings.palette.empty() || settings.palette.size() > kPaletteSize)) {
    fail("a GIF needs a palette of 1 to 256 colours");
    return;
  }
  AVDictionary* options = nullptr;
  SetOptions(settings.format, settings.quality, &options);
  const int opened = avcodec_open2(d.encoder.get(), codec, &options);
  av_dict_free(&options);
  if (opened < 0) {
    fail("cannot start the " + std::string(d.codec.encoder) + " encoder", opened);
    return;
  }

  d.stream = avformat_new_stream(d.container.get(), nullptr);
  if (d.stream == nullptr) {
    fail("out of memory");
    return;
  }
  d.stream->time_base = d.encoder->time_base;
  d.stream->avg_frame_rate = d.encoder->framerate;
  if (int code = avcodec_parameters_from_context(d.stream->codecpar, d.encoder.get()); code < 0) {
    fail("cannot describe the stream", code);
    return;
  }

  for (int i = 0; i < Impl::kPoolFrames; ++i) {
    FramePtr frame(av_frame_alloc());
    if (frame == nullptr) {
      fail("out of memory");
      return;
    }
    frame->format = d.codec.pixels;
    frame->width = width;
    frame->height = height;
    if (int code = av_frame_get_buffer(frame.get(), 0); code < 0) {
      fail("out of memory");
      return;
    }
    d.idle.push_back(std::move(frame));
  }
  // An odd picture is converted from a copy with the background around it.
  if (width != settings.width || height != settings.height) {
    d.padded.assign(static_cast<size_t>(width) * static_cast<size_t>(height), settings.background);
  }

  if (!(d.container->oformat->flags & AVFMT_NOFILE)) {
    if (int code = avio_open(&d.container->pb, path.c_str(), AVIO_FLAG_WRITE); code < 0) {
      fail("cannot write " + path, code);
      return;
    }
  }
  if (int header = WriteHeader(d.container.get(), settings.format, settings.info); header < 0) {
    fail("cannot write the file's header", header);
    return;
  }
  d.trailerDue = true;
  try {
    d.worker = std::thread([this] { encodeQueued(); });
  } catch (const std::system_error& error) {
    // Too many threads for the process's limits: a failure like any other.
    fail("cannot start a thread: " + std::string(std::strerror(error.code().value())));
  }
}

VideoEncoder::~VideoEncoder() = default;

// Converts the picture into a frame of the pool, waiting for one to come free.
bool VideoEncoder::write(const FrameView& picture) {
  if (!ok()) return false;
  Impl& d = *impl_;
  if (picture.width != d.settings.width || picture.height != d.settings.height) {
    return fail("a frame of the wrong size");
  }
  // Taken from the pool: should this write fail, the frame is freed here.
  FramePtr frame;
  {
    std::unique_lock<std::mutex> guard(d.lock);
    d.changed.wait(guard, [&] { return !d.idle.empty() || !d.workerError.empty(); });
    if (!d.workerError.empty()) return fail(d.workerError);
    frame = std::move(d.idle.back());
    d.idle.pop_back();
  }
  // The encoder may still hold a reference to this frame's last pictures: then it gets new ones.
  if (int code = av_frame_make_writable(frame.get()); code < 0) return fail("out of memory");

  const auto rowOf = [&](int y) {
    return picture.pixels + static_cast<ptrdiff_t>(y) * picture.stride;
  };
  switch (d.settings.format) {
    case VideoFormat::Mkv:
      for (int y = 0; y < picture.height; ++y) {
        std::copy_n(rowOf(y), picture.width,
                    reinterpret_cast<uint32_t*>(frame->data[0] +
                                                static_cast<ptrdiff_t>(y) * frame->linesize[0]));
      }
      break;
    case VideoFormat::Gif:
      if (!ToPalette(picture, d.settings.palette, frame.get())) {
        return fail("a frame holds a colour not in its palette");
      }
      break;
    case VideoFormat::Mp4:
    case VideoFormat::WebM:
      if (d.padded.empty()) {
        ToYuv420(picture.pixels, picture.stride, frame->width, frame->height, frame.get());
        break;
      }
      for (int y = 0; y < picture.height; ++y) {
        std::copy_n(rowOf(y), picture.width,
                    d.padded.data() + static_cast<ptrdiff_t>(y) * frame->width);
      }
      ToYuv420(d.padded.data(), frame->width, frame->width, frame->height, frame.get());
      break;
  }
  frame->pts = d.nextPts++;
  {
    std::lock_guard<std::mutex> guard(d.lock);
    d.queued.push_back(std::move(frame));
  }
  d.changed.notify_all();
  return true;
}

// The worker: encodes the queued frames in order and writes their packets, until finishing.
void VideoEncoder::encodeQueued() try {
  Impl& d = *impl_;
  for (;;) {
    FramePtr frame;
    {
      std::unique_lock<std::mutex> guard(d.lock);
      d.changed.wait(guard, [&] { return !d.queued.empty() || d.finishing; });
      if (d.queued.empty()) return;
      frame = std::move(d.queued.front());
      d.queued.pop_front();
    }
    std::string error;
    // The encoder takes its own reference to the frame's pictures.
    if (int code = avcodec_send_frame(d.encoder.get(), frame.get()); code < 0) {
      error = "cannot encode a frame: " + AvError(code);
    } else {
      error = drain();
    }
    {
      std::lock_guard<std::mutex> guard(d.lock);
      d.idle.push_back(std::move(frame));
      if (!error.empty()) d.workerError = error;
    }
    d.changed.notify_all();
    if (!error.empty()) return;
  }
} catch (const std::bad_alloc&) {
  // Regression: a message that could not be allocated ended the program from this thread. This
  // one is short enough to need no memory of its own.
  {
    std::lock_guard<std::mutex> guard(impl_->lock);
    impl_->workerError = "out of memory";
  }
  impl_->changed.notify_all();
}

// Moves every packet the encoder has ready into the file; says what went wrong, if anything.
std::string VideoEncoder::drain() {
  Impl& d = *impl_;
  return WritePackets(d.encoder.get(), d.stream, d.container.get(), d.packet.get(), 1, "a frame");
}

bool VideoEncoder::finish() {
  if (!ok()) return false;
  Impl& d = *impl_;
  d.stopWorker();
  if (!d.workerError.empty()) return fail(d.workerError);
  if (int code = avcodec_send_frame(d.encoder.get(), nullptr); code < 0) {
    return fail("cannot finish encoding", code);
  }
  if (std::string error = drain(); !error.empty()) return fail(error);
  d.trailerDue = false;
  if (int code = av_write_trailer(d.container.get()); code < 0)
    return fail("cannot finish the file", code);
  if (!(d.container->oformat->flags & AVFMT_NOFILE)) {
    if (int code = avio_closep(&d.container->pb); code < 0)
      return fail("cannot finish the file", code);
  }
  return true;
}

void SilenceLibraryLog() {
  av_log_set_level(AV_LOG_QUIET);
}

}  // namespace veltaro::video
