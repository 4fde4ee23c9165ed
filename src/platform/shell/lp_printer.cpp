#include "platform/shell/lp_printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/shell/desktop_opener.h"

extern char** environ;

namespace platform::shell {

namespace {

// A temporary file that is removed when it goes out of scope.
class TemporaryText {
public:
    explicit TemporaryText(const std::string& text) {
        std::error_code error;
        std::filesystem::path folder = std::filesystem::temp_directory_path(error);
        if (error) folder = "/tmp";
        std::string pattern = (folder / "varnmoor-print-XXXXXX").string();
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0) return;
        m_path = pattern;
        size_t written = 0;
        while (written < text.size()) {
            const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            written += static_cast<size_t>(n);
        }
        m_complete = written == text.size();
        ::close(fd);
    }
    ~TemporaryText() {
        if (!m_path.empty()) {
            std::error_code ignored;
            std::filesystem::remove(m_path, ignored);
        }
    }
    TemporaryText(const TemporaryText&) = delete;
    TemporaryText& operator=(const TemporaryText&) = delete;

    bool ready() const { return !m_path.empty() && m_complete; }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    bool m_complete = false;
};

std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

}  // namespace

LpPrinter::LpPrinter(std::string program) : m_program(std::move(program)) {}

PrintResult LpPrinter::print(const std::string& utf8_text, const PrintJob& job) {
    const auto program = DesktopOpener::find_program(m_program);
    if (!program) return {false, m_program + ": command not found"};
    const TemporaryText file(utf8_text);
    if (!file.ready()) return {false, "cannot write the text to print"};

    const std::string program_text = program->string();
    const std::string copies = std::to_string(job.copies);
    const std::string number_up = "number-up=" + std::to_string(job.pages_per_sheet);
    std::vector<std::string> args = {program_text, "-n", copies,    "-o",
                                     number_up,    "-t", job.title, file.path()};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    // Its output and errors come back through one pipe: the request id, or why it refused.
    std::array<int, 2> pipe_ends{};
    if (::pipe(pipe_ends.data()) != 0) return {false, "cannot start " + m_program};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
    pid_t child = 0;
    const int spawned =
        ::posix_spawn(&child, program_text.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_ends[1]);
    if (spawned != 0) {
        ::close(pipe_ends[0]);
        return {false, "cannot start " + m_program};
    }

    std::string output;
    std::array<char, 512> buffer{};
    while (true) {
        const ssize_t n = ::read(pipe_ends[0], buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        output.append(buffer.data(), static_cast<size_t>(n));
    }
    ::close(pipe_ends[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {true, trimmed(output)};
    output = trimmed(output);
    if (output.empty()) output = m_program + " failed";
    return {false, output};
}

}  // namespace platform::shell
