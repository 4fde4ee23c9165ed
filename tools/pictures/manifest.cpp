#include "manifest.h"

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace pictures {
namespace {

std::string trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

std::vector<std::string> split(std::string_view s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t p = s.find(sep, start);
        out.push_back(trim(s.substr(start, p == std::string_view::npos ? p : p - start)));
        if (p == std::string_view::npos) break;
        start = p + 1;
    }
    return out;
}

bool all_digits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

[[noreturn]] void fail(int line, const std::string& what) {
    throw std::runtime_error("manifest line " + std::to_string(line) + ": " + what);
}

}  // namespace

std::vector<std::string> PictureEntry::art_parts() const {
    return split(art, ':');
}

std::vector<PictureEntry> parse_manifest(std::string_view text) {
    static constexpr const char* kColumns[] = {"picture", "size",   "art",  "state",
                                               "caption", "window", "shows"};
    std::vector<PictureEntry> entries;
    std::set<std::string> seen;
    bool header_read = false;
    int line_no = 0;
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        ++line_no;
        std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        std::vector<std::string> cells = split(t, '|');
        if (!header_read) {
            if (cells.size() != std::size(kColumns)) fail(line_no, "header needs 7 columns");
            for (size_t i = 0; i < cells.size(); ++i)
                if (cells[i] != kColumns[i]) fail(line_no, "column " + cells[i] + " unexpected");
            header_read = true;
            continue;
        }
        if (cells.size() != std::size(kColumns)) fail(line_no, "row needs 7 cells");
        PictureEntry e;
        e.picture = cells[0];
        if (all_digits(e.picture)) {
            e.kind = PictureKind::Numbered;
            e.number = std::stoi(e.picture);
        } else if (e.picture.front() == '\\') {
            e.kind = PictureKind::File;
            if (e.picture.find("..") != std::string::npos) fail(line_no, "path leaves the folder");
        } else {
            e.kind = PictureKind::Named;
            for (char c : e.picture)
                if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
                    fail(line_no, "picture name may hold letters, digits and '_' only");
        }
        std::string key = e.picture;
        for (char& c : key) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (!seen.insert(key).second) fail(line_no, "picture " + e.picture + " listed twice");
        size_t x = cells[1].find('x');
        if (x == std::string::npos || !all_digits(cells[1].substr(0, x)) ||
            !all_digits(cells[1].substr(x + 1)))
            fail(line_no, "size must be WIDTHxHEIGHT");
        e.width = std::stoi(cells[1].substr(0, x));
        e.height = std::stoi(cells[1].substr(x + 1));
        if (e.width < 1 || e.height < 1 || e.width > 4096 || e.height > 4096)
            fail(line_no, "size out of range");
        e.art = cells[2];
        if (e.art.empty()) fail(line_no, "art missing");
        e.state = cells[3];
        if (e.state != "-" && e.state != "normal" && e.state != "pressed" && e.state != "disabled")
            fail(line_no, "state must be normal, pressed, disabled or -");
        e.caption = cells[4] == "-" ? std::string() : cells[4];
        e.window = cells[5];
        e.shows = cells[6];
        entries.push_back(std::move(e));
    }
    if (!header_read) throw std::runtime_error("manifest has no header");
    return entries;
}

std::vector<PictureEntry> read_manifest(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::stringstream ss;
    ss << in.rdbuf();
    return parse_manifest(ss.str());
}

std::filesystem::path output_path(const std::filesystem::path& game_dir, const PictureEntry& e) {
    if (e.kind != PictureKind::File) return game_dir / "resources" / (e.picture + ".png");
    std::filesystem::path p = game_dir;
    for (const std::string& part : split(e.picture, '\\'))
        if (!part.empty()) p /= part;
    return p;
}

}  // namespace pictures
