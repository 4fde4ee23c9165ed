// What must hold after any night, checked on a game: each check returns its violations as
// readable lines, none when the game keeps it, so a test can print them all at once.
#pragma once

#include <string>
#include <vector>

#include "core/game.h"
#include "core/records.h"

namespace simulation::testing_util {

using Violations = std::vector<std::string>;

namespace invariants_detail {

inline std::string unit_label(const core::Game& game, int unit) {
    return "unit " + std::to_string(unit) + " (" + game.Units[unit].Name.trimmed() + ")";
}

inline std::string location_label(const core::Game& game, int location) {
    return "location " + std::to_string(location) + " (" + game.Targets[location].Name.trimmed() +
           ")";
}

// Adds "`what` is `value`" when the value is below 0.
template <class T>
void not_negative(Violations& found, const std::string& what, T value) {
    if (value < 0) found.push_back(what + " is " + std::to_string(value) + ", below 0");
}

inline void within_percent(Violations& found, const std::string& what, int value) {
    if (value < 0 || value > 100) {
        found.push_back(what + " is " + std::to_string(value) + ", outside 0..100");
    }
}

}  // namespace invariants_detail

// The limits a unit's strength is held to: a German Staffel at most 12 aircraft ready and in
// repair together, group 1 of a British squadron at most 24, Morale, Experience and Readiness
// within 0..100, and Total_Aircraft the sum of ready and in-repair aircraft. A unit wiped out
// and rebuilt tonight is the exception the losses make: nothing ready or damaged, in Recovery,
// a total of 0 while the aircraft it had in repair stay at home, until the recovery after the
// night counts them again.
inline Violations unit_limit_violations(const core::Game& game) {
    using invariants_detail::within_percent;
    Violations found;
    for (int u : core::kUnits) {
        const core::Unit& unit = game.Units[u];
        const std::string label = invariants_detail::unit_label(game, u);
        int total = 0;
        for (int k : core::kGroups) {
            const int group = unit.AC_Ready[k] + unit.AC_In_Repair[k];
            total += group;
            const int limit = unit.Side == core::kGerman              ? 12
                              : unit.Side == core::kBritish && k == 1 ? 24
                                                                      : 0;
            if (limit > 0 && group > limit) {
                found.push_back(label + " group " + std::to_string(k) + " holds " +
                                std::to_string(group) + " aircraft, above its limit of " +
                                std::to_string(limit));
            }
        }
        int in_the_air = 0;
        for (int k : core::kGroups) in_the_air += unit.AC_Ready[k] + unit.AC_Damaged[k];
        const bool rebuilt =
            unit.Status == core::kStatusRecovery && unit.Total_Aircraft == 0 && in_the_air == 0;
        if (unit.Total_Aircraft != total && !rebuilt) {
            found.push_back(label + " Total_Aircraft is " + std::to_string(unit.Total_Aircraft) +
                            ", its groups hold " + std::to_string(total));
        }
        within_percent(found, label + " Morale", unit.Morale);
        within_percent(found, label + " Experience", unit.Experience);
        within_percent(found, label + " Readiness", unit.Readiness);
    }
    return found;
}

// No counter of aircraft, losses, kills, acres or rolls below 0: in the units, the mission slots,
// the locations, the night's raid results and the campaign's totals.
inline Violations negative_counter_violations(const core::Game& game) {
    using invariants_detail::not_negative;
    Violations found;
    for (int u : core::kUnits) {
        const core::Unit& unit = game.Units[u];
        const std::string label = invariants_detail::unit_label(game, u) + " ";
        for (int k : core::kGroups) {
            const std::string group = "(" + std::to_string(k) + ")";
            not_negative(found, label + "AC_Ready" + group, unit.AC_Ready[k]);
            not_negative(found, label + "AC_In_Repair" + group, unit.AC_In_Repair[k]);
            not_negative(found, label + "AC_Damaged" + group, unit.AC_Damaged[k]);
        }
        not_negative(found, label + "Total_Aircraft", unit.Total_Aircraft);
        not_negative(found, label + "Aces", unit.Aces);
        not_negative(found, label + "Total_Kills", unit.Total_Kills);
        not_negative(found, label + "Total_Losses", unit.Total_Losses);
        not_negative(found, label + "Total_Sorties", unit.Total_Sorties);
        not_negative(found, label + "Night_Losses", unit.Night_Losses);
        not_negative(found, label + "Night_Kills", unit.Night_Kills);
    }
    for (int m : core::kMissionSlots) {
        const core::Mission& mission = game.Missions[m];
        const std::string label = "mission " + std::to_string(m) + " ";
        not_negative(found, label + "Aircraft", mission.Aircraft);
        not_negative(found, label + "Bomb_Damage", mission.Bomb_Damage);
        not_negative(found, label + "British_Destroyed_Total", mission.British_Destroyed_Total);
        not_negative(found, label + "British_Damaged_Total", mission.British_Damaged_Total);
        for (int c : core::kCauses) {
            const std::string cause = "(" + std::to_string(c) + ")";
            not_negative(found, label + "British_Destroyed" + cause, mission.British_Destroyed[c]);
            not_negative(found, label + "British_Damaged" + cause, mission.British_Damaged[c]);
            not_negative(found, label + "German_Destroyed" + cause, mission.German_Destroyed[c]);
            not_negative(found, label + "German_Damaged" + cause, mission.German_Damaged[c]);
        }
    }
    for (int t : core::kLocations) {
        const core::Target& target = game.Targets[t];
        const std::string label = invariants_detail::location_label(game, t) + " ";
        not_negative(found, label + "Intact_Acres", target.Intact_Acres);
        not_negative(found, label + "Status", target.Status);
        not_negative(found, label + "Flak_Strength", target.Flak_Strength);
    }
    for (int r = 1; r < static_cast<int>(game.Raid_Results.size()); ++r) {
        const core::Raid_Result& result = game.Raid_Results[static_cast<std::size_t>(r)];
        const std::string label = "raid result " + std::to_string(r) + " ";
        not_negative(found, label + "Aircraft", result.Aircraft);
        not_negative(found, label + "Bomb_Damage", result.Bomb_Damage);
        not_negative(found, label + "British_Destroyed", result.British_Destroyed);
        not_negative(found, label + "British_Damaged", result.British_Damaged);
        not_negative(found, label + "German_Destroyed", result.German_Destroyed);
        not_negative(found, label + "German_Damaged", result.German_Damaged);
    }
    not_negative(found, "British_Sorties", game.British_Sorties);
    not_negative(found, "British_Losses", game.British_Losses);
    not_negative(found, "British_Losses_Today", game.British_Losses_Today);
    not_negative(found, "German_Losses", game.German_Losses);
    not_negative(found, "German_Losses_Today", game.German_Losses_Today);
    not_negative(found, "Area_Destroyed", game.Area_Destroyed);
    not_negative(found, "Target3_Acres", game.Target3_Acres);
    not_negative(found, "Target31_Acres", game.Target31_Acres);
    not_negative(found, "AcresF", game.AcresF);
    not_negative(found, "Main_Force_Roll_Total", game.Main_Force_Roll_Total);
    not_negative(found, "Main_Force_Roll_Count", game.Main_Force_Roll_Count);
    not_negative(found, "Other_Raid_Roll_Total", game.Other_Raid_Roll_Total);
    not_negative(found, "Other_Raid_Roll_Count", game.Other_Raid_Roll_Count);
    return found;
}

// The night's raid results: one record for each British raid that took off, so at most one per
// raid slot and at most 15, held in elements 1..Raid_Result_Count.
inline Violations raid_result_violations(const core::Game& game) {
    Violations found;
    const int count = game.Raid_Result_Count;
    const int most = core::kBritishRaids.last - core::kBritishRaids.first + 1;
    if (count < 0 || count > most) {
        found.push_back("Raid_Result_Count is " + std::to_string(count) + ", outside 0.." +
                        std::to_string(most));
    }
    if (static_cast<int>(game.Raid_Results.size()) != count + 1) {
        found.push_back("Raid_Results holds " + std::to_string(game.Raid_Results.size()) +
                        " elements for a count of " + std::to_string(count));
    }
    std::vector<int> records_of_slot(core::kMissionSlots.last + 1, 0);
    for (int r = 1; r < static_cast<int>(game.Raid_Results.size()); ++r) {
        const int slot = game.Raid_Results[static_cast<std::size_t>(r)].Mission;
        if (!core::kBritishRaids.contains(slot)) {
            found.push_back("raid result " + std::to_string(r) + " is of mission " +
                            std::to_string(slot) + ", not a British raid slot");
        } else if (++records_of_slot[static_cast<std::size_t>(slot)] == 2) {
            found.push_back("mission " + std::to_string(slot) + " has more than one raid result");
        }
    }
    return found;
}

// Each airfield and its unit name each other: a location with a unit based on it is an airfield
// whose unit has it as its Airfield, and a unit with an Airfield is the unit based there.
inline Violations airfield_violations(const core::Game& game) {
    Violations found;
    for (int t : core::kLocations) {
        const int based = game.Targets[t].Based_Unit;
        if (based == 0) continue;
        const std::string label = invariants_detail::location_label(game, t);
        if (game.Targets[t].Kind != core::kKindAirfield) {
            found.push_back(label + " has unit " + std::to_string(based) +
                            " based on it but is no airfield");
        }
        if (!core::kUnits.contains(based)) {
            found.push_back(label + " has unit " + std::to_string(based) +
                            " based on it, outside the units");
        } else if (game.Units[based].Airfield != t) {
            found.push_back(label + " has " + invariants_detail::unit_label(game, based) +
                            " based on it, whose Airfield is " +
                            std::to_string(game.Units[based].Airfield));
        }
    }
    for (int u : core::kUnits) {
        const int airfield = game.Units[u].Airfield;
        if (airfield == 0) continue;
        const std::string label = invariants_detail::unit_label(game, u);
        if (!core::kLocations.contains(airfield)) {
            found.push_back(label + " has Airfield " + std::to_string(airfield) +
                            ", outside the locations");
        } else if (game.Targets[airfield].Based_Unit != u) {
            found.push_back(label + " has Airfield " + std::to_string(airfield) +
                            ", whose Based_Unit is " +
                            std::to_string(game.Targets[airfield].Based_Unit));
        }
    }
    return found;
}

// The acres destroyed over a night: Area_Destroyed grew by exactly the acres the locations lost
// between `before` and `after` (taken before any weekly repair of the cities), and no location
// holds more intact acres than its size.
inline Violations area_violations(const core::Game& before, const core::Game& after) {
    Violations found;
    long long lost = 0;
    for (int t : core::kLocations) {
        lost += before.Targets[t].Intact_Acres - after.Targets[t].Intact_Acres;
        const core::Target& target = after.Targets[t];
        if (target.Intact_Acres > target.Size_Acres) {
            found.push_back(invariants_detail::location_label(after, t) + " has " +
                            std::to_string(target.Intact_Acres) + " intact acres of " +
                            std::to_string(target.Size_Acres));
        }
    }
    const long long counted = static_cast<long long>(after.Area_Destroyed) - before.Area_Destroyed;
    if (counted != lost) {
        found.push_back("Area_Destroyed grew by " + std::to_string(counted) +
                        " acres, the locations lost " + std::to_string(lost));
    }
    return found;
}

// The violations one to a line, for a failure's message.
inline std::string joined(const Violations& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Every check above on the game after a night, `before` being the game as the night started.
inline Violations night_violations(const core::Game& before, const core::Game& after) {
    Violations found;
    for (Violations part : {unit_limit_violations(after), negative_counter_violations(after),
                            raid_result_violations(after), airfield_violations(after),
                            area_violations(before, after)}) {
        found.insert(found.end(), part.begin(), part.end());
    }
    return found;
}

}  // namespace simulation::testing_util
