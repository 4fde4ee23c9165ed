#include "platform/video/film_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>
#include <vector>

#include "platform/video/film_wire.h"
#include "platform/video/module_api.h"

extern char** environ;

namespace platform::video {

namespace wire = film_wire;

namespace {

// A damaged film can have the library complain at every frame: the first lines tell what is
// wrong, the rest would only bury the log.
constexpr int kMostLogLinesPerFilm = 20;
// How long a film process that closed its end is waited for before the line about it is written
// without its exit status: a few milliseconds.
constexpr int kReapTries = 20;
constexpr int kReapPauseUs = 500;

}  // namespace

std::filesystem::path program_folder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : self.parent_path();
}

std::filesystem::path find_film_server(const std::filesystem::path& folder) {
    // Beside the program and nowhere else: a folder above it, or one named when the program was
    // built, may be one that other users can write to (a copy unpacked below the shared
    // temporary folder), and the game would run whatever program lay there.
    if (folder.empty()) return {};
    const std::filesystem::path place = folder / wire::kFilmServerFile;
    return ::access(place.c_str(), X_OK) == 0 ? place : std::filesystem::path{};
}

bool FilmProcessPlayer::start(std::string& error) {
    int ends[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        error = "cannot make the film process's socket";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The process's end as its standard input and output; nothing else of the game's is open
    // in it.
    posix_spawn_file_actions_adddup2(&actions, ends[1], 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    const std::string program = m_server.string();
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (spawned != 0) {
        ::close(ends[0]);
        error = "cannot start " + program;
        return false;
    }
    m_socket = ends[0];
    m_process = child;
    return true;
}

void FilmProcessPlayer::close() {
    if (m_socket >= 0) ::close(m_socket);
    m_socket = -1;
    // The process holds nothing that needs an orderly end.
    if (m_process > 0) {
        ::kill(m_process, SIGKILL);
        while (::waitpid(m_process, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    m_process = 0;
    m_frame_number = -1;
    m_info = {};
    m_sound = {};
}

bool FilmProcessPlayer::send(const void* data, std::size_t size) {
    const auto* at = static_cast<const char*>(data);
    while (size > 0 && m_socket >= 0) {
        // MSG_NOSIGNAL: a film process that has died ends the film, not the game.
        const ssize_t put = ::send(m_socket, at, size, MSG_NOSIGNAL);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0 && (errno == EPIPE || errno == ECONNRESET)) note_process_end();
        if (put <= 0) return false;
        at += put;
        size -= std::size_t(put);
    }
    return size == 0;
}

bool FilmProcessPlayer::receive(void* data, std::size_t size) {
    auto* at = static_cast<char*>(data);
    while (size > 0 && m_socket >= 0) {
        pollfd ready{m_socket, POLLIN, 0};
        const int polled = ::poll(&ready, 1, kAnswerWaitMs);
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) {
            // A wait that runs out is a film given up, never a frame.
            log_line("the film process gave no answer within " +
                     std::to_string(kAnswerWaitMs / 1000) + " s");
            return false;
        }
        const ssize_t got = ::recv(m_socket, at, size, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got == 0 || (got < 0 && errno == ECONNRESET)) note_process_end();
        if (got <= 0) return false;
        at += got;
        size -= std::size_t(got);
    }
    return size == 0;
}

bool FilmProcessPlayer::receive_text(std::string& text) {
    uint32_t length = 0;
    if (!receive(&length, sizeof length) || length > wire::kMostText) return false;
    text.assign(length, '\0');
    return receive(text.data(), length);
}

bool FilmProcessPlayer::await_reply() {
    for (;;) {
        uint8_t tag = 0;
        if (!receive(&tag, sizeof tag)) return false;
        if (tag == wire::kReply) return true;
        std::string line;
        if (tag != wire::kLogLine || !receive_text(line)) return false;
        log_line(line);
    }
}

void FilmProcessPlayer::note_process_end() {
    if (m_process <= 0) return;
    // The process closed its end as it went; it is reaped here when it has quite gone, so that
    // the line can say how it ended.
    std::string how;
    for (int tries = 0; tries < kReapTries; ++tries) {
        int status = 0;
        const pid_t reaped = ::waitpid(m_process, &status, WNOHANG);
        if (reaped == m_process) {
            m_process = 0;
            if (WIFSIGNALED(status))
                how = " (ended by signal " + std::to_string(WTERMSIG(status)) + ")";
            if (WIFEXITED(status)) how = " (exit code " + std::to_string(WEXITSTATUS(status)) + ")";
            break;
        }
        if (reaped < 0 && errno != EINTR) break;
        ::usleep(kReapPauseUs);
    }
    // Told whatever the library said before: it is why the film stopped.
    if (m_log) m_log("the film process ended" + how);
}

void FilmProcessPlayer::log_line(const std::string& line) {
    if (!m_log || m_log_lines > kMostLogLinesPerFilm) return;
    ++m_log_lines;
    m_log(m_log_lines > kMostLogLinesPerFilm ? std::string("(more messages of this film left out)")
                                             : line);
}

bool FilmProcessPlayer::open(const std::filesystem::path& file, std::string& error) {
    close();
    m_log_lines = 0;
    const std::string path = file.string();
    if (path.size() > wire::kMostText) {
        error = "the film's path is too long";
        return false;
    }
    if (!start(error)) return false;
    const uint32_t length = uint32_t(path.size());
    int32_t opened = 0;
    const bool answered = send(&wire::kOpen, 1) && send(&length, sizeof length) &&
                          send(path.data(), path.size()) && await_reply() &&
                          receive(&opened, sizeof opened);
    if (!answered || opened != 1) {
        std::string why;
        if (!answered || !receive_text(why) || why.empty()) why = "the film process failed";
        close();
        error = why;
        return false;
    }
    int32_t fields[6] = {};
    int64_t count = 0;
    const bool read = receive(fields, sizeof fields) && receive(&count, sizeof count);
    const int width = fields[0], height = fields[1], frames = fields[2], fps = fields[3];
    const int rate = fields[4], channels = fields[5];
    // The answer is held to what a film can be before anything is made of it.
    const bool sound_fits = count == 0 || (rate > 0 && rate <= wire::kMostRate && channels > 0 &&
                                           channels <= wire::kMostChannels && count > 0 &&
                                           count <= int64_t(kMostSoundSeconds) * rate * channels);
    if (!read || width <= 0 || height <= 0 || width > wire::kMostSide || height > wire::kMostSide ||
        frames < 0 || fps < 1 || fps > kMostFramesPerSecond || !sound_fits) {
        close();
        error = "the film process gave a film no player can show";
        return false;
    }
    std::vector<int16_t> samples(static_cast<std::size_t>(count));
    if (!receive(samples.data(), samples.size() * sizeof(int16_t))) {
        close();
        error = "the film process failed";
        return false;
    }
    m_info = VideoInfo{width, height, frames, fps};
    if (count > 0) m_sound = SoundTrack{rate, channels, std::move(samples)};
    return true;
}

bool FilmProcessPlayer::decode_next() {
    int32_t result = 0;
    if (!is_open()) return false;
    if (!send(&wire::kNext, 1) || !await_reply() || !receive(&result, sizeof result)) {
        // Whatever the process still sends belongs to no question: the film ends here.
        close();
        return false;
    }
    if (result != 1) return false;
    ++m_frame_number;
    return true;
}

bool FilmProcessPlayer::frame(render::Bitmap& out) {
    if (!is_open() || m_frame_number < 0 || out.empty()) return false;
    if (out.width() > wire::kMostSide || out.height() > wire::kMostSide) return false;
    const int32_t size[2] = {out.width(), out.height()};
    int32_t made = 0;
    if (!send(&wire::kFrame, 1) || !send(size, sizeof size) || !await_reply() ||
        !receive(&made, sizeof made)) {
        close();
        return false;
    }
    if (made != 1) return false;
    if (receive(out.data(), std::size_t(out.width()) * std::size_t(out.height()) * 4)) return true;
    close();
    return false;
}

}  // namespace platform::video
