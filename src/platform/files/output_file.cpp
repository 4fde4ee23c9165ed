#include "platform/files/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform::files {

OutputFile::~OutputFile() {
    close();
}

bool OutputFile::open(const std::filesystem::path& path, bool append) {
    close();
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
    m_fd = ::open(path.c_str(), flags, 0644);
    return m_fd >= 0;
}

void OutputFile::close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

bool OutputFile::write(std::string_view bytes) {
    if (m_fd < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace platform::files
