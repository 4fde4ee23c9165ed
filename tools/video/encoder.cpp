#include "encoder.h"

#include <algorithm>
#include <stdexcept>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace films {
namespace {

[[noreturn]] void fail(const std::string& what, int code = 0) {
    std::string text = what;
    if (code < 0) {
        char buf[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(code, buf, sizeof buf);
        text += ": ";
        text += buf;
    }
    throw std::runtime_error(text);
}

void check(int code, const char* what) {
    if (code < 0) fail(what, code);
}

}  // namespace

struct FilmWriter::State {
    std::filesystem::path path;
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* video_stream = nullptr;
    AVStream* audio_stream = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* picture = nullptr;
    AVFrame* sound = nullptr;
    AVPacket* packet = nullptr;
    int64_t next_frame = 0;
    int64_t next_sample = 0;
    // Sound waiting for a whole encoder frame, per channel.
    std::vector<std::vector<float>> pending;
    bool header_written = false;
    bool finished = false;

    ~State() {
        if (format && header_written && !finished) av_write_trailer(format);
        if (format && !(format->oformat->flags & AVFMT_NOFILE)) avio_closep(&format->pb);
        avformat_free_context(format);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        sws_freeContext(scaler);
        av_frame_free(&picture);
        av_frame_free(&sound);
        av_packet_free(&packet);
    }

    void drain(AVCodecContext* codec, AVStream* stream) {
        for (;;) {
            int r = avcodec_receive_packet(codec, packet);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return;
            check(r, "encoding");
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            check(av_interleaved_write_frame(format, packet), "writing a packet");
        }
    }

    void send_sound(bool flush_partial) {
        const int size = audio->frame_size;
        while (!pending.empty() &&
               (int(pending[0].size()) >= size || (flush_partial && !pending[0].empty()))) {
            const int n = std::min<int>(size, int(pending[0].size()));
            check(av_frame_make_writable(sound), "sound frame");
            sound->nb_samples = size;
            for (size_t ch = 0; ch < pending.size(); ++ch) {
                auto* out = reinterpret_cast<float*>(sound->data[ch]);
                std::copy_n(pending[ch].begin(), n, out);
                std::fill(out + n, out + size, 0.0f);
                pending[ch].erase(pending[ch].begin(), pending[ch].begin() + n);
            }
            // The encoder's packets come out `initial_padding` samples early; starting the sound
            // that much later keeps every time stamp at or after 0, so the muxer need not shift
            // the pictures.
            sound->pts = next_sample + audio->initial_padding;
            next_sample += n;
            check(avcodec_send_frame(audio, sound), "encoding sound");
            drain(audio, audio_stream);
        }
    }
};

FilmWriter::FilmWriter(const std::filesystem::path& path, int width, int height, int audio_rate,
                       int audio_channels)
    : m(std::make_unique<State>()) {
    if (width % 2 != 0 || height % 2 != 0) fail(path.string() + ": width and height must be even");
    m->path = path;
    check(avformat_alloc_output_context2(&m->format, nullptr, "asf", path.c_str()),
          "asf container");
    m->format->flags |= AVFMT_FLAG_BITEXACT;

    const AVCodec* vcodec = avcodec_find_encoder(AV_CODEC_ID_WMV2);
    const AVCodec* acodec = avcodec_find_encoder(AV_CODEC_ID_WMAV2);
    if (!vcodec || !acodec) fail("this FFmpeg has no WMV2 or WMA v2 encoder");

    m->video_stream = avformat_new_stream(m->format, nullptr);
    m->video = avcodec_alloc_context3(vcodec);
    m->video->width = width;
    m->video->height = height;
    m->video->pix_fmt = AV_PIX_FMT_YUV420P;
    m->video->time_base = AVRational{1, kFramesPerSecond};
    m->video->framerate = AVRational{kFramesPerSecond, 1};
    m->video->gop_size = kFramesPerSecond * 2;
    m->video->max_b_frames = 0;
    // Small pictures need fewer bits; a fixed quality keeps dark scenes clean.
    m->video->bit_rate = std::max<int64_t>(200'000, int64_t(width) * height * 4);
    m->video->flags |= AV_CODEC_FLAG_BITEXACT;
    m->video->thread_count = 1;
    if (m->format->oformat->flags & AVFMT_GLOBALHEADER)
        m->video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    check(avcodec_open2(m->video, vcodec, nullptr), "opening the WMV2 encoder");
    check(avcodec_parameters_from_context(m->video_stream->codecpar, m->video), "video stream");
    m->video_stream->time_base = m->video->time_base;

    m->audio_stream = avformat_new_stream(m->format, nullptr);
    m->audio = avcodec_alloc_context3(acodec);
    m->audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
    m->audio->sample_rate = audio_rate;
    av_channel_layout_default(&m->audio->ch_layout, audio_channels);
    m->audio->bit_rate = audio_channels == 1 ? 64'000 : 96'000;
    m->audio->time_base = AVRational{1, audio_rate};
    m->audio->flags |= AV_CODEC_FLAG_BITEXACT;
    m->audio->thread_count = 1;
    if (m->format->oformat->flags & AVFMT_GLOBALHEADER)
        m->audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    check(avcodec_open2(m->audio, acodec, nullptr), "opening the WMA v2 encoder");
    check(avcodec_parameters_from_context(m->audio_stream->codecpar, m->audio), "audio stream");
    m->audio_stream->time_base = m->audio->time_base;

    check(avio_open(&m->format->pb, path.c_str(), AVIO_FLAG_WRITE), "creating the file");
    check(avformat_write_header(m->format, nullptr), "writing the header");
    m->header_written = true;

    m->picture = av_frame_alloc();
    m->picture->format = m->video->pix_fmt;
    m->picture->width = width;
    m->picture->height = height;
    check(av_frame_get_buffer(m->picture, 0), "picture frame");
    m->sound = av_frame_alloc();
    m->sound->format = m->audio->sample_fmt;
    m->sound->nb_samples = m->audio->frame_size;
    m->sound->sample_rate = audio_rate;
    check(av_channel_layout_copy(&m->sound->ch_layout, &m->audio->ch_layout), "sound layout");
    check(av_frame_get_buffer(m->sound, 0), "sound frame");
    m->pending.resize(size_t(audio_channels));
    m->packet = av_packet_alloc();
    m->scaler =
        sws_getContext(width, height, AV_PIX_FMT_BGRA, width, height, AV_PIX_FMT_YUV420P,
                       SWS_BICUBIC | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr);
    if (!m->scaler) fail("colour conversion");
}

FilmWriter::~FilmWriter() = default;

void FilmWriter::add_frame(const platform::render::Bitmap& frame) {
    if (frame.width() != m->video->width || frame.height() != m->video->height)
        fail(m->path.string() + ": a frame of the wrong size");
    check(av_frame_make_writable(m->picture), "picture frame");
    // 0xAARRGGBB pixels lie in memory as B, G, R, A on a little-endian machine.
    const uint8_t* src[1] = {reinterpret_cast<const uint8_t*>(frame.data())};
    const int stride[1] = {frame.width() * 4};
    sws_scale(m->scaler, src, stride, 0, frame.height(), m->picture->data, m->picture->linesize);
    m->picture->pts = m->next_frame++;
    check(avcodec_send_frame(m->video, m->picture), "encoding a picture");
    m->drain(m->video, m->video_stream);
}

void FilmWriter::add_sound(const Track& track) {
    if (track.channels.size() != m->pending.size()) fail(m->path.string() + ": channel count");
    for (size_t ch = 0; ch < track.channels.size(); ++ch)
        m->pending[ch].insert(m->pending[ch].end(), track.channels[ch].begin(),
                              track.channels[ch].end());
    m->send_sound(false);
}

void FilmWriter::finish() {
    if (m->finished) return;
    // The decoder gives the encoder's padding first; silence after the track lets the last of
    // the sound through.
    for (auto& ch : m->pending) ch.resize(ch.size() + size_t(m->audio->initial_padding), 0.0f);
    m->send_sound(true);
    check(avcodec_send_frame(m->audio, nullptr), "flushing sound");
    m->drain(m->audio, m->audio_stream);
    check(avcodec_send_frame(m->video, nullptr), "flushing pictures");
    m->drain(m->video, m->video_stream);
    check(av_write_trailer(m->format), "writing the index");
    m->finished = true;
}

}  // namespace films
