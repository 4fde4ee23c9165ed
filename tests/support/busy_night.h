// A busy night of the starting scenario: the British player against the German computer with
// many raids planned as the raid planner leaves them (Main Force raids on the cities, Spoofs and
// Intruder raids on the Gruppen's airfields), and the German player's orders of the night: as
// each raid is first plotted by radar, the free twin-engine Gruppen based nearest it are
// committed against it. The whole-night tests fly a dozen raids, the benchmark fifteen.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/utilities.h"
#include "fixture_night.h"
#include "panels/logic/fighter_orders.h"

namespace test_support {

// Raid `index` (0 the first) of a busy night: its type by a fixed pattern (of every six raids
// the third a Spoof and the sixth an Intruder raid, the rest Main Force), take-off pulses spread
// over pulses 4..12 and two squadrons each.
inline Fixture_Raid Busy_Night_Raid(int index) {
    static const char* const kNames[] = {"A", "B", "C", "D", "E", "F", "G", "H",
                                         "I", "J", "K", "L", "M", "N", "O"};
    const int type = index % 6 == 2   ? core::kMissionSpoof
                     : index % 6 == 5 ? core::kMissionIntruder
                                      : core::kMissionMainForce;
    return {31 + index, kNames[index % 15], type, 4 + (index * 5) % 9, 2};
}

// A new campaign against the German computer with `raids` raids (at most 15) planned: the n-th
// Main Force or Spoof raid goes to the n-th city, the n-th Intruder raid to the n-th airfield
// holding a Gruppe. Raids no squadron can reach any more fly with none and are left out of the
// count this returns: the raids manned.
inline int Make_Busy_Night(core::Game& game, int raids) {
    Start_Without_Windows(game);
    game.Game_Mode = core::kModeComputer;
    game.Player_Side = core::kBritish;
    game.AI_Side = core::kGerman;
    int cities = 0;
    int airfields = 0;
    int manned = 0;
    for (int i = 0; i < raids && i < 15; ++i) {
        const Fixture_Raid raid = Busy_Night_Raid(i);
        const int target = raid.type == core::kMissionIntruder
                               ? Nth_Location(game, core::kKindAirfield, ++airfields, true)
                               : Nth_Location(game, core::kKindCity, ++cities);
        Plan_Fixture_Raid(game, raid, target);
        if (game.Missions[raid.slot].Aircraft > 0) ++manned;
    }
    game.Current_Mission = 31;
    return manned;
}

// The free twin-engine German Gruppe that may fly (in service, not training, resting or
// recovering) with an airfield and aircraft ready, based nearest raid `raid`, leaving out the
// Gruppen in `kept`; 0 for none.
inline int Free_Gruppe_Nearest(const core::Game& game, int raid,
                               const std::vector<int>& kept = {}) {
    const core::Mission& m = game.Missions[raid];
    int nearest = 0;
    float nearest_distance = 0;
    for (int unit : core::kGermanUnits) {
        const core::Unit& u = game.Units[unit];
        if (!panels::Gruppe_May_Fly(game, unit) || !core::kLocations.contains(u.Airfield) ||
            u.AC_Ready[1] <= 0 || core::Has_SingleEngine(game, unit) ||
            game.Missions[unit].Activity != core::kActivityFree ||
            std::find(kept.begin(), kept.end(), unit) != kept.end())
            continue;
        const core::Target& field = game.Targets[u.Airfield];
        const float d = std::hypot(field.X - m.X, field.Y - m.Y);
        if (nearest == 0 || d < nearest_distance) {
            nearest = unit;
            nearest_distance = d;
        }
    }
    return nearest;
}

// The German player's orders of a busy night, given before each pulse: every British raid in
// flight and plotted by radar gets up to `per_raid` Gruppen committed against it, the nearest
// free ones first, the first pulse it is seen and while it has fewer.
class Busy_Night_Orders {
public:
    explicit Busy_Night_Orders(int per_raid) : m_per_raid(per_raid) {}

    void operator()(core::Game& game) {
        for (int raid : core::kBritishRaids) {
            const core::Mission& m = game.Missions[raid];
            if (m.Plotted <= 0 || m.Activity != core::kActivityFlying) continue;
            std::vector<int>& sent = m_committed[raid];
            while (static_cast<int>(sent.size()) < m_per_raid) {
                const int gruppe = Free_Gruppe_Nearest(game, raid);
                if (gruppe == 0) return;
                sent.push_back(gruppe);
                ++m_sorties;
                panels::Commit_Interceptors(game, gruppe, raid);
            }
        }
    }

    // The Gruppen committed against each raid, by raid slot, in the order they were sent.
    const std::map<int, std::vector<int>>& committed() const { return m_committed; }
    int sorties() const { return m_sorties; }

private:
    int m_per_raid;
    std::map<int, std::vector<int>> m_committed;
    int m_sorties = 0;
};

}  // namespace test_support
