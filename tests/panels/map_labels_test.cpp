// The place names on both maps: each touching its own icon on the side that leaves it clear of
// every icon and every other name, or where icons crowd a little way off with a line to its icon;
// the selection ring covers no name; on the half-scale map a minor name is left out rather than
// laid over another or led over many icons. Measured on the real main window for either side,
// with one kind of names shown as planning shows them, with both kinds shown together, and with
// a location of the Ruhr selected.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/text.h"
#include "map/logic/map_display.h"
#include "map/logic/target_data.h"
#include "night_play_fixture.h"
#include "panels/main_window/map_label_placement.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace render = platform::render;
namespace ui = platform::ui;

bool overlap(render::Rect a, render::Rect b) {
    return !a.intersect(b).empty();
}

Map_Label name_of(int location, render::Rect icon, int width, bool may_drop = false) {
    return {location, icon, icon, width, 10, may_drop};
}

render::Rect box_of(const Label_Place& place, int width) {
    return {place.at.x, place.at.y, width, 10};
}

TEST(PlaceMapLabels, EachNameTouchesTheFirstClearSideOfItsIcon) {
    const render::Rect map{0, 0, 400, 300};
    const render::Rect icon{100, 100, 16, 16};
    struct Case {
        const char* name;
        std::vector<render::Rect> others;  // further icons in the way
        render::Rect area;
        render::Rect anchor;
        render::Point expected;
    };
    const Case cases[] = {
        {"alone: right of its icon, centred on it", {}, map, icon, {117, 103}},
        {"an icon on its right: on the left", {{120, 100, 16, 16}}, map, icon, {49, 103}},
        {"icons left and right: above",
         {{120, 100, 16, 16}, {40, 100, 16, 16}},
         map,
         icon,
         {83, 89}},
        {"the map's right edge: on the left", {}, {0, 0, 160, 300}, icon, {49, 103}},
        {"the selection ring round it: right of the ring",
         {{94, 94, 28, 28}},
         map,
         {94, 94, 28, 28},
         {123, 103}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<render::Rect> icons = c.others;
        icons.push_back(icon);
        const auto places = Place_Map_Labels({{7, icon, c.anchor, 50, 10, false}}, icons, c.area);
        ASSERT_EQ(places.size(), 1u);
        EXPECT_EQ(places[0].location, 7);
        EXPECT_TRUE(places[0].shown);
        EXPECT_FALSE(places[0].led);
        EXPECT_EQ(places[0].at.x, c.expected.x);
        EXPECT_EQ(places[0].at.y, c.expected.y);
    }
}

// Columns of icons side by side, 17 pixels apart, the whole height of the map, the way the
// cities of a crowded region stand on the half-scale map.
std::vector<render::Rect> columns_of_icons(std::initializer_list<int> lefts) {
    std::vector<render::Rect> icons;
    for (int left : lefts) {
        for (int top = 0; top < 300; top += 17) icons.push_back({left, top, 16, 16});
    }
    return icons;
}

TEST(PlaceMapLabels, ANameWithNoRoomBesideItsIconStandsOffWithALineToIt) {
    // The middle one of three columns: the nearest clear place is right of the right column,
    // and the line to it passes over that column's icon alone.
    const std::vector<render::Rect> icons = columns_of_icons({83, 100, 117});
    const render::Rect own{100, 102, 16, 16};
    const auto places = Place_Map_Labels({name_of(3, own, 60)}, icons, {0, 0, 400, 300});
    ASSERT_TRUE(places[0].shown);
    ASSERT_TRUE(places[0].led);
    EXPECT_EQ(places[0].at.x, 135);
    EXPECT_EQ(places[0].at.y, 105);
    // The line runs from the name's edge to the icon's.
    EXPECT_EQ(places[0].leader_from.x, 135);
    EXPECT_EQ(places[0].leader_from.y, 110);
    EXPECT_EQ(places[0].leader_to.x, 115);
    EXPECT_EQ(places[0].leader_to.y, 110);
    for (const render::Rect& r : icons) EXPECT_FALSE(overlap(box_of(places[0], 60), r));
}

TEST(PlaceMapLabels, ANameWithNoClearPlaceIsDroppedOnlyWhenItMayBe) {
    // Five columns: every line out would pass over two icons or more.
    const std::vector<render::Rect> icons = columns_of_icons({66, 83, 100, 117, 134});
    const render::Rect middle{100, 102, 16, 16};
    const render::Rect map{0, 0, 400, 300};
    const auto kept = Place_Map_Labels({name_of(1, middle, 40)}, icons, map);
    EXPECT_TRUE(kept[0].shown) << "a name that must stay is placed all the same";
    const auto dropped = Place_Map_Labels({name_of(1, middle, 40, true)}, icons, map);
    EXPECT_FALSE(dropped[0].shown);
    // The first name takes the place; a second one for the same spot moves round the icon.
    const render::Rect lone{100, 100, 16, 16};
    const auto both = Place_Map_Labels({name_of(1, lone, 40), name_of(2, lone, 40)}, {lone}, map);
    ASSERT_TRUE(both[0].shown && both[1].shown);
    EXPECT_FALSE(overlap(box_of(both[0], 40), box_of(both[1], 40)));
}

// Whether a segment meets a rectangle, sampled a pixel at a time.
bool meets(const ui::Line& line, render::Rect r) {
    const int steps = std::max(std::abs(line.X2() - line.X1()), std::abs(line.Y2() - line.Y1()));
    for (int i = 0; i <= steps; ++i) {
        const double t = steps == 0 ? 0 : static_cast<double>(i) / steps;
        const int x = static_cast<int>(std::lround(line.X1() + t * (line.X2() - line.X1())));
        const int y = static_cast<int>(std::lround(line.Y1() + t * (line.Y2() - line.Y1())));
        if (r.contains(x, y)) return true;
    }
    return false;
}

// Whether two rectangles touch or overlap, `slack` pixels apart at most.
bool near_to(render::Rect a, render::Rect b, int slack) {
    return overlap({a.x - slack, a.y - slack, a.w + 2 * slack, a.h + 2 * slack}, b);
}

// One map's items as the tests look at them.
struct MapView {
    const char* name;
    const ui::ControlArray<ui::Image>& icons;
    const ui::ControlArray<ui::Label>& labels;
    const ui::ControlArray<ui::Line>& leaders;
    const ui::Shape& ring;
};

class MapLabels : public testing_util::NightPlayWindow {
protected:
    static render::Rect rect_of(const ui::Control& c) {
        return {c.Left(), c.Top(), c.Width(), c.Height()};
    }

    std::string name_of(int t) const { return core::Trim(game.Targets[t].Name.view()); }

    std::vector<MapView> maps() {
        frmQRV& w = window();
        return {{"close map", w.imgTarget, w.lblTarget, w.linLabel, w.shpID},
                {"half map", w.imgTarget2, w.lblTarget2, w.linLabel2, w.shpID2}};
    }

    // Every name on one map that lies over another shown name, a shown icon, the selection
    // ring or a line; and every name that neither touches its icon (or the ring round it) nor
    // has a line from its edge to its icon.
    std::vector<std::string> faults(const MapView& m) {
        std::vector<std::string> found;
        const bool ring_shown = m.ring.Visible() && m.ring.Left() > kOffScreen;
        for (int t : core::kLocations) {
            if (!m.labels.exists(t) || !m.labels[t].Visible()) continue;
            const render::Rect label = rect_of(m.labels[t]);
            const render::Rect icon = rect_of(m.icons[t]);
            for (int o : core::kLocations) {
                if (m.icons.exists(o) && m.icons[o].Visible() &&
                    overlap(label, rect_of(m.icons[o]))) {
                    found.push_back(name_of(t) + " over the icon of " + name_of(o));
                }
                if (o > t && m.labels.exists(o) && m.labels[o].Visible() &&
                    overlap(label, rect_of(m.labels[o]))) {
                    found.push_back(name_of(t) + " over the name " + name_of(o));
                }
                if (o != t && m.leaders.exists(o) && m.leaders[o].Visible() &&
                    meets(m.leaders[o], label)) {
                    found.push_back(name_of(t) + " over the line of " + name_of(o));
                }
            }
            if (ring_shown && overlap(label, rect_of(m.ring))) {
                found.push_back(name_of(t) + " under the selection ring");
            }
            // A name touching its icon keeps a pixel between them.
            const render::Rect ring = rect_of(m.ring);
            const bool touches =
                near_to(label, icon, 2) ||
                (ring_shown && ring.intersect(icon) == icon && near_to(label, ring, 2));
            const ui::Line& leader = m.leaders[t];
            const bool led = leader.Visible() &&
                             near_to(label, {leader.X1(), leader.Y1(), 1, 1}, 1) &&
                             near_to(icon, {leader.X2(), leader.Y2(), 1, 1}, 1);
            if (!touches && !led) {
                found.push_back(name_of(t) + " stands apart from its icon");
            }
        }
        return found;
    }

    // Checks both maps: no faults, every name of a shown kind on the close map, and on the half
    // map most of them; a line only for a name that is shown.
    void expect_clear_maps(int shown_kinds_mask) {
        frmQRV& w = window();
        for (const MapView& m : maps()) {
            SCOPED_TRACE(m.name);
            EXPECT_EQ(faults(m), std::vector<std::string>{});
            for (int t : core::kLocations) {
                if (m.leaders[t].Visible()) {
                    EXPECT_TRUE(m.labels[t].Visible()) << name_of(t);
                }
            }
        }
        int wanted = 0, on_half = 0;
        for (int t : core::kLocations) {
            const int kind = game.Targets[t].Kind;
            if (kind != core::kKindCity && kind != core::kKindAirfield) continue;
            const bool shown_kind = (shown_kinds_mask & (1 << kind)) != 0;
            SCOPED_TRACE(name_of(t));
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

    int location_named(const std::string& name) const {
        for (int t : core::kLocations) {
            if (name_of(t) == name) return t;
        }
        return 0;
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
        // A selected location in the crowded west of the Ruhr: its ring covers no name, its own
        // name included.
        for (const char* selected : {"Venlo", "Essen"}) {
            SCOPED_TRACE(selected);
            const int location = location_named(selected);
            ASSERT_GT(location, 0);
            driver.call([this, location] { map::Mark_Target(game, location); });
            driver.run();
            ASSERT_TRUE(window().shpID2.Visible());
            expect_clear_maps((1 << core::kKindCity) | (1 << core::kKindAirfield));
        }
    }
};

TEST_F(MapLabels, EveryNameTouchesItsIconOrHasALineToItForTheBritish) {
    check_side(core::kBritish);
}

TEST_F(MapLabels, EveryNameTouchesItsIconOrHasALineToItForTheGermans) {
    check_side(core::kGerman);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
