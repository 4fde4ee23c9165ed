#include "platform/files/install_folder.h"

#include <system_error>

namespace platform::files {
namespace fs = std::filesystem;

fs::path executable_path() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path{} : exe;
}

std::optional<fs::path> find_install_folder(const fs::path& exe_dir) {
    const fs::path candidates[] = {exe_dir / "game", exe_dir / ".." / "share" / "varnmoor"};
    for (const fs::path& candidate : candidates) {
        std::error_code ec;
        if (fs::is_directory(candidate, ec)) return candidate.lexically_normal();
    }
    return std::nullopt;
}

std::optional<fs::path> install_folder() {
    fs::path exe = executable_path();
    if (exe.empty()) return std::nullopt;
    return find_install_folder(exe.parent_path());
}

}  // namespace platform::files
