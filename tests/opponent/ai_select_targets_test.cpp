// The computer's force levels: both sides' serviceable share times their average effectiveness,
// the units counted by their weeks of service, the British night-fighter squadrons, and the map
// area of every German unit.
#include "opponent/ai_select_targets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ai_log.h"
#include "core/game.h"
#include "core/numbers.h"
#include "map/logic/map_regions.h"

namespace opponent {
namespace {
namespace VARNMOOR_UNITY_ID {

constexpr int kWeek = 10;
// Locations placed in the map's areas: area 1 (north-west), 3 and 6.
constexpr int kFieldInArea1 = 60;
constexpr int kFieldInArea3 = 61;
constexpr int kFieldInArea6 = 62;

class ForceLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Current_Week = kWeek;
        place(kFieldInArea1, 100, 100);
        place(kFieldInArea3, 700, 400);
        place(kFieldInArea6, 1500, 1200);
        map::Build_Map_Regions(game);
    }

    void place(int location, float x, float y) {
        core::Target& t = game.Targets[location];
        t.Kind = core::kKindAirfield;
        t.X = x;
        t.Y = y;
    }

    core::Unit& unit(int number, int side, int readiness) {
        core::Unit& u = game.Units[number];
        u.In_Use = 1;
        u.Side = static_cast<int16_t>(side);
        u.Arrival_Turn = 1;
        u.Departure_Turn = 44;
        u.Readiness = static_cast<int16_t>(readiness);
        return u;
    }

    core::Unit& squadron(int number, int ready, int readiness, int type = 4) {
        core::Unit& u = unit(number, core::kBritish, readiness);
        u.AC_Type[1] = static_cast<int16_t>(type);
        u.AC_Ready[1] = static_cast<int16_t>(ready);
        return u;
    }

    core::Unit& gruppe(int number, int ready_per_staffel, int readiness, int airfield = 0) {
        core::Unit& u = unit(number, core::kGerman, readiness);
        for (int group : core::kGroups) u.AC_Ready[group] = static_cast<int16_t>(ready_per_staffel);
        u.Airfield = static_cast<int16_t>(airfield);
        return u;
    }

    core::Game game;
};

TEST_F(ForceLevelTest, TheWorkedExamples) {
    // A unit of the example: its side, serviceable aircraft (a Gruppe's in each Staffel) and
    // effectiveness.
    struct Example_Unit {
        int side, ready, readiness;
    };
    const struct {
        const char* name;
        std::vector<Example_Unit> units;
        int bforces, gforces;
    } cases[] = {
        {"one squadron of 24 at 60", {{core::kBritish, 24, 60}}, 60, 0},
        {"squadrons of 20 at 50 and 10 at 70",
         {{core::kBritish, 20, 50}, {core::kBritish, 10, 70}},
         38,
         0},
        {"a Gruppe of 4 x 12 at 45", {{core::kGerman, 12, 45}}, 0, 45},
        {"a Gruppe of 4 x 6 at 45", {{core::kGerman, 6, 45}}, 0, 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int u : core::kUnits) game.Units[u] = core::Unit{};
        game.BForces = 77;
        game.GForces = 77;
        int next_squadron = 31, next_gruppe = 1;
        for (const Example_Unit& e : c.units) {
            if (e.side == core::kBritish) {
                squadron(next_squadron++, e.ready, e.readiness);
            } else {
                gruppe(next_gruppe++, e.ready, e.readiness);
            }
        }

        AI_Select_Targets(game);

        EXPECT_EQ(game.BForces, c.bforces);
        EXPECT_EQ(game.GForces, c.gforces);
    }
}

TEST_F(ForceLevelTest, OnlyUnitsInServiceThisWeekCount) {
    squadron(31, 24, 80);
    // Left last week: not counted.
    squadron(32, 0, 0).Departure_Turn = kWeek - 1;
    // Arrives this week: counted, halving the share.
    squadron(33, 0, 80).Arrival_Turn = kWeek;
    // Not in use.
    squadron(34, 0, 0).In_Use = 0;

    AI_Select_Targets(game);

    EXPECT_EQ(game.BForces, 40);
    EXPECT_EQ(game.British_Effect_Sum, 160);
}

TEST_F(ForceLevelTest, DamagedRepairAndLaterBritishGroupsAddNothing) {
    core::Unit& u = squadron(31, 12, 100);
    u.AC_In_Repair[1] = 12;
    u.AC_Damaged[1] = 5;
    u.AC_Ready[2] = 12;

    AI_Select_Targets(game);

    EXPECT_EQ(game.BForces, 50);
}

TEST_F(ForceLevelTest, OnlyNightFighterTypesSixToEightCountAsNightFighterSquadrons) {
    for (int type = 4; type <= 9; ++type) squadron(27 + type, 24, 70, type);
    game.AI_RAF_NF_Units = 99;

    AI_Select_Targets(game);

    EXPECT_EQ(game.AI_RAF_NF_Units, 3);
}

TEST_F(ForceLevelTest, EachGruppeGetsTheAreaOfItsAirfield) {
    gruppe(1, 12, 50, kFieldInArea3);
    gruppe(2, 12, 50, kFieldInArea6);
    gruppe(3, 12, 50, kFieldInArea1);
    // Without an airfield, or with a location number that is none, a Gruppe keeps its area.
    gruppe(4, 12, 50, 0).Area = 5;
    gruppe(5, 12, 50, 300).Area = 7;
    // Out of service: not placed.
    core::Unit& gone = gruppe(6, 12, 50, kFieldInArea3);
    gone.Departure_Turn = kWeek - 1;
    gone.Area = 2;

    AI_Select_Targets(game);

    EXPECT_EQ(game.Units[1].Area, 3);
    EXPECT_EQ(game.Units[2].Area, 6);
    EXPECT_EQ(game.Units[3].Area, 1);
    EXPECT_EQ(game.Units[4].Area, 5);
    EXPECT_EQ(game.Units[5].Area, 7);
    EXPECT_EQ(game.Units[6].Area, 2);
    // The unbased ones still count in the force level.
    EXPECT_EQ(game.GForces, 50);
}

TEST_F(ForceLevelTest, ASideWithNoUnitInServiceHasForceLevelZero) {
    squadron(31, 24, 60);
    game.GForces = 55;

    AI_Select_Targets(game);

    EXPECT_EQ(game.BForces, 60);
    EXPECT_EQ(game.GForces, 0);
    EXPECT_EQ(game.German_Effect_Sum, 0);
}

TEST_F(ForceLevelTest, TheLogShowsBothSidesAndTheWeather) {
    squadron(31, 20, 50);
    squadron(32, 10, 70);
    gruppe(1, 6, 45, kFieldInArea3);
    game.Illumination = 35;
    game.Bombing_Weather = 80;
    game.Test_Level = 0;
    game.ai_log().open_in_memory();

    AI_Select_Targets(game);

    const std::vector<std::string> expected = {
        "FORCE LEVELS... ",
        "",
        "  Serviceable RAF Planes:  30",
        "  Total Potential Serviceable RAF Planes:  48",
        "  Current RAF OR Rate:  62%",
        "  Average RAF Effectiveness:  60%",
        "  BForces:  38",
        "",
        "  Serviceable NJG Planes:  24",
        "  Total Potential Serviceable NJG Planes:  48",
        "  Current NJG OR Rate:  50%",
        "  Average Luftwaffe Effectiveness:  45%",
        "  GForces:  22",
        " ",
        "WEATHER...",
        "  Illumination:  35",
        "  Bombing Weather:  80",
        " ",
    };
    EXPECT_EQ(game.ai_log().lines(), expected);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace opponent
