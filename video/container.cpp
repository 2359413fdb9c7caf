// SPDX-License-Identifier: MIT
// What encoding a file and joining parts of one share.
#include "container.h"

#include <sys/mman.h>

extern "C" {
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

#include <cmath>

namespace veltaro::video {

const char* MuxerOf(VideoFormat format) {
  switch (format) {
    case VideoFormat::Mp4:
      return "mp4";
    case VideoFormat::WebM:
      return "webm";
    case VideoFormat::Gif:
      return "gif";
    case VideoFormat::Mkv:
      break;
  }
  return "matroska";
}

int WriteHeader(AVFormatContext* container, VideoFormat format, const FileInfo& info) {
  if (format != VideoFormat::Gif) {
    if (!info.title.empty()) av_dict_set(&container->metadata, "title", info.title.c_str(), 0);
    // Chapters in milliseconds; the container owns them, and frees them with itself.
    for (const Chapter& chapter : info.chapters) {
      auto** grown = static_cast<AVChapter**>(av_realloc_array(
          static_cast<void*>(container->chapters), container->nb_chapters + 1, sizeof(AVChapter*)));
      if (grown == nullptr) return AVERROR(ENOMEM);
      container->chapters = grown;
      auto* made = static_cast<AVChapter*>(av_mallocz(sizeof(AVChapter)));
      if (made == nullptr) return AVERROR(ENOMEM);
      constexpr double kMsPerS = 1000;
      made->id = container->nb_chapters + 1;
      made->time_base = {1, static_cast<int>(kMsPerS)};
      made->start = std::llround(chapter.startS * kMsPerS);
      made->end = std::llround(chapter.endS * kMsPerS);
      av_dict_set(&made->metadata, "title", chapter.name.c_str(), 0);
      container->chapters[container->nb_chapters++] = made;
    }
  }
  AVDictionary* options = nullptr;
  if (format == VideoFormat::Mp4) av_dict_set(&options, "movflags", "+faststart", 0);
  const int written = avformat_write_header(container, &options);
  av_dict_free(&options);
  return written;
}

namespace {

// Whether the process is out of address space: a library that cannot allocate often says only
// "Generic error in an external library" (x264) or "Invalid argument" (libvpx), so a failure is
// put down to memory when a reservation of what an encoder of a large picture takes fails too.
bool MemoryIsShort() {
  constexpr size_t kProbeBytes = size_t{256} << 20;
  void* probe =
      ::mmap(nullptr, kProbeBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (probe == MAP_FAILED) return true;
  ::munmap(probe, kProbeBytes);
  return false;
}

}  // namespace

std::string AvError(int code) {
  if (code == AVERROR(ENOMEM) || MemoryIsShort()) return "out of memory";
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

std::string WritePackets(AVCodecContext* codec, AVStream* stream, AVFormatContext* container,
                         AVPacket* packet, int64_t blankDuration, const char* encoding) {
  for (;;) {
    const int received = avcodec_receive_packet(codec, packet);
    if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return {};
    if (received < 0) return std::string("cannot encode ") + encoding + ": " + AvError(received);
    if (packet->duration == 0) packet->duration = blankDuration;
    av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
    packet->stream_index = stream->index;
    // Takes the packet's data, on failure too, and leaves the packet blank for the next one.
    if (int code = av_interleaved_write_frame(container, packet); code < 0) {
      return "cannot write the file: " + AvError(code);
    }
  }
}

}  // namespace veltaro::video
