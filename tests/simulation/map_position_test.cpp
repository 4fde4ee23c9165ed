// A flight on the maps: the position message (never from the network client), the map area of a
// German sortie, the icon and heading line placed on both maps, and which markers are shown,
// hidden or parked.
#include "simulation/map_position.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/views.h"
#include "flight_fixture.h"

namespace simulation {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::FlightTest;
using testing_util::kRaid;
using testing_util::kUnit;

class MapPositionTest : public FlightTest {
protected:
    // Map area `area` as a square of side 200 with its top left corner at (x, y).
    void square_area(int area, double x, double y) {
        game.Map_Regions[area] = {{x, y}, {x + 200, y}, {x + 200, y + 200}, {x, y + 200}};
    }

    // The marker calls of the main window view, in order.
    std::vector<std::string> marker_calls() const {
        std::vector<std::string> found;
        for (const std::string& call : views.calls) {
            if (call.find("mission_marker") != std::string::npos ||
                call.find("heading_lines") != std::string::npos) {
                found.push_back(call);
            }
        }
        return found;
    }
};

TEST_F(MapPositionTest, ThePositionGoesToTheOtherComputerExceptFromTheClient) {
    core::Mission& m = flying_raid(core::kMissionMainForce, 120.5F, 400, 180, 390);
    m.Plotted = 1;
    m.Attackers = 2;
    Update_Raid_Position(game, kRaid);
    EXPECT_EQ(messages_of("110"),
              (std::vector<std::vector<std::string>>{
                  {" 33", " 120.5", " 400", " 180", " 390", " 6", " 1", " 1", " 0", " 2", " 1"}}));

    sent.clear();
    views.calls.clear();
    game.Game_Mode = core::kModeClient;
    Update_Raid_Position(game, kRaid);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(views.of("place_mission_marker").size(), 1U) << "the map is updated all the same";
}

TEST_F(MapPositionTest, TheIconAndHeadingLineStandOnTheFlightOnBothMaps) {
    struct Case {
        const char* name;
        int side;
        int activity;
        float dest_x, dest_y;
        int heading;
        double line_dx, line_dy;
        int colour;
    };
    const Case cases[] = {
        {"British raid east", core::kBritish, core::kActivityFlying, 300, 201, 90, 30, 0, 65280},
        {"German sortie north", core::kGerman, core::kActivityFlying, 101, 100, 0, 0, -30, 65535},
        {"German sortie flying home south", core::kGerman, core::kActivityFlyingHome, 101, 400, 180,
         0, 30, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        views.places.clear();
        const int slot = c.side == core::kBritish ? kRaid : kUnit;
        core::Mission& m = game.Missions[slot];
        m = core::Mission{};
        m.Side = static_cast<int16_t>(c.side);
        m.Activity = static_cast<int16_t>(c.activity);
        m.X = 101;
        m.Y = 201;
        m.Dest_X = c.dest_x;
        m.Dest_Y = c.dest_y;
        Update_Raid_Position(game, slot);
        EXPECT_EQ(m.Heading, c.heading);
        ASSERT_EQ(views.places.size(), 1U);
        const core::Mission_Marker_Place& p = views.places.front().second;
        EXPECT_EQ(views.places.front().first, slot);
        EXPECT_EQ(p.x, 101);
        EXPECT_EQ(p.y, 201);
        EXPECT_NEAR(p.line_end_x, 101 + c.line_dx, 0.01);
        EXPECT_NEAR(p.line_end_y, 201 + c.line_dy, 0.01);
        // Half the position, the fraction dropped; the line keeps its length of 30.
        EXPECT_EQ(p.half_x, 50);
        EXPECT_EQ(p.half_y, 100);
        EXPECT_NEAR(p.half_line_end_x, 50 + c.line_dx, 0.01);
        EXPECT_NEAR(p.half_line_end_y, 100 + c.line_dy, 0.01);
        EXPECT_EQ(p.line_colour, c.colour);
    }
}

TEST_F(MapPositionTest, WhoSeesAFlightDecidesItsMarkers) {
    struct Case {
        const char* name;
        int side;
        int player_side;
        int plotted;
        int activity;
        int order;
        bool on_destination;
        std::vector<std::string> calls;
    };
    const std::string raid = std::to_string(kRaid);
    const std::string unit = std::to_string(kUnit);
    const Case cases[] = {
        {"the British player's raid",
         core::kBritish,
         core::kBritish,
         0,
         core::kActivityFlying,
         0,
         false,
         {"place_mission_marker " + raid, "show_mission_markers " + raid}},
        {"a raid not plotted for the German player",
         core::kBritish,
         core::kGerman,
         0,
         core::kActivityFlying,
         0,
         false,
         {"place_mission_marker " + raid, "hide_mission_markers " + raid}},
        {"a plotted raid",
         core::kBritish,
         core::kGerman,
         1,
         core::kActivityFlying,
         0,
         false,
         {"place_mission_marker " + raid, "show_mission_markers " + raid}},
        {"a raid assembling",
         core::kBritish,
         core::kBritish,
         0,
         3,
         0,
         false,
         {"place_mission_marker " + raid, "show_mission_markers " + raid,
          "hide_mission_heading_lines " + raid}},
        {"a German sortie for the British player",
         core::kGerman,
         core::kBritish,
         0,
         core::kActivityFlying,
         core::kOrderPatrol,
         false,
         {"place_mission_marker " + unit, "show_mission_markers " + unit}},
        {"a sortie patrolling on its point",
         core::kGerman,
         core::kGerman,
         0,
         core::kActivityPatrolling,
         core::kOrderPatrol,
         true,
         {"place_mission_marker " + unit, "show_mission_markers " + unit,
          "hide_mission_heading_lines " + unit}},
        {"a sortie homeward on its airfield",
         core::kGerman,
         core::kGerman,
         0,
         core::kActivityFlyingHome,
         core::kOrderReturn,
         true,
         {"place_mission_marker " + unit, "show_mission_markers " + unit}},
        {"a sortie intercepting",
         core::kGerman,
         core::kGerman,
         0,
         core::kActivityIntercepting,
         core::kOrderIntercept,
         false,
         {"place_mission_marker " + unit, "show_mission_markers " + unit,
          "hide_mission_heading_lines " + unit}},
        {"a free slot",
         core::kGerman,
         core::kGerman,
         0,
         core::kActivityFree,
         0,
         false,
         {"park_mission_markers " + unit, "hide_mission_heading_lines " + unit}},
        {"a landed sortie",
         core::kGerman,
         core::kGerman,
         0,
         core::kActivityLanded,
         0,
         false,
         {"park_mission_markers " + unit}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        views.calls.clear();
        game.Player_Side = static_cast<int16_t>(c.player_side);
        const int slot = c.side == core::kBritish ? kRaid : kUnit;
        core::Mission& m = game.Missions[slot];
        m = core::Mission{};
        m.Side = static_cast<int16_t>(c.side);
        m.Activity = static_cast<int16_t>(c.activity);
        m.Order = static_cast<int16_t>(c.order);
        m.Plotted = static_cast<int16_t>(c.plotted);
        m.X = 500;
        m.Y = 500;
        m.Dest_X = c.on_destination ? 500 : 600;
        m.Dest_Y = 500;
        Update_Raid_Position(game, slot);
        EXPECT_EQ(marker_calls(), c.calls);
    }
}

TEST_F(MapPositionTest, ASortiesUnitTakesTheLastMapAreaHoldingIt) {
    square_area(3, 400, 400);
    square_area(5, 450, 450);
    core::Mission& m = flying_sortie(500, 500, 900, 900, core::kOrderPatrol);
    game.Units[kUnit].Area = 1;
    Update_Raid_Position(game, kUnit);
    EXPECT_EQ(game.Units[kUnit].Area, 5);

    m.X = 420;
    m.Y = 420;
    Update_Raid_Position(game, kUnit);
    EXPECT_EQ(game.Units[kUnit].Area, 3);

    m.X = 100;
    m.Y = 100;
    Update_Raid_Position(game, kUnit);
    EXPECT_EQ(game.Units[kUnit].Area, 3) << "outside every area it keeps its last";

    m.X = 500;
    m.Y = 500;
    m.Activity = core::kActivityTakingOff;
    Update_Raid_Position(game, kUnit);
    EXPECT_EQ(game.Units[kUnit].Area, 3) << "not looked up while taking off";
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace simulation
