#include "platform/files/data_folder.h"

#include <cstdlib>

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

fs::path temporary_data_folder(const std::optional<fs::path>& temp) {
    if (temp) return *temp / kDataSubfolder;
    std::error_code ec;
    fs::path system_temp = fs::temp_directory_path(ec);
    if (ec || system_temp.empty()) system_temp = "/tmp";
    return system_temp / kDataSubfolder;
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
