// A file opened for writing that never follows a symbolic link in its last component, for logs
// that are written again at every run into a folder somebody else might have prepared.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform::files {

class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    // Opens `path` for writing, created when missing, emptied unless `append`. Fails when the
    // path names a symbolic link or cannot be opened.
    bool open(const std::filesystem::path& path, bool append);
    void close();
    bool is_open() const { return m_fd >= 0; }

    // Writes all of `bytes` straight to the file (no buffering: each line of a log is on disk
    // before the next step runs); false when the write failed.
    bool write(std::string_view bytes);

private:
    int m_fd = -1;
};

}  // namespace platform::files
