#include "platform/files/text_file.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace platform::files {
namespace fs = std::filesystem;

std::optional<std::string> read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

bool write_file_atomic(const fs::path& path, const std::function<bool(std::ostream&)>& writer) {
    // One name per process and target: two programs saving side by side do not collide, and
    // a leftover from a crash is overwritten by the next save rather than piling up.
    fs::path temp = path;
    temp += ".tmp" + std::to_string(::getpid());
    std::error_code ec;
    bool ok = false;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (out) {
            try {
                ok = writer(out);
            } catch (...) {
                out.close();
                fs::remove(temp, ec);
                throw;
            }
            out.close();
            ok = ok && !out.fail();
        }
    }
    if (ok) {
        fs::rename(temp, path, ec);
        ok = !ec;
    }
    if (!ok) fs::remove(temp, ec);
    return ok;
}

bool write_file_atomic(const fs::path& path, std::string_view bytes) {
    return write_file_atomic(path, [bytes](std::ostream& out) {
        out.write(bytes.data(), std::streamsize(bytes.size()));
        return bool(out);
    });
}

}  // namespace platform::files
