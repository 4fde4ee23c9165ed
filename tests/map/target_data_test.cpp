// The target panel and the selection markers as rules: the panel's texts for an airfield and a
// city, where the markers stand, and what selecting a location tells the main window by day and
// by night, for either side; a location outside 1..100 does nothing.
#include "map/logic/target_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/recording_views.h"
#include "core/game.h"

namespace map {
namespace {
namespace VARNMOOR_UNITY_ID {

using Calls = std::vector<std::string>;

constexpr int kAirfield = 12;
constexpr int kCity = 7;
constexpr int kGruppe = 5;

class TargetData : public ::testing::Test {
protected:
    TargetData() {
        window.install(game);
        game.Current_Week = 10;
        core::Target& field = game.Targets[kAirfield];
        field.Kind = core::kKindAirfield;
        field.Name = core::FixedString<20>("  Venlo ");
        field.X = 100;
        field.Y = 200;
        field.Status = 100;
        field.Flak_Strength = 6;
        field.Based_Unit = kGruppe;
        core::Unit& gruppe = game.Units[kGruppe];
        gruppe.In_Use = 1;
        gruppe.Arrival_Turn = 1;
        gruppe.Departure_Turn = 44;
        core::Target& town = game.Targets[kCity];
        town.Kind = core::kKindCity;
        town.Name = core::FixedString<20>("Essen");
        town.X = 301;
        town.Y = 51;
        town.Size_Acres = 1000;
        town.Intact_Acres = 1000;
        town.Flak_Strength = 3;
    }

    core::Game game;
    test_support::RecordingViews window;
};

TEST_F(TargetData, PanelTexts) {
    struct Case {
        const char* name;
        int location, status, intact, flak;
        core::Target_Panel_Text panel;
    };
    const Case cases[] = {
        {"airfield at full status",
         kAirfield,
         100,
         0,
         6,
         {" Airfield", "Venlo", "Status:  100%", "Flak: 1"}},
        {"airfield knocked out, no flak",
         kAirfield,
         0,
         0,
         0,
         {" Airfield", "Venlo", "Status:  0%", "Flak: 1"}},
        {"airfield below nothing",
         kAirfield,
         -5,
         0,
         9,
         {" Airfield", "Venlo", "Status: -5%", "Flak: 1"}},
        {"city without damage", kCity, 0, 1000, 3, {" City", "Essen", "Damage:  0%", "Flak:  3"}},
        {"city half destroyed, no flak",
         kCity,
         0,
         500,
         0,
         {" City", "Essen", "Damage:  50%", "Flak:  0"}},
        {"city more intact than its size",
         kCity,
         0,
         1200,
         -1,
         {" City", "Essen", "Damage: -20%", "Flak: -1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::Target& t = game.Targets[c.location];
        t.Status = static_cast<int16_t>(c.status);
        t.Intact_Acres = static_cast<int16_t>(c.intact);
        t.Flak_Strength = static_cast<int16_t>(c.flak);
        const core::Target_Panel_Text panel = c.location == kAirfield
                                                  ? Airfield_Panel_Of(game.state(), c.location)
                                                  : City_Panel_Of(game.state(), c.location);
        EXPECT_EQ(panel, c.panel);
    }
}

TEST_F(TargetData, TheMarkersAreCentredOnTheLocationTheHalfSizeOneAPixelLower) {
    struct Case {
        float x, y;
        core::Selection_Marker_Place place;
    };
    const Case cases[] = {
        {100, 200, {86.5, 186.5, 27, 38.5, 89.5, 23}},
        {301, 51, {287.5, 37.5, 27, 139, 15, 23}},
        // At the map's corner the markers stand partly off it, still centred on the point.
        {4, 2, {-9.5, -11.5, 27, -9.5, -9.5, 23}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(Selection_Marker_Place_Of(c.x, c.y), c.place);
    }
}

TEST_F(TargetData, SelectingALocationByDayAndByNight) {
    const std::string af = "set_location_icons 12 \\icons\\airfield";
    struct Case {
        const char* name;
        int player, state;
        bool city;
        Calls calls;
    };
    const Case cases[] = {
        {"German airfield in planning",
         core::kGerman,
         core::kStatePlanning,
         false,
         {af + "3.ico \\icons\\airfield3.ico", "raise_location_marks 12",
          "show_target_panel  Airfield|Venlo|Status:  100%|Flak: 1",
          "place_selection_markers 86.5 186.5 27 38.5 89.5 23",
          "set_target_picture \\icons\\airfield2.ico"}},
        {"British airfield in the raid planner",
         core::kBritish,
         core::kStateRaidPlanner,
         false,
         {af + "2.ico \\icons\\airfield2.ico", "raise_location_marks 12",
          "show_target_panel  Airfield|Venlo|Status:  100%|Flak: 1",
          "place_selection_markers 86.5 186.5 27 38.5 89.5 23",
          "set_target_picture \\icons\\airfield2.ico"}},
        {"German airfield at night: highlighted, no marker",
         core::kGerman,
         core::kStateNightRunning,
         false,
         {af + "3.ico \\icons\\airfield3.ico", "raise_location_marks 12",
          "show_target_panel  Airfield|Venlo|Status:  100%|Flak: 1",
          af + "13.ico \\icons\\airfield13.ico"}},
        {"British airfield at night: the refresh only",
         core::kBritish,
         core::kStatePulse,
         false,
         {af + "2.ico \\icons\\airfield2.ico", "raise_location_marks 12",
          "show_target_panel  Airfield|Venlo|Status:  100%|Flak: 1"}},
        {"city in planning",
         core::kBritish,
         core::kStatePlanning,
         true,
         {"raise_location_marks 7", "show_target_panel  City|Essen|Damage:  0%|Flak:  3",
          "place_selection_markers 287.5 37.5 27 139 15 23"}},
        {"city at night: no marker",
         core::kGerman,
         core::kStateReplaying,
         true,
         {"raise_location_marks 7", "show_target_panel  City|Essen|Damage:  0%|Flak:  3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Player_Side = static_cast<int16_t>(c.player);
        game.Game_State = static_cast<int16_t>(c.state);
        window.calls.clear();
        if (c.city) {
            Show_City_Data(game, kCity);
        } else {
            Show_Airfield_Data(game, kAirfield);
        }
        EXPECT_EQ(window.calls, c.calls);
    }
}

TEST_F(TargetData, MarkTargetAtNightOnlyGivesAnAirfieldItsPicture) {
    game.Game_State = core::kStateNightRunning;
    Mark_Target(game, kAirfield);
    Mark_Target(game, kCity);
    EXPECT_EQ(window.calls, (Calls{"set_target_picture \\icons\\airfield2.ico"}));
}

// On the full map a location outside the view is scrolled into it, by day and at night.
TEST_F(TargetData, MarkTargetBringsTheLocationIntoTheFullMapsView) {
    for (int state : {core::kStatePlanning, core::kStateNightRunning}) {
        SCOPED_TRACE(testing::Message() << "state " << state);
        game.Game_State = static_cast<int16_t>(state);
        game.Map_Zoomed = 1;
        game.Map_Scale = 1783.0F / 100.0F;
        game.Last_Map_Scroll_X = game.Map_Scroll_X = 0;
        game.Last_Map_Scroll_Y = game.Map_Scroll_Y = 0;
        game.Targets[kCity].X = 1300;
        game.Targets[kCity].Y = 645;
        window.calls.clear();
        Mark_Target(game, kCity);
        EXPECT_GT(game.Last_Map_Scroll_X, 0);
        EXPECT_EQ(std::count_if(window.calls.begin(), window.calls.end(),
                                [](const std::string& call) {
                                    return call.rfind("scroll_full_map", 0) == 0;
                                }),
                  1);
    }
}

// Nothing selected (0) or a Gruppe without an airfield leaves the panel and the maps alone.
TEST_F(TargetData, ALocationOutsideOneToHundredDoesNothing) {
    for (int state : {core::kStatePlanning, core::kStateNightRunning}) {
        for (int location : {0, -1, 101}) {
            SCOPED_TRACE(testing::Message() << "state " << state << ", location " << location);
            game.Game_State = static_cast<int16_t>(state);
            game.Player_Side = core::kGerman;
            EXPECT_NO_THROW(Show_Airfield_Data(game, location));
            EXPECT_NO_THROW(Show_City_Data(game, location));
            EXPECT_NO_THROW(Mark_Target(game, location));
            EXPECT_EQ(window.calls, Calls{});
        }
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace map
