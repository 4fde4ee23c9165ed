#include "platform/shell/desktop_opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace platform::shell {

namespace {

bool is_executable_file(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// The reading end of the pipe an opener's exit status comes through, closed with the last
// request that looks at it (a request given up closes it, and the opener's watcher then ends
// quietly on its own).
class StatusPipe {
public:
    explicit StatusPipe(int fd) : m_fd(fd) {}
    ~StatusPipe() { close_pipe(); }
    StatusPipe(const StatusPipe&) = delete;
    StatusPipe& operator=(const StatusPipe&) = delete;

    // The answer once the opener has ended; nothing while it runs. A pipe that ends without a
    // status (its watcher was killed) says nothing against the document: it counts as taken.
    std::optional<OpenResult> look() {
        if (m_answer) return m_answer;
        std::array<char, 16> buffer{};
        while (m_fd >= 0) {
            const ssize_t n = ::read(m_fd, buffer.data(), buffer.size());
            if (n > 0) {
                m_text.append(buffer.data(), static_cast<std::size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return std::nullopt;
            break;
        }
        close_pipe();
        m_answer = OpenResult{};
        char* end = nullptr;
        const long status = std::strtol(m_text.c_str(), &end, 10);
        if (end != m_text.c_str() && status >= 0 && status <= 255) {
            m_answer = DesktopOpener::Result_Of_Exit_Status(static_cast<int>(status));
        }
        return m_answer;
    }

private:
    void close_pipe() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }

    int m_fd;
    std::string m_text;
    std::optional<OpenResult> m_answer;
};

}  // namespace

DesktopOpener::DesktopOpener(std::string program) : m_program(std::move(program)) {}

std::optional<std::filesystem::path> DesktopOpener::find_program(const std::string& program) {
    if (program.empty()) return std::nullopt;
    if (program.find('/') != std::string::npos) {
        if (is_executable_file(program)) return std::filesystem::path(program);
        return std::nullopt;
    }
    const char* path_variable = std::getenv("PATH");
    std::string_view rest = path_variable ? path_variable : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const auto colon = rest.find(':');
        std::string_view folder = rest.substr(0, colon);
        if (folder.empty()) folder = ".";
        const std::filesystem::path candidate = std::filesystem::path(folder) / program;
        if (is_executable_file(candidate)) return candidate;
        if (colon == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(colon + 1);
    }
}

OpenResult DesktopOpener::Result_Of_Exit_Status(int status) {
    if (status == 0) return {kOpenAccepted, true};
    if (status == kOpenFileNotFound) return {kOpenFileNotFound, true};
    return {kOpenNoViewer, true};
}

OpenRequest DesktopOpener::launch(const std::filesystem::path& document) {
    return run(std::filesystem::absolute(document).string());
}

OpenRequest DesktopOpener::launch_address(const std::string& address) {
    return run(address);
}

OpenRequest DesktopOpener::run(const std::string& argument) {
    const auto program = find_program(m_program);
    if (!program) return OpenResult{kOpenNoViewer, false};

    // The opener's exit status comes back through a pipe, read without blocking.
    std::array<int, 2> pipe_ends{};
    if (::pipe2(pipe_ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        return OpenResult{kOpenNoViewer, false};
    }
    auto status = std::make_shared<StatusPipe>(pipe_ends[0]);

    // A short-lived shell puts the opener in the background and exits, so the opener is adopted
    // by the system and never left behind as a zombie of ours; the background job writes the
    // opener's exit status to descriptor 3, which the opener itself does not get. The document
    // or address travels as an argument, never through the shell's parsing.
    const std::string script =
        "{ \"$0\" \"$1\" </dev/null >/dev/null 2>&1 3>&-; echo $? >&3; } </dev/null >/dev/null "
        "2>&1 &";
    const std::string program_text = program->string();
    std::vector<char*> argv = {
        const_cast<char*>("/bin/sh"),        const_cast<char*>("-c"),
        const_cast<char*>(script.c_str()),   const_cast<char*>(program_text.c_str()),
        const_cast<char*>(argument.c_str()), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 3);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
#ifdef POSIX_SPAWN_SETSID
    // Its own session: a signal meant for the game's terminal does not close the viewer.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
#endif
    pid_t shell = 0;
    const int spawned =
        ::posix_spawn(&shell, "/bin/sh", &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // Only the background job keeps the writing end: its end is the end of the status.
    ::close(pipe_ends[1]);
    if (spawned != 0) return OpenResult{kOpenNoViewer, false};

    int exit_status = 0;
    while (::waitpid(shell, &exit_status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(exit_status) || WEXITSTATUS(exit_status) != 0) {
        return OpenResult{kOpenNoViewer, false};
    }
    return OpenRequest([status] { return status->look(); });
}

}  // namespace platform::shell
