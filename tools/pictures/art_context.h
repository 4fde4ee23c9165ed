// What the painters share while a run draws the whole set: fonts, the geography, data tables.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "maps.h"
#include "platform/render/font.h"

namespace pictures {

// One row of a content table, by column name.
using TableRow = std::map<std::string, std::string>;

// Reads a content table ('|' between cells, '#' comments, the first row names the columns),
// keyed by its first column.
std::map<int, TableRow> read_table(const std::filesystem::path& path);

class ArtContext {
public:
    ArtContext(std::filesystem::path content_dir, platform::render::FontCache& fonts);

    platform::render::FontCache& fonts() { return m_fonts; }
    const TableRow& aircraft(int code);
    const TableRow& unit(int number);
    // The full-size map of each light, drawn once and reused for the two reductions.
    const platform::render::Bitmap& full_map(MapLight light);

private:
    std::filesystem::path m_content;
    platform::render::FontCache& m_fonts;
    std::map<int, TableRow> m_aircraft;
    std::map<int, TableRow> m_units;
    std::unique_ptr<Geography> m_geo;
    std::map<MapLight, platform::render::Bitmap> m_maps;
};

}  // namespace pictures
