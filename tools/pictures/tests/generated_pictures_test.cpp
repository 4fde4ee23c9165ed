// Every picture of the manifest as the game will find it in the install folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "art.h"
#include "art_context.h"
#include "campaign/victory_bands.h"
#include "manifest.h"
#include "platform/files/game_path.h"
#include "platform/render/bitmap.h"
#include "platform/resources/resource_store.h"

namespace pictures {
namespace {

using platform::render::Bitmap;

const std::filesystem::path kContent = VARNMOOR_CONTENT_DIR;
const std::filesystem::path kGame = VARNMOOR_GAME_DIR;

std::vector<PictureEntry> manifest() {
    return read_manifest(kContent / "pictures" / "manifest.txt");
}

platform::ui::Picture load_entry(platform::resources::ResourceStore& store, const PictureEntry& e) {
    switch (e.kind) {
        case PictureKind::Numbered:
            return store.resource(e.number);
        case PictureKind::Named:
            return store.named(e.picture);
        case PictureKind::File:
            break;
    }
    auto path = platform::files::map_game_path(kGame, e.picture);
    auto b = platform::render::load_bitmap(path);
    return b ? platform::ui::make_picture(std::move(*b)) : nullptr;
}

TEST(GeneratedPictures, EveryManifestEntryLoadsAtItsSize) {
    std::vector<std::string> reported;
    platform::resources::ResourceStore store(kGame,
                                             [&](const std::string& m) { reported.push_back(m); });
    auto entries = manifest();
    ASSERT_GT(entries.size(), 400u);
    for (const auto& e : entries) {
        SCOPED_TRACE(e.picture);
        auto picture = load_entry(store, e);
        ASSERT_NE(picture, nullptr) << "missing or unreadable";
        // Decoded as it would be when drawn: a picture whose header reads but whose pixels do
        // not is reported then.
        const Bitmap& pixels = picture->pixels();
        EXPECT_EQ(pixels.width(), e.width);
        EXPECT_EQ(pixels.height(), e.height);
    }
    // The store hands out a placeholder for a missing picture and reports it.
    EXPECT_TRUE(reported.empty()) << reported.front();
}

// Averages over a picture, to compare faces of one button.
struct Look {
    double brightness = 0, saturation = 0;
};

Look look_of(const Bitmap& b) {
    Look l;
    double n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            auto p = b.pixel(x, y);
            if (p.a < 128) continue;
            int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
            l.brightness += (p.r + p.g + p.b) / 3.0;
            l.saturation += hi - lo;
            ++n;
        }
    if (n > 0) l.brightness /= n, l.saturation /= n;
    return l;
}

TEST(GeneratedPictures, PressedFacesDifferAndDisabledFacesAreGrey) {
    platform::resources::ResourceStore store(kGame);
    // Faces of one button share art and caption; group them by that.
    std::map<std::pair<std::string, std::string>, std::map<std::string, int>> buttons;
    for (const auto& e : manifest())
        if (e.kind == PictureKind::Numbered && e.state != "-")
            buttons[{e.art, e.caption}][e.state] = e.number;
    int pairs = 0;
    for (const auto& [key, faces] : buttons) {
        SCOPED_TRACE(key.first + " " + key.second);
        if (faces.count("normal") && faces.count("pressed")) {
            auto normal = store.resource(faces.at("normal"));
            auto pressed = store.resource(faces.at("pressed"));
            EXPECT_NE(normal->pixels(), pressed->pixels());
            EXPECT_LT(look_of(pressed->pixels()).brightness,
                      look_of(normal->pixels()).brightness + 1.0)
                << "a pressed face sinks into shadow";
            ++pairs;
        }
        if (faces.count("disabled")) {
            auto dead = look_of(store.resource(faces.at("disabled"))->pixels());
            EXPECT_LT(dead.saturation, 12.0) << "a disabled face has no colour";
        }
    }
    EXPECT_GT(pairs, 60);
}

// The research window lays its own title bar and its command points' frame over the top of its
// background: a heading painted into that band would run over the frame. The band from the top
// rim down to the panel's plate is bare ground, no pixel much brighter than the row's darkest.
TEST(GeneratedPictures, TheResearchBackgroundLeavesItsTopBandBare) {
    platform::resources::ResourceStore store(kGame);
    auto picture = store.named("RD_BACKGROUND");
    ASSERT_NE(picture, nullptr);
    const Bitmap& b = picture->pixels();
    ASSERT_EQ(b.width(), 346);
    constexpr int kRim = 6, kPlateTop = 52;
    auto brightness = [&](int x, int y) {
        auto p = b.pixel(x, y);
        return p.r + p.g + p.b;
    };
    for (int y = kRim; y < kPlateTop; ++y) {
        int darkest = 3 * 255, brightest = 0;
        for (int x = kRim; x < b.width() - kRim; ++x) {
            darkest = std::min(darkest, brightness(x, y));
            brightest = std::max(brightest, brightness(x, y));
        }
        EXPECT_LT(brightest - darkest, 60) << "something is drawn on row " << y;
    }
}

TEST(GeneratedPictures, DataTablesFindTheirPictures) {
    std::set<int> numbers;
    for (const auto& e : manifest())
        if (e.kind == PictureKind::Numbered) numbers.insert(e.number);
    for (const auto& [code, row] : read_table(kContent / "aircraft.txt"))
        EXPECT_TRUE(numbers.count(std::stoi(row.at("image")))) << "aircraft " << code;
    for (const auto& [unit, row] : read_table(kContent / "units.txt"))
        EXPECT_TRUE(numbers.count(std::stoi(row.at("insignia")))) << "unit " << unit;
}

TEST(GeneratedPictures, IconsAndCursorsAreShapesOnTransparentGround) {
    for (const auto& e : manifest()) {
        if (e.kind != PictureKind::File) continue;
        SCOPED_TRACE(e.picture);
        auto b = platform::render::load_bitmap(platform::files::map_game_path(kGame, e.picture));
        ASSERT_TRUE(b.has_value());
        // The shape must stand on a see-through ground, and something must be drawn: at least
        // a tenth of it opaque and a twentieth clear.
        int opaque = 0, clear = 0;
        for (int y = 0; y < b->height(); ++y)
            for (int x = 0; x < b->width(); ++x) {
                opaque += b->pixel(x, y).a > 200;
                clear += b->pixel(x, y).a == 0;
            }
        EXPECT_GT(opaque * 10, b->width() * b->height());
        EXPECT_GT(clear * 20, b->width() * b->height());
    }
}

// The victory level pictures (200 x 120 on the campaign status): at every level both markings
// stand whole inside the frame, and clear of the winner's stars along the top.
TEST(VictoryPicture, EveryMarkingStandsWholeInsideTheFrameBelowTheStars) {
    constexpr int kWidth = 200, kHeight = 120;
    const platform::render::Rect inside{2, 2, kWidth - 4, kHeight - 4};
    for (int level = 0; level <= 6; ++level) {
        SCOPED_TRACE(level);
        const Victory_Layout layout = victory_layout(level, kWidth, kHeight);
        EXPECT_EQ(layout.stars.size(), size_t(std::abs(level - 3)));
        for (const platform::render::Rect& mark : {layout.cross, layout.roundel}) {
            EXPECT_EQ(mark.intersect(inside), mark) << "a marking is cut by the frame";
            for (const platform::render::Rect& star : layout.stars) {
                EXPECT_TRUE(mark.intersect(star).empty()) << "a marking covers a star";
            }
        }
    }
}

// Whether (x, y) lies inside the polygon `area` (its edges counted in).
bool inside(const std::vector<platform::render::Point>& area, double x, double y) {
    bool in = false;
    for (size_t i = 0, j = area.size() - 1; i < area.size(); j = i++) {
        const double xi = area[i].x, yi = area[i].y, xj = area[j].x, yj = area[j].y;
        if ((yi > y) != (yj > y) && x <= (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

// The campaign chart's bands name the level the campaign status gives the same points: a
// campaign winning a level's points a week has its victory-points line in that level's band, at
// any week, and each band's name stands in its own band.
TEST(CampaignChartBands, APointsLineStandsInTheBandOfItsLevel) {
    const std::vector<Chart_Band> bands = chart_bands();
    const auto& bounds = campaign::kVictoryLevelBounds;
    ASSERT_EQ(bands.size(), bounds.size() + 1);
    for (size_t level = 0; level < bands.size(); ++level) {
        SCOPED_TRACE(bands[level].name);
        EXPECT_EQ(bands[level].name, campaign::kVictoryLevelNames[level]);
        const double low = level == 0 ? bounds[0] - 8 : bounds[level - 1];
        const double high = level < bounds.size() ? bounds[level] : bounds.back() + 8;
        const double ratio = (low + high) / 2;
        for (int week : {10, 25, 40}) {
            SCOPED_TRACE(week);
            // The chart's points line: week i at x 117 + 15 i, v points at y 397 - v / 5.
            const double x = 117 + 15 * week, y = 397 - ratio * week / 5;
            if (y < 52) continue;  // above the chart's top
            int in_bands = 0;
            for (const Chart_Band& band : bands) in_bands += inside(band.area, x, y);
            EXPECT_TRUE(inside(bands[level].area, x, y)) << "the line stands in another band";
            EXPECT_EQ(in_bands, 1);
        }
        const platform::render::Point label = bands[level].label;
        EXPECT_TRUE(inside(bands[level].area, label.x, label.y + 5)) << "its name stands outside";
    }
}

// The loss-rate line's names stand where the week's points and the tags' leader lines do not
// run in most of a campaign: not over the first weeks' columns at the left, where every
// campaign's points and the leaders from the tags to the week's point cross them, nor over week
// 44's, the projected marker's. Either name's row holds its dark-red ink only right of week 30.
TEST(CampaignChart, LossRateNamesStandClearOfTheEarlyWeeks) {
    platform::resources::ResourceStore store(kGame, [](const std::string&) {});
    const platform::ui::Picture chart = store.named("CHART_BACKGROUND");
    ASSERT_NE(chart, nullptr);
    const Bitmap& b = chart->pixels();
    // Week i's column starts at x 110 + 15 i (the scales, with their own red, stand left of
    // week 1); the 4 % line is the row y 317.
    constexpr int kFourPercentRow = 317, kWeek1 = 110 + 15, kWeek31 = 110 + 15 * 31,
                  kWeek44 = 110 + 15 * 44;
    const auto ink = [&b](int x, int y) {
        const uint32_t p = b.pixel(x, y).argb();
        const int r = int(p >> 16 & 0xff), g = int(p >> 8 & 0xff), bl = int(p & 0xff);
        return r > 120 && g < 90 && bl < 90;  // the names' dark red, blended or whole
    };
    for (const auto& [name, first, last] :
         {std::tuple{"German Advantage", kFourPercentRow - 11, kFourPercentRow - 1},
          std::tuple{"British Advantage", kFourPercentRow + 2, kFourPercentRow + 12}}) {
        SCOPED_TRACE(name);
        int left = 0, shown = 0, over_week44 = 0;
        for (int y = first; y <= last; ++y) {
            for (int x = kWeek1; x < b.width(); ++x) {
                if (!ink(x, y)) continue;
                if (x < kWeek31) ++left;
                if (x >= kWeek44) ++over_week44;
                if (x >= kWeek31 && x < kWeek44) ++shown;
            }
        }
        EXPECT_EQ(left, 0) << "the name stands over the early weeks";
        EXPECT_EQ(over_week44, 0) << "the name stands in week 44's column";
        EXPECT_GT(shown, 100) << "the name is missing";
    }
}

}  // namespace
}  // namespace pictures
