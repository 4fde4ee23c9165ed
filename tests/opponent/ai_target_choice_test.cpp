// The British computer's target choice: the city list, the primary by directive, favourites,
// the fourth week's table, area scans and back-ups, the companions, the secondary, the spoofs and
// the intruder airfields, and the duplicate check.
#include "opponent/ai_target_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/random.h"
#include "core/target_damage.h"

namespace opponent {
namespace {
namespace VARNMOOR_UNITY_ID {

// A light night in an ordinary week (neither a second nor a fourth week).
constexpr int kWeek = 3;
constexpr int kLightNight = 60;
constexpr int kDarkNight = 30;
constexpr int kNightPulses = 60;

// The quick run after a directive primary: a directive city in area 4 (route group 5) and its
// one route neighbour in area 2, taken as the secondary by an area roll of 2 and a chance of 1.
constexpr int kDirectiveCity = 10;
constexpr int kSecondaryCity = 12;
const std::vector<int> kQuickSecondary = {2, 1};
// The first spoof repeats the primary, the second too, and does not turn to the secondary.
const std::vector<int> kQuickSpoofs = {1, 1, 2};

class TargetChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.AI_Side = core::kBritish;
        game.Current_Week = kWeek;
        game.Illumination = kLightNight;
        game.Night_Pulses = kNightPulses;
        // Every location wholly destroyed and of no kind, so that no favourite, back-up or scan
        // finds one unless a test makes it.
        for (int location : core::kLocations) {
            core::Target& t = game.Targets[location];
            t.Name = "Loc " + std::to_string(location);
            t.Size_Acres = 1000;
            t.Intact_Acres = 0;
        }
    }

    void set_damage(int location, int damage) {
        core::Target& t = game.Targets[location];
        // Half an acre over the mark keeps the percentage clear of rounding.
        t.Intact_Acres = static_cast<int16_t>(damage == 0 ? 1000 : (100 - damage) * 10 + 5);
        ASSERT_EQ(core::Target_Damage(t), damage);
    }

    core::Target& city(int location, int area, int route_group, int pulses = 10, int damage = 0) {
        core::Target& t = game.Targets[location];
        t.Kind = core::kKindCity;
        t.Area = static_cast<int16_t>(area);
        t.Route_Group = static_cast<int16_t>(route_group);
        t.Pulses_To_Target = static_cast<int16_t>(pulses);
        set_damage(location, damage);
        return t;
    }

    core::Target& airfield(int location, int based_unit, int pulses, int damage = 0) {
        core::Target& t = game.Targets[location];
        t.Kind = core::kKindAirfield;
        t.Based_Unit = static_cast<int16_t>(based_unit);
        t.Pulses_To_Target = static_cast<int16_t>(pulses);
        set_damage(location, damage);
        return t;
    }

    // The directive city and its neighbour for the quick run.
    void directive_and_neighbour() {
        city(kDirectiveCity, 4, 5);
        city(kSecondaryCity, 2, 6);
        game.Directive_Target = kDirectiveCity;
    }

    void script(const std::vector<int>& rolls) {
        for (int roll : rolls) game.random().script_rolls({roll});
    }
    void script_repeated(int roll, int times) {
        for (int i = 0; i < times; ++i) game.random().script_rolls({roll});
    }

    void open_log() {
        game.Test_Level = 0;
        game.ai_log().open_in_memory();
    }
    bool logged(const std::string& line) {
        const auto& lines = game.ai_log().lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    core::Game game;
};

TEST_F(TargetChoiceTest, TheDirectiveNamesThePrimaryAndADirectiveOutsideTheLocationsCountsAsNone) {
    const struct {
        const char* name;
        int directive;
        std::vector<int> rolls;
        int primary;
    } cases[] = {
        // No table, area or back-up rule runs: the first rolls go to the secondary.
        {"a directive city, destroyed and out of reach", kDirectiveCity, kQuickSecondary,
         kDirectiveCity},
        // d100 50 (nothing), area 1 ends the search, back-up d3 2: location 8.
        {"no directive", 0, {50, 1, 2}, 8},
        {"a directive beyond the last location", 101, {50, 1, 2}, 8},
        {"a negative directive", -3, {50, 1, 2}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        city(kDirectiveCity, 4, 5, 999, 100);
        city(kSecondaryCity, 2, 6);
        set_damage(8, 0);
        game.Directive_Target = static_cast<int16_t>(c.directive);
        script(c.rolls);

        AI_Choose_Targets(game);

        EXPECT_EQ(game.AI_Primary_Target, c.primary);
        if (c.primary == kDirectiveCity) {
            EXPECT_EQ(game.AI_Secondary_Target, kSecondaryCity);
        }
    }
}

TEST_F(TargetChoiceTest, IlluminationFortyIsADarkNightAndFortyOneIsNot) {
    const struct {
        int illumination;
        int favourite_primary;
        int scanned_primary;
    } cases[] = {
        // Dark: the d100 of 1 takes location 7; the scan keeps a city 41 pulses away.
        {40, 7, 20},
        // Light: no favourite (the back-up d3 of 1 gives location 5); the scan drops the city
        // 41 pulses away and goes on to the one at 40.
        {41, 5, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.illumination);
        SetUp();
        game.Illumination = static_cast<int16_t>(c.illumination);
        set_damage(7, 0);
        set_damage(5, 0);
        script({1, 1, 1});
        AI_Choose_Targets(game);
        EXPECT_EQ(game.AI_Primary_Target, c.favourite_primary) << "favourites";

        SetUp();
        game.Illumination = static_cast<int16_t>(c.illumination);
        city(20, 3, 1, 41, 10);
        city(21, 3, 1, 40, 20);
        script({50, 3, 1, 1});
        AI_Choose_Targets(game);
        EXPECT_EQ(game.AI_Primary_Target, c.scanned_primary) << "area scan";
    }
}

TEST_F(TargetChoiceTest, AResearchLeadOfTwoFoldsTheHundredOnADarkNight) {
    const struct {
        const char* name;
        int illumination;
        int gap;
        int primary;
    } cases[] = {
        // 73 counts as 13: location 29.
        {"dark, gap -2", kDarkNight, -2, 29},
        // 73 picks nothing; area 1 ends the search; the back-up d3 of 1 gives 5.
        {"dark, gap -1", kDarkNight, -1, 5},
        {"light, gap -2", kLightNight, -2, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        game.Illumination = static_cast<int16_t>(c.illumination);
        game.Total_Tech_Gap = static_cast<int16_t>(c.gap);
        set_damage(29, 0);
        set_damage(5, 0);
        script({73, 1, 1});

        AI_Choose_Targets(game);

        EXPECT_EQ(game.AI_Primary_Target, c.primary);
    }
}

TEST_F(TargetChoiceTest, TheFourthWeekTableNeedsNetVictoryPointsBelowAHundred) {
    const struct {
        const char* name;
        int week;
        int victory_points;
        int area_destroyed;
        std::vector<int> rolls;
        int primary;
    } cases[] = {
        // Net 150 - 51 = 99: the d12 of 3 picks location 19.
        {"week 8, net 99", 8, 150, 510, {50, 3, 1, 1, 2}, 19},
        // Net 100: no d12; the 3 is the area roll (no city there); the next pass's area 1 ends
        // the search and the back-up d3 of 2 gives location 8.
        {"week 8, net 100", 8, 150, 500, {50, 3, 1, 1, 2}, 8},
        // A d12 of 9 picks nothing: the area 1 ends the search.
        {"week 8, net 99, d12 of 9", 8, 150, 510, {50, 9, 1, 2}, 8},
        // Week 4 is a fourth week too.
        {"week 4, net 99", 4, 99, 0, {50, 3, 1, 1, 2}, 19},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        game.Current_Week = static_cast<int16_t>(c.week);
        game.Victory_Points = static_cast<int16_t>(c.victory_points);
        game.Area_Destroyed = c.area_destroyed;
        set_damage(19, 0);
        city(8, 6, 1);
        script(c.rolls);

        AI_Choose_Targets(game);

        EXPECT_EQ(game.AI_Primary_Target, c.primary);
    }
}

TEST_F(TargetChoiceTest, InASecondWeekAnAreaRollOfSixOrSevenIsRolledAgainAsAFour) {
    const struct {
        const char* name;
        int week;
        std::vector<int> rolls;
        int primary;
        std::string area_line;
    } cases[] = {
        {"week 6, a 6 becomes a 3", 6, {50, 6, 3, 1}, 20, "  Selected Area:  3"},
        {"week 6, a 7 becomes a 3", 6, {50, 7, 3, 1}, 20, "  Selected Area:  3"},
        {"week 7, a 6 stays", 7, {50, 6, 1}, 21, "  Selected Area:  6"},
        // A 5 stays a 5 and ends the search: back-up d3 2 gives location 8.
        {"week 6, a 5 stays", 6, {50, 5, 2}, 8, "  Selected Area:  5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        open_log();
        game.Current_Week = static_cast<int16_t>(c.week);
        city(20, 3, 1);
        city(21, 6, 1);
        set_damage(8, 0);
        script(c.rolls);

        AI_Choose_Targets(game);

        EXPECT_EQ(game.AI_Primary_Target, c.primary);
        const auto& lines = game.ai_log().lines();
        const auto first_area = std::find_if(lines.begin(), lines.end(), [](const auto& line) {
            return line.starts_with("  Selected Area:");
        });
        ASSERT_NE(first_area, lines.end());
        EXPECT_EQ(*first_area, c.area_line);
    }
}

TEST_F(TargetChoiceTest, AFavouriteBeyondTheNightIsDroppedForTheAreaScanOfThatPass) {
    game.Illumination = kDarkNight;
    set_damage(7, 0);
    game.Targets[7].Pulses_To_Target = kNightPulses + 1;
    city(20, 3, 1);
    // d100 1 picks 7, dropped; area 3; the scan takes 20.
    script({1, 3, 1});

    AI_Choose_Targets(game);

    EXPECT_EQ(game.AI_Primary_Target, 20);
}

TEST_F(TargetChoiceTest, TheBackUpsMayRepeatThePrimary) {
    const struct {
        int damage_of_41;
        int secondary;
    } cases[] = {{90, 5}, {89, 41}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage_of_41);
        SetUp();
        open_log();
        city(5, 6, 1);
        set_damage(41, c.damage_of_41);
        // Primary: d100 50, area 1 ends, back-up d3 1 gives 5. Secondary: 200 passes of area 1,
        // then the back-up d3 of 2.
        script({50, 1, 1});
        script_repeated(1, 200);
        script({2});

        AI_Choose_Targets(game);

        EXPECT_EQ(game.AI_Primary_Target, 5);
        EXPECT_EQ(game.AI_Secondary_Target, c.secondary);
        EXPECT_TRUE(logged("  Back-up Primary Target: Loc 5 ----  0%"));
        const std::string secondary_line = "  Back-up Secondary Target: Loc " +
                                           std::to_string(c.secondary) + " ----  " +
                                           std::to_string(c.damage_of_41 == 90 ? 0 : 89) + "%";
        EXPECT_TRUE(logged(secondary_line)) << secondary_line;
    }
}

TEST_F(TargetChoiceTest, TheSecondaryIsARouteNeighbourOfTheRolledArea) {
    const struct {
        const char* name;
        int illumination;
        std::vector<int> rolls;
        int secondary;
    } cases[] = {
        // Only 12 and 24 draw a chance: 25 shares the primary's route group, 26 is three away.
        {"dark: 12 at 41 pulses is kept", kDarkNight, {2, 1}, 12},
        {"light: 12 is dropped again and the scan goes on", kLightNight, {2, 1, 1}, 24},
        {"area 5 gives nothing, the next pass rolls again", kLightNight, {5, 2, 2, 1}, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        game.Illumination = static_cast<int16_t>(c.illumination);
        game.Directive_Target = kDirectiveCity;
        city(kDirectiveCity, 4, 5);
        city(25, 2, 5, 10, 1);
        city(26, 2, 8, 10, 2);
        city(12, 2, 6, 41, 3);
        city(24, 2, 3, 10, 4);
        script(c.rolls);

        AI_Choose_Targets(game);

        EXPECT_EQ(game.AI_Secondary_Target, c.secondary);
    }
}

TEST_F(TargetChoiceTest, TheCompanionsFollowThePrimary) {
    const struct {
        int primary;
        int extra_spoof;
    } cases[] = {{1, 1}, {14, 1}, {41, 1}, {3, 2}, {29, 2}, {32, 2}, {33, 0}, {5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.primary);
        SetUp();
        game.Directive_Target = static_cast<int16_t>(c.primary);
        game.Targets[c.primary].Route_Group = 7;
        game.Targets[c.primary].Outbound_Pulses = 23;

        AI_Choose_Targets(game);

        EXPECT_EQ(game.AI_Primary_Target, c.primary);
        EXPECT_EQ(game.AI_Spoof_Target_3, c.primary);
        EXPECT_EQ(game.AI_Extra_Spoof, c.extra_spoof);
        EXPECT_EQ(game.AI_Primary_Route_Group, 7);
        EXPECT_EQ(game.AI_Primary_Outbound, 23);
    }
}

TEST_F(TargetChoiceTest, TheSpoofsRepeatThePrimaryOrTheSecondaryOrScanTheRouteNeighbours) {
    const struct {
        const char* name;
        std::vector<int> rolls;
        int spoof1, spoof2;
    } cases[] = {
        // Spoof 1's 1-in-3 comes up; spoof 2's chances do not, its scan takes 13.
        {"spoof 1 the primary, spoof 2 scanned", {1, 2, 2, 1}, kDirectiveCity, 13},
        // Spoof 1 scans: 12 is the secondary, 13 loses once and wins the next pass. Both of
        // spoof 2's chances come up: the secondary replaces the primary.
        {"spoof 1 scanned, spoof 2 the secondary", {2, 3, 1, 1, 1}, 13, kSecondaryCity},
        {"spoof 2 the primary", {2, 1, 1, 2}, 13, kDirectiveCity},
        // 12 and 13 repeat earlier slots for spoof 2: no scan takes anything, the primary.
        {"spoof 2 finds nothing", {2, 1, 2, 2}, 13, kDirectiveCity},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        directive_and_neighbour();
        city(13, 7, 7);
        // Never spoofs: wholly destroyed, three route groups away, beyond the night.
        city(14, 6, 4, 10, 100);
        city(15, 6, 8);
        city(16, 6, 4, kNightPulses);
        script(kQuickSecondary);
        script(c.rolls);

        AI_Choose_Targets(game);

        ASSERT_EQ(game.AI_Secondary_Target, kSecondaryCity);
        EXPECT_EQ(game.AI_Spoof_Target_1, c.spoof1);
        EXPECT_EQ(game.AI_Spoof_Target_2, c.spoof2);
    }

    // Unscripted, over many seeds: the first spoof never repeats the secondary (unless it is
    // the primary too), and neither ever takes a city that fails the scan's conditions.
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        core::Randomize(game, seed);
        directive_and_neighbour();
        city(13, 7, 7);
        city(14, 6, 4, 10, 100);
        city(15, 6, 8);
        city(16, 6, 4, kNightPulses);

        AI_Choose_Targets(game);

        const int secondary = game.AI_Secondary_Target;
        const int spoof1 = game.AI_Spoof_Target_1;
        const int spoof2 = game.AI_Spoof_Target_2;
        EXPECT_TRUE(spoof1 == kDirectiveCity || spoof1 == 13 || spoof1 == kSecondaryCity);
        EXPECT_TRUE(spoof1 == kDirectiveCity || spoof1 != secondary);
        EXPECT_TRUE(spoof2 == kDirectiveCity || spoof2 == 13 || spoof2 == kSecondaryCity ||
                    spoof2 == secondary);
    }
}

class IntruderTest : public TargetChoiceTest {
protected:
    void unfit_locations() {
        // Scanned before the fit airfield: a city with a unit, an airfield 41 pulses away, one
        // without a unit, one 70 % destroyed.
        city(56, 3, 1);
        game.Targets[56].Based_Unit = 4;
        airfield(57, 5, 41);
        airfield(58, 0, 10);
        airfield(59, 6, 10, 70);
    }
    static constexpr int kFitAirfield = 60;
};

TEST_F(IntruderTest, AnIntruderTargetIsANearAirfieldWithAUnitAndNeverRepeatsTheFirst) {
    open_log();
    directive_and_neighbour();
    unfit_locations();
    airfield(kFitAirfield, 3, 40);
    script(kQuickSecondary);
    script(kQuickSpoofs);
    // Intruder 1: a d20 of 1 and the chance of 1, which only 60 draws. Intruder 2: a d20 of 1
    // finds 60 a duplicate.
    script({1, 1, 1});

    AI_Choose_Targets(game);

    EXPECT_EQ(game.AI_Intruder_Target_1, kFitAirfield);
    EXPECT_EQ(game.AI_Intruder_Target_2, 67);
    EXPECT_TRUE(logged("  Selected Target is a Duplicate!"));
}

TEST_F(IntruderTest, WithNoAirfieldQualifyingTheIntruderTargetsAre55And67) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        core::Randomize(game, seed);
        directive_and_neighbour();
        unfit_locations();
        // Odd seeds: one more airfield, near enough but at the night's end.
        if (seed % 2 == 1) {
            game.Night_Pulses = 30;
            airfield(kFitAirfield, 3, 30);
        }

        AI_Choose_Targets(game);

        EXPECT_EQ(game.AI_Intruder_Target_1, 55);
        EXPECT_EQ(game.AI_Intruder_Target_2, 67);
    }
}

TEST_F(IntruderTest, OverManySeedsTheIntrudersAreTheFitAirfieldOrTheFallbacks) {
    int chosen = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        core::Randomize(game, seed);
        directive_and_neighbour();
        unfit_locations();
        airfield(kFitAirfield, 3, 40);

        AI_Choose_Targets(game);

        const int first = game.AI_Intruder_Target_1;
        const int second = game.AI_Intruder_Target_2;
        EXPECT_TRUE(first == kFitAirfield || first == 55) << first;
        EXPECT_TRUE(second == kFitAirfield || second == 67) << second;
        EXPECT_FALSE(first == kFitAirfield && second == kFitAirfield);
        if (first == kFitAirfield || second == kFitAirfield) ++chosen;
    }
    EXPECT_GT(chosen, 0) << "the fit airfield is taken in some games";
}

TEST_F(TargetChoiceTest, TheDuplicateCheckComparesWithTheSlotsFilledBefore) {
    game.AI_Primary_Target = 11;
    game.AI_Secondary_Target = 12;
    game.AI_Spoof_Target_1 = 13;
    game.AI_Spoof_Target_2 = 14;
    game.AI_Intruder_Target_1 = 15;
    game.AI_Intruder_Target_2 = 16;
    const struct {
        int slot, candidate;
        bool duplicate;
    } cases[] = {
        {kPrimarySlot, 11, false},  {kSecondarySlot, 11, true},  {kSecondarySlot, 12, false},
        {kSpoof1Slot, 11, true},    {kSpoof1Slot, 12, true},     {kSpoof1Slot, 13, false},
        {kSpoof2Slot, 11, true},    {kSpoof2Slot, 12, true},     {kSpoof2Slot, 13, true},
        {kSpoof2Slot, 14, false},   {kIntruder1Slot, 15, false}, {kIntruder1Slot, 11, false},
        {kIntruder2Slot, 15, true}, {kIntruder2Slot, 16, false}, {kIntruder2Slot, 11, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.slot) + " / " + std::to_string(c.candidate));
        open_log();
        EXPECT_EQ(Is_Duplicate_Target(game, c.slot, c.candidate), c.duplicate);
        const std::vector<std::string> expected =
            c.duplicate ? std::vector<std::string>{"  Selected Target is a Duplicate!"}
                        : std::vector<std::string>{};
        EXPECT_EQ(game.ai_log().lines(), expected);
    }
}

TEST_F(TargetChoiceTest, TheLogNamesEveryChoice) {
    open_log();
    city(20, 3, 5, 10, 10).Name = "Altenbruck   ";
    city(kSecondaryCity, 2, 6).Name = "Brenndorf";
    // Primary: d100 50, area 3, the chance taken. Secondary: area 2, taken. The quick spoofs.
    // No airfield: the fallbacks, wholly destroyed.
    script({50, 3, 1});
    script(kQuickSecondary);
    script(kQuickSpoofs);

    AI_Choose_Targets(game);

    const std::vector<std::string> expected = {
        "AI SELECTS PRIMARY TARGET...",
        "  Selected Area:  3",
        "  Primary Target: Altenbruck ----  10%",
        "AI SELECTS SECONDARY TARGET...",
        "  Selected Area:  2",
        "  Secondary Target: Brenndorf --  0%",
        "AI SELECTS SPOOF TARGET 1...",
        "  Spoof Target 1: Altenbruck --  10%",
        "AI SELECTS SPOOF TARGET 2...",
        "  Spoof Target 2: Altenbruck --  10%",
        "AI SELECTS INTRUDER TARGET 1...",
        "  Potential Intruder Target 1: Loc 55 --  100%",
        "AI SELECTS INTRUDER TARGET 2...",
        "  Potential Intruder Target 2: Loc 67 --  100%",
        "",
    };
    EXPECT_EQ(game.ai_log().lines(), expected);
}

TEST_F(TargetChoiceTest, EveryTurnSortsTheCitiesAndAGermanTurnLeavesTheSlots) {
    // Areas and damage: the damage order 46, 43, 45, 44, 42 becomes, by area from 7 down,
    // 44, 42 (area 3), 45 (area 2), 43, 46 (area 1: the exchanges turned these two round).
    city(42, 3, 1, 10, 60);
    city(43, 1, 1, 10, 20);
    city(44, 3, 1, 10, 50);
    city(45, 2, 1, 10, 30);
    city(46, 1, 1, 10, 10);
    airfield(47, 1, 10);
    const std::vector<int> expected_list = {44, 42, 45, 43, 46};

    for (int side : {core::kGerman, core::kBothSides, core::kBritish}) {
        SCOPED_TRACE(side);
        game.AI_Side = static_cast<int16_t>(side);
        game.AI_Primary_Target = 1;
        game.AI_Secondary_Target = 2;
        game.AI_Spoof_Target_1 = 3;
        game.AI_Spoof_Target_2 = 4;
        game.AI_Intruder_Target_1 = 5;
        game.AI_Intruder_Target_2 = 6;
        game.AI_Spoof_Target_3 = 7;
        game.AI_Extra_Spoof = 8;
        game.Target_List_Ids.fill(99);
        const core::RandomState before = game.random().state();

        AI_Choose_Targets(game);

        ASSERT_EQ(game.AI_Location_Count, 5);
        std::vector<int> list;
        for (int position = 1; position <= 5; ++position) {
            list.push_back(game.Target_List_Ids[position]);
        }
        EXPECT_EQ(list, expected_list);
        const std::vector<int> slots = {game.AI_Primary_Target,    game.AI_Secondary_Target,
                                        game.AI_Spoof_Target_1,    game.AI_Spoof_Target_2,
                                        game.AI_Intruder_Target_1, game.AI_Intruder_Target_2,
                                        game.AI_Spoof_Target_3,    game.AI_Extra_Spoof};
        if (side == core::kBritish) {
            EXPECT_NE(slots, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
            EXPECT_NE(game.random().state(), before);
        } else {
            EXPECT_EQ(slots, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
            EXPECT_EQ(game.random().state(), before) << "no die on a German turn";
        }
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace opponent
