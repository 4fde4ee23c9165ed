// Flak: the cities along a raid's route within reach, the number of rolls a location fires, the
// die under overcast, the bands by location and raid type, and the location's tally report, cut
// short when its wait replaced the game.
#include "simulation/flak.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/random.h"
#include "flight_fixture.h"
#include "replacing_loop.h"
#include "simulation/air_combat.h"

namespace simulation {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::FlightTest;
using testing_util::kRaid;

constexpr int kCity = 11;
constexpr int kOtherCity = 12;
constexpr int kTargetCity = 60;
constexpr int kSquadron = 120;
constexpr int kOtherSquadron = 121;
constexpr float kRaidX = 500;
constexpr float kRaidY = 400;
// A roll of d1000 or d1500 that no band of any location reads as a hit.
constexpr int kMiss = 999;

class FlakTest : public FlightTest {
protected:
    void SetUp() override {
        FlightTest::SetUp();
        game.Low_Clouds = core::kClear;
        core::Mission& m = flying_raid(core::kMissionMainForce, kRaidX, kRaidY, kRaidX, kRaidY);
        m.Target = kTargetCity;
        core::Target& target = game.Targets[kTargetCity];
        target.Name = "Berlin";
        target.Kind = core::kKindCity;
        target.Flak_Strength = 8;
        target.X = 2000;
        target.Y = 2000;
    }

    // Location `index`, "Essen", of `kind` and `flak` points, `east` map units east of the raid.
    core::Target& location(int index, int kind, int flak, float east) {
        core::Target& t = game.Targets[index];
        t.Name = "Essen";
        t.Kind = static_cast<int16_t>(kind);
        t.Flak_Strength = static_cast<int16_t>(flak);
        t.X = kRaidX + east;
        t.Y = kRaidY;
        return t;
    }

    // A British squadron of raid `raid` with `ready` and `damaged` aircraft in group 1.
    core::Unit& squadron(int unit, int ready, int damaged, int raid = kRaid) {
        core::Unit& u = game.Units[unit];
        u.Side = core::kBritish;
        u.In_Use = 1;
        u.AC_Ready[1] = static_cast<int16_t>(ready);
        u.AC_Damaged[1] = static_cast<int16_t>(damaged);
        u.Assigned_Mission = static_cast<int16_t>(raid);
        return u;
    }

    // The rolls `fire` draws, all of them misses.
    template <class Fire>
    int rolls_drawn(Fire fire) {
        constexpr int kScripted = 500;
        for (int n = 0; n < kScripted; ++n) game.random().script_rolls({kMiss});
        fire();
        const int left = static_cast<int>(game.random().scripted_rolls_left());
        // Leave none for the next case.
        while (game.random().scripted_rolls_left() > 0) core::Roll_Apart(game, 1);
        return kScripted - left;
    }
};

TEST_F(FlakTest, ACityFiresWhenItsRoundedDistanceIsBelowTheReach) {
    squadron(kSquadron, 1, 0);
    struct Case {
        float east;
        int rolls;
    };
    // 28.5 rounds to 28, halves to even; 28.6 rounds to 29.
    for (const Case& c :
         {Case{0, 1}, Case{28, 1}, Case{28.5f, 1}, Case{28.6f, 0}, Case{29, 0}, Case{-28.5f, 1}}) {
        SCOPED_TRACE(c.east);
        location(kCity, core::kKindCity, 1, c.east);
        EXPECT_EQ(rolls_drawn([&] { Check_Flak_Route(game, kRaid); }), c.rolls);
    }
}

TEST_F(FlakTest, OnlyDefendedCitiesOtherThanTheRaidsTargetFireAlongTheRoute) {
    squadron(kSquadron, 4, 0);
    struct Case {
        const char* name;
        int kind;
        int flak;
        bool is_target;
        int rolls;
    };
    const Case cases[] = {
        {"defended city", core::kKindCity, 3, false, 12},
        {"the raid's own target", core::kKindCity, 3, true, 0},
        {"city without flak", core::kKindCity, 0, false, 0},
        {"airfield", core::kKindAirfield, 3, false, 0},
        {"flak site", core::kKindFlakSite, 3, false, 0},
        {"radar site", core::kKindRadarSite, 3, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        location(kCity, c.kind, c.flak, 10);
        raid().Target = static_cast<int16_t>(c.is_target ? kCity : kTargetCity);
        EXPECT_EQ(rolls_drawn([&] { Check_Flak_Route(game, kRaid); }), c.rolls);
        EXPECT_TRUE(reports().empty());
    }
}

TEST_F(FlakTest, EveryCityInReachFiresInTheSamePulse) {
    squadron(kSquadron, 2, 0);
    location(kCity, core::kKindCity, 1, 5);
    location(kOtherCity, core::kKindCity, 3, -20);
    // The target itself stands in reach too, and holds its fire until the raid is over it.
    location(kTargetCity, core::kKindCity, 8, 0);
    EXPECT_EQ(rolls_drawn([&] { Check_Flak_Route(game, kRaid); }), 2 * 1 + 2 * 3);
}

TEST_F(FlakTest, EachAircraftDrawsOneRollPerFlakPointOverACityAndOneOverAnAirfield) {
    struct Case {
        const char* name;
        int kind;
        int flak;
        int ready, damaged;
        int rolls;
    };
    const Case cases[] = {
        {"20 aircraft, flak 5", core::kKindCity, 5, 20, 0, 100},
        {"damaged aircraft fly too", core::kKindCity, 5, 15, 5, 100},
        {"city without flak", core::kKindCity, 0, 20, 0, 0},
        {"empty squadron", core::kKindCity, 5, 0, 0, 0},
        {"airfield with flak points", core::kKindAirfield, 5, 20, 0, 20},
        {"airfield without", core::kKindAirfield, 0, 12, 3, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        location(kCity, c.kind, c.flak, 0);
        squadron(kSquadron, c.ready, c.damaged);
        // A squadron of another raid is not fired at.
        squadron(kOtherSquadron, 9, 0, kRaid + 1);
        EXPECT_EQ(rolls_drawn([&] { Flak_Results(game, kRaid, kCity); }), c.rolls);
        EXPECT_TRUE(reports().empty()) << "all misses: no tally to report";
    }
}

TEST_F(FlakTest, PathfindersDrawTheirRollsOverACityAllTheSame) {
    raid().Mission_Type = core::kMissionPathfinder;
    squadron(kSquadron, 20, 0);
    location(kCity, core::kKindCity, 5, 0);
    EXPECT_EQ(rolls_drawn([&] { Flak_Results(game, kRaid, kCity); }), 100);
}

TEST_F(FlakTest, OvercastLengthensTheDie) {
    squadron(kSquadron, 1, 0);
    location(kCity, core::kKindCity, 1, 0);
    struct Case {
        int low_clouds;
        int roll;
    };
    for (const Case& c : {Case{core::kClear, 1000}, Case{core::kScattered, 1000},
                          Case{core::kBroken, 1000}, Case{core::kOvercast, 1499}}) {
        SCOPED_TRACE(c.low_clouds);
        game.Low_Clouds = static_cast<int16_t>(c.low_clouds);
        game.random().script_uniforms({0.999});
        Flak_Results(game, kRaid, kCity);
        EXPECT_EQ(game.Dieroll, c.roll);
    }
}

TEST(FlakBands, TheRollIsReadByLocationAndRaidType) {
    constexpr int kCityKind = core::kKindCity;
    constexpr int kField = core::kKindAirfield;
    struct Case {
        const char* name;
        int kind;
        int type;
        int roll;
        int hit;
    };
    const Case cases[] = {
        {"main force over a city, 3", kCityKind, core::kMissionMainForce, 3, kHitKindDestroying},
        {"main force over a city, 4", kCityKind, core::kMissionMainForce, 4, kHitKindDamaging},
        {"main force over a city, 15", kCityKind, core::kMissionMainForce, 15, kHitKindDamaging},
        {"main force over a city, 16", kCityKind, core::kMissionMainForce, 16, 0},
        {"spoof over a city, 1", kCityKind, core::kMissionSpoof, 1, kHitKindDestroying},
        {"intruder over a city, 12", kCityKind, core::kMissionIntruder, 12, kHitKindDamaging},
        {"night fighters over a city, 2", kCityKind, core::kMissionNightfighter, 2,
         kHitKindDestroying},
        {"night fighters over a city, 3", kCityKind, core::kMissionNightfighter, 3,
         kHitKindDamaging},
        {"night fighters over a city, 10", kCityKind, core::kMissionNightfighter, 10,
         kHitKindDamaging},
        {"night fighters over a city, 11", kCityKind, core::kMissionNightfighter, 11, 0},
        {"pathfinders over a city, 1", kCityKind, core::kMissionPathfinder, 1, 0},
        {"pathfinders over a city, 5", kCityKind, core::kMissionPathfinder, 5, 0},
        {"unknown type over a city", kCityKind, 0, 1, 0},
        {"any raid over an airfield, 30", kField, core::kMissionMainForce, 30, kHitKindDestroying},
        {"any raid over an airfield, 31", kField, core::kMissionMainForce, 31, 0},
        {"any raid over an airfield, 100", kField, core::kMissionIntruder, 100, 0},
        {"any raid over an airfield, 101", kField, core::kMissionIntruder, 101, kHitKindDamaging},
        {"any raid over an airfield, 200", kField, core::kMissionSpoof, 200, kHitKindDamaging},
        {"any raid over an airfield, 201", kField, core::kMissionSpoof, 201, 0},
        {"pathfinders over an airfield", kField, core::kMissionPathfinder, 1, kHitKindDestroying},
        {"night fighters over an airfield", kField, core::kMissionNightfighter, 150,
         kHitKindDamaging},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Flak_Hit_Kind(c.kind, c.type, c.roll), c.hit);
    }
}

TEST_F(FlakTest, TheLocationReportsItsKillsThenItsDamage) {
    game.Targets[kCity].Name = "Essen ";
    struct Case {
        Flak_Tally tally;
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {{3, 0}, {"Flak at Essen shoots down  3 aircraft!"}},
        {{0, 2}, {"Flak at Essen damages  2 aircraft!"}},
        {{1, 12},
         {"Flak at Essen shoots down  1 aircraft!", "Flak at Essen damages  12 aircraft!"}},
        {{0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tally.shot_down * 100 + c.tally.damaged);
        sent.clear();
        Report_Flak_Tally(game, kCity, c.tally);
        EXPECT_EQ(reports(), c.reports);
    }
}

TEST(FlakReplacedGame, NoDamageReportFollowsAWaitThatReplacedTheGame) {
    testing_util::GameReplacingLoop loop;
    core::GameConfig config;
    config.event_loop = &loop;
    core::Game game(config);
    loop.game = &game;
    game.Game_Speed = 1000;  // reports wait at this speed
    game.Targets[kCity].Name = "Essen";
    Report_Flak_Tally(game, kCity, Flak_Tally{2, 3});
    EXPECT_EQ(loop.turns, 1) << "the damage report was not posted";
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace simulation
