// Whole-file reads and all-or-nothing writes, for data files, preferences and saved games.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace platform::files {

// The file's bytes, unchanged; nothing when it cannot be opened or read.
std::optional<std::string> read_file(const std::filesystem::path& path);

// Writes through `writer` into a temporary file in the same folder, then renames it over `path`,
// so a reader never sees half a file and a failed write leaves the old file as it was. The write
// fails, and the temporary file is removed, when `writer` returns false, the stream goes bad, or
// the rename fails.
bool write_file_atomic(const std::filesystem::path& path,
                       const std::function<bool(std::ostream&)>& writer);
bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes);

}  // namespace platform::files
