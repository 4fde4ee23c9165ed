// The map pictures: land, sea, coasts, lakes and rivers projected from content/geo.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/projection.h"
#include "platform/render/bitmap.h"

namespace pictures {

struct GeoLine {
    std::vector<core::GeoPoint> points;
    bool closed() const;
};

struct Geography {
    std::vector<GeoLine> coasts;
    std::vector<GeoLine> lakes;
    std::vector<GeoLine> rivers;
    std::vector<GeoLine> islands;  // small named islands the coastline data leaves out
};

// Reads coastline.txt, lakes.txt and rivers.txt of the geo folder and the extra islands file;
// throws when one is missing or malformed.
Geography read_geography(const std::filesystem::path& geo_dir,
                         const std::filesystem::path& islands_file);

// Open water points the sea is flooded from: North Sea, Baltic, Kattegat, Irish Sea, Channel,
// Biscay. Every one must lie in open water, which the tests check.
const std::vector<core::GeoPoint>& sea_seeds();

enum class MapLight { Day, Night };

// The full-size map, 1783 x 1588 (core::kMapWidth x kMapHeight). Coasts bound the sea, which is
// flooded from the seeds; land is everything the sea does not reach.
platform::render::Bitmap draw_full_map(const Geography& geo, MapLight light);

}  // namespace pictures
