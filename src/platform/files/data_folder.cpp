#include "platform/files/data_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace platform::files {
namespace fs = std::filesystem;

std::optional<std::string> environment_value(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

std::optional<fs::path> xdg_data_folder(const std::optional<std::string>& xdg_data_home,
                                        const std::optional<std::string>& home) {
    if (xdg_data_home && fs::path(*xdg_data_home).is_absolute()) {
        return fs::path(*xdg_data_home) / kDataSubfolder;
    }
    if (home && fs::path(*home).is_absolute()) {
        return fs::path(*home) / ".local" / "share" / kDataSubfolder;
    }
    return std::nullopt;
}

std::optional<fs::path> xdg_data_folder() {
    return xdg_data_folder(environment_value("XDG_DATA_HOME"), environment_value("HOME"));
}

std::optional<fs::path> home_folder(const std::optional<std::string>& home) {
    if (home && fs::path(*home).is_absolute()) return fs::path(*home);
    const passwd* entry = ::getpwuid(::getuid());
    if (entry != nullptr && entry->pw_dir != nullptr && fs::path(entry->pw_dir).is_absolute())
        return fs::path(entry->pw_dir);
    return std::nullopt;
}

std::optional<fs::path> fallback_data_folder(const std::optional<std::string>& home,
                                             const std::optional<fs::path>& temp) {
    if (auto folder = home_folder(home)) return *folder / ".varnmoor";
    return private_temporary_folder(temp);
}

std::optional<fs::path> fallback_data_folder() {
    return fallback_data_folder(environment_value("HOME"));
}

std::optional<fs::path> private_temporary_folder(const std::optional<fs::path>& temp) {
    fs::path base;
    if (temp) {
        base = *temp;
    } else {
        std::error_code ec;
        base = fs::temp_directory_path(ec);
        if (ec || base.empty()) base = "/tmp";
    }
    const uid_t uid = ::getuid();
    const fs::path folder = base / ("varnmoor-" + std::to_string(uid));
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) return std::nullopt;
    if (!S_ISDIR(info.st_mode) || info.st_uid != uid || (info.st_mode & 077) != 0)
        return std::nullopt;
    return folder;
}

bool ensure_folder(const fs::path& folder, std::error_code& error) {
    error.clear();
    fs::create_directories(folder, error);
    if (error) return false;
    return fs::is_directory(folder, error);
}

bool ensure_folder(const fs::path& folder) {
    std::error_code ignored;
    return ensure_folder(folder, ignored);
}

}  // namespace platform::files
