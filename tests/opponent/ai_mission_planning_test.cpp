// The British computer's raids: go or no go, the mix by raid count, die and weather, the slot and
// letter of each new raid, its target, its take-off against the primary's time over target, the
// spoof's displaced route, and a raid that finds no aircraft cleared again.
#include "opponent/ai_mission_planning.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ai_unit_fixture.h"
#include "core/random.h"
#include "map/orders/route_table.h"

namespace opponent {
namespace {
namespace VARNMOOR_UNITY_ID {

using Raids = std::vector<std::pair<int, int>>;  // mission type and target of each raid made

constexpr int kMF = core::kMissionMainForce;
constexpr int kSP = core::kMissionSpoof;
constexpr int kIN = core::kMissionIntruder;
constexpr int kNF = core::kMissionNightfighter;

// Locations whose table route rolls no die.
constexpr int kPrimary = 5;
constexpr int kSecondary = 7;
constexpr int kSpoof1 = 9;
constexpr int kSpoof2 = 10;
constexpr int kSpoof3 = 11;
constexpr int kIntruder1 = 43;
constexpr int kIntruder2 = 44;

constexpr int kSunset = 30;
constexpr int kPrimaryOutbound = 10;
constexpr int kPrimaryGroup = 4;

// Two heavy squadrons, three Mosquito bomber squadrons and a night fighter at Alert; every
// target of the list placed on the map, the weather clear and the force fit to fly.
class MissionPlanningFixture : public AIUnitFixture {
public:
    MissionPlanningFixture() {
        game.Game_State = core::kStateRaidPlanner;
        game.UK_Base_X = 400;
        game.UK_Base_Y = 400;
        game.Sunset_Pulse = kSunset;
        game.Night_Pulses = 80;
        game.Low_Clouds = core::kClear;
        game.BForces = 60;
        game.AI_Raid_Points = 4;
        game.AI_RAF_NF_Units = 0;
        game.AI_Primary_Target = kPrimary;
        game.AI_Secondary_Target = kSecondary;
        game.AI_Spoof_Target_1 = kSpoof1;
        game.AI_Spoof_Target_2 = kSpoof2;
        game.AI_Spoof_Target_3 = kSpoof3;
        game.AI_Intruder_Target_1 = kIntruder1;
        game.AI_Intruder_Target_2 = kIntruder2;
        game.AI_Primary_Outbound = kPrimaryOutbound;
        game.AI_Primary_Route_Group = kPrimaryGroup;
        int step = 0;
        for (const int t :
             {kPrimary, kSecondary, kSpoof1, kSpoof2, kSpoof3, kIntruder1, kIntruder2}) {
            core::Target& target = game.Targets[t];
            target.X = static_cast<float>(900 + 20 * step);
            target.Y = static_cast<float>(500 + 10 * step);
            target.Outbound_Pulses = kPrimaryOutbound;
            target.Route_Group = static_cast<int16_t>(kPrimaryGroup + 1 + step);
            ++step;
        }
        squadron(31, 4, 20);
        squadron(32, 4, 18);
        squadron(40, 5, 10);
        squadron(41, 5, 10);
        squadron(42, 5, 10);
        squadron(50, 6, 12);
    }

    Raids raids() const {
        Raids made;
        for (int slot : core::kBritishRaids) {
            const core::Mission& m = game.Missions[slot];
            if (m.Mission_Type != 0) made.emplace_back(m.Mission_Type, m.Target);
        }
        return made;
    }

    void plan(std::initializer_list<int> rolls) {
        game.random().script_rolls(rolls);
        AI_Mission_Planning(game);
    }

    void plan(const std::vector<int>& rolls) {
        for (const int roll : rolls) game.random().script_rolls({roll});
        AI_Mission_Planning(game);
    }
};

// A fresh order of battle for each table case, so no scripted draw is left over for the next.
class MissionPlanningTest : public ::testing::Test, public MissionPlanningFixture {};

TEST(RaidCountTest, HalfTheRaidPointsRoundedHalfToEven) {
    const std::pair<int, int> cases[] = {{4, 2}, {6, 3}, {8, 4}, {5, 2}, {7, 4},
                                         {1, 0}, {3, 2}, {0, 0}, {10, 5}};
    for (const auto& [points, raids] : cases) {
        SCOPED_TRACE(points);
        EXPECT_EQ(Raid_Count(points), raids);
    }
}

TEST(RaidMixTest, TheMixByRaidsDieAndWeather) {
    struct Case {
        int raids, r;
        Raid_Weather weather;
        bool night_fighters;
        Raid_Mix mix;
    };
    const auto go = Raid_Weather::Go;
    const auto marginal = Raid_Weather::Marginal;
    const Case cases[] = {
        {1, 7, go, false, {1, 0, 0, 0}},
        {1, 7, marginal, false, {0, 1, 0, 0}},
        {2, 4, go, false, {1, 1, 0, 0}},
        {2, 4, marginal, true, {0, 1, 1, 0}},
        {2, 5, marginal, true, {0, 1, 0, 1}},
        {2, 8, marginal, false, {0, 1, 1, 0}},
        {2, 9, go, false, {1, 0, 1, 0}},
        {2, 9, marginal, true, {0, 0, 2, 0}},
        {2, 10, go, false, {2, 0, 0, 0}},
        {2, 10, marginal, false, {0, 0, 2, 0}},
        {3, 4, go, false, {1, 2, 0, 0}},
        {3, 4, marginal, true, {0, 2, 1, 0}},
        {3, 6, marginal, true, {0, 2, 0, 1}},
        {3, 7, go, false, {1, 1, 1, 0}},
        {3, 8, marginal, false, {0, 2, 1, 0}},
        {3, 9, go, false, {2, 1, 0, 0}},
        {3, 10, marginal, false, {0, 1, 2, 0}},
        {4, 3, go, false, {1, 2, 1, 0}},
        {4, 4, go, false, {1, 3, 0, 0}},
        {4, 7, marginal, true, {0, 2, 2, 0}},
        {4, 8, go, true, {2, 2, 0, 0}},
        {4, 8, marginal, false, {0, 2, 0, 0}},
        {4, 8, marginal, true, {0, 2, 1, 1}},
        {4, 9, go, true, {2, 0, 1, 1}},
        {4, 9, go, false, {2, 0, 2, 0}},
        {4, 10, go, false, {2, 1, 1, 0}},
        {4, 10, marginal, false, {0, 2, 0, 0}},
        {0, 5, go, true, {}},
        {5, 5, go, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.raids << " raids, R " << c.r << (c.weather == go ? " go" : " marginal")
                     << (c.night_fighters ? " with" : " without") << " night fighters");
        EXPECT_EQ(Mix_Of_Raids(c.raids, c.r, c.weather, c.night_fighters), c.mix);
    }
}

TEST(RaidMixTest, DirectiveThenExtraSpoof) {
    struct Case {
        const char* name;
        Raid_Mix mix;
        bool directive, extra_spoof;
        Raid_Mix adjusted;
    };
    const Case cases[] = {
        {"directive: one main force, a spoof more", {2, 0, 0, 0}, true, false, {1, 1, 0, 0}},
        {"directive with two spoofs: an intruder more", {2, 2, 0, 0}, true, false, {1, 2, 1, 0}},
        {"directive with two of each: nothing more", {2, 2, 2, 0}, true, false, {1, 2, 2, 0}},
        {"directive leaves a single main force", {1, 1, 0, 0}, true, false, {1, 1, 0, 0}},
        {"extra spoof makes a main force in marginal weather",
         {0, 1, 1, 0},
         false,
         true,
         {1, 2, 1, 0}},
        {"extra spoof stops at three spoofs", {1, 3, 0, 0}, false, true, {1, 3, 0, 0}},
        {"both: the directive first", {2, 1, 0, 0}, true, true, {1, 3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Adjust_Mix(c.mix, c.directive, c.extra_spoof), c.adjusted);
    }
}

// d8 first, then the d10 of the mix; the rest of the dice come from the seeded generator.
TEST(MissionPlanningTableTest, TheRaidsOfEachCase) {
    struct Case {
        const char* name;
        int clouds, d8, points, r, nf_units, directive, extra_spoof;
        Raids made;
    };
    const Case cases[] = {
        {"marginal (overcast, d8 of 8), three raids, R 9: a spoof on the primary, two intruders",
         core::kOvercast,
         8,
         6,
         9,
         0,
         0,
         0,
         {{kSP, kPrimary}, {kIN, kIntruder2}, {kIN, kIntruder1}}},
        {"overcast with a d8 of 7 is go",
         core::kOvercast,
         7,
         6,
         9,
         0,
         0,
         0,
         {{kMF, kPrimary}, {kMF, kSecondary}, {kSP, kSpoof1}}},
        {"four raids marginal, R 8, no night fighter: two spoofs only",
         core::kOvercast,
         8,
         8,
         8,
         0,
         0,
         0,
         {{kSP, kPrimary}, {kSP, kSpoof1}}},
        {"four raids marginal, R 9, no night fighter: two spoofs only",
         core::kOvercast,
         8,
         8,
         9,
         0,
         0,
         0,
         {{kSP, kPrimary}, {kSP, kSpoof1}}},
        {"four raids marginal, R 10, no night fighter: two spoofs only",
         core::kOvercast,
         8,
         8,
         10,
         0,
         0,
         0,
         {{kSP, kPrimary}, {kSP, kSpoof1}}},
        {"four raids marginal, R 10, a night fighter: spoofs, an intruder and a night fighter",
         core::kOvercast,
         8,
         8,
         10,
         1,
         0,
         0,
         {{kSP, kPrimary}, {kSP, kSpoof1}, {kIN, kIntruder1}, {kNF, kIntruder2}}},
        {"directive, two main forces cut to one and a spoof",
         core::kClear,
         1,
         4,
         10,
         0,
         29,
         0,
         {{kMF, kPrimary}, {kSP, kSpoof1}}},
        {"directive outside 1..100 counts as none",
         core::kClear,
         1,
         4,
         10,
         0,
         101,
         0,
         {{kMF, kPrimary}, {kMF, kSecondary}}},
        {"directive with a main force of one changes nothing",
         core::kClear,
         1,
         4,
         1,
         0,
         29,
         0,
         {{kMF, kPrimary}, {kSP, kSpoof1}}},
        {"extra spoof in marginal weather: a main force on the primary in pass 1",
         core::kOvercast,
         8,
         4,
         1,
         0,
         0,
         1,
         {{kMF, kPrimary}, {kSP, kSpoof2}}},
        {"three spoofs after the main force: spoof targets 3, 2, 1",
         core::kClear,
         1,
         8,
         5,
         0,
         0,
         0,
         {{kMF, kPrimary}, {kSP, kSpoof3}, {kSP, kSpoof2}, {kSP, kSpoof1}}},
        {"the loop stops at N raids whatever the mix",
         core::kClear,
         1,
         4,
         10,
         0,
         29,
         1,
         {{kMF, kPrimary}, {kSP, kSpoof2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionPlanningFixture f;
        core::Game& game = f.game;
        game.Low_Clouds = static_cast<int16_t>(c.clouds);
        game.AI_Raid_Points = static_cast<int16_t>(c.points);
        game.AI_RAF_NF_Units = static_cast<int16_t>(c.nf_units);
        game.Directive_Target = static_cast<int16_t>(c.directive);
        game.AI_Extra_Spoof = static_cast<int16_t>(c.extra_spoof);
        f.plan({c.d8, c.r});
        EXPECT_EQ(f.raids(), c.made);
        for (int slot : core::kBritishRaids) {
            const core::Mission& m = game.Missions[slot];
            if (m.Mission_Type == 0) continue;
            EXPECT_EQ(m.Activity, core::kActivityOrdered) << slot;
            EXPECT_GT(m.Aircraft, 0) << slot;
            EXPECT_GE(m.Takeoff_Pulse, kSunset) << slot;
        }
    }
}

// The British computer's stand-down rests its own squadrons in service; the German Gruppen and a
// squadron in Recovery keep their status.
TEST_F(MissionPlanningTest, NoRaidStandsTheSquadronsInServiceDownAndKeepsTheReferencePulse) {
    struct Case {
        const char* name;
        int clouds, forces;
        bool cancelled;
    };
    const Case cases[] = {
        {"BForces 24 in clear weather", core::kClear, 24, true},
        {"no low clouds recorded", 0, 60, false},
        {"a cloud code beyond overcast", 5, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AIUnitFixture f;
        f.game.Low_Clouds = static_cast<int16_t>(c.clouds);
        f.game.BForces = static_cast<int16_t>(c.forces);
        f.game.AI_Raid_Points = 8;
        f.game.AI_Reference_Pulse = 57;
        f.squadron(31, 4, 20).Status = core::kStatusCommitted;
        f.squadron(32, 4, 20).Status = core::kStatusRecovery;
        f.unit(3, core::kGerman).Status = core::kStatusTraining;
        f.squadron(33, 4, 20).Departure_Turn = 9;  // out of service this week
        f.unit(4, core::kGerman).Arrival_Turn = 11;
        f.game.ai_log().open_in_memory();
        f.game.random().script_rolls({1});
        AI_Mission_Planning(f.game);

        EXPECT_EQ(f.game.Units[31].Status, core::kStatusRest);
        EXPECT_EQ(f.game.Units[32].Status, core::kStatusRecovery);
        EXPECT_EQ(f.game.Units[3].Status, core::kStatusTraining) << "a German Gruppe";
        EXPECT_EQ(f.game.Units[33].Status, core::kStatusAlert);
        EXPECT_EQ(f.game.Units[4].Status, core::kStatusAlert);
        EXPECT_EQ(f.game.AI_Reference_Pulse, 57);
        EXPECT_EQ(f.game.random().scripted_rolls_left(), 0U);
        for (int slot : core::kBritishRaids) EXPECT_EQ(f.game.Missions[slot].Mission_Type, 0);

        std::vector<std::string> expected{"", "AI COMMANDER CONDUCTS MISSION PLANNING...", ""};
        if (c.cancelled) expected.push_back("  Raid Planning is Cancelled: Low RAF Effectiveness");
        expected.push_back("  Weather is too bad to conduct a raid");
        EXPECT_EQ(f.game.ai_log().lines(), expected);
    }
}

TEST_F(MissionPlanningTest, OneRaidPointPlansNothingAndStandsNoUnitDown) {
    game.AI_Raid_Points = 1;
    game.AI_Extra_Spoof = 1;  // a mix, but no pass to make it
    game.ai_log().open_in_memory();
    plan({1, 5});
    EXPECT_TRUE(raids().empty());
    EXPECT_EQ(game.random().scripted_rolls_left(), 0U);
    for (int unit : {31, 32, 40, 50}) EXPECT_EQ(game.Units[unit].Status, core::kStatusAlert);
    const std::vector<std::string> expected{"",
                                            "AI COMMANDER CONDUCTS MISSION PLANNING...",
                                            "",
                                            "  Raid Planning Begins...",
                                            "    Raid Points:  1",
                                            "    Number of Raids:  0"};
    EXPECT_EQ(game.ai_log().lines(), expected);
}

TEST_F(MissionPlanningTest, ASingleRaidAndItsLogLines) {
    game.AI_Raid_Points = 2;
    game.ai_log().open_in_memory();
    game.random().script_uniforms({0.5});
    plan({1, 3, 1});  // d8, d10, letter A
    ASSERT_EQ(raids(), (Raids{{kMF, kPrimary}}));
    const core::Mission& m = game.Missions[31];
    EXPECT_EQ(m.Name, "A");
    EXPECT_EQ(m.Takeoff_Pulse, kSunset + 8);
    EXPECT_EQ(m.Aircraft, 20 + 18 + 12);  // the night fighter too: no Nightfighter raid to come
    EXPECT_EQ(m.Unit_Count, 3);
    EXPECT_EQ(m.Side, core::kBritish);
    EXPECT_GT(m.Fuel, 0);
    EXPECT_EQ(game.Targets[kPrimary].Pulses_To_Target, m.Fuel);
    EXPECT_EQ(game.AI_Raid_Counter, 1);
    EXPECT_EQ(game.Units[31].Status, core::kStatusCommitted);

    const std::vector<std::string>& lines = game.ai_log().lines();
    const std::vector<std::string> head{"",
                                        "AI COMMANDER CONDUCTS MISSION PLANNING...",
                                        "",
                                        "  Raid Planning Begins...",
                                        "    Raid Points:  2",
                                        "    Number of Raids:  1",
                                        "  Active Raid # 31",
                                        "  Raid A",
                                        "     Take-off Pulse:  38"};
    ASSERT_GE(lines.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + head.size()), head);
}

// The main force of pass 1 leaves at 30 + 4 + 8 x 0.5 = 38, so the primary is reached at 48.
TEST(MissionPlanningTableTest, TheSecondMainForceIsTimedAgainstThePrimary) {
    struct Case {
        const char* name;
        int outbound, group, pulses_to_target;
        double r2, r3;
        int takeoff;
    };
    const Case cases[] = {
        {"E = 48 - 10 - 2 = 36, plus Int(5 x 0.5)", 10, 9, 10, 0.5, 0, 38},
        {"another route group keeps the first main force's take-off", 10, 9, 10, 0.5, 0, 38},
        {"the primary's route group with the same take-off: 1..4 earlier", 10, kPrimaryGroup, 10,
         0.5, 0.5, 35},
        {"the primary's route group at another take-off", 10, kPrimaryGroup, 10, 0.2, 0.5, 37},
        {"E = 26 before sunset: sunset + 5 x 0.5 rounded to even", 20, 9, 10, 0.5, 0, 32},
        {"E before sunset, 30 + 5 x 0.7 rounds up", 20, 9, 10, 0.7, 0, 34},
        {"too long for the night: at sunset", 10, 9, 45, 0.0, 0, kSunset},
        {"just long enough for the night", 10, 9, 44, 0.0, 0, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionPlanningFixture f;
        core::Game& game = f.game;
        game.Units[50].Status = core::kStatusRest;
        core::Target& secondary = game.Targets[kSecondary];
        secondary.Outbound_Pulses = static_cast<int16_t>(c.outbound);
        secondary.Route_Group = static_cast<int16_t>(c.group);
        secondary.Pulses_To_Target = static_cast<int16_t>(c.pulses_to_target);
        game.AI_Raid_Points = 4;
        // Pass 1: letter, d2 of the split, 31 joins on a d4 of 3, 32 stays on 1; pass 2: letter.
        game.random().script_uniforms({0.5, c.r2, c.r3});
        f.plan({1, 10, 1, 1, 3, 1, 2});
        ASSERT_EQ(f.raids(), (Raids{{kMF, kPrimary}, {kMF, kSecondary}}));
        EXPECT_EQ(game.Missions[31].Takeoff_Pulse, 38);
        EXPECT_EQ(game.AI_Reference_Pulse, 48);
        EXPECT_EQ(game.Missions[32].Takeoff_Pulse, c.takeoff);
        EXPECT_EQ(game.Missions[31].Unit_Count, 1);
        EXPECT_EQ(game.Missions[32].Unit_Count, 1);
        EXPECT_EQ(game.random().scripted_rolls_left(), 0U);
    }
}

TEST(MissionPlanningTableTest, ASpoofAfterTheMainForceArrivesWithIt) {
    struct Case {
        const char* name;
        int outbound, d2;
        double r;
        int takeoff;
    };
    const Case cases[] = {
        {"d2 1: 48 - 10", 10, 1, 0, 38},
        {"d2 1: 48 - 25 is before sunset", 25, 1, 0, kSunset},
        {"d2 2: 48 - 10 - 2 plus Int(4 x 0.99)", 10, 2, 0.99, 39},
        {"d2 2: 48 - 10 - 2 plus Int(4 x 0)", 10, 2, 0.0, 36},
        {"d2 2: E of 26 before sunset", 20, 2, 0.99, kSunset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionPlanningFixture f;
        core::Game& game = f.game;
        game.Targets[kSpoof1].Outbound_Pulses = static_cast<int16_t>(c.outbound);
        game.AI_Raid_Points = 4;
        if (c.d2 == 1) {
            game.random().script_uniforms({0.5});
        } else {
            game.random().script_uniforms({0.5, c.r});
        }
        // d8, d10; letter A; letter B, the take-off's d2, the displacement's d2, Mosquito on 1.
        f.plan({1, 1, 1, 2, c.d2, 1, 1});
        ASSERT_EQ(f.raids(), (Raids{{kMF, kPrimary}, {kSP, kSpoof1}}));
        EXPECT_EQ(game.AI_Reference_Pulse, 48);
        EXPECT_EQ(game.Missions[32].Takeoff_Pulse, c.takeoff);
        EXPECT_EQ(game.random().scripted_rolls_left(), 0U);
    }
}

TEST(MissionPlanningTableTest, FirstPassSpoofIntruderAndNightfighterLeaveWithinFivePulses) {
    struct Case {
        const char* name;
        int points, r, nf_units;
        std::vector<int> rolls;  // after the d8 of 8 (marginal) and the d10
        std::vector<double> uniforms;
        Raids made;
        int reference;  // 0: not set by this plan
    };
    // 30 + 5 x 0.5 = 32.5 rounds to 32, 30 + 5 x 0.7 = 33.5 to 34; a spoof's ten draws for its
    // displacement follow its take-off.
    const std::vector<double> spoof{0.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<double> spoof_then_late = spoof;
    spoof_then_late.push_back(0.7);
    const Case cases[] = {
        {"a lone spoof sets the reference pulse",
         2,
         1,
         0,
         {1, 1, 1},  // letter A, the displacement's d2, a Mosquito on a d5 of 1
         spoof,
         {{kSP, kPrimary}},
         32 + kPrimaryOutbound},
        {"two intruders",
         4,
         9,
         0,
         {1, 1, 2, 1},  // letter A, a Mosquito; letter B, the next Mosquito
         {0.5, 0.7},
         {{kIN, kIntruder2}, {kIN, kIntruder1}},
         0},
        {"a spoof and a night fighter",
         4,
         5,
         1,
         {1, 1, 1, 2},  // the spoof as above; letter B
         spoof_then_late,
         {{kSP, kPrimary}, {kNF, kIntruder2}},
         32 + kPrimaryOutbound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionPlanningFixture f;
        core::Game& game = f.game;
        game.Low_Clouds = core::kOvercast;
        game.AI_Raid_Points = static_cast<int16_t>(c.points);
        game.AI_RAF_NF_Units = static_cast<int16_t>(c.nf_units);
        for (const double u : c.uniforms) game.random().script_uniforms({u});
        std::vector<int> rolls{8, c.r};
        rolls.insert(rolls.end(), c.rolls.begin(), c.rolls.end());
        f.plan(rolls);
        ASSERT_EQ(f.raids(), c.made);
        EXPECT_EQ(game.Missions[31].Takeoff_Pulse, 32);
        EXPECT_EQ(game.Missions[32].Takeoff_Pulse, c.made.size() > 1 ? 34 : 0);
        EXPECT_EQ(game.AI_Reference_Pulse, c.reference);
        EXPECT_EQ(game.random().scripted_rolls_left(), 0U);
    }
}

// The table route of location 9 has waypoints (222, 746), (486, 1116), (798, 1062), its fourth
// 21 to the right of the third, and the return legs 21 to the right of 1 and 2.
TEST(MissionPlanningTableTest, TheSpoofsRouteMovesAllOneWayButWaypointSix) {
    struct Case {
        const char* name;
        int d2;
        double sign;
    };
    const Case cases[] = {{"d2 1: all ten coordinates increase", 1, 1},
                          {"d2 2: all ten decrease", 2, -1}};
    const float table[10] = {222, 746, 486, 1116, 798, 1062, 819, 1062, 507, 1116};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionPlanningFixture f;
        core::Game& game = f.game;
        game.AI_Raid_Points = 4;
        // The main force's take-off; the spoof's; then one fresh r per coordinate, 0.0 .. 0.9.
        game.random().script_uniforms({0.5, 0.5, 0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9});
        f.plan({1, 1, 1, 2, 2, c.d2, 1});
        ASSERT_EQ(f.raids(), (Raids{{kMF, kPrimary}, {kSP, kSpoof1}}));
        const core::Mission& m = game.Missions[32];
        const float moved[10] = {m.Waypoint1_X, m.Waypoint1_Y, m.Waypoint2_X, m.Waypoint2_Y,
                                 m.Waypoint3_X, m.Waypoint3_Y, m.Waypoint4_X, m.Waypoint4_Y,
                                 m.Waypoint5_X, m.Waypoint5_Y};
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(moved[i], table[i] + static_cast<float>(c.sign * (50 + 2.0 * i)));
        }
        EXPECT_FLOAT_EQ(m.Waypoint6_X, 243);
        EXPECT_FLOAT_EQ(m.Waypoint6_Y, 746);
        EXPECT_EQ(game.Targets[kSpoof1].Pulses_To_Target, m.Fuel);
        EXPECT_EQ(game.random().scripted_rolls_left(), 0U);
    }
}

TEST_F(MissionPlanningTest, ARaidThatFindsNoAircraftIsClearedAgain) {
    // No Mosquito bomber at Alert: the spoof finds no squadron; the night fighter flies with none
    // ready.
    for (int unit : {40, 41, 42}) game.Units[unit].Status = core::kStatusRest;
    game.Units[50].AC_Ready[1] = 0;
    game.Low_Clouds = core::kOvercast;
    game.AI_RAF_NF_Units = 1;
    game.AI_Raid_Points = 4;
    plan({8, 5});  // marginal, R 5: a spoof and a night fighter
    EXPECT_TRUE(raids().empty());
    for (int slot : core::kBritishRaids) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(game.Missions[slot].Mission_Type, 0);
        EXPECT_EQ(game.Missions[slot].Aircraft, 0);
        EXPECT_EQ(game.Missions[slot].Activity, core::kActivityFree);
        EXPECT_TRUE(game.Missions[slot].Name.empty());
    }
    EXPECT_EQ(game.AI_Spoof_Raids, 0);
    EXPECT_EQ(game.AI_NF_Raids, 0);
    EXPECT_EQ(game.Units[50].Assigned_Mission, 0);
    EXPECT_EQ(game.Units[50].Status, core::kStatusAlert);
}

TEST_F(MissionPlanningTest, ARaidWithoutATargetIsNeitherRoutedNorCountedNorKept) {
    game.AI_Primary_Target = 0;
    game.AI_Raid_Points = 2;
    plan({1, 1});
    EXPECT_TRUE(raids().empty());
    EXPECT_EQ(game.AI_Main_Force_Raids, 1);
    EXPECT_EQ(game.Units[31].Status, core::kStatusAlert);
}

TEST_F(MissionPlanningTest, NewRaidTakesTheFirstSlotWithoutAType) {
    game.Missions[31].Mission_Type = kMF;
    game.Missions[31].Name = "A";
    game.Missions[32].Activity = 5;  // a type of 0 frees the slot whatever else it holds
    game.Missions[32].Aircraft = 7;
    game.Units[31].Assigned_Mission = 32;
    game.ai_log().open_in_memory();
    game.random().script_rolls({1, 2});
    EXPECT_EQ(AI_New_Raid(game), 32);
    EXPECT_EQ(game.Current_Mission, 32);
    const core::Mission& m = game.Missions[32];
    EXPECT_EQ(m.Name, "B");
    EXPECT_EQ(m.Activity, core::kActivityOrdered);
    EXPECT_EQ(m.Aircraft, 0);
    EXPECT_EQ(game.Units[31].Assigned_Mission, 0);
    EXPECT_EQ(game.Dieroll, 2);
    EXPECT_EQ(game.ai_log().lines(),
              (std::vector<std::string>{"  Active Raid # 31", "  Active Raid # 32", "  Raid B"}));
}

TEST_F(MissionPlanningTest, TenDrawsOfLettersInUseGiveTheFirstUnusedLetter) {
    for (int slot = 31; slot <= 35; ++slot) {
        game.Missions[slot].Mission_Type = kSP;
        game.Missions[slot].Name = std::string(1, static_cast<char>('A' + slot - 31));
    }
    game.Missions[36].Name = " ";  // blanks compare as no letter
    game.random().script_rolls({1, 2, 3, 4, 5, 1, 2, 3, 4, 5});
    EXPECT_EQ(AI_New_Raid(game), 36);
    EXPECT_EQ(game.Missions[36].Name, "F");
    EXPECT_EQ(game.random().scripted_rolls_left(), 0U);
}

TEST_F(MissionPlanningTest, NoFreeSlotCreatesNoRaid) {
    for (int slot : core::kBritishRaids) {
        game.Missions[slot].Mission_Type = kIN;
        game.Missions[slot].Name = std::string(1, static_cast<char>('A' + slot - 31));
        game.Missions[slot].Target = kIntruder1;
    }
    const auto before = game.Missions;
    game.ai_log().open_in_memory();
    game.random().script_rolls({});
    EXPECT_EQ(AI_New_Raid(game), kNoRaidSlot);
    EXPECT_EQ(game.Current_Mission, kNoRaidSlot);
    EXPECT_EQ(game.ai_log().lines().size(), 15U);

    EXPECT_NO_THROW(plan({1, 10}));
    EXPECT_EQ(game.Missions, before);
    EXPECT_EQ(game.Current_Mission, kNoRaidSlot);
    EXPECT_EQ(game.AI_Main_Force_Raids, 2);  // nothing made, nothing counted
    for (int unit : {31, 32}) EXPECT_EQ(game.Units[unit].Status, core::kStatusAlert);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace opponent
