#include "platform/files/text_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform::files {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryMark = ".tmp";

// Reads the whole stream; stops with nothing once more than `limit` bytes have come.
std::optional<std::string> read_stream(std::ifstream& in, std::size_t limit) {
    std::string bytes;
    char chunk[64 * 1024];
    while (in) {
        in.read(chunk, sizeof chunk);
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got > limit - bytes.size()) return std::nullopt;
        bytes.append(chunk, got);
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool process_running(long pid) {
    if (pid <= 0 || pid > INT32_MAX) return false;
    if (pid == ::getpid()) return true;
    // EPERM: it runs, under another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool same_extension(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// True when `path` exists and may not be written: a read-only file is refused even where the
// user could override its mode (as root).
bool read_only_target(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
    return (info.st_mode & kAnyWrite) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// Opens the temporary file for a write: created by this call (a file or link already of that
// name is never followed or reused), readable and writable by the user alone. A file of that
// name can only be ours, left by an earlier process of the same number, or planted: it is
// removed (unlinked, so a link goes and not what it names) and the open tried once more.
int open_temporary(const fs::path& temp) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    constexpr mode_t kPrivate = S_IRUSR | S_IWUSR;
    int fd = ::open(temp.c_str(), kFlags, kPrivate);
    if (fd < 0 && errno == EEXIST && ::unlink(temp.c_str()) == 0) {
        fd = ::open(temp.c_str(), kFlags, kPrivate);
    }
    return fd;
}

// Gives the new file the mode of the file it replaces, so that a save keeps who may read it.
void keep_mode_of(const fs::path& path, int fd) {
    struct stat old {};
    if (::stat(path.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return;
    static_cast<void>(::fchmod(fd, old.st_mode & 07777));
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

std::optional<std::string> read_file(const fs::path& path, std::size_t max_bytes) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (!ec && size > max_bytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return read_stream(in, max_bytes);
}

bool DiskSync::sync_file(int fd) const {
    return ::fsync(fd) == 0;
}

void DiskSync::sync_folder(const fs::path& folder) const {
    // Some file systems cannot sync a folder; the file itself is in place either way.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    static_cast<void>(::fsync(fd));
    ::close(fd);
}

void remove_stale_temporaries(const fs::path& folder, std::string_view extension,
                              fs::file_time_type now) {
    if (extension.size() < 2 || extension.front() != '.') return;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return;
    const uid_t user = ::geteuid();
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        long pid = 0;
        if (!is_temporary_name(name, pid)) continue;
        // "<name><extension>.tmp<digits>", with a name before the extension.
        const std::string_view target =
            std::string_view(name).substr(0, name.rfind(kTemporaryMark));
        if (target.size() <= extension.size() ||
            !same_extension(target.substr(target.size() - extension.size()), extension))
            continue;
        struct stat info {};
        if (::lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != user)
            continue;
        if (process_running(pid)) continue;
        const fs::file_time_type written = entry.last_write_time(ec);
        if (ec || now - written < kStaleTemporaryAge) continue;
        fs::remove(entry.path(), ec);
    }
}

namespace {

// Opens the temporary file beside `path` that a save writes before renaming it over the
// target, with the target's mode; -1 for a read-only target or a temporary that cannot be made.
// Stale temporaries of earlier runs are removed first. One name per process and target: two
// programs saving side by side do not collide.
int open_temporary_beside(const fs::path& path, fs::path& temp) {
    if (read_only_target(path)) return -1;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    remove_stale_temporaries(folder, path.extension().string());
    temp = path;
    temp += std::string(kTemporaryMark) + std::to_string(::getpid());
    const int fd = open_temporary(temp);
    if (fd >= 0) keep_mode_of(path, fd);
    return fd;
}

}  // namespace

AtomicFileWriter::~AtomicFileWriter() {
    abandon();
}

bool AtomicFileWriter::begin(const fs::path& path) {
    abandon();
    fs::path temp;
    const int fd = open_temporary_beside(path, temp);
    if (fd < 0) return false;
    m_fd = fd;
    m_size = 0;
    m_target = path;
    m_temp = std::move(temp);
    return true;
}

bool AtomicFileWriter::append(std::string_view bytes) {
    if (m_fd < 0) return false;
    if (!write_all(m_fd, bytes)) {
        abandon();
        return false;
    }
    m_size += bytes.size();
    return true;
}

bool AtomicFileWriter::commit(const DiskSync& sync) {
    if (m_fd < 0) return false;
    bool ok = sync.sync_file(m_fd);
    ok = ::close(m_fd) == 0 && ok;
    m_fd = -1;
    std::error_code ec;
    if (ok && !read_only_target(m_target)) {
        fs::rename(m_temp, m_target, ec);
        ok = !ec;
    } else {
        ok = false;
    }
    if (!ok) {
        fs::remove(m_temp, ec);
        m_temp.clear();
        return false;
    }
    m_temp.clear();
    sync.sync_folder(m_target.has_parent_path() ? m_target.parent_path() : fs::path("."));
    return true;
}

void AtomicFileWriter::abandon() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.empty()) {
        std::error_code ec;
        fs::remove(m_temp, ec);
        m_temp.clear();
    }
    m_size = 0;
}

bool is_temporary_name(std::string_view name, long& pid) {
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0) return false;
    const std::string_view digits = name.substr(mark + kTemporaryMark.size());
    if (digits.empty() || digits.size() > 10) return false;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    return error == std::errc{} && end == digits.data() + digits.size();
}

bool write_file_atomic(const fs::path& path, const std::function<bool(std::ostream&)>& writer,
                       const DiskSync& sync) {
    std::ostringstream out(std::ios::binary);
    if (!writer(out) || !out) return false;
    return write_file_atomic(path, std::move(out).str(), sync);
}

bool write_file_atomic(const fs::path& path, std::string_view bytes, const DiskSync& sync) {
    fs::path temp;
    const int fd = open_temporary_beside(path, temp);
    if (fd < 0) return false;
    bool ok = write_all(fd, bytes) && sync.sync_file(fd);
    ok = ::close(fd) == 0 && ok;
    std::error_code ec;
    if (ok) {
        fs::rename(temp, path, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temp, ec);
        return false;
    }
    sync.sync_folder(path.has_parent_path() ? path.parent_path() : fs::path("."));
    return true;
}

}  // namespace platform::files
