// The German computer's flak: withdrawals from ruined cities into transit, the reserve offered
// to the fixed locations and then to the largest cities by their size's die.
#include "opponent/ai_flak.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "core/random.h"

namespace opponent {
namespace {
namespace VARNMOOR_UNITY_ID {

constexpr int kFixedLocations[] = {5, 17, 25, 28, 29};

class FlakTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixed locations full, so that they take no reserve unless a case asks.
        for (int location : kFixedLocations) game.Targets[location].Flak_Strength = 10;
        game.Flak_Transit_Limit = 10;
    }

    // A city of `size` acres with `intact` standing and `flak` points of an assigned `max`.
    core::Target& city(int location, int size, int intact, int flak, int max = 10) {
        core::Target& t = game.Targets[location];
        t.Name = "City " + std::to_string(location);
        t.Kind = core::kKindCity;
        t.Size_Acres = static_cast<int16_t>(size);
        t.Intact_Acres = static_cast<int16_t>(intact);
        t.Flak_Strength = static_cast<int16_t>(flak);
        t.Flak_Max = static_cast<int16_t>(max);
        return t;
    }

    core::Game game;
};

TEST_F(FlakTest, ARuinedCityGivesUpAPointWhileItKeepsHalfItsLevelAndTransitHasRoom) {
    const struct {
        const char* name;
        int intact;
        int flak;
        int transit;
        bool withdrawn;
    } cases[] = {
        {"95 % destroyed, 6 of 10", 50, 6, 0, true},
        {"95 % destroyed, 5 of 10", 50, 5, 0, false},
        {"90 % destroyed, 6 of 10", 100, 6, 0, false},
        {"95 % destroyed, transit at its limit", 50, 6, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        city(40, 1000, c.intact, c.flak);
        game.Flak_In_Transit = static_cast<int16_t>(c.transit);
        game.Flak_Reserves = 0;

        AI_Assign_Flak(game);

        EXPECT_EQ(game.Targets[40].Flak_Strength, c.withdrawn ? c.flak - 1 : c.flak);
        EXPECT_EQ(game.Targets[40].Flak_Max, 10);
        EXPECT_EQ(game.Flak_In_Transit, c.withdrawn ? c.transit + 1 : c.transit);
    }
}

TEST_F(FlakTest, AnEmptyReserveGivesNothingAndRollsNothing) {
    for (int location : kFixedLocations) game.Targets[location].Flak_Strength = 0;
    city(40, 5000, 5000, 2);
    game.Flak_Reserves = 0;
    game.random().script_rolls({1});

    AI_Assign_Flak(game);

    EXPECT_EQ(game.Targets[40].Flak_Strength, 2);
    for (int location : kFixedLocations) {
        EXPECT_EQ(game.Targets[location].Flak_Strength, 0) << location;
    }
    EXPECT_EQ(game.random().scripted_rolls_left(), 1u);
}

// Location 5 at 69 % damage may get a point as a fixed location and another as a city, but the
// city's pass wants fewer than 10 points.
TEST_F(FlakTest, LocationFiveCanGainTwiceOnlyFromEightPoints) {
    const struct {
        int flak;
        int after;
        std::size_t rolls_left;
    } cases[] = {{8, 10, 0}, {9, 10, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flak);
        city(5, 1000, 310, c.flak, c.flak);
        game.Flak_Reserves = 5;
        // Its d6 as a fixed location, then its d10 as a city of 310 acres.
        game.random().script_rolls({1, 1});

        AI_Assign_Flak(game);

        EXPECT_EQ(game.Targets[5].Flak_Strength, c.after);
        EXPECT_EQ(game.Targets[5].Flak_Max, c.after);
        EXPECT_EQ(game.Flak_Reserves, 5 - (c.after - c.flak));
        EXPECT_EQ(game.random().scripted_rolls_left(), c.rolls_left);
        while (game.random().scripted_rolls_left() > 0) core::Roll(game, 6);
    }
}

TEST_F(FlakTest, TheFixedLocationsTakeTheirOwnDiceWithinTheirLimits) {
    const struct {
        const char* name;
        int location;
        int intact;  // of 1000 acres
        int flak;
        int d6;  // 0: no die is rolled
        bool added;
    } cases[] = {
        {"17 on a 3", 17, 1000, 9, 3, true},
        {"17 on a 4", 17, 1000, 9, 4, false},
        {"25 on a 1", 25, 1000, 0, 1, true},
        {"25 on a 2", 25, 1000, 0, 2, false},
        {"28 at 84 % damage and 5 points", 28, 160, 5, 1, true},
        {"28 at 6 points", 28, 1000, 6, 0, false},
        {"29 on a 2", 29, 1000, 0, 2, true},
        {"29 at 70 % damage", 29, 300, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::Target& t = game.Targets[c.location];
        t.Size_Acres = 1000;
        t.Intact_Acres = static_cast<int16_t>(c.intact);
        t.Flak_Strength = static_cast<int16_t>(c.flak);
        game.Flak_Reserves = 1;
        game.Dieroll = 0;
        if (c.d6 > 0) game.random().script_rolls({c.d6});

        AI_Assign_Flak(game);

        EXPECT_EQ(game.Targets[c.location].Flak_Strength, c.added ? c.flak + 1 : c.flak);
        EXPECT_EQ(game.random().scripted_rolls_left(), 0u);
        EXPECT_EQ(game.Dieroll, c.d6);
        t.Flak_Strength = 10;
    }
}

TEST_F(FlakTest, ACityGainsOnAOneOrTwoOfTheDieOfItsSize) {
    const struct {
        const char* name;
        int acres;
        int die_face;
        bool added;
    } cases[] = {
        {"4500 acres, d4 of 2", 4500, 2, true}, {"4500 acres, d4 of 3", 4500, 3, false},
        {"800 acres, d10 of 1", 800, 1, true},  {"800 acres, d10 of 3", 800, 3, false},
        {"1500 acres, d8 of 2", 1500, 2, true}, {"3000 acres, d6 of 2", 3000, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        city(40, c.acres, c.acres, 4, 4);
        game.Flak_Reserves = 3;
        game.random().script_rolls({c.die_face});

        AI_Assign_Flak(game);

        EXPECT_EQ(game.Targets[40].Flak_Strength, c.added ? 5 : 4);
        EXPECT_EQ(game.Targets[40].Flak_Max, c.added ? 5 : 4);
        EXPECT_EQ(game.Flak_Reserves, c.added ? 2 : 3);
    }
}

TEST_F(FlakTest, ACityOutsideTheBandsReusesTheLastRoll) {
    for (int last_roll : {2, 3}) {
        SCOPED_TRACE(last_roll);
        city(40, 60, 50, 4, 4);
        game.Flak_Reserves = 3;
        game.Dieroll = static_cast<int16_t>(last_roll);

        AI_Assign_Flak(game);

        EXPECT_EQ(game.Targets[40].Flak_Strength, last_roll == 2 ? 5 : 4);
    }
}

TEST_F(FlakTest, ABadlyDamagedOrWellDefendedCityGetsNothing) {
    city(40, 1000, 250, 4, 4);  // 75 % destroyed
    city(41, 1000, 1000, 10, 10);
    game.Flak_Reserves = 3;
    game.random().script_rolls({1});

    AI_Assign_Flak(game);

    EXPECT_EQ(game.Targets[40].Flak_Strength, 4);
    EXPECT_EQ(game.Targets[41].Flak_Strength, 10);
    EXPECT_EQ(game.random().scripted_rolls_left(), 1u);
}

TEST_F(FlakTest, TheLargestCityIsOfferedTheReserveFirst) {
    city(40, 3000, 3000, 4, 4);
    city(41, 200, 200, 4, 4);
    city(42, 5000, 5000, 4, 4);
    game.Flak_Reserves = 1;
    game.random().script_rolls({1});

    AI_Assign_Flak(game);

    EXPECT_EQ(game.Targets[42].Flak_Strength, 5);
    EXPECT_EQ(game.Targets[40].Flak_Strength, 4);
    EXPECT_EQ(game.Targets[41].Flak_Strength, 4);
    EXPECT_EQ(game.AI_Location_Count, 3);
    EXPECT_EQ(game.Target_List_Ids[1], 42);
    EXPECT_EQ(game.Target_List_Ids[2], 40);
    EXPECT_EQ(game.Target_List_Ids[3], 41);
}

TEST_F(FlakTest, TheLogListsBothPassesSmallestFirstThenLargestFirst) {
    city(40, 1000, 50, 6, 10);
    city(41, 5000, 5000, 4, 4);
    game.Flak_Reserves = 1;
    game.random().script_rolls({1});
    game.Test_Level = 0;
    game.ai_log().open_in_memory();

    AI_Assign_Flak(game);

    const std::vector<std::string> expected = {
        "",
        "ASSIGN FLAK TO CITIES...",
        "",
        "  First Pass at Targets..........",
        "   1: City 40:  50 acres   FLAK:  6",
        "  FlaK is removed from City 40 FLAK:  6",
        "   2: City 41:  5000 acres   FLAK:  4",
        "",
        "  Second Pass at Targets..........",
        "   1: City 41:  5000 acres   FLAK:  4",
        "   2: City 40:  50 acres   FLAK:  5",
        "   1: City 41 -- Flak Assigned",
    };
    EXPECT_EQ(game.ai_log().lines(), expected);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace opponent
