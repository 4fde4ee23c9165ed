// The German planning map in the real main window: the fixture's game loaded for the German side
// through the set-up menu, every airfield showing its Gruppe's state and every location its icon
// with only the airfields named, then an airfield selected: the target panel filled and the
// airfield marked on the map, and its Gruppe's range ring drawn round it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "../support/window_picture.h"
#include "core/flight_marks.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/utilities.h"
#include "map/logic/flight_map.h"
#include "map/logic/location_icons.h"
#include "map/logic/target_data.h"
#include "night_play_fixture.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

class MainWindowGermanPlanningMap : public testing_util::NightPlayWindow {
protected:
    // Pixels of a map's drawing layer in a range ring's colours (green round an airfield, yellow
    // round a sortie), and pixels drawn in any colour.
    static int ring_pixels(const platform::ui::PictureBox& map) {
        using platform::render::Color;
        const Color green = Color::from_rgb_long(core::kColourGreen);
        const Color yellow = Color::from_rgb_long(core::kColourYellow);
        return count_pixels(map, [&](Color c) { return c == green || c == yellow; });
    }
    static int drawn_pixels(const platform::ui::PictureBox& map) {
        return count_pixels(map, [](platform::render::Color c) { return c.a > 0; });
    }
    template <class Pick>
    static int count_pixels(const platform::ui::PictureBox& map, Pick pick) {
        const platform::render::Bitmap& layer = map.layer();
        int n = 0;
        for (int y = 0; y < layer.height(); ++y) {
            for (int x = 0; x < layer.width(); ++x) n += pick(layer.pixel(x, y)) ? 1 : 0;
        }
        return n;
    }

    bool shows(const platform::ui::Image& icon, const std::string& game_path) {
        // "\icons\airfield3.ico" is the install folder's icons/airfield3.ico.
        const std::string file = game_path.substr(game_path.rfind('\\') + 1);
        return icon.picture() != nullptr &&
               icon.picture() == app.pictures().file(game.install_folder() / "icons" / file);
    }
};

TEST_F(MainWindowGermanPlanningMap, AnAirfieldMarkedWithItsTargetPanel) {
    load_fixture(core::kGerman);
    ASSERT_EQ(game.Player_Side, core::kGerman);
    ASSERT_EQ(game.Game_State, core::kStatePlanning);
    frmQRV& w = window();

    // Every airfield shows its Gruppe's state with its name; the cities' names are off but their
    // icons stay up.
    int held = 0;
    int chosen = 0;
    for (int t : core::kLocations) {
        const core::Target& target = game.Targets[t];
        if (target.Kind != core::kKindAirfield && target.Kind != core::kKindCity) continue;
        SCOPED_TRACE(core::Trim(target.Name.view()));
        EXPECT_TRUE(w.imgTarget2[t].shown_on_screen());
        EXPECT_EQ(w.lblTarget2[t].Visible(), target.Kind == core::kKindAirfield);
        if (target.Kind != core::kKindAirfield) continue;
        EXPECT_TRUE(shows(w.imgTarget2[t], map::Airfield_Icon_File(game.state(), t)));
        if (target.Based_Unit > 0) {
            ++held;
            // The held airfield whose Gruppe has the shortest reach, nearest the middle of the
            // half-size map's view among those, so that its marker and ring are in the picture.
            const auto rank = [this](int location) {
                const core::Target& l = game.Targets[location];
                return std::make_pair(core::Unit_Range(game, l.Based_Unit),
                                      std::hypot(l.X - 800.0, l.Y - 690.0));
            };
            if (chosen == 0 || rank(t) < rank(chosen)) chosen = t;
        }
    }
    ASSERT_GT(held, 0);

    // The information window's airfield list shows the panel and selects the airfield.
    w.picTarget.Visible(true);
    map::Show_Airfield_Data(game, chosen);
    run_for(200);
    const core::Target& target = game.Targets[chosen];
    EXPECT_EQ(w.lblMenu[4].Caption(), " Airfield");
    EXPECT_EQ(w.lblTName.Caption(), core::Trim(target.Name.view()));
    EXPECT_EQ(w.lblTStatus.Caption(), "Status: " + core::Str(target.Status) + "%");
    EXPECT_EQ(w.lblTFlak.Caption(), "Flak: 1");
    EXPECT_TRUE(w.lblTName.shown_on_screen());
    EXPECT_TRUE(shows(w.imgTData, "\\icons\\airfield2.ico"));
    // The half-size map is up: its marker centred on the airfield, a pixel low.
    EXPECT_TRUE(w.shpID2.shown_on_screen());
    EXPECT_EQ(w.shpID2.Width(), 23);
    EXPECT_NEAR(w.shpID2.Left() + 11.5, target.X / 2, 1);
    EXPECT_NEAR(w.shpID2.Top() + 11.5, target.Y / 2 + 1, 1);

    // The airfield's Gruppe selected at Alert: its range ring round the airfield.
    const int gruppe = target.Based_Unit;
    game.Units[gruppe].Status = core::kStatusAlert;
    game.Current_Unit = static_cast<int16_t>(gruppe);
    game.Show_Gruppe_Ranges = true;
    ASSERT_TRUE(map::Range_Ring_Of(game, gruppe).has_value());
    map::Draw_RangeRing(game, gruppe);
    run_for(200);

    test_support::Window_Picture(app, w, "map-german-planning");
}

// The Gruppe's range ring drawn in the night goes with it: the next week's planning opens on maps
// that show only the radar arcs.
TEST_F(MainWindowGermanPlanningMap, TheNightsRangeRingIsGoneWhenPlanningOpens) {
    load_fixture(core::kGerman);
    game.Show_Gruppe_Ranges = true;
    frmQRV& w = window();
    start_night();
    run_for(16000);
    ASSERT_TRUE(map::Range_Ring_Of(game, game.Current_Unit).has_value());
    ASSERT_GT(ring_pixels(w.picMap) + ring_pixels(w.picMap2), 0) << "the night shows a ring";
    {
        StateOnlyRuns state_only(*this);
        for (int64_t ran = 0; ran < testing_util::kLongestNightMs && game.Current_Week == 1;
             ran += 8000) {
            run_for(8000);
        }
    }
    ASSERT_EQ(game.Current_Week, 2);
    ASSERT_EQ(game.Game_State, core::kStatePlanning);
    for (const platform::ui::PictureBox* map : {&w.picMap, &w.picMap2}) {
        SCOPED_TRACE(map->Name());
        EXPECT_EQ(ring_pixels(*map), 0);
        EXPECT_GT(drawn_pixels(*map), 0) << "the radar arcs are drawn again";
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
