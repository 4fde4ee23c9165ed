// A small night for the computer's fighter control: the map regions, a few German Gruppen on
// airfields placed where a test wants them, British raids in flight, good landing weather and
// week 10; the rest of the records empty.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/random.h"
#include "map/logic/map_regions.h"

namespace opponent::test {

// Aircraft types of the fixture: a twin-engine night fighter of 30 pulses' range (half range 15),
// a short-legged one of 8 and a single-engine fighter of 20.
constexpr int kTwinType = 20;
constexpr int kShortTwinType = 21;
constexpr int kSingleType = 22;
// The first airfield location; Gruppe u is based at location kFirstField + u.
constexpr int kFirstField = 40;
// A city the Wilde Sau tests predict.
constexpr int kCity = 5;

class FighterControlTest : public ::testing::Test {
protected:
    FighterControlTest() {
        map::Build_Map_Regions(game);
        game.Current_Week = 10;
        game.Landing_Conditions = "Good";
        game.Test_Level = 2;
        aircraft_type(kTwinType, 2, 30);
        aircraft_type(kShortTwinType, 2, 8);
        aircraft_type(kSingleType, core::kCategorySingleEngine, 20);
    }

    void aircraft_type(int code, int category, int range) {
        core::Aircraft_Type& t = game.Aircraft_Types[code];
        t.Category = static_cast<int16_t>(category);
        t.Max_Range = static_cast<int16_t>(range);
        t.Side = core::kGerman;
    }

    // Gruppe `unit` in service, on alert, on the ground at its own airfield at (x, y), its four
    // Staffeln of `type` with 10 aircraft each.
    core::Unit& gruppe(int unit, float x, float y, int type = kTwinType) {
        core::Unit& u = game.Units[unit];
        u.Name = "Gruppe " + std::to_string(unit);
        u.Side = core::kGerman;
        u.In_Use = 1;
        u.Arrival_Turn = 1;
        u.Departure_Turn = 44;
        u.Status = core::kStatusAlert;
        u.Readiness = 80;
        for (int g : core::kGroups) {
            u.AC_Type[g] = static_cast<int16_t>(type);
            u.AC_Ready[g] = 10;
        }
        const int field = kFirstField + unit;
        core::Target& t = game.Targets[field];
        t.Kind = core::kKindAirfield;
        t.X = x;
        t.Y = y;
        t.Based_Unit = static_cast<int16_t>(unit);
        u.Airfield = static_cast<int16_t>(field);
        return u;
    }

    // A sortie of Gruppe `unit` in the air at (x, y) with its activity and order.
    core::Mission& sortie(int unit, float x, float y, int activity = core::kActivityFlying,
                          int order = core::kOrderIntercept, int target_mission = 0) {
        core::Mission& m = game.Missions[unit];
        m.Side = core::kGerman;
        m.Mission_Type = core::kMissionGermanNightfighter;
        m.Gruppe = static_cast<int16_t>(unit);
        m.X = x;
        m.Y = y;
        m.Activity = static_cast<int16_t>(activity);
        m.Order = static_cast<int16_t>(order);
        m.Target_Mission = static_cast<int16_t>(target_mission);
        game.Units[unit].Status = core::kStatusCommitted;
        game.Units[unit].Assigned_Mission = static_cast<int16_t>(unit);
        return m;
    }

    // British raid `slot` flying at (x, y) on `heading`, plotted, of `aircraft` aircraft; its next
    // route point and first return point far from every city, so no prediction guesses one.
    core::Mission& raid(int slot, float x, float y, int heading = 180, int aircraft = 100,
                        int type = core::kMissionMainForce) {
        core::Mission& m = game.Missions[slot];
        m.Side = core::kBritish;
        m.Name = std::string(1, static_cast<char>('A' + slot - 31));
        m.Mission_Type = static_cast<int16_t>(type);
        m.Activity = core::kActivityFlying;
        m.X = x;
        m.Y = y;
        m.Dest_X = x;
        m.Dest_Y = y;
        m.Waypoint4_X = x + 2000;
        m.Waypoint4_Y = y;
        m.Heading = static_cast<int16_t>(heading);
        m.Aircraft = static_cast<int16_t>(aircraft);
        m.Plotted = 1;
        return m;
    }

    // City kCity at (x, y).
    void city(float x, float y) {
        core::Target& t = game.Targets[kCity];
        t.Name = "Stadt";
        t.Kind = core::kKindCity;
        t.X = x;
        t.Y = y;
        t.Size_Acres = 1000;
        t.Intact_Acres = 1000;
    }

    // The Gruppen whose sorties go after raid `slot`.
    std::vector<int> chasers(int slot) const {
        std::vector<int> units;
        for (int u : core::kGermanSorties) {
            if (game.Missions[u].Target_Mission == slot) units.push_back(u);
        }
        return units;
    }

    // The rolls of the next draws, after any an earlier case left unused.
    void script(std::initializer_list<int> rolls) {
        int unused = 0;
        while (game.random().take_scripted_roll(unused)) {
        }
        game.random().script_rolls(rolls);
    }

    core::Game game;
};

}  // namespace opponent::test
