// The film process player: each film is decoded by a process of its own (varnmoor_films), so
// that FFmpeg's libraries and buffers never load into the game and nothing of them stays once a
// film has closed; a film that makes the decoder fail or hang ends that film, not the game.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/video/video_player.h"

namespace platform::video {

// The folder of the running program; empty when it cannot be read.
std::filesystem::path program_folder();

// The film process's program in `folder` (the running program's own), the one place the game
// looks for it; empty when it is not there.
std::filesystem::path find_film_server(const std::filesystem::path& folder = program_folder());

class FilmProcessPlayer final : public VideoPlayer {
public:
    // The longest the game waits for an answer of the film process before it gives the film up.
    static constexpr int kAnswerWaitMs = 10000;

    explicit FilmProcessPlayer(std::filesystem::path server) : m_server(std::move(server)) {}
    ~FilmProcessPlayer() override { close(); }
    FilmProcessPlayer(const FilmProcessPlayer&) = delete;
    FilmProcessPlayer& operator=(const FilmProcessPlayer&) = delete;

    bool open(const std::filesystem::path& file, std::string& error) override;
    void close() override;
    bool is_open() const override { return m_socket >= 0; }
    VideoInfo info() const override { return m_info; }
    bool decode_next() override;
    int frame_number() const override { return m_frame_number; }
    bool frame(render::Bitmap& out) override;
    const SoundTrack& sound() const override { return m_sound; }
    std::string name() const override { return "ffmpeg process"; }
    void set_log(LogSink sink) override { m_log = std::move(sink); }

    // The film process of the film open now (0 when none), for tests.
    pid_t process() const { return m_process; }

private:
    bool start(std::string& error);
    bool send(const void* data, std::size_t size);
    bool receive(void* data, std::size_t size);
    bool receive_text(std::string& text);
    // Reads the library's lines ahead of an answer, up to the answer's own tag.
    bool await_reply();
    void log_line(const std::string& line);
    // The process closed its end of the socket: it has ended (killed, or failed), which the log
    // is told, with its exit status when it can be had.
    void note_process_end();

    std::filesystem::path m_server;
    int m_socket = -1;
    pid_t m_process = 0;
    int m_frame_number = -1;
    VideoInfo m_info;
    SoundTrack m_sound;
    LogSink m_log;
    int m_log_lines = 0;
};

}  // namespace platform::video
