// The consistency rule of a unit's strength, German units placed on free airfields, refits and
// daylight losses.
#include "campaign/units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "../support/recording_views.h"
#include "core/game.h"
#include "core/send_message.h"

namespace campaign {
namespace {
namespace VARNMOOR_UNITY_ID {

using core::Game;

core::GroupArray<int16_t> groups(int g1, int g2, int g3, int g4) {
    core::GroupArray<int16_t> counts;
    counts[1] = static_cast<int16_t>(g1);
    counts[2] = static_cast<int16_t>(g2);
    counts[3] = static_cast<int16_t>(g3);
    counts[4] = static_cast<int16_t>(g4);
    return counts;
}

TEST(CheckUnitStrength, GroupsAreHeldToTheirLimits) {
    const struct {
        const char* name;
        int side, ready, in_repair;
        int ready_after, in_repair_after;
    } cases[] = {
        {"Staffel over by its repairs", core::kGerman, 10, 5, 10, 2},
        {"Staffel over by its ready aircraft", core::kGerman, 14, 1, 12, 0},
        {"Staffel at its limit", core::kGerman, 12, 0, 12, 0},
        {"Staffel below its limit", core::kGerman, 3, 4, 3, 4},
        {"squadron over by its repairs", core::kBritish, 20, 8, 20, 4},
        {"squadron over by its ready aircraft", core::kBritish, 30, 2, 24, 0},
        // Negatives are cleared first, so a negative ready count makes no room in repair.
        {"Staffel entering with ready below 0", core::kGerman, -2, 15, 0, 12},
        {"squadron entering with ready below 0", core::kBritish, -3, 30, 0, 24},
        {"negative repairs", core::kGerman, 5, -4, 5, 0},
        {"a unit of no side has no limit", 0, 15, 15, 15, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        core::Unit& unit = game.Units[7];
        unit.Side = static_cast<int16_t>(c.side);
        unit.AC_Ready[1] = static_cast<int16_t>(c.ready);
        unit.AC_In_Repair[1] = static_cast<int16_t>(c.in_repair);
        Check_Unit_Strength(game, 7);
        EXPECT_EQ(unit.AC_Ready[1], c.ready_after);
        EXPECT_EQ(unit.AC_In_Repair[1], c.in_repair_after);
        EXPECT_EQ(unit.Total_Aircraft, c.ready_after + c.in_repair_after);
    }
}

TEST(CheckUnitStrength, NoStaffelEverLeavesAboveTwelveOrBelowZero) {
    Game game;
    core::Unit& unit = game.Units[3];
    unit.Side = core::kGerman;
    for (int ready = -15; ready <= 30; ++ready) {
        for (int in_repair = -15; in_repair <= 30; ++in_repair) {
            for (int k : core::kGroups) {
                unit.AC_Ready[k] = static_cast<int16_t>(ready);
                unit.AC_In_Repair[k] = static_cast<int16_t>(in_repair);
            }
            Check_Unit_Strength(game, 3);
            for (int k : core::kGroups) {
                SCOPED_TRACE(::testing::Message()
                             << ready << " ready, " << in_repair << " in repair, group " << k);
                ASSERT_GE(unit.AC_Ready[k], 0);
                ASSERT_GE(unit.AC_In_Repair[k], 0);
                ASSERT_LE(unit.AC_Ready[k] + unit.AC_In_Repair[k], kStaffelLimit);
                // Ready aircraft are never given up while aircraft in repair are kept.
                ASSERT_EQ(unit.AC_Ready[k], std::clamp(ready, 0, kStaffelLimit));
            }
        }
    }
}

TEST(CheckUnitStrength, BritishGroupsTwoToFourAreUnlimitedButCounted) {
    Game game;
    core::Unit& unit = game.Units[40];
    unit.Side = core::kBritish;
    unit.AC_Ready = groups(20, 30, 0, 1);
    unit.AC_In_Repair = groups(8, 5, -2, 0);
    unit.AC_Damaged = groups(-1, 3, 0, -7);
    unit.Total_Aircraft = -9;
    Check_Unit_Strength(game, 40);
    EXPECT_TRUE(unit.AC_Ready == groups(20, 30, 0, 1));
    EXPECT_TRUE(unit.AC_In_Repair == groups(4, 5, 0, 0));
    EXPECT_TRUE(unit.AC_Damaged == groups(0, 3, 0, 0));
    EXPECT_EQ(unit.Total_Aircraft, 60);
}

TEST(CheckUnitStrength, PercentagesAndAcesAreHeldInRange) {
    const struct { int value, held; } cases[] = {{-5, 0}, {0, 0}, {55, 55}, {100, 100}, {110, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Game game;
        core::Unit& unit = game.Units[1];
        unit.Side = core::kGerman;
        unit.Experience = unit.Morale = unit.Readiness = static_cast<int16_t>(c.value);
        unit.Aces = static_cast<int16_t>(c.value);
        Check_Unit_Strength(game, 1);
        EXPECT_EQ(unit.Experience, c.held);
        EXPECT_EQ(unit.Morale, c.held);
        EXPECT_EQ(unit.Readiness, c.held);
        EXPECT_EQ(unit.Aces, c.value < 0 ? 0 : c.value) << "aces have no upper limit";
    }
}

TEST(RefitUnit, MoraleAndExperienceRiseToAtMostOneHundred) {
    const struct {
        int morale, experience;
        int morale_after, experience_after, readiness_after;
    } cases[] = {
        {95, 95, 100, 100, 100},  // 110 and 105 capped
        {85, 90, 100, 100, 100},  // exactly 100 each
        {40, 50, 55, 60, 33},     // Int(55 x 60 / 100)
        {0, 0, 15, 10, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "morale " << c.morale << ", experience " << c.experience);
        Game game;
        core::Unit& unit = game.Units[12];
        unit.Side = core::kGerman;
        unit.Morale = static_cast<int16_t>(c.morale);
        unit.Experience = static_cast<int16_t>(c.experience);
        unit.Readiness = 7;
        Refit_Unit(game, 12);
        EXPECT_EQ(unit.Morale, c.morale_after);
        EXPECT_EQ(unit.Experience, c.experience_after);
        EXPECT_EQ(unit.Readiness, c.readiness_after);
    }
}

TEST(RefitUnit, AircraftInRepairReturnToServiceInTheSidesGroups) {
    const struct {
        const char* name;
        int side;
        core::GroupArray<int16_t> ready, in_repair;
        core::GroupArray<int16_t> ready_after, in_repair_after;
    } cases[] = {
        {"Gruppe with 3 in repair in every Staffel", core::kGerman, groups(5, 9, 0, 12),
         groups(3, 3, 3, 0), groups(8, 12, 3, 12), groups(0, 0, 0, 0)},
        {"Staffel returning more than its limit", core::kGerman, groups(10, 0, 0, 0),
         groups(5, 0, 0, 0), groups(12, 0, 0, 0), groups(0, 0, 0, 0)},
        {"squadron refits group 1 only", core::kBritish, groups(18, 2, 0, 0), groups(4, 3, 1, 0),
         groups(22, 2, 0, 0), groups(0, 3, 1, 0)},
        {"unit of no side keeps its repairs", 0, groups(4, 0, 0, 0), groups(2, 0, 0, 0),
         groups(4, 0, 0, 0), groups(2, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        core::Unit& unit = game.Units[30];
        unit.Side = static_cast<int16_t>(c.side);
        unit.AC_Ready = c.ready;
        unit.AC_In_Repair = c.in_repair;
        Refit_Unit(game, 30);
        EXPECT_TRUE(unit.AC_Ready == c.ready_after);
        EXPECT_TRUE(unit.AC_In_Repair == c.in_repair_after);
        int total = 0;
        for (int k : core::kGroups) total += c.ready_after[k] + c.in_repair_after[k];
        EXPECT_EQ(unit.Total_Aircraft, total);
    }
}

TEST(ApplyDaylightLosses, AStaffelLosesItsShareAndTwiceTheLostShareGoesIntoRepair) {
    const struct {
        const char* name;
        int kept, ready, in_repair;
        int ready_after, in_repair_after;
    } cases[] = {
        // 9.6 rounds to 10; 4 of them into repair.
        {"12 ready at 80 %", 80, 12, 0, 6, 4},
        // 8.4 rounds to 8; 4.8 rounds to 5 into repair.
        {"12 ready at 70 %", 70, 12, 0, 3, 5},
        // 5 x 0.7 in single precision is just under 3.5: 3 kept, 1.8 gives 2 into repair.
        {"5 ready at 70 %", 70, 5, 0, 1, 2},
        // The 2 already in repair are taken from the ready aircraft again.
        {"12 ready and 2 in repair at 80 %", 80, 12, 2, 4, 6},
        {"no aircraft", 80, 0, 0, 0, 0},
        // 2 kept, 1 more into repair: 2 - 11 ready is held at 0.
        {"ready aircraft below the count in repair", 80, 2, 10, 0, 11},
        // Halves go to the even neighbour: 7.5 gives 8, then 4 into repair; 4.5 gives 4.
        {"10 ready at 75 %", 75, 10, 0, 4, 4},
        {"9 ready at 50 %", 50, 9, 0, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        core::Unit& unit = game.Units[60];
        unit.Side = core::kGerman;
        unit.AC_Ready[1] = static_cast<int16_t>(c.ready);
        unit.AC_In_Repair[1] = static_cast<int16_t>(c.in_repair);
        Apply_Daylight_Losses(game, 60, c.kept);
        EXPECT_EQ(unit.AC_Ready[1], c.ready_after);
        EXPECT_EQ(unit.AC_In_Repair[1], c.in_repair_after);
        EXPECT_EQ(unit.Total_Aircraft, c.ready_after + c.in_repair_after);
        EXPECT_EQ(unit.Status, core::kStatusRecovery);
    }
}

TEST(ApplyDaylightLosses, EveryStaffelAndTheUnitsSpiritAreCut) {
    Game game;
    core::Unit& unit = game.Units[61];
    unit.Side = core::kGerman;
    unit.Status = core::kStatusAlert;
    unit.AC_Ready = groups(12, 5, 0, 10);
    unit.Morale = 85;
    unit.Experience = 90;
    unit.Readiness = 76;
    Apply_Daylight_Losses(game, 61, 70);
    // Kept 8, 3 (3.5 just under), 0, 7; into repair 5, 2, 0, 4.
    EXPECT_TRUE(unit.AC_Ready == groups(3, 1, 0, 3));
    EXPECT_TRUE(unit.AC_In_Repair == groups(5, 2, 0, 4));
    EXPECT_EQ(unit.Total_Aircraft, 18);
    EXPECT_EQ(unit.Morale, 59) << "85 x 0.7 is just under 59.5";
    EXPECT_EQ(unit.Experience, 63);
    EXPECT_EQ(unit.Readiness, 76) << "readiness is left for the next recomputation";
    EXPECT_EQ(unit.Status, core::kStatusRecovery);
}

// A map of airfields: locations 1..100 all cities except the ones made airfields.
class AssignAirfieldTest : public ::testing::Test {
protected:
    static constexpr int kUnit = 5;
    static constexpr int kSingleEngineType = 40;

    AssignAirfieldTest() {
        for (int t : core::kLocations) {
            game.Targets[t] = core::Target{};
            game.Targets[t].Kind = core::kKindCity;
        }
        for (int t : {10, 20, 30, 43, 46, 50, 54, 56, 71, 76, 80}) {
            game.Targets[t].Kind = core::kKindAirfield;
        }
        game.Aircraft_Types[kSingleEngineType].Category = core::kCategorySingleEngine;
        game.Units[kUnit].Side = core::kGerman;
        game.Game_Mode = core::kModeComputer;
        game.Test_Level = 2;
    }
    void take(std::initializer_list<int> fields) {
        for (int t : fields) game.Targets[t].Based_Unit = 29;
    }
    void single_engine() { game.Units[kUnit].AC_Type[3] = kSingleEngineType; }
    int airfield() const { return game.Units[kUnit].Airfield; }
    // The locations that have the unit based on them.
    std::vector<int> based_on() const {
        std::vector<int> found;
        for (int t : core::kLocations) {
            if (game.Targets[t].Based_Unit == kUnit) found.push_back(t);
        }
        return found;
    }

    Game game;
};

TEST_F(AssignAirfieldTest, SingleEngineGruppeTakesTheFirstFreePreferredField) {
    const struct {
        const char* name;
        std::vector<int> taken;
        int chosen;
    } cases[] = {
        {"all free", {}, 80},
        {"80 and 76 taken", {80, 76}, 71},
        {"all but the last taken", {80, 76, 71, 43, 46, 50, 56}, 54},
        {"all eight taken: the first free slot", {80, 76, 71, 43, 46, 50, 56, 54}, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int t : core::kLocations) game.Targets[t].Based_Unit = 0;
        game.Units[kUnit].Airfield = 0;
        for (int t : c.taken) game.Targets[t].Based_Unit = 29;
        single_engine();
        Assign_Airfield(game, kUnit);
        EXPECT_EQ(airfield(), c.chosen);
        EXPECT_EQ(based_on(), std::vector<int>{c.chosen});
    }
}

TEST_F(AssignAirfieldTest, TwinEngineGruppeTakesAFreeSlotOnAnEvenRoll) {
    take({10, 43});
    // Free in slot order: 20, 30, 46 ... ; the third free slot is taken on the third roll.
    game.random().script_rolls({2, 2, 1});
    Assign_Airfield(game, kUnit);
    EXPECT_EQ(airfield(), 46);
    EXPECT_EQ(game.Targets[46].Based_Unit, kUnit);
    EXPECT_EQ(game.random().scripted_rolls_left(), 0U);
}

TEST_F(AssignAirfieldTest, AfterAHundredLostPassesTheFirstFreeSlotIsTakenAndLogged) {
    take({10, 20, 30, 43, 46, 50, 54, 56, 71});  // two free: 76 and 80
    for (int i = 0; i < 200; ++i) game.random().script_rolls({2});
    game.ai_log().open_in_memory();
    game.Test_Level = 0;
    Assign_Airfield(game, kUnit);
    EXPECT_EQ(airfield(), 76);
    EXPECT_EQ(game.random().scripted_rolls_left(), 0U);
    EXPECT_EQ(game.ai_log().lines(),
              (std::vector<std::string>{"+++++ERROR: UNABLE TO ASSIGN UNIT TO AIRFIELD++++++",
                                        "+++++ERROR HAS BEEN CORRECTED!!!++++++"}));
}

TEST_F(AssignAirfieldTest, AUnitHoldingAnAirfieldKeepsIt) {
    // An arriving unit already based must not be placed a second time, mirrored on two fields.
    for (bool single : {false, true}) {
        SCOPED_TRACE(single ? "single engine" : "twin engine");
        game.Units[kUnit].Airfield = 30;
        game.Targets[30].Based_Unit = kUnit;
        if (single) single_engine();
        game.random().script_rolls({1});
        Assign_Airfield(game, kUnit);
        EXPECT_EQ(airfield(), 30);
        EXPECT_EQ(based_on(), std::vector<int>{30});
        EXPECT_EQ(game.random().scripted_rolls_left(), 1U) << "no roll for a based unit";
        int unused = 0;
        game.random().take_scripted_roll(unused);
    }
}

TEST_F(AssignAirfieldTest, WithNoFreeAirfieldTheUnitStaysUnbasedAndNothingIsSent) {
    take({10, 20, 30, 43, 46, 50, 54, 56, 71, 76, 80});
    test_support::RecordingViews peer;
    peer.install(game);
    game.Game_Mode = core::kModeHost;
    Assign_Airfield(game, kUnit);
    EXPECT_EQ(airfield(), 0);
    EXPECT_TRUE(based_on().empty());
    EXPECT_TRUE(peer.sent.empty());
}

TEST_F(AssignAirfieldTest, ANetworkGameTellsThePeerWhereTheUnitIsBased) {
    const struct {
        int mode;
        bool sent;
    } cases[] = {{core::kModeHost, true},
                 {core::kModeClient, true},
                 {core::kModeComputer, false},
                 {core::kModeEmail, false}};
    test_support::RecordingViews peer;
    peer.install(game);
    take({80, 76});
    single_engine();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
        game.Targets[71].Based_Unit = 0;
        game.Units[kUnit].Airfield = 0;
        peer.sent.clear();
        game.Game_Mode = static_cast<int16_t>(c.mode);
        Assign_Airfield(game, kUnit);
        EXPECT_EQ(airfield(), 71);
        if (c.sent) {
            ASSERT_EQ(peer.sent.size(), 1U);
            EXPECT_EQ(peer.sent[0].first, core::kKindMessage);
            EXPECT_EQ(peer.sent[0].second,
                      "24\xA6"
                      "1\xA6 5\xA6 71\xA6");
        } else {
            EXPECT_TRUE(peer.sent.empty());
        }
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace campaign
