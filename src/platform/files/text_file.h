// Whole-file reads and all-or-nothing writes, for data files, preferences and saved games.
#pragma once

#include <chrono>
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
// file and a failed write or a crash leaves the old file as it was. The temporary file is made
// new by the write (never a file or a link already there), private to the user while it is
// written and given the old file's mode before the rename. The write fails, and the temporary
// file is removed, when `writer` returns false, the stream goes bad, the data cannot be written
// or synced, or the rename fails. An existing `path` that is read-only is not replaced: the
// write fails and the file stays. Temporaries that crashed writes of files of the same
// extension left in the folder are removed first (remove_stale_temporaries).
bool write_file_atomic(const std::filesystem::path& path,
                       const std::function<bool(std::ostream&)>& writer,
                       const DiskSync& sync = DiskSync{});
bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes,
                       const DiskSync& sync = DiskSync{});

// The same all-or-nothing write, fed a piece at a time (a file that arrives line by line): the
// temporary file is made by `begin`, each `append` writes its bytes to it, `commit` makes it
// durable and renames it over the target, `abandon` removes it. Until `commit` has worked the
// target is untouched; a writer dropped before that removes its temporary file. One file at a
// time: `begin` abandons the one before.
class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Opens the temporary file for `path`; false (nothing open) when it cannot be made or the
    // target is read-only.
    bool begin(const std::filesystem::path& path);
    // Writes `bytes` to the open file; false, and the file abandoned, when they cannot be.
    bool append(std::string_view bytes);
    // Syncs the file, renames it over the target and syncs the folder; false, and the file
    // abandoned, when any of it fails or nothing is open.
    bool commit(const DiskSync& sync = DiskSync{});
    // Closes and removes the temporary file, if one is open.
    void abandon();

    bool is_open() const { return m_fd >= 0; }
    // The bytes appended since `begin`.
    std::size_t size() const { return m_size; }
    const std::filesystem::path& target() const { return m_target; }
    const std::filesystem::path& temporary() const { return m_temp; }

private:
    int m_fd = -1;
    std::size_t m_size = 0;
    std::filesystem::path m_target;
    std::filesystem::path m_temp;
};

// True when `name` is a temporary file name of write_file_atomic: "<name>.tmp<digits>"; gives
// the process id in `pid`.
bool is_temporary_name(std::string_view name, long& pid);

// How long a temporary file must have lain unchanged before it counts as left by a crash: far
// longer than any write takes, so that another copy of the program saving now is never touched,
// whatever became of its process number.
inline constexpr std::chrono::minutes kStaleTemporaryAge{5};

// Removes from `folder` the temporary files that writes cut short by a crash left: only ours,
// "<name><extension>.tmp<process id>" for the given extension (".btl"; any case), regular files
// (not links) of this user, whose process no longer runs and that were last written at least
// kStaleTemporaryAge before `now`. A failed removal is left for next time; an extension that is
// not one ("" or ".") removes nothing.
void remove_stale_temporaries(
    const std::filesystem::path& folder, std::string_view extension,
    std::filesystem::file_time_type now = std::filesystem::file_time_type::clock::now());

}  // namespace platform::files
