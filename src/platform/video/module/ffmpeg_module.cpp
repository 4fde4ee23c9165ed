// The FFmpeg module: reads a film with libavformat and libavcodec, scales its frames with
// libswscale into our pixels and converts its sound with libswresample. Built as a shared module
// that the game loads only when the first clip opens. The library's own messages go to the log
// sink of the film they are about, not to the terminal.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/video/module_api.h"

namespace {

constexpr int kSoundRate = 44100;
constexpr int kSoundChannels = 2;

struct FormatCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecCloser {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScalerFreer {
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
struct ResamplerFreer {
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

// The library's messages. Its log hook is one for the whole process, set through
// av_log_set_callback and given no context of ours, so the hook lives here, in the module, and
// finds the film a message is about through the thread: each call into a decoder names its sink
// for as long as it runs (LogScope). A message from a thread that runs no call of ours, or of a
// film opened without a sink, is dropped.
struct LogSink {
    VarnmoorVideoLog write = nullptr;
    void* context = nullptr;
};

// Plain values only, so that no thread keeps the module loaded after it is let go.
thread_local LogSink t_sink;
// A message may come in pieces; the line is passed on whole when its end comes.
constexpr std::size_t kLineBytes = 1024;
thread_local char t_line[kLineBytes];
thread_local std::size_t t_line_size = 0;
thread_local int t_print_prefix = 1;

void flush_line() {
    if (t_sink.write != nullptr && t_line_size > 0) {
        t_line[t_line_size] = '\0';
        t_sink.write(t_sink.context, t_line);
    }
    t_line_size = 0;
}

void log_hook(void* object, int level, const char* format, va_list arguments) {
    if (level > AV_LOG_WARNING || t_sink.write == nullptr) return;
    char text[1024];
    va_list copy;
    va_copy(copy, arguments);
    av_log_format_line2(object, level, format, copy, text, sizeof text, &t_print_prefix);
    va_end(copy);
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '\n') {
            flush_line();
        } else if (*c != '\r' && t_line_size + 1 < kLineBytes) {
            t_line[t_line_size++] = *c;
        }
    }
}

// Names a film's sink for the calls the library makes while this lives.
class LogScope {
public:
    explicit LogScope(const LogSink& sink) : m_outer(t_sink) { t_sink = sink; }
    ~LogScope() {
        flush_line();
        t_sink = m_outer;
    }
    LogScope(const LogScope&) = delete;
    LogScope& operator=(const LogScope&) = delete;

private:
    LogSink m_outer;
};

void install_log_hook() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        av_log_set_level(AV_LOG_WARNING);
        av_log_set_callback(log_hook);
    });
}

// The libraries may stay loaded when the module is let go (a program that links them itself):
// their hook must not be left pointing into code that is gone.
__attribute__((destructor)) void remove_log_hook() {
    av_log_set_callback(av_log_default_callback);
}

std::string av_error(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

std::unique_ptr<AVCodecContext, CodecCloser> open_codec(AVStream* stream) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (codec == nullptr) return nullptr;
    std::unique_ptr<AVCodecContext, CodecCloser> context(avcodec_alloc_context3(codec));
    if (!context || avcodec_parameters_to_context(context.get(), stream->codecpar) < 0) {
        return nullptr;
    }
    context->thread_count = 1;
    if (avcodec_open2(context.get(), codec, nullptr) < 0) return nullptr;
    return context;
}

class Decoder {
public:
    explicit Decoder(LogSink sink) : m_sink(sink) {}

    const LogSink& sink() const { return m_sink; }

    bool open(const char* path, std::string& error) {
        AVFormatContext* raw = nullptr;
        if (const int code = avformat_open_input(&raw, path, nullptr, nullptr); code < 0) {
            error = av_error(code);
            return false;
        }
        m_format.reset(raw);
        if (const int code = avformat_find_stream_info(raw, nullptr); code < 0) {
            error = av_error(code);
            return false;
        }
        m_video_stream = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (m_video_stream < 0) {
            error = "no picture in the file";
            return false;
        }
        m_video = open_codec(raw->streams[m_video_stream]);
        if (!m_video) {
            error = "no decoder for the picture";
            return false;
        }
        m_frame.reset(av_frame_alloc());
        m_packet.reset(av_packet_alloc());
        const int audio = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        if (audio >= 0) decode_sound(path, audio);
        return true;
    }

    void info(int* width, int* height, int* frames, int* fps) const {
        const AVStream* stream = m_format->streams[m_video_stream];
        *width = m_video->width;
        *height = m_video->height;
        *frames = int(stream->nb_frames);
        *fps = frames_per_second();
        if (*frames <= 0 && m_format->duration > 0) {
            *frames = int(double(m_format->duration) / AV_TIME_BASE * *fps + 0.5);
        }
    }

    int decode_next() {
        while (true) {
            const int received = avcodec_receive_frame(m_video.get(), m_frame.get());
            if (received == 0) return 1;
            if (received == AVERROR_EOF) return 0;
            if (received != AVERROR(EAGAIN)) return -1;
            if (m_flushed) return 0;
            const int read = next_video_packet();
            if (read < 0) {
                avcodec_send_packet(m_video.get(), nullptr);
                m_flushed = true;
                continue;
            }
            const int sent = avcodec_send_packet(m_video.get(), m_packet.get());
            av_packet_unref(m_packet.get());
            if (sent < 0 && sent != AVERROR(EAGAIN)) return -1;
        }
    }

    int frame(uint32_t* pixels, int width, int height) {
        if (m_frame->width <= 0 || m_frame->data[0] == nullptr) return 0;
        SwsContext* scaler = sws_getCachedContext(
            m_scaler.release(), m_frame->width, m_frame->height, AVPixelFormat(m_frame->format),
            width, height, AV_PIX_FMT_BGRA, SWS_BILINEAR | SWS_BITEXACT | SWS_ACCURATE_RND, nullptr,
            nullptr, nullptr);
        m_scaler.reset(scaler);
        if (scaler == nullptr) return 0;
        uint8_t* planes[4] = {reinterpret_cast<uint8_t*>(pixels), nullptr, nullptr, nullptr};
        int strides[4] = {width * 4, 0, 0, 0};
        sws_scale(scaler, m_frame->data, m_frame->linesize, 0, m_frame->height, planes, strides);
        // Our pixels are opaque; the conversion leaves alpha as the source had none.
        for (int i = 0; i < width * height; ++i) pixels[i] |= 0xFF000000u;
        return 1;
    }

    const std::vector<int16_t>& samples() const { return m_samples; }

private:
    int frames_per_second() const {
        const AVStream* stream = m_format->streams[m_video_stream];
        const AVRational rate =
            stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
        return frames_per_second_of(rate.num, rate.den);
    }

    int next_video_packet() {
        while (true) {
            const int read = av_read_frame(m_format.get(), m_packet.get());
            if (read < 0) return read;
            if (m_packet->stream_index == m_video_stream) return 0;
            av_packet_unref(m_packet.get());
        }
    }

    // The whole track, read through a second opening of the file so that the picture's reading
    // keeps its own place.
    void decode_sound(const char* path, int stream_index) {
        AVFormatContext* raw = nullptr;
        if (avformat_open_input(&raw, path, nullptr, nullptr) < 0) return;
        std::unique_ptr<AVFormatContext, FormatCloser> format(raw);
        if (avformat_find_stream_info(raw, nullptr) < 0) return;
        auto codec = open_codec(raw->streams[stream_index]);
        if (!codec) return;
        AVChannelLayout out_layout;
        av_channel_layout_default(&out_layout, kSoundChannels);
        SwrContext* raw_resampler = nullptr;
        if (swr_alloc_set_opts2(&raw_resampler, &out_layout, AV_SAMPLE_FMT_S16, kSoundRate,
                                &codec->ch_layout, codec->sample_fmt, codec->sample_rate, 0,
                                nullptr) < 0) {
            return;
        }
        std::unique_ptr<SwrContext, ResamplerFreer> resampler(raw_resampler);
        if (swr_init(raw_resampler) < 0) return;
        std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
        std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
        // A file may give every stream its own length (ASF does), so the picture's length is
        // taken from where its packets end. The track is decoded up to the size limit, then cut
        // to that length and a second.
        const std::size_t limit = std::size_t(kMostSoundSeconds) * kSoundRate * kSoundChannels;
        const AVStream* picture = raw->streams[m_video_stream];
        double picture_end = 0;
        auto drain = [&] {
            while (m_samples.size() < limit &&
                   avcodec_receive_frame(codec.get(), frame.get()) == 0) {
                const int most = swr_get_out_samples(raw_resampler, frame->nb_samples);
                if (most <= 0) continue;
                const std::size_t at = m_samples.size();
                m_samples.resize(at + std::size_t(most) * kSoundChannels);
                uint8_t* out[1] = {reinterpret_cast<uint8_t*>(m_samples.data() + at)};
                const int got = swr_convert(raw_resampler, out, most,
                                            const_cast<const uint8_t**>(frame->extended_data),
                                            frame->nb_samples);
                m_samples.resize(at + std::size_t(std::max(got, 0)) * kSoundChannels);
            }
        };
        while (av_read_frame(raw, packet.get()) >= 0) {
            if (packet->stream_index == m_video_stream) {
                const int64_t when = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
                if (when != AV_NOPTS_VALUE) {
                    // In doubles: a file's times may be anything a 64-bit number holds.
                    const double end =
                        (double(when) + double(std::max<int64_t>(packet->duration, 0))) *
                        av_q2d(picture->time_base);
                    picture_end = std::max(picture_end, end);
                }
            } else if (packet->stream_index == stream_index && m_samples.size() < limit) {
                avcodec_send_packet(codec.get(), packet.get());
                drain();
            }
            av_packet_unref(packet.get());
        }
        if (m_samples.size() < limit) {
            avcodec_send_packet(codec.get(), nullptr);
            drain();
        }
        // A picture whose packets carry no time leaves the size limit alone to bound the track.
        const double film_seconds = std::min(picture_end + 1.0, double(kMostSoundSeconds));
        const std::size_t film_samples =
            picture_end > 0 ? std::size_t(film_seconds * kSoundRate) * kSoundChannels : limit;
        m_samples.resize(std::min({m_samples.size(), limit, film_samples}));
        m_samples.shrink_to_fit();
    }

    std::unique_ptr<AVFormatContext, FormatCloser> m_format;
    std::unique_ptr<AVCodecContext, CodecCloser> m_video;
    std::unique_ptr<AVFrame, FrameFreer> m_frame;
    std::unique_ptr<AVPacket, PacketFreer> m_packet;
    std::unique_ptr<SwsContext, ScalerFreer> m_scaler;
    std::vector<int16_t> m_samples;
    int m_video_stream = -1;
    bool m_flushed = false;
    LogSink m_sink;
};

void* open_film(const char* path, char* error, int error_size, VarnmoorVideoLog log,
                void* log_context) {
    install_log_hook();
    auto decoder = std::make_unique<Decoder>(LogSink{log, log_context});
    const LogScope scope(decoder->sink());
    std::string why;
    if (!decoder->open(path, why)) {
        if (error != nullptr && error_size > 0)
            std::snprintf(error, size_t(error_size), "%s", why.c_str());
        return nullptr;
    }
    return decoder.release();
}

void close_film(void* decoder) {
    std::unique_ptr<Decoder> owned(static_cast<Decoder*>(decoder));
    const LogScope scope(owned->sink());
    owned.reset();
}

void film_info(void* decoder, int* width, int* height, int* frames, int* fps) {
    static_cast<Decoder*>(decoder)->info(width, height, frames, fps);
}

int film_decode_next(void* decoder) {
    auto* film = static_cast<Decoder*>(decoder);
    const LogScope scope(film->sink());
    return film->decode_next();
}

int film_frame(void* decoder, uint32_t* pixels, int width, int height) {
    auto* film = static_cast<Decoder*>(decoder);
    const LogScope scope(film->sink());
    return film->frame(pixels, width, height);
}

void film_sound(void* decoder, const int16_t** samples, int64_t* count, int* rate, int* channels) {
    const std::vector<int16_t>& track = static_cast<Decoder*>(decoder)->samples();
    *samples = track.data();
    *count = int64_t(track.size());
    *rate = track.empty() ? 0 : kSoundRate;
    *channels = track.empty() ? 0 : kSoundChannels;
}

constexpr VarnmoorVideoModule kModule = {
    kVideoModuleVersion, open_film, close_film, film_info, film_decode_next, film_frame, film_sound,
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const VarnmoorVideoModule*
varnmoor_video_module() {
    install_log_hook();
    return &kModule;
}
