// Where the built content (Data, icons, sounds, video, Help, resources) lives.
#pragma once

#include <filesystem>
#include <optional>

namespace platform::files {

// The running program's own file (/proc/self/exe); empty when it cannot be read.
std::filesystem::path executable_path();

// The install folder for a program in `exe_dir`: `<exe_dir>/game` (the build tree writes its
// content there) else `<exe_dir>/../share/varnmoor` (an installed copy); nothing when neither
// folder exists.
std::optional<std::filesystem::path> find_install_folder(const std::filesystem::path& exe_dir);

// The install folder of the running program.
std::optional<std::filesystem::path> install_folder();

}  // namespace platform::files
