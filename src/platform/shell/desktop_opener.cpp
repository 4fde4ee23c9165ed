#include "platform/shell/desktop_opener.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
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

OpenResult DesktopOpener::launch(const std::filesystem::path& document) {
    return run(std::filesystem::absolute(document).string());
}

OpenResult DesktopOpener::launch_address(const std::string& address) {
    return run(address);
}

OpenResult DesktopOpener::run(const std::string& argument) {
    const auto program = find_program(m_program);
    if (!program) return {kOpenNoViewer, false};

    // A short-lived shell puts the opener in the background and exits, so the opener is adopted
    // by the system and never left behind as a zombie of ours; the document or address travels
    // as an argument, never through the shell's parsing.
    const std::string script = "\"$0\" \"$1\" </dev/null >/dev/null 2>&1 &";
    const std::string program_text = program->string();
    std::vector<char*> argv = {
        const_cast<char*>("/bin/sh"),        const_cast<char*>("-c"),
        const_cast<char*>(script.c_str()),   const_cast<char*>(program_text.c_str()),
        const_cast<char*>(argument.c_str()), nullptr};

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
#ifdef POSIX_SPAWN_SETSID
    // Its own session: a signal meant for the game's terminal does not close the viewer.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
#endif
    pid_t shell = 0;
    const int spawned =
        ::posix_spawn(&shell, "/bin/sh", nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) return {kOpenNoViewer, false};

    int status = 0;
    while (::waitpid(shell, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {kOpenNoViewer, false};
    return {kOpenAccepted, true};
}

}  // namespace platform::shell
