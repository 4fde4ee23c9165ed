// The checks a night's results are held to: each finds the fault of a hand-made broken game and
// passes the games that keep the rule, the stored fixture night among them.
#include "night_invariants.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/fixture_night.h"
#include "../support/rules_harness.h"
#include "core/game.h"
#include "core/save_game.h"
#include "game/load_game.h"

namespace simulation::testing_util {
namespace {
namespace VARNMOOR_UNITY_ID {

using core::Game;

// A game as a night started and as it ended, made from two empty games by `make`; `check` must
// report a line containing `expected`, or nothing when `expected` is empty.
struct Case {
    const char* name;
    void (*make)(Game& before, Game& after);
    const char* expected;
};

using Check = Violations (*)(const Game& before, const Game& after);

void run_cases(Check check, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game before;
        Game after;
        c.make(before, after);
        const Violations found = check(before, after);
        if (std::string(c.expected).empty()) {
            EXPECT_TRUE(found.empty()) << joined(found);
        } else {
            EXPECT_NE(joined(found).find(c.expected), std::string::npos)
                << "expected \"" << c.expected << "\" in:\n"
                << joined(found);
        }
    }
}

void german(Game& game, int unit, int ready, int in_repair) {
    core::Unit& u = game.Units[unit];
    u.Side = core::kGerman;
    u.AC_Ready[1] = static_cast<int16_t>(ready);
    u.AC_In_Repair[1] = static_cast<int16_t>(in_repair);
    u.Total_Aircraft = static_cast<int16_t>(ready + in_repair);
}

void add_results(Game& game, std::initializer_list<int> slots) {
    for (int slot : slots) {
        core::Raid_Result result;
        result.Mission = static_cast<int16_t>(slot);
        game.Raid_Results.push_back(result);
    }
    game.Raid_Result_Count = static_cast<int16_t>(game.Raid_Results.size() - 1);
}

void base(Game& game, int unit, int airfield) {
    game.Targets[airfield].Kind = core::kKindAirfield;
    game.Targets[airfield].Based_Unit = static_cast<int16_t>(unit);
    game.Units[unit].Airfield = static_cast<int16_t>(airfield);
}

// A city of 800 acres, 600 intact when the night starts, and 1000 acres destroyed before it.
void city(Game& before, Game& after) {
    for (Game* g : {&before, &after}) {
        g->Targets[3].Kind = core::kKindCity;
        g->Targets[3].Size_Acres = 800;
        g->Targets[3].Intact_Acres = 600;
        g->Area_Destroyed = 1000;
    }
}

TEST(NightInvariants, UnitLimits) {
    run_cases([](const Game&, const Game& g) { return unit_limit_violations(g); },
              {
                  {"empty game", [](Game&, Game&) {}, ""},
                  {"full Staffel", [](Game&, Game& g) { german(g, 3, 8, 4); }, ""},
                  {"Staffel of 13", [](Game&, Game& g) { german(g, 3, 10, 3); },
                   "unit 3 () group 1 holds 13 aircraft, above its limit of 12"},
                  {"squadron of 25",
                   [](Game&, Game& g) {
                       g.Units[40].Side = core::kBritish;
                       g.Units[40].AC_Ready[1] = 25;
                       g.Units[40].Total_Aircraft = 25;
                   },
                   "above its limit of 24"},
                  {"squadron group 2 has no limit",
                   [](Game&, Game& g) {
                       g.Units[40].Side = core::kBritish;
                       g.Units[40].AC_Ready[2] = 30;
                       g.Units[40].Total_Aircraft = 30;
                   },
                   ""},
                  {"total not the sum",
                   [](Game&, Game& g) {
                       german(g, 3, 6, 2);
                       g.Units[3].Total_Aircraft = 9;
                   },
                   "Total_Aircraft is 9, its groups hold 8"},
                  {"rebuilt tonight: a total of 0 with aircraft still in repair",
                   [](Game&, Game& g) {
                       german(g, 3, 0, 2);
                       g.Units[3].Total_Aircraft = 0;
                       g.Units[3].Status = core::kStatusRecovery;
                   },
                   ""},
                  {"not rebuilt: a total of 0 with aircraft in repair on alert",
                   [](Game&, Game& g) {
                       german(g, 3, 0, 2);
                       g.Units[3].Total_Aircraft = 0;
                   },
                   "Total_Aircraft is 0, its groups hold 2"},
                  {"morale above 100", [](Game&, Game& g) { g.Units[7].Morale = 101; },
                   "Morale is 101, outside 0..100"},
                  {"readiness below 0", [](Game&, Game& g) { g.Units[7].Readiness = -1; },
                   "Readiness is -1"},
              });
}

TEST(NightInvariants, NoNegativeCounter) {
    run_cases(
        [](const Game&, const Game& g) { return negative_counter_violations(g); },
        {
            {"empty game", [](Game&, Game&) {}, ""},
            {"damaged aircraft of a unit", [](Game&, Game& g) { g.Units[12].AC_Damaged[3] = -1; },
             "unit 12 () AC_Damaged(3) is -1, below 0"},
            {"losses of a unit", [](Game&, Game& g) { g.Units[12].Total_Losses = -0.5F; },
             "Total_Losses is -0.5"},
            {"a raid's landing damage",
             [](Game&, Game& g) { g.Missions[40].British_Damaged[4] = -2; },
             "mission 40 British_Damaged(4) is -2"},
            {"a city's intact acres", [](Game&, Game& g) { g.Targets[5].Intact_Acres = -5; },
             "location 5 () Intact_Acres is -5"},
            {"a raid result",
             [](Game&, Game& g) {
                 add_results(g, {31});
                 g.Raid_Results[1].Bomb_Damage = -1;
             },
             "raid result 1 Bomb_Damage is -1"},
            {"German losses tonight", [](Game&, Game& g) { g.German_Losses_Today = -1; },
             "German_Losses_Today is -1"},
            {"Main Force roll count", [](Game&, Game& g) { g.Main_Force_Roll_Count = -1; },
             "Main_Force_Roll_Count is -1"},
        });
}

TEST(NightInvariants, AtMostFifteenRaidResults) {
    run_cases(
        [](const Game&, const Game& g) { return raid_result_violations(g); },
        {
            {"no results", [](Game&, Game&) {}, ""},
            {"every raid slot once",
             [](Game&, Game& g) {
                 add_results(g, {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45});
             },
             ""},
            {"sixteen results",
             [](Game&, Game& g) {
                 add_results(g, {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 31});
             },
             "Raid_Result_Count is 16, outside 0..15"},
            {"a raid with two results",
             [](Game&, Game& g) {
                 add_results(g, {33, 34, 33});
             },
             "mission 33 has more than one raid result"},
            {"a result of a German sortie", [](Game&, Game& g) { add_results(g, {5}); },
             "raid result 1 is of mission 5, not a British raid slot"},
            {"count and records apart",
             [](Game&, Game& g) {
                 add_results(g, {31});
                 g.Raid_Result_Count = 2;
             },
             "Raid_Results holds 2 elements for a count of 2"},
        });
}

TEST(NightInvariants, AirfieldsAndUnitsNameEachOther) {
    run_cases([](const Game&, const Game& g) { return airfield_violations(g); },
              {
                  {"a Gruppe on its airfield", [](Game&, Game& g) { base(g, 3, 10); }, ""},
                  {"airfield naming a unit based elsewhere",
                   [](Game&, Game& g) {
                       base(g, 3, 10);
                       g.Units[3].Airfield = 0;
                   },
                   "location 10 () has unit 3 () based on it, whose Airfield is 0"},
                  {"unit naming a free airfield",
                   [](Game&, Game& g) {
                       base(g, 4, 12);
                       g.Targets[12].Based_Unit = 0;
                   },
                   "unit 4 () has Airfield 12, whose Based_Unit is 0"},
                  {"two Gruppen swapped",
                   [](Game&, Game& g) {
                       base(g, 3, 10);
                       base(g, 4, 11);
                       g.Targets[10].Based_Unit = 4;
                       g.Targets[11].Based_Unit = 3;
                   },
                   "unit 3 () has Airfield 10, whose Based_Unit is 4"},
                  {"a unit based on a city",
                   [](Game&, Game& g) {
                       base(g, 3, 10);
                       g.Targets[10].Kind = core::kKindCity;
                   },
                   "location 10 () has unit 3 based on it but is no airfield"},
              });
}

TEST(NightInvariants, AreaDestroyedIsWhatTheCitiesLost) {
    run_cases([](const Game& before, const Game& after) { return area_violations(before, after); },
              {
                  {"no bombing", city, ""},
                  {"120 acres lost and counted",
                   [](Game& before, Game& after) {
                       city(before, after);
                       after.Targets[3].Intact_Acres = 480;
                       after.Area_Destroyed = 1120;
                   },
                   ""},
                  {"120 acres lost, 100 counted",
                   [](Game& before, Game& after) {
                       city(before, after);
                       after.Targets[3].Intact_Acres = 480;
                       after.Area_Destroyed = 1100;
                   },
                   "Area_Destroyed grew by 100 acres, the locations lost 120"},
                  {"acres counted that no city lost",
                   [](Game& before, Game& after) {
                       city(before, after);
                       after.Area_Destroyed = 1050;
                   },
                   "Area_Destroyed grew by 50 acres, the locations lost 0"},
                  {"more intact than the city's size",
                   [](Game& before, Game& after) {
                       city(before, after);
                       before.Targets[3].Intact_Acres = 900;
                       after.Targets[3].Intact_Acres = 900;
                   },
                   "location 3 () has 900 intact acres of 800"},
              });
}

TEST(NightInvariants, TheStoredFixtureNightKeepsThemAll) {
    test_support::RulesHarness loaded;
    ASSERT_TRUE(game::Load_Game_File(
        loaded.game, std::filesystem::path(VARNMOOR_TEST_DATA) / test_support::kFixtureNightFile));
    const Violations found = night_violations(loaded.game, loaded.game);
    EXPECT_TRUE(found.empty()) << joined(found);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace simulation::testing_util
