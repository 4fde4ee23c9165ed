// The map rules tell the main window view what to show: which map is in front, the day or night
// pictures, the marks of a kind, the route taken off and the pointer.
#include "map/logic/map_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/recording_views.h"
#include "core/game.h"

namespace map {
namespace {
namespace VARNMOOR_UNITY_ID {

using Calls = std::vector<std::string>;

class MapDisplay : public ::testing::Test {
protected:
    MapDisplay() { window.install(game); }
    core::Game game;
    test_support::RecordingViews window{{"show_overview_map", "show_map_pictures",
                                         "show_location_kind", "clear_raid_route", "set_cursor"}};
};

TEST_F(MapDisplay, SwitchMapsTogglesTheZoomAndBringsTheOtherMapToTheFront) {
    game.Map_Zoomed = 1;
    Switch_Maps(game);
    EXPECT_EQ(game.Map_Zoomed, 0);
    Switch_Maps(game);
    EXPECT_EQ(game.Map_Zoomed, 1);
    EXPECT_EQ(window.calls, (Calls{"show_overview_map 1", "show_overview_map 0"}));
}

TEST_F(MapDisplay, EachProcedureTellsTheViewWhatToShow) {
    game.Day_Night = "Day";
    Load_Map(game);
    game.Day_Night = "Night";
    Load_Map(game);
    Show_City_Markers(game, true);
    Show_Airfield_Markers(game, false);
    Draw_Raid_Route(game, 31, 1);  // only mode 0 touches the maps so far
    Draw_Raid_Route(game, 31, 0);
    Load_Cursor(game, 2);
    EXPECT_EQ(window.calls,
              (Calls{"show_map_pictures 1", "show_map_pictures 0", "show_location_kind 2 1",
                     "show_location_kind 1 0", "clear_raid_route", "set_cursor 2"}));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace map
