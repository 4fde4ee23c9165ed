#include "art_context.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace pictures {
namespace {

std::vector<std::string> cells_of(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream ss(line);
    std::string cell;
    while (std::getline(ss, cell, '|')) {
        size_t b = cell.find_first_not_of(" \t\r"), e = cell.find_last_not_of(" \t\r");
        out.push_back(b == std::string::npos ? std::string() : cell.substr(b, e - b + 1));
    }
    return out;
}

}  // namespace

std::map<int, TableRow> read_table(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::map<int, TableRow> rows;
    std::vector<std::string> header;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line.find('|') == std::string::npos) continue;
        auto cells = cells_of(line);
        if (header.empty()) {
            header = cells;
            continue;
        }
        TableRow row;
        for (size_t i = 0; i < header.size() && i < cells.size(); ++i) row[header[i]] = cells[i];
        rows[std::stoi(cells.at(0))] = std::move(row);
    }
    return rows;
}

ArtContext::ArtContext(std::filesystem::path content_dir, platform::render::FontCache& fonts)
    : m_content(std::move(content_dir)),
      m_fonts(fonts),
      m_aircraft(read_table(m_content / "aircraft.txt")),
      m_units(read_table(m_content / "units.txt")) {}

const TableRow& ArtContext::aircraft(int code) {
    auto it = m_aircraft.find(code);
    if (it == m_aircraft.end())
        throw std::runtime_error("aircraft.txt has no type " + std::to_string(code));
    return it->second;
}

const TableRow& ArtContext::unit(int number) {
    auto it = m_units.find(number);
    if (it == m_units.end())
        throw std::runtime_error("units.txt has no unit " + std::to_string(number));
    return it->second;
}

const platform::render::Bitmap& ArtContext::full_map(MapLight light) {
    auto it = m_maps.find(light);
    if (it != m_maps.end()) return it->second;
    if (!m_geo)
        m_geo = std::make_unique<Geography>(
            read_geography(m_content / "geo", m_content / "pictures" / "islands.txt"));
    return m_maps.emplace(light, draw_full_map(*m_geo, light)).first->second;
}

}  // namespace pictures
