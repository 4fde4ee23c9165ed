// The generated maps put land and sea where a player expects them.
#include <gtest/gtest.h>

#include <cmath>

#include "art_context.h"
#include "core/projection.h"
#include "maps.h"
#include "platform/render/bitmap.h"

namespace pictures {
namespace {

using platform::render::Bitmap;

const std::filesystem::path kContent = VARNMOOR_CONTENT_DIR;
const std::filesystem::path kResources = std::filesystem::path(VARNMOOR_GAME_DIR) / "resources";

class GeneratedMaps : public testing::Test {
protected:
    static void SetUpTestSuite() {
        for (int i = 0; i < 6; ++i) {
            auto b = platform::render::load_bitmap(kResources / (std::to_string(300 + i) + ".png"));
            ASSERT_TRUE(b.has_value()) << 300 + i;
            s_maps[i] = std::move(*b);
        }
    }
    // Day maps: the sea is blue-grey (more blue than red), the land tan (more red than blue).
    static bool sea_at(const Bitmap& m, double x, double y) {
        auto p = m.pixel(int(x), int(y));
        return p.b > p.r;
    }
    static bool land_near(const Bitmap& m, double x, double y, int radius) {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                int px = int(x) + dx, py = int(y) + dy;
                if (px >= 0 && py >= 0 && px < m.width() && py < m.height() && !sea_at(m, px, py))
                    return true;
            }
        return false;
    }
    static inline Bitmap s_maps[6];
};

TEST_F(GeneratedMaps, SeedsAreOpenSeaAndPlacesAreOnLand) {
    const Bitmap& full = s_maps[0];
    for (auto seed : sea_seeds()) {
        auto m = core::project(seed);
        if (m.X < 0 || m.Y < 0 || m.X >= full.width() || m.Y >= full.height()) continue;
        EXPECT_TRUE(sea_at(full, m.X, m.Y)) << seed.latitude << " " << seed.longitude;
        EXPECT_FALSE(land_near(full, m.X, m.Y, 8)) << "seed too close to a coast";
    }
    // Inland places must be land far around, coastal ones at least next to land.
    int checked = 0;
    for (const auto& [number, row] : read_table(kContent / "locations.txt")) {
        auto m = core::project({std::stod(row.at("latitude")), std::stod(row.at("longitude"))});
        if (m.X < 0 || m.Y < 0 || m.X >= full.width() || m.Y >= full.height()) continue;
        EXPECT_TRUE(land_near(full, m.X, m.Y, 3)) << row.at("name");
        ++checked;
    }
    EXPECT_GT(checked, 90);
    for (auto [lat, lon, name] : {std::tuple{52.52, 13.40, "Berlin"},
                                  {51.45, 7.01, "Essen"},
                                  {48.14, 11.58, "Munich"},
                                  {53.23, -0.54, "Lincoln"}}) {
        auto m = core::project({lat, lon});
        EXPECT_FALSE(sea_at(full, m.X, m.Y)) << name;
    }
}

TEST_F(GeneratedMaps, SmallerMapsAreReductionsOfTheFullMap) {
    for (int light = 0; light < 2; ++light) {
        const Bitmap& full = s_maps[light * 3];
        for (int small : {1, 2}) {
            const Bitmap& m = s_maps[light * 3 + small];
            SCOPED_TRACE(300 + light * 3 + small);
            double sx = double(full.width()) / m.width(), sy = double(full.height()) / m.height();
            // Compare each small pixel with the mean of the full map's pixels it covers.
            double error = 0;
            int samples = 0;
            for (int y = 0; y < m.height(); y += std::max(1, m.height() / 40))
                for (int x = 0; x < m.width(); x += std::max(1, m.width() / 40)) {
                    double sum = 0, n = 0;
                    for (int yy = int(y * sy); yy < int((y + 1) * sy); ++yy)
                        for (int xx = int(x * sx); xx < int((x + 1) * sx); ++xx) {
                            auto p = full.pixel(xx, yy);
                            sum += p.r + p.g + p.b;
                            ++n;
                        }
                    auto p = m.pixel(x, y);
                    error += std::abs(sum / n - (p.r + p.g + p.b));
                    ++samples;
                }
            EXPECT_LT(error / samples, 30.0);
        }
    }
}

TEST_F(GeneratedMaps, NightIsDarkerThanDay) {
    for (int scale = 0; scale < 3; ++scale) {
        auto mean = [](const Bitmap& b) {
            double s = 0;
            for (int y = 0; y < b.height(); y += 4)
                for (int x = 0; x < b.width(); x += 4) {
                    auto p = b.pixel(x, y);
                    s += p.r + p.g + p.b;
                }
            return s;
        };
        EXPECT_LT(mean(s_maps[3 + scale]) * 2, mean(s_maps[scale])) << 300 + scale;
    }
}

}  // namespace
}  // namespace pictures
