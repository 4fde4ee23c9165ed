#include "decoder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace films {
namespace {

struct Closer {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    ~Closer() {
        avformat_close_input(&format);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        av_frame_free(&frame);
        av_packet_free(&packet);
        sws_freeContext(scaler);
    }
};

AVCodecContext* open_decoder(AVStream* stream) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) throw std::runtime_error("no decoder for a stream");
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(ctx, stream->codecpar);
    ctx->thread_count = 1;
    if (avcodec_open2(ctx, codec, nullptr) < 0) {
        avcodec_free_context(&ctx);
        throw std::runtime_error("cannot open a decoder");
    }
    return ctx;
}

}  // namespace

FilmFile read_film(const std::filesystem::path& path, const std::vector<int>& keep) {
    Closer c;
    FilmFile out;
    if (avformat_open_input(&c.format, path.c_str(), nullptr, nullptr) < 0)
        throw std::runtime_error(path.string() + ": cannot open");
    if (avformat_find_stream_info(c.format, nullptr) < 0)
        throw std::runtime_error(path.string() + ": no stream information");
    out.container = c.format->iformat->name;
    const int vi = av_find_best_stream(c.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const int ai = av_find_best_stream(c.format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (vi < 0) throw std::runtime_error(path.string() + ": no video stream");
    AVStream* vs = c.format->streams[vi];
    c.video = open_decoder(vs);
    out.video_codec = avcodec_get_name(vs->codecpar->codec_id);
    out.width = vs->codecpar->width;
    out.height = vs->codecpar->height;
    out.frame_rate = av_q2d(vs->avg_frame_rate.num ? vs->avg_frame_rate : vs->r_frame_rate);
    if (ai >= 0) {
        AVStream* as = c.format->streams[ai];
        c.audio = open_decoder(as);
        out.audio_codec = avcodec_get_name(as->codecpar->codec_id);
        out.audio_rate = as->codecpar->sample_rate;
        out.audio_channels = as->codecpar->ch_layout.nb_channels;
    }
    c.frame = av_frame_alloc();
    c.packet = av_packet_alloc();

    std::vector<platform::render::Bitmap> all_pictures;  // only when counting from the end
    std::map<int, platform::render::Bitmap> kept;
    const bool from_end = std::any_of(keep.begin(), keep.end(), [](int k) { return k < 0; });
    double sum_squares = 0;
    long long samples = 0;
    double last_end = 0;
    auto take_picture = [&](const AVFrame* f) {
        const int index = out.frames++;
        if (f->pts != AV_NOPTS_VALUE) {
            const double start = double(f->pts) * av_q2d(vs->time_base);
            last_end = std::max(last_end, start + 1.0 / std::max(1.0, out.frame_rate));
        }
        const bool wanted = from_end || std::find(keep.begin(), keep.end(), index) != keep.end();
        if (!wanted) return;
        platform::render::Bitmap b(f->width, f->height);
        c.scaler = sws_getCachedContext(c.scaler, f->width, f->height, AVPixelFormat(f->format),
                                        f->width, f->height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr,
                                        nullptr, nullptr);
        uint8_t* dst[1] = {reinterpret_cast<uint8_t*>(b.data())};
        const int stride[1] = {f->width * 4};
        sws_scale(c.scaler, f->data, f->linesize, 0, f->height, dst, stride);
        if (from_end)
            all_pictures.push_back(std::move(b));
        else
            kept.emplace(index, std::move(b));
    };
    auto take_sound = [&](const AVFrame* f) {
        samples += f->nb_samples;
        const int channels = f->ch_layout.nb_channels;
        for (int ch = 0; ch < channels; ++ch) {
            const auto* data = reinterpret_cast<const float*>(
                av_sample_fmt_is_planar(AVSampleFormat(f->format)) ? f->extended_data[ch]
                                                                   : f->extended_data[0]);
            const int step = av_sample_fmt_is_planar(AVSampleFormat(f->format)) ? 1 : channels;
            const int offset = av_sample_fmt_is_planar(AVSampleFormat(f->format)) ? 0 : ch;
            if (AVSampleFormat(f->format) != AV_SAMPLE_FMT_FLTP &&
                AVSampleFormat(f->format) != AV_SAMPLE_FMT_FLT)
                throw std::runtime_error("unexpected sample format");
            for (int i = 0; i < f->nb_samples; ++i) {
                const double v = data[i * step + offset];
                out.audio_peak = std::max(out.audio_peak, std::abs(v));
                sum_squares += v * v;
            }
        }
    };
    auto receive = [&](AVCodecContext* ctx, bool video) {
        while (avcodec_receive_frame(ctx, c.frame) == 0) {
            if (video)
                take_picture(c.frame);
            else
                take_sound(c.frame);
            av_frame_unref(c.frame);
        }
    };
    while (av_read_frame(c.format, c.packet) >= 0) {
        if (c.packet->stream_index == vi) {
            if (avcodec_send_packet(c.video, c.packet) == 0) receive(c.video, true);
        } else if (c.packet->stream_index == ai && c.audio) {
            if (avcodec_send_packet(c.audio, c.packet) == 0) receive(c.audio, false);
        }
        av_packet_unref(c.packet);
    }
    avcodec_send_packet(c.video, nullptr);
    receive(c.video, true);
    if (c.audio) {
        avcodec_send_packet(c.audio, nullptr);
        receive(c.audio, false);
    }
    out.video_seconds = last_end;
    if (out.audio_rate > 0) {
        out.audio_seconds = double(samples) / out.audio_rate;
        if (samples > 0)
            out.audio_rms =
                std::sqrt(sum_squares / double(samples * std::max(1, out.audio_channels)));
    }
    for (int k : keep) {
        const int index = k < 0 ? out.frames + k : k;
        if (from_end) {
            if (index < 0 || index >= int(all_pictures.size()))
                throw std::runtime_error(path.string() + ": no frame " + std::to_string(k));
            out.pictures.push_back(all_pictures[size_t(index)]);
        } else {
            const auto it = kept.find(index);
            if (it == kept.end())
                throw std::runtime_error(path.string() + ": no frame " + std::to_string(k));
            out.pictures.push_back(it->second);
        }
    }
    return out;
}

double picture_spread(const platform::render::Bitmap& b) {
    if (b.empty()) return 0.0;
    double sum = 0, sum2 = 0;
    const long n = long(b.width()) * b.height();
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const auto p = b.pixel(x, y);
            const double v = 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
            sum += v;
            sum2 += v * v;
        }
    const double mean = sum / double(n);
    return std::sqrt(std::max(0.0, sum2 / double(n) - mean * mean));
}

}  // namespace films
