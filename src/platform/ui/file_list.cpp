#include "platform/ui/file_list.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/files/cp1252.h"

namespace platform::ui {

namespace fs = std::filesystem;

namespace {

char fold_file_char(char c) {
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

// Wildcard match with backtracking over the last '*'.
bool glob(std::string_view pat, std::string_view name) {
    size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pat.size() &&
            (pat[p] == '?' || fold_file_char(pat[p]) == fold_file_char(name[n]))) {
            ++p;
            ++n;
        } else if (p < pat.size() && pat[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == '*') ++p;
    return p == pat.size();
}

std::string_view trim_file_text(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

bool file_pattern_matches(std::string_view patterns, std::string_view name) {
    size_t start = 0;
    for (;;) {
        size_t end = patterns.find(';', start);
        std::string_view one = trim_file_text(patterns.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (one == "*.*" || (!one.empty() && glob(one, name))) return true;
        if (end == std::string_view::npos) return false;
        start = end + 1;
    }
}

FileListBox::FileListBox(Form* form, std::string name) : ListBox(form, std::move(name)) {}

void FileListBox::Path(std::string path) {
    std::error_code ec;
    if (!fs::is_directory(path, ec)) return;
    bool changed = path != m_path;
    m_path = std::move(path);
    Refresh();
    if (changed && PathChange) PathChange();
}

void FileListBox::Pattern(std::string pattern) {
    bool changed = pattern != m_pattern;
    m_pattern = std::move(pattern);
    Refresh();
    if (changed && PatternChange) PatternChange();
}

void FileListBox::FileName(const std::string& name) {
    for (int i = 0; i < ListCount(); ++i) {
        const std::string& row = List(i);
        if (row.size() == name.size() &&
            std::equal(row.begin(), row.end(), name.begin(),
                       [](char a, char b) { return fold_file_char(a) == fold_file_char(b); })) {
            ListIndex(i);
            return;
        }
    }
}

void FileListBox::Refresh() {
    std::vector<std::string> names;
    std::error_code ec;
    if (!m_path.empty()) {
        for (fs::directory_iterator it(m_path, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code type_ec;
            if (!it->is_regular_file(type_ec)) continue;
            std::string name = files::utf8_to_cp1252(it->path().filename().string());
            if (name.empty() || name.front() == '.') continue;
            if (file_pattern_matches(m_pattern, name)) names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end(), list_text_less);
    Clear();
    for (std::string& n : names) AddItem(std::move(n));
}

std::unique_ptr<Control> FileListBox::clone(Form* form, std::string name) const {
    auto copy = std::make_unique<FileListBox>(form, std::move(name));
    copy_base_to(*copy);
    copy_list_to(*copy);
    copy->m_path = m_path;
    copy->m_pattern = m_pattern;
    return copy;
}

}  // namespace platform::ui
