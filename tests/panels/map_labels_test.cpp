// The place names on both maps: each beside its own icon, on the side that leaves it clear of
// every icon and every other name; on the half-scale map a minor name is left out rather than
// laid over another. Measured on the real main window for either side, with one kind of names
// shown as planning shows them and with both kinds shown together.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text.h"
#include "map/logic/map_display.h"
#include "night_play_fixture.h"
#include "panels/main_window/map_label_placement.h"

namespace panels {
namespace {

namespace render = platform::render;
namespace ui = platform::ui;

bool overlap(render::Rect a, render::Rect b) {
    return !a.intersect(b).empty();
}

TEST(PlaceMapLabels, EachNameTakesTheFirstClearSideOfItsIcon) {
    const render::Rect map{0, 0, 400, 300};
    const render::Rect icon{100, 100, 16, 16};
    struct Case {
        const char* name;
        std::vector<render::Rect> others;  // further icons in the way
        render::Rect area;
        render::Point expected;
    };
    const Case cases[] = {
        {"alone: right of its icon, centred on it", {}, map, {118, 103}},
        {"an icon on its right: on the left", {{120, 100, 16, 16}}, map, {48, 103}},
        {"icons left and right: above", {{120, 100, 16, 16}, {40, 100, 16, 16}}, map, {83, 88}},
        {"the map's right edge: on the left", {}, {0, 0, 160, 300}, {48, 103}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<render::Rect> icons = c.others;
        icons.push_back(icon);
        const auto places = Place_Map_Labels({{7, icon, 50, 10, false}}, icons, c.area);
        ASSERT_EQ(places.size(), 1u);
        EXPECT_EQ(places[0].location, 7);
        EXPECT_TRUE(places[0].shown);
        EXPECT_EQ(places[0].at.x, c.expected.x);
        EXPECT_EQ(places[0].at.y, c.expected.y);
    }
}

TEST(PlaceMapLabels, ANameWithNoClearPlaceIsDroppedOnlyWhenItMayBe) {
    // Icons packed all round: no side of the middle icon has room for a name.
    std::vector<render::Rect> icons;
    for (int y = 0; y < 200; y += 18) {
        for (int x = 0; x < 300; x += 18) icons.push_back({x, y, 16, 16});
    }
    const render::Rect middle{144, 90, 16, 16};
    const render::Rect map{0, 0, 300, 200};
    const auto kept = Place_Map_Labels({{1, middle, 40, 10, false}}, icons, map);
    EXPECT_TRUE(kept[0].shown) << "a name that must stay is placed where it covers least";
    const auto dropped = Place_Map_Labels({{1, middle, 40, 10, true}}, icons, map);
    EXPECT_FALSE(dropped[0].shown);
    // The first name takes the place; a second one for the same spot moves round the icon.
    const render::Rect lone{100, 100, 16, 16};
    const auto both =
        Place_Map_Labels({{1, lone, 40, 10, false}, {2, lone, 40, 10, false}}, {lone}, map);
    ASSERT_TRUE(both[0].shown && both[1].shown);
    EXPECT_FALSE(
        overlap({both[0].at.x, both[0].at.y, 40, 10}, {both[1].at.x, both[1].at.y, 40, 10}));
}

class MapLabels : public testing_util::NightPlayWindow {
protected:
    static render::Rect rect_of(const ui::Control& c) {
        return {c.Left(), c.Top(), c.Width(), c.Height()};
    }

    // Every name on one map that lies over another shown name or over any shown icon.
    std::vector<std::string> overlaps(const ui::ControlArray<ui::Image>& icons,
                                      const ui::ControlArray<ui::Label>& labels) {
        std::vector<std::string> found;
        for (int t : core::kLocations) {
            if (!labels.exists(t) || !labels[t].Visible()) continue;
            const render::Rect label = rect_of(labels[t]);
            const std::string name = core::Trim(game.Targets[t].Name.view());
            for (int o : core::kLocations) {
                if (icons.exists(o) && icons[o].Visible() && overlap(label, rect_of(icons[o]))) {
                    found.push_back(name + " over the icon of " +
                                    core::Trim(game.Targets[o].Name.view()));
                }
                if (o > t && labels.exists(o) && labels[o].Visible() &&
                    overlap(label, rect_of(labels[o]))) {
                    found.push_back(name + " over the name " +
                                    core::Trim(game.Targets[o].Name.view()));
                }
            }
        }
        return found;
    }

    // Checks both maps: no overlaps, every name of a shown kind on the close map, and on the
    // half map most of them.
    void expect_clear_maps(int shown_kinds_mask) {
        frmQRV& w = window();
        EXPECT_EQ(overlaps(w.imgTarget, w.lblTarget), std::vector<std::string>{}) << "close map";
        EXPECT_EQ(overlaps(w.imgTarget2, w.lblTarget2), std::vector<std::string>{}) << "half map";
        int wanted = 0, on_half = 0;
        for (int t : core::kLocations) {
            const int kind = game.Targets[t].Kind;
            if (kind != core::kKindCity && kind != core::kKindAirfield) continue;
            const bool shown_kind = (shown_kinds_mask & (1 << kind)) != 0;
            SCOPED_TRACE(core::Trim(game.Targets[t].Name.view()));
            EXPECT_EQ(w.lblTarget[t].Visible(), shown_kind);
            if (!shown_kind) {
                EXPECT_FALSE(w.lblTarget2[t].Visible());
                continue;
            }
            ++wanted;
            on_half += w.lblTarget2[t].Visible();
        }
        EXPECT_GE(on_half * 4, wanted * 3) << "the half map leaves out only the minor names";
    }

    void check_side(int side) {
        load_fixture(side);
        ASSERT_EQ(game.Game_State, core::kStatePlanning);
        const int own = side == core::kBritish ? core::kKindCity : core::kKindAirfield;
        {
            SCOPED_TRACE("the planning layout's names");
            expect_clear_maps(1 << own);
        }
        {
            SCOPED_TRACE("cities and airfields named together");
            driver.call([this] {
                map::Show_City_Markers(game, true);
                map::Show_Airfield_Markers(game, true);
            });
            driver.run();
            expect_clear_maps((1 << core::kKindCity) | (1 << core::kKindAirfield));
        }
    }
};

TEST_F(MapLabels, NoNameCoversAnotherOrAnIconOnEitherMapForTheBritish) {
    check_side(core::kBritish);
}

TEST_F(MapLabels, NoNameCoversAnotherOrAnIconOnEitherMapForTheGermans) {
    check_side(core::kGerman);
}

}  // namespace
}  // namespace panels
