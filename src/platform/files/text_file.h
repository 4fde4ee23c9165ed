// Whole-file reads and all-or-nothing writes, for data files, preferences and saved games.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace platform::files {

// The file's bytes, unchanged; nothing when it cannot be opened or read.
std::optional<std::string> read_file(const std::filesystem::path& path);
// The same, and nothing for a file longer than `max_bytes`: a reader that must not take in
// whatever size a file claims looks before it reads.
std::optional<std::string> read_file(const std::filesystem::path& path, std::size_t max_bytes);

// What makes a written file survive a power cut: its data pushed to the disk before the rename,
// and the folder's new entry after it. Tests substitute one that looks at each call.
class DiskSync {
public:
    virtual ~DiskSync() = default;
    // The open file `fd` with all its bytes written; false when they cannot be made durable.
    virtual bool sync_file(int fd) const;
    // The folder just given a new entry by the rename.
    virtual void sync_folder(const std::filesystem::path& folder) const;
};

// Writes into a temporary file in the same folder ("<name>.tmp<process id>"), makes it durable,
// renames it over `path` and makes the folder's entry durable, so a reader never sees half a
// file and a failed write or a crash leaves the old file as it was. The write fails, and the
// temporary file is removed, when `writer` returns false, the stream goes bad, the data cannot
// be written or synced, or the rename fails. An existing `path` that is read-only is not
// replaced: the write fails and the file stays. Temporary files of this pattern that a process
// no longer running left in the folder (a save cut short by a crash) are removed first.
bool write_file_atomic(const std::filesystem::path& path,
                       const std::function<bool(std::ostream&)>& writer,
                       const DiskSync& sync = DiskSync{});
bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes,
                       const DiskSync& sync = DiskSync{});

// True when `name` is a temporary file name of write_file_atomic: "<name>.tmp<digits>"; gives
// the process id in `pid`.
bool is_temporary_name(std::string_view name, long& pid);

}  // namespace platform::files
