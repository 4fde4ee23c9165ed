#include "platform/files/game_path.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

namespace platform::files {
namespace fs = std::filesystem;

namespace {

char ascii_lower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

std::vector<std::string> split_components(std::string_view path) {
    std::vector<std::string> parts;
    std::string current;
    auto flush = [&] {
        if (current == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!current.empty() && current != ".") {
            parts.push_back(current);
        }
        current.clear();
    };
    for (char c : path) {
        if (c == '\\' || c == '/') {
            flush();
        } else {
            current += c;
        }
    }
    flush();
    return parts;
}

// The entry of `folder` that `name` refers to, or empty when there is none.
std::string find_entry(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    // The exact spelling wins without listing the folder.
    if (fs::exists(fs::symlink_status(folder / name, ec))) return name;
    std::vector<std::string> matches;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (equal_ignoring_case(entry, name)) matches.push_back(std::move(entry));
    }
    if (matches.empty()) return {};
    return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
    }
    return true;
}

fs::path map_game_path(const fs::path& base, std::string_view game_path) {
    fs::path result = base;
    bool searching = true;
    for (const std::string& part : split_components(game_path)) {
        if (searching) {
            std::string found = find_entry(result, part);
            if (!found.empty()) {
                result /= found;
                continue;
            }
            searching = false;
        }
        result /= part;
    }
    return result;
}

std::string to_game_path(const fs::path& base, const fs::path& full) {
    fs::path relative = full.lexically_normal().lexically_relative(base.lexically_normal());
    bool inside = !relative.empty() && *relative.begin() != "..";
    std::string text = inside ? relative.generic_string() : full.generic_string();
    if (text == ".") text.clear();
    std::replace(text.begin(), text.end(), '/', '\\');
    if (inside && (text.empty() || text.front() != '\\')) text.insert(text.begin(), '\\');
    return text;
}

fs::path unused_path(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error)) return path;
    const std::string stem = path.stem().string();
    const std::string extension = path.extension().string();
    for (int n = 2;; ++n) {
        fs::path candidate = path.parent_path() / (stem + "-" + std::to_string(n) + extension);
        if (!fs::exists(candidate, error)) return candidate;
    }
}

}  // namespace platform::files
