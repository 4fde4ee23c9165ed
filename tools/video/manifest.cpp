#include "manifest.h"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace films {
namespace {

std::vector<std::string> split(const std::string& line, char sep) {
    std::vector<std::string> out;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, sep)) out.push_back(cell);
    if (!line.empty() && line.back() == sep) out.emplace_back();
    return out;
}

int to_int(const std::string& text, const std::string& where) {
    std::size_t used = 0;
    int v = 0;
    try {
        v = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size())
        throw std::runtime_error(where + ": not a number: " + text);
    return v;
}

}  // namespace

std::string FilmEntry::stem() const {
    const auto dot = file.rfind('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

int FilmEntry::frame_count() const {
    // Lengths are whole milliseconds; a length between two frames takes the later one.
    const long ms = std::lround(length * 1000.0);
    return int((ms * 25 + 999) / 1000);
}

std::vector<FilmEntry> parse_manifest(std::string_view text) {
    std::vector<FilmEntry> films;
    std::set<std::string> files;
    std::set<int> ids;
    std::istringstream in{std::string(text)};
    std::string line;
    int line_no = 0;
    while (std::getline(in, line)) {
        ++line_no;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::string where = "manifest line " + std::to_string(line_no);
        const auto cells = split(line, '\t');
        if (cells.size() != 6)
            throw std::runtime_error(where + ": six tab-separated cells expected");
        FilmEntry f;
        f.file = cells[0];
        f.width = to_int(cells[1], where);
        f.height = to_int(cells[2], where);
        try {
            f.length = std::stod(cells[3]);
        } catch (const std::exception&) {
            throw std::runtime_error(where + ": not a length: " + cells[3]);
        }
        if (!cells[4].empty())
            for (const auto& id : split(cells[4], ',')) f.ids.push_back(to_int(id, where));
        f.subject = cells[5];
        if (f.file.empty() || f.file.find('/') != std::string::npos)
            throw std::runtime_error(where + ": bad file name");
        if (f.width <= 0 || f.height <= 0 || f.width % 2 || f.height % 2 || f.width > 1024 ||
            f.height > 768)
            throw std::runtime_error(where + ": the size must be even and at most 1024 x 768");
        if (!(f.length > 0.0 && f.length <= 60.0))
            throw std::runtime_error(where + ": the length must lie in 0..60 seconds");
        if (!files.insert(f.file).second) throw std::runtime_error(where + ": file listed twice");
        for (int id : f.ids)
            if (!ids.insert(id).second)
                throw std::runtime_error(where + ": clip " + std::to_string(id) + " listed twice");
        films.push_back(std::move(f));
    }
    return films;
}

std::vector<FilmEntry> read_manifest(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path.string() + ": cannot open");
    std::ostringstream text;
    text << file.rdbuf();
    return parse_manifest(text.str());
}

}  // namespace films
