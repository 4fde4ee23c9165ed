// The target editor's rules: the boxes' numbers, the name and kind stored with what the maps are
// told, a location cleared and deleted with its links, and the stepping through the locations in
// use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/logic/target_editing.h"
#include "devtools_fixture.h"

namespace devtools::testing {
namespace {
namespace VARNMOOR_UNITY_ID {

using TargetEditingTest = DevtoolsRulesTest;

TEST_F(TargetEditingTest, BoxNumbersFollowTheLeadingNumberRule) {
    const std::pair<const char*, int> cases[] = {
        {"12a", 12}, {"", 0},          {"abc", 0},         {"2.5", 2},       {"3.5", 4},
        {" -7", -7}, {"99999", 32767}, {"-99999", -32768}, {"1e400", 32767}, {"150", 150}};
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        EXPECT_EQ(Box_Number(text), value);
    }
}

TEST_F(TargetEditingTest, StoresGoToTheNamedLocationOnly) {
    const core::Target before = game.Targets[8];
    Store_Target_Number(game, 7, Target_Field::Flak_Strength, "12a");
    Store_Target_Number(game, 7, Target_Field::Current_Value, "3.5", 8);
    EXPECT_EQ(game.Targets[7].Flak_Strength, 12);
    EXPECT_EQ(game.Targets[7].Industries[8].Current_Value, 4);
    EXPECT_EQ(game.Targets[8], before);
    // Numbers outside the table are no location and no industry slot: nothing is written.
    const auto state = game.Targets;
    Store_Target_Number(game, 101, Target_Field::Flak_Strength, "5");
    Store_Target_Number(game, 7, Target_Field::Initial_Value, "5", 9);
    EXPECT_EQ(game.Targets, state);
}

TEST_F(TargetEditingTest, ALongNameIsCutWhileTheMapsShowItTrimmedAndWhole) {
    recorder.calls.clear();
    Store_Target_Name(game, 7, "  Abcdefghij Klmnopqrstuvwxy  ");
    EXPECT_EQ(game.Targets[7].Name.str(), "Abcdefghij Klmnopqrs");
    Store_Target_Name(game, 7, " Essen ");
    EXPECT_EQ(game.Targets[7].Name.str(), "Essen               ");
    EXPECT_EQ(recorder.of("name_location_marks"),
              (std::vector<std::string>{"7 Abcdefghij Klmnopqrs|Abcdefghij Klmnopqrs",
                                        "7 Essen|Essen               "}));
}

TEST_F(TargetEditingTest, AKindChangesTheIconsOrDrawsTheRadarCircles) {
    game.Targets[7].X = 301;
    game.Targets[7].Y = 455;
    recorder.calls.clear();
    Set_Target_Kind(game, 7, core::kKindCity);
    Set_Target_Kind(game, 7, core::kKindFlakSite);
    Set_Target_Kind(game, 7, core::kKindAirfield);
    Set_Target_Kind(game, 7, core::kKindNone);
    Set_Target_Kind(game, 7, core::kKindRadarSite);
    Set_Target_Kind(game, 7, core::kKindRadarSite);
    EXPECT_EQ(game.Targets[7].Kind, core::kKindRadarSite);
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{
                  "set_location_icons 7 \\icons\\city.bmp \\icons\\smallcity.bmp",
                  "set_location_icons 7 \\icons\\airfield.ico \\icons\\airfield.ico",
                  "draw_radar_circles 600", "draw_radar_circles 600"}));
    ASSERT_EQ(recorder.radar_circles.size(), 2u);
    const core::Range_Ring& ring = recorder.radar_circles[0];
    EXPECT_EQ(ring.x, 301);
    EXPECT_EQ(ring.y, 455);
    EXPECT_EQ(ring.half_x, 150);
    EXPECT_EQ(ring.half_y, 227);
    EXPECT_EQ(ring.half_radius, 300);
    EXPECT_EQ(ring.colour, 255);
}

TEST_F(TargetEditingTest, ZeroTargetKeepsTheBasedUnitAndParksTheMarks) {
    core::Target& t = game.Targets[7];
    t.Name = "Essen";
    t.Kind = core::kKindAirfield;
    t.X = 300;
    t.Y = 400;
    t.Flak_Strength = 9;
    t.Industries[3].Initial_Value = 40;
    t.Based_Unit = 12;
    t.Area = 3;
    t.Pulses_To_Target = 14;
    t.Outbound_Pulses = 11;
    t.Route_Group = 7;
    recorder.calls.clear();
    Zero_Target(game, 7);
    core::Target expected;
    expected.Based_Unit = 12;
    expected.Area = 3;
    expected.Pulses_To_Target = 14;
    expected.Outbound_Pulses = 11;
    expected.Route_Group = 7;
    EXPECT_EQ(game.Targets[7], expected);
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"park_location_marks 7"});
}

// A deleted location leaves nothing pointing at it: the units based there, or meant to be,
// are unbased; while a planned raid is aimed at it, it stays as it is.
TEST_F(TargetEditingTest, DeletingALocationUnbasesItsUnitsAndWaitsForItsRaids) {
    const int field = test_support::Nth_Location(game, core::kKindAirfield, 1, true);
    const int gruppe = game.Targets[field].Based_Unit;
    ASSERT_NE(gruppe, 0);
    ASSERT_EQ(game.Units[gruppe].Airfield, field);
    const struct {
        const char* name;
        int16_t activity;
        int16_t mission_type;
        bool deleted;
    } cases[] = {
        {"a planned raid", core::kActivityFree, core::kMissionMainForce, false},
        {"a raid in the air", core::kActivityFlying, core::kMissionIntruder, false},
        {"a free slot that last flew there", core::kActivityFree, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::Start_Without_Windows(game);
        game.Units[31].AI_Airfield = static_cast<int16_t>(field);
        core::Mission& raid = game.Missions[40];
        raid.Activity = c.activity;
        raid.Mission_Type = c.mission_type;
        raid.Target = static_cast<int16_t>(field);
        const auto targets = game.Targets;
        const auto units = game.Units;
        EXPECT_EQ(Delete_Target(game, field), c.deleted);
        if (!c.deleted) {
            EXPECT_EQ(game.Targets, targets);
            EXPECT_EQ(game.Units, units);
            continue;
        }
        EXPECT_EQ(game.Targets[field].Kind, core::kKindNone);
        EXPECT_EQ(game.Targets[field].Based_Unit, 0);
        EXPECT_EQ(game.Units[gruppe].Airfield, 0);
        EXPECT_EQ(game.Units[31].AI_Airfield, 0);
        for (int unit : core::kUnits) {
            SCOPED_TRACE(unit);
            EXPECT_NE(game.Units[unit].Airfield, field);
        }
    }
    EXPECT_FALSE(Delete_Target(game, 101));
}

TEST_F(TargetEditingTest, SteppingFindsTheNearestLocationInUseBothWays) {
    for (int location : core::kLocations) game.Targets[location].Kind = core::kKindNone;
    game.Targets[3].Kind = core::kKindCity;
    game.Targets[7].Kind = core::kKindAirfield;
    EXPECT_EQ(Next_Target(game, 7), 3) << "past 100 to the start";
    EXPECT_EQ(Next_Target(game, 3), 7);
    EXPECT_EQ(Previous_Target(game, 3), 7) << "past 1 to the end";
    EXPECT_EQ(Previous_Target(game, 7), 3);
    EXPECT_EQ(Next_Target(game, 5), 7);

    game.Targets[3].Kind = core::kKindNone;
    EXPECT_EQ(Next_Target(game, 7), 7) << "the only one in use is found again";
    game.Targets[7].Kind = core::kKindNone;
    EXPECT_EQ(Next_Target(game, 7), 0);
    EXPECT_EQ(Previous_Target(game, 7), 0);
    game.Targets[7].Kind = core::kKindCity;
    EXPECT_EQ(Next_Target(game, 101), 0) << "no step from outside the table";
    EXPECT_EQ(Previous_Target(game, 0), 0);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace devtools::testing
