// SPDX-License-Identifier: MIT
// Reading a filmed clip frame by frame, one packet loop over FFmpeg's demuxer and decoder.
#include "video_decoder.h"

#include "av_handles.h"

extern "C" {
#include <libavutil/dict.h>
#include <libavutil/display.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

namespace veltaro::video {

namespace {

struct FreeScaler {
  void operator()(SwsContext* context) const { sws_freeContext(context); }
};
using ScalerPtr = std::unique_ptr<SwsContext, FreeScaler>;

constexpr int kQuarterTurnDeg = 90;
// A display matrix: three rows of three 32-bit numbers.
constexpr size_t kDisplayMatrixBytes = 9 * sizeof(int32_t);

constexpr int kMaxBlock = 16;
// The frames a decoder holds at the least, for its references and the one it makes.
constexpr int kFramesToDecode = 4;

// Whether a frame's brightness is its first plane, a byte a pixel: the YUV formats phones film in.
bool LumaIsFirstPlane(int format) {
  const AVPixFmtDescriptor* d = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(format));
  return d != nullptr && !(d->flags & (AV_PIX_FMT_FLAG_RGB | AV_PIX_FMT_FLAG_PAL)) &&
         d->nb_components >= 1 && d->comp[0].plane == 0 && d->comp[0].step == 1 &&
         d->comp[0].depth == 8 && d->comp[0].shift == 0 && d->comp[0].offset == 0;
}

// The mean of each `factor` x `factor` block of a plane, into `out` (width / factor across): each
// block's rows summed down the whole width first, which the compiler does many bytes at a time.
// Expects a factor of at most kMaxBlock, whose sums fit 16 bits.
void AverageBlocks(const uint8_t* plane, int linesize, int width, int height, int factor,
                   std::vector<uint16_t>& columns, std::vector<uint8_t>& out) {
  const int outWidth = width / factor;
  const int outHeight = height / factor;
  out.resize(static_cast<size_t>(outWidth) * outHeight);
  columns.resize(static_cast<size_t>(width));
  // A division by the block's area as a multiplication: to within one level of 255.
  constexpr int kShift = 24;
  const uint64_t area = static_cast<uint64_t>(factor) * static_cast<uint64_t>(factor);
  const uint64_t inverse = ((uint64_t{1} << kShift) + area / 2) / area;
  for (int oy = 0; oy < outHeight; ++oy) {
    std::fill(columns.begin(), columns.end(), 0);
    for (int dy = 0; dy < factor; ++dy) {
      const uint8_t* row = plane + static_cast<ptrdiff_t>(oy * factor + dy) * linesize;
      uint16_t* sum = columns.data();
      // In runs of a fixed length through copies of their own, which the compiler turns into a
      // few wide adds (the plane's bytes could otherwise be the sums' own).
      constexpr int kRun = 32;
      int x = 0;
      for (; x + kRun <= width; x += kRun) {
        std::array<uint8_t, kRun> bytes;
        std::array<uint16_t, kRun> sums;
        std::memcpy(bytes.data(), row + x, kRun);
        std::memcpy(sums.data(), sum + x, sizeof sums);
        for (int i = 0; i < kRun; ++i) sums[i] = static_cast<uint16_t>(sums[i] + bytes[i]);
        std::memcpy(sum + x, sums.data(), sizeof sums);
      }
      for (; x < width; ++x) sum[x] = static_cast<uint16_t>(sum[x] + row[x]);
    }
    uint8_t* target = out.data() + static_cast<size_t>(oy) * outWidth;
    const uint16_t* sum = columns.data();
    for (int ox = 0; ox < outWidth; ++ox, sum += factor) {
      uint32_t block = 0;
      for (int dx = 0; dx < factor; ++dx) block += sum[dx];
      target[ox] = static_cast<uint8_t>(
          std::min<uint64_t>(255, (block * inverse + (uint64_t{1} << (kShift - 1))) >> kShift));
    }
  }
}

// What the clip's reader has read of it so far, in bytes, however it sought.
int64_t BytesRead(const AVFormatContext& input) {
  return input.pb != nullptr ? input.pb->bytes_read : 0;
}

std::string Reason(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// The stream's display matrix, which a phone writes for the way it was held; none if it has none.
const int32_t* DisplayMatrix(const AVStream& stream) {
#if LIBAVCODEC_VERSION_MAJOR >= 61
  const AVPacketSideData* data =
      av_packet_side_data_get(stream.codecpar->coded_side_data, stream.codecpar->nb_coded_side_data,
                              AV_PKT_DATA_DISPLAYMATRIX);
  return data != nullptr && data->size >= kDisplayMatrixBytes
             ? reinterpret_cast<const int32_t*>(data->data)
             : nullptr;
#else
  size_t size = 0;
  const uint8_t* data = av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
  return data != nullptr && size >= kDisplayMatrixBytes ? reinterpret_cast<const int32_t*>(data)
                                                        : nullptr;
#endif
}

// Turns a picture `width` x `height` clockwise by `deg` (a multiple of a quarter turn).
void TurnClockwise(const std::vector<uint8_t>& from, int width, int height, int deg,
                   LumaFrame& to) {
  const bool across = deg == kQuarterTurnDeg || deg == 3 * kQuarterTurnDeg;
  to.width = across ? height : width;
  to.height = across ? width : height;
  to.luma.resize(from.size());
  if (deg == 0) {
    std::copy(from.begin(), from.end(), to.luma.begin());
    return;
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int tx = x;
      int ty = y;
      if (deg == kQuarterTurnDeg) {
        tx = height - 1 - y;
        ty = x;
      } else if (deg == 2 * kQuarterTurnDeg) {
        tx = width - 1 - x;
        ty = height - 1 - y;
      } else if (deg == 3 * kQuarterTurnDeg) {
        tx = y;
        ty = width - 1 - x;
      }
      to.luma[static_cast<size_t>(ty) * to.width + tx] = from[static_cast<size_t>(y) * width + x];
    }
  }
}

}  // namespace

struct VideoDecoder::Impl {
  InputPtr input;
  CodecContextPtr decoder;
  // The stream's headers read ahead of the decoder, for a frame's size before it is decoded: a
  // parser of FFmpeg's own, with a context of its own.
  ParserPtr parser;
  CodecContextPtr parsed;
  PacketPtr packet{av_packet_alloc()};
  FramePtr decoded{av_frame_alloc()};
  ScalerPtr scaler;
  int streamIndex = -1;
  AVRational timeBase{};
  int maxWidth = 0;
  int maxHeight = 0;
  bool flushed = false;
  // How many bytes of the clip may have been read (as the reader counts them, seeks not counted)
  // before reading stops for want of another frame: kReadPastLastFrameBytes past the stream's
  // start, then past each frame decoded (or packet of another stream); -1 until then.
  int64_t readUpTo = -1;
  // A frame, or another stream's packet, has come: the reading may go on as far again.
  void readOn() {
    if (readUpTo >= 0) readUpTo = BytesRead(*input) + kReadPastLastFrameBytes;
  }
  bool interrupted = false;
  // A frame's memory could not be had, on any of the decoder's threads: the decoder itself may
  // only drop the frame.
  std::atomic<bool> noMemory{false};
  // A frame past kMaxFrameBytes was asked for, of this size (set before the flag).
  std::atomic<int> largeWidth{0};
  std::atomic<int> largeHeight{0};
  std::atomic<bool> tooLarge{false};
  int64_t refusedPackets = 0;  // of the clip's video, as not decodable
  int64_t framesDecoded = 0;
  int64_t firstStamp = AV_NOPTS_VALUE;
  double firstStampS = 0;         // the time of the first frame with a timestamp
  double lastTimeS = -1;          // none yet
  double frameS = 1.0 / 30;       // between frames, for one without a time: the stream's own rate
  std::vector<uint8_t> padded;    // a frame scaled, rows padded for the converter
  std::vector<uint8_t> scaled;    // and packed, before its turn
  std::vector<uint16_t> columns;  // a row of blocks' sums
  // How a frame of the size last seen is brought down: by whole blocks of this side (0 for the
  // general converter), to this size before its turn.
  int sizedFor[2] = {0, 0};
  int blockFactor = 0;
  int scaledWidth = 0;
  int scaledHeight = 0;
};

VideoDecoder::VideoDecoder(const std::string& path, int maxWidth, int maxHeight)
    : impl_(std::make_unique<Impl>()) {
  impl_->maxWidth = std::max(1, maxWidth);
  impl_->maxHeight = std::max(1, maxHeight);
  AVFormatContext* opened = avformat_alloc_context();
  if (!impl_->packet || !impl_->decoded || opened == nullptr) {
    avformat_free_context(opened);
    fail("out of memory", AVERROR(ENOMEM));
    return;
  }
  // Asked between reads whether to go on: not past kReadPastLastFrameBytes without a frame.
  opened->interrupt_callback = {&VideoDecoder::Interrupt, this};
  if (const int code = avformat_open_input(&opened, path.c_str(), nullptr, nullptr); code < 0) {
    // A file read but of no container FFmpeg knows is no video, whatever its name says.
    fail(code == AVERROR_INVALIDDATA ? "is not a video FFmpeg can read" : "cannot be read", code);
    return;
  }
  impl_->input.reset(opened);
  // Its streams probed by decoders of FFmpeg's own, on one thread each, so that a frame larger
  // than allowed takes the memory of one frame before it is refused below.
  std::vector<AVDictionary*> probing(opened->nb_streams, nullptr);
  for (AVDictionary*& options : probing) av_dict_set(&options, "threads", "1", 0);
  const int probed = avformat_find_stream_info(opened, probing.data());
  for (AVDictionary*& options : probing) av_dict_free(&options);
  if (probed < 0) {
    fail("is not a video FFmpeg can read", probed);
    return;
  }
  const AVCodec* codec = nullptr;
  impl_->streamIndex = av_find_best_stream(opened, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (impl_->streamIndex < 0 || codec == nullptr) {
    fail(impl_->streamIndex == AVERROR_DECODER_NOT_FOUND ? "holds video FFmpeg cannot decode"
                                                         : "holds no video");
    return;
  }
  const AVStream& stream = *opened->streams[impl_->streamIndex];
  impl_->timeBase = stream.time_base;
  impl_->readUpTo = BytesRead(*opened) + kReadPastLastFrameBytes;
  if (const double rate = av_q2d(stream.avg_frame_rate); rate > 0) impl_->frameS = 1 / rate;
  if (stream.duration != AV_NOPTS_VALUE) {
    durationS_ = static_cast<double>(stream.duration) * av_q2d(stream.time_base);
  } else if (opened->duration != AV_NOPTS_VALUE) {
    durationS_ = static_cast<double>(opened->duration) / AV_TIME_BASE;
  }
  if (const int32_t* matrix = DisplayMatrix(stream)) {
    const double counterclockwise = av_display_rotation_get(matrix);
    if (std::isfinite(counterclockwise)) {
      const int quarter = static_cast<int>(std::lround(-counterclockwise / kQuarterTurnDeg));
      rotationDeg_ = ((quarter % 4 + 4) % 4) * kQuarterTurnDeg;
    }
  }
  const int codedWidth = stream.codecpar->width;
  const int codedHeight = stream.codecpar->height;
  setSourceSize(codedWidth, codedHeight);
  const int64_t pixels = int64_t{codedWidth} * codedHeight;
  // A frame's bytes in its layout, or at 2 a pixel where that is not yet known.
  const int layoutBytes =
      stream.codecpar->format >= 0 && pixels > 0 && pixels <= kMaxSourcePixels
          ? av_image_get_buffer_size(static_cast<AVPixelFormat>(stream.codecpar->format),
                                     codedWidth, codedHeight, 1)
          : -1;
  const int64_t frameBytes = std::max<int64_t>(1, layoutBytes > 0 ? layoutBytes : 2 * pixels);
  if (pixels > kMaxSourcePixels || frameBytes > kMaxFrameBytes) {
    failTooLarge(codedWidth, codedHeight);
    return;
  }
  if (pixels > 0) scaleFor(codedWidth, codedHeight);
  // As many threads, each decoding frames of its own, as the machine has and their frames fit in
  // kMoreThreadsBytes; one where the frames' size is not known, or no more can start. Where that
  // leaves one, the machine's threads share each frame's slices, which takes no more frames.
  auto machine = static_cast<int64_t>(std::max(1u, std::thread::hardware_concurrency()));
  int threads = pixels > 0 ? static_cast<int>(std::clamp<int64_t>(
                                 1 + kMoreThreadsBytes / (kFramesAThread * frameBytes), 1, machine))
                           : 1;
  for (;;) {
    impl_->decoder.reset(avcodec_alloc_context3(codec));
    if (!impl_->decoder) {
      fail("out of memory", AVERROR(ENOMEM));
      return;
    }
    if (const int code = avcodec_parameters_to_context(impl_->decoder.get(), stream.codecpar);
        code < 0) {
      fail("holds video FFmpeg cannot decode", code);
      return;
    }
    const bool slices = threads == 1 && machine > 1;
    impl_->decoder->thread_count = slices ? static_cast<int>(machine) : threads;
    impl_->decoder->thread_type = slices ? FF_THREAD_SLICE : FF_THREAD_FRAME | FF_THREAD_SLICE;
    // A frame that grows past what is allowed is refused by the decoder itself, before it takes
    // the memory for it.
    impl_->decoder->max_pixels = kMaxSourcePixels;
    impl_->decoder->opaque = impl_.get();
    impl_->decoder->get_buffer2 = &GetBuffer;
#if LIBAVCODEC_VERSION_MAJOR < 60
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // GetBuffer may be called from any of the decoder's threads, as from FFmpeg 6 on every
    // callback is.
    impl_->decoder->thread_safe_callbacks = 1;
#pragma GCC diagnostic pop
#endif
    const int code = avcodec_open2(impl_->decoder.get(), codec, nullptr);
    if (code >= 0) {
      impl_->parser.reset(av_parser_init(codec->id));
      impl_->parsed.reset(avcodec_alloc_context3(codec));
      if (impl_->parser && impl_->parsed &&
          avcodec_parameters_to_context(impl_->parsed.get(), stream.codecpar) < 0) {
        impl_->parser.reset();
      }
      // Each packet a whole frame, as the demuxer gives them: parsed as it comes, not a packet
      // late.
      if (impl_->parser) impl_->parser->flags |= PARSER_FLAG_COMPLETE_FRAMES;
      return;
    }
    if ((code == AVERROR(EAGAIN) || code == AVERROR(ENOMEM)) && impl_->decoder->thread_count > 1) {
      threads = 1;
      machine = 1;
      continue;
    }
    fail("holds video FFmpeg cannot decode", code);
    return;
  }
}

bool VideoDecoder::grewTooLarge() {
  Impl& impl = *impl_;
  if (!impl.parser || !impl.parsed) return false;
  // The decoder's threads would each take the memory for a frame that grew past the bounds
  // before any of them refused it; the parser tells its size from its headers first.
  uint8_t* out = nullptr;
  int outSize = 0;
  for (int at = 0; at < impl.packet->size;) {
    const int used = av_parser_parse2(impl.parser.get(), impl.parsed.get(), &out, &outSize,
                                      impl.packet->data + at, impl.packet->size - at,
                                      AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
    if (used <= 0) break;
    at += used;
  }
  const int width = impl.parser->coded_width > 0 ? impl.parser->coded_width : impl.parser->width;
  const int height =
      impl.parser->coded_height > 0 ? impl.parser->coded_height : impl.parser->height;
  if (int64_t{width} * height <= kMaxSourcePixels) return false;
  av_packet_unref(impl.packet.get());
  failTooLarge(width, height);
  return true;
}

bool VideoDecoder::refusedEverything() {
  const Impl& impl = *impl_;
  if (impl.framesDecoded > 0 || impl.refusedPackets == 0) return false;
  return failDecoding(AVERROR_INVALIDDATA);
}

bool VideoDecoder::failDecoding(int code) {
  // A decoder short of memory for its tables, or one of its threads short of it, tells of invalid
  // data: where the memory for a few frames of the clip's size cannot be had either, that is why.
  if (code == AVERROR_INVALIDDATA) {
    const auto bytes = static_cast<size_t>(std::max<int64_t>(
        1, int64_t{kFramesToDecode} * 2 * impl_->decoder->width * impl_->decoder->height));
    void* room = av_malloc(bytes);
    if (room == nullptr) code = AVERROR(ENOMEM);
    av_free(room);
  }
  return fail("cannot be decoded", code);
}

int VideoDecoder::GetBuffer(AVCodecContext* context, AVFrame* frame, int flags) {
  auto& impl = *static_cast<Impl*>(context->opaque);
  // A frame that grew past what may be decoded in bounded memory is not made.
  const int bytes = av_image_get_buffer_size(static_cast<AVPixelFormat>(frame->format),
                                             frame->width, frame->height, 1);
  if (bytes > kMaxFrameBytes) {
    impl.largeWidth = frame->width;
    impl.largeHeight = frame->height;
    impl.tooLarge = true;
    return AVERROR(EINVAL);
  }
  const int got = avcodec_default_get_buffer2(context, frame, flags);
  if (got == AVERROR(ENOMEM)) impl.noMemory = true;
  return got;
}

int VideoDecoder::Interrupt(void* self) {
  auto* decoder = static_cast<VideoDecoder*>(self);
  Impl& impl = *decoder->impl_;
  const AVFormatContext* input = impl.input.get();
  if (impl.readUpTo < 0 || input == nullptr || input->pb == nullptr) return 0;
  impl.interrupted = BytesRead(*input) > impl.readUpTo;
  return impl.interrupted ? 1 : 0;
}

bool VideoDecoder::turnedAcross() const {
  return rotationDeg_ == kQuarterTurnDeg || rotationDeg_ == 3 * kQuarterTurnDeg;
}

void VideoDecoder::setSourceSize(int width, int height) {
  sourceWidth_ = turnedAcross() ? height : width;
  sourceHeight_ = turnedAcross() ? width : height;
}

bool VideoDecoder::failTooLarge(int width, int height) {
  setSourceSize(width, height);
  failure_ = Failure::TooLarge;
  error_ = "holds frames of " + std::to_string(sourceWidth_) + "x" + std::to_string(sourceHeight_) +
           " pixels";
  return false;
}

void VideoDecoder::scaleFor(int width, int height) {
  const bool across = turnedAcross();
  const int uprightWidth = across ? height : width;
  const int uprightHeight = across ? width : height;
  const int factor = std::max({1, (uprightWidth + impl_->maxWidth - 1) / impl_->maxWidth,
                               (uprightHeight + impl_->maxHeight - 1) / impl_->maxHeight});
  int outWidth = width / factor;
  int outHeight = height / factor;
  impl_->blockFactor = factor <= kMaxBlock && width >= factor && height >= factor ? factor : 0;
  if (impl_->blockFactor == 0) {
    const double share = std::min({1.0, static_cast<double>(impl_->maxWidth) / uprightWidth,
                                   static_cast<double>(impl_->maxHeight) / uprightHeight});
    outWidth = std::max(1, static_cast<int>(std::lround(width * share)));
    outHeight = std::max(1, static_cast<int>(std::lround(height * share)));
  }
  impl_->scaledWidth = outWidth;
  impl_->scaledHeight = outHeight;
  width_ = across ? outHeight : outWidth;
  height_ = across ? outWidth : outHeight;
}

VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::fail(const std::string& what, int code) {
  if (!error_.empty()) return false;
  error_ = code < 0 ? what + ": " + Reason(code) : what;
  failure_ = code == AVERROR(ENOMEM) ? Failure::OutOfMemory : Failure::Other;
  return false;
}

bool VideoDecoder::next(LumaFrame& frame) {
  if (!ok()) return false;
  Impl& impl = *impl_;
  AVFrame* decoded = impl.decoded.get();
  while (true) {
    const int received = avcodec_receive_frame(impl.decoder.get(), decoded);
    if (impl.noMemory) return fail("cannot be decoded", AVERROR(ENOMEM));
    if (impl.tooLarge) return failTooLarge(impl.largeWidth, impl.largeHeight);
    if (received == AVERROR_EOF) return refusedEverything();
    if (received == 0) break;
    if (received != AVERROR(EAGAIN)) return failDecoding(received);
    if (impl.flushed) return refusedEverything();
    // One packet of the clip's video, or the end, which lets the decoder give what it holds.
    const int read = av_read_frame(impl.input.get(), impl.packet.get());
    if (read < 0 && read != AVERROR_EOF) {
      // What follows the last frame is no video, for kReadPastLastFrameBytes, or cannot be read
      // (a cut or spoilt end) once frames have decoded: the clip ends here.
      if (read == AVERROR_EXIT && impl.interrupted) {
        endedInJunk_ = true;
        impl.readUpTo = -1;
      } else if (read == AVERROR(ENOMEM) || impl.framesDecoded == 0) {
        return fail("cannot be read to its end", read);
      } else {
        unreadableEnd_ = Reason(read);
      }
    }
    if (read < 0) {
      impl.flushed = true;
      avcodec_send_packet(impl.decoder.get(), nullptr);
      continue;
    }
    if (impl.packet->stream_index != impl.streamIndex) {
      // Another stream's packet: the clip goes on.
      impl.readOn();
      av_packet_unref(impl.packet.get());
      continue;
    }
    if (grewTooLarge()) return false;
    const int sent = avcodec_send_packet(impl.decoder.get(), impl.packet.get());
    av_packet_unref(impl.packet.get());
    if (sent < 0 && sent != AVERROR_INVALIDDATA) return failDecoding(sent);
    if (sent == AVERROR_INVALIDDATA) ++impl.refusedPackets;
  }

  // Its time: the container's, from the first frame's; a frame without one comes a frame after
  // the last, at the stream's rate.
  const int64_t stamp = decoded->best_effort_timestamp;
  const bool first = impl.lastTimeS < 0;
  if (stamp != AV_NOPTS_VALUE && impl.firstStamp == AV_NOPTS_VALUE) {
    impl.firstStamp = stamp;
    impl.firstStampS = first ? 0 : impl.lastTimeS + impl.frameS;
  }
  double timeS =
      stamp != AV_NOPTS_VALUE
          ? impl.firstStampS + static_cast<double>(stamp - impl.firstStamp) * av_q2d(impl.timeBase)
      : first ? 0
              : impl.lastTimeS + impl.frameS;
  if (!first && timeS <= impl.lastTimeS) {
    ++framesOutOfTime_;
    timeS = impl.lastTimeS + 1e-6;  // in order, as they were filmed
  }
  impl.lastTimeS = timeS;
  ++impl.framesDecoded;
  impl.readOn();

  // Scaled to the size asked once upright, then turned upright.
  if (impl.sizedFor[0] != decoded->width || impl.sizedFor[1] != decoded->height) {
    scaleFor(decoded->width, decoded->height);
    impl.sizedFor[0] = decoded->width;
    impl.sizedFor[1] = decoded->height;
  }
  // A phone's YUV: its brightness plane averaged in whole blocks, at a fraction of the general
  // converter's cost (which took as long as decoding a 1080p clip).
  if (const int factor = impl.blockFactor; factor > 0 && LumaIsFirstPlane(decoded->format)) {
    AverageBlocks(decoded->data[0], decoded->linesize[0], decoded->width, decoded->height, factor,
                  impl.columns, impl.scaled);
    const int width = decoded->width / factor;
    const int height = decoded->height / factor;
    av_frame_unref(decoded);
    TurnClockwise(impl.scaled, width, height, rotationDeg_, frame);
    frame.timeS = timeS;
    return true;
  }
  // Through the general converter, to the same size as blocks would give where they can.
  const int width = impl.blockFactor > 0 ? decoded->width / impl.blockFactor : impl.scaledWidth;
  const int height = impl.blockFactor > 0 ? decoded->height / impl.blockFactor : impl.scaledHeight;
  impl.scaler.reset(sws_getCachedContext(impl.scaler.release(), decoded->width, decoded->height,
                                         static_cast<AVPixelFormat>(decoded->format), width, height,
                                         AV_PIX_FMT_GRAY8, SWS_AREA, nullptr, nullptr, nullptr));
  if (!impl.scaler) return fail("holds frames that cannot be converted");
  // FFmpeg's converters may write a little past a row's end: give them room.
  constexpr int kSlack = 64;
  const int stride = (width + kSlack - 1) / kSlack * kSlack;
  std::vector<uint8_t>& padded = impl.padded;
  padded.resize(static_cast<size_t>(stride) * (height + 1));
  uint8_t* planes[4] = {padded.data(), nullptr, nullptr, nullptr};
  const int strides[4] = {stride, 0, 0, 0};
  sws_scale(impl.scaler.get(), decoded->data, decoded->linesize, 0, decoded->height, planes,
            strides);
  impl.scaled.resize(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    std::copy_n(padded.data() + static_cast<size_t>(y) * stride, width,
                impl.scaled.data() + static_cast<size_t>(y) * width);
  }
  av_frame_unref(decoded);
  TurnClockwise(impl.scaled, width, height, rotationDeg_, frame);
  frame.timeS = timeS;
  return true;
}

}  // namespace veltaro::video
