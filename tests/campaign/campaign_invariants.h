// What must hold after every week of a campaign, as the weekly turn leaves the next planning
// phase: each check returns its violations as readable lines, none when the game keeps it. The
// night's own invariants come from tests/simulation/night_invariants.h.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "../simulation/night_invariants.h"
#include "../support/campaign_driver.h"
#include "campaign/command_points.h"
#include "campaign/new_aircraft.h"
#include "campaign/research.h"
#include "core/game.h"
#include "core/records.h"
#include "game/weekly_turn.h"

namespace campaign::testing_util {

using simulation::testing_util::Violations;

inline void add_all(Violations& found, const Violations& more) {
    found.insert(found.end(), more.begin(), more.end());
}

// The calendar of week `week`: the week, its date (past the last week the date of the last),
// and the morning's clock. `raids_flew`: whether British raids flew the night before, which
// then ran past midnight.
inline Violations calendar_violations(const core::Game& game, int week, bool raids_flew = true) {
    Violations found;
    if (game.Current_Week != week) {
        found.push_back("Current_Week is " + std::to_string(game.Current_Week) + ", not " +
                        std::to_string(week));
    }
    // After the last week the calendar stays where the last night left it: the morning after
    // that week's date when raids flew and the night ran past midnight, else that date (a night
    // without raids ends at its second pulse).
    game::Week_Date date = game::Week_Date_Of(week > game::kLastWeek ? game::kLastWeek : week);
    if (week > game::kLastWeek && raids_flew) ++date.day;
    if (game.Game_Day != date.day || game.Game_Month != date.month) {
        found.push_back("the date is " + std::to_string(game.Game_Day) + " " + game.Game_Month +
                        ", not " + std::to_string(date.day) + " " + date.month);
    }
    if (game.Game_Hour != game::kDayStartHour || game.Game_Minute != 0) {
        found.push_back("the clock is " + std::to_string(game.Game_Hour) + ":" +
                        std::to_string(game.Game_Minute) + ", not the morning's");
    }
    return found;
}

// The planning phase with every mission slot 1..45 empty and no unit linked to one. A German
// sortie slot keeps the type of its Gruppe, so only a raid slot must have none.
inline Violations planning_violations(const core::Game& game) {
    Violations found;
    if (game.Game_State != core::kStatePlanning) {
        found.push_back("Game_State is " + std::to_string(game.Game_State) + ", not planning");
    }
    for (int slot : core::kMissionSlots) {
        const core::Mission& m = game.Missions[slot];
        const bool typed = core::kBritishRaids.contains(slot) && m.Mission_Type != 0;
        if (m.Activity != core::kActivityFree || typed || m.Aircraft != 0 || m.Unit_Count != 0 ||
            m.Target != 0) {
            found.push_back("mission slot " + std::to_string(slot) + " is not empty (activity " +
                            std::to_string(m.Activity) + ", type " +
                            std::to_string(m.Mission_Type) + ", aircraft " +
                            std::to_string(m.Aircraft) + ")");
        }
    }
    for (int u : core::kUnits) {
        if (game.Units[u].Assigned_Mission != 0) {
            found.push_back("unit " + std::to_string(u) + " is still assigned to mission " +
                            std::to_string(game.Units[u].Assigned_Mission));
        }
    }
    return found;
}

// The replacement pools and the flak not below 0, the victory level within 0..6 and neither
// side's command points below 0.
inline Violations campaign_counter_violations(const core::Game& game) {
    Violations found;
    const auto not_negative = [&](const std::string& what, int value) {
        if (value < 0) found.push_back(what + " is " + std::to_string(value) + ", below 0");
    };
    for (int base : core::kBaseTypes) {
        not_negative("Replacement_Pool(" + std::to_string(base) + ")", game.Replacement_Pool[base]);
    }
    not_negative("Flak_Replacements", game.Flak_Replacements);
    not_negative("Flak_Reserves", game.Flak_Reserves);
    not_negative("Flak_In_Transit", game.Flak_In_Transit);
    not_negative("British_Command_Points", game.British_Command_Points);
    not_negative("German_Command_Points", game.German_Command_Points);
    if (game.Victory_Level < 0 || game.Victory_Level > 6) {
        found.push_back("Victory_Level is " + std::to_string(game.Victory_Level) +
                        ", outside 0..6");
    }
    return found;
}

// The week just played (`week`) recorded the night's sorties: the aircraft of its raid results.
inline Violations sorties_violations(const core::Game& game, int week, int night_sorties) {
    Violations found;
    if (!core::kCampaignWeeks.contains(week)) return found;
    const int recorded = game.Campaign_Weeks[week].Sorties;
    if (recorded != night_sorties) {
        found.push_back("week " + std::to_string(week) + " recorded " + std::to_string(recorded) +
                        " sorties, its raid results hold " + std::to_string(night_sorties));
    }
    return found;
}

// The war diary as the week closed it ends with the summary's last line.
inline Violations diary_end_violations(core::Game& game) {
    Violations found;
    const std::vector<std::string>& lines = game.war_diary().lines();
    std::string last;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (!it->empty()) {
            last = *it;
            break;
        }
    }
    if (last.find(" End of War Diary Entry ") == std::string::npos) {
        found.push_back("the war diary ends with \"" + last + "\"");
    }
    return found;
}

// The British command points as a week's planning begins, before any is spent: the week's
// allowance plus the week's event when it is British (no event in week 1).
inline Violations british_points_violations(const core::Game& game) {
    const int points_before = game.British_Command_Points;
    Violations found;
    int expected = British_Allowance(game.British_CP_Base, game.Current_Week);
    if (game.Current_Week > 1 && core::kWeekEvents.contains(game.Current_Event)) {
        const core::Week_Event& event = game.Week_Events[game.Current_Event];
        if (event.Side == core::kBritish) expected += event.Value;
    }
    if (points_before != expected) {
        found.push_back("the British began week " + std::to_string(game.Current_Week) + " with " +
                        std::to_string(points_before) + " command points, not " +
                        std::to_string(expected));
    }
    return found;
}

// The German production models issued for the week the game is in.
inline Violations models_violations(const core::Game& game) {
    Violations found;
    const auto expected = Current_Models_For_Week(game.Current_Week);
    for (int position : core::kModelPositions) {
        const int want = expected[static_cast<std::size_t>(position - 1)];
        if (game.Current_Models[position] != want) {
            found.push_back("Current_Models(" + std::to_string(position) + ") is " +
                            std::to_string(game.Current_Models[position]) + ", not " +
                            std::to_string(want));
        }
    }
    return found;
}

// No side leads a pair of research categories (1 and 5, 2 and 6, 3 and 7) by more than the
// limit the resolution of research cuts a lead to.
inline Violations research_violations(const core::Game& game) {
    Violations found;
    for (int british = 1; british <= 3; ++british) {
        const int german = Paired_Category(british);
        const int lead = game.Research_Level[german] - game.Research_Level[british];
        if (lead > kMostResearchLead || lead < -kMostResearchLead) {
            found.push_back("research categories " + std::to_string(british) + " and " +
                            std::to_string(german) + " are " + std::to_string(lead) +
                            " levels apart, more than " + std::to_string(kMostResearchLead));
        }
    }
    return found;
}

// The British raids as planning leaves them: each raid slot in use is a British raid of a type
// 1..5 with one letter A..Z that no other raid holds, a target location, a route (waypoints 1..6
// laid and its distance measured) and at least one squadron, its Unit_Count and Aircraft those
// of the squadrons linked to it (committed, their ready aircraft).
inline Violations planned_raid_violations(const core::Game& game) {
    Violations found;
    std::set<std::string> letters;
    for (int slot : core::kBritishRaids) {
        const core::Mission& m = game.Missions[slot];
        if (m.Activity == core::kActivityFree && m.Mission_Type == 0) continue;
        const std::string label = "raid " + std::to_string(slot) + " (" + m.Name + ")";
        if (m.Side != core::kBritish) {
            found.push_back(label + " is of side " + std::to_string(m.Side));
        }
        if (m.Mission_Type < core::kMissionMainForce ||
            m.Mission_Type > core::kMissionNightfighter) {
            found.push_back(label + " has mission type " + std::to_string(m.Mission_Type));
        }
        if (m.Name.size() != 1 || m.Name[0] < 'A' || m.Name[0] > 'Z') {
            found.push_back(label + " has no letter A..Z");
        } else if (!letters.insert(m.Name).second) {
            found.push_back(label + " has the letter of another raid");
        }
        if (!core::kLocations.contains(m.Target)) {
            found.push_back(label + " has target " + std::to_string(m.Target));
        }
        const float waypoints[][2] = {
            {m.Waypoint1_X, m.Waypoint1_Y}, {m.Waypoint2_X, m.Waypoint2_Y},
            {m.Waypoint3_X, m.Waypoint3_Y}, {m.Waypoint4_X, m.Waypoint4_Y},
            {m.Waypoint5_X, m.Waypoint5_Y}, {m.Waypoint6_X, m.Waypoint6_Y}};
        for (int w = 0; w < 6; ++w) {
            if (waypoints[w][0] == 0 && waypoints[w][1] == 0) {
                found.push_back(label + " has no waypoint " + std::to_string(w + 1));
            }
        }
        if (m.Fuel <= 0) found.push_back(label + " has a route of " + std::to_string(m.Fuel));
        int squadrons = 0;
        int aircraft = 0;
        for (int u : core::kUnits) {
            const core::Unit& unit = game.Units[u];
            if (unit.Assigned_Mission != slot) continue;
            ++squadrons;
            aircraft += unit.AC_Ready[1];
            if (unit.Side != core::kBritish || unit.Status != core::kStatusCommitted) {
                found.push_back(label + " has unit " + std::to_string(u) + " of side " +
                                std::to_string(unit.Side) + " and status " +
                                std::to_string(unit.Status));
            }
        }
        if (squadrons == 0) found.push_back(label + " has no squadron");
        if (squadrons > 0 && aircraft == 0) found.push_back(label + " has no aircraft");
        if (m.Unit_Count != squadrons || m.Aircraft != aircraft) {
            found.push_back(label + " counts " + std::to_string(m.Unit_Count) + " squadrons and " +
                            std::to_string(m.Aircraft) + " aircraft, its squadrons are " +
                            std::to_string(squadrons) + " with " + std::to_string(aircraft));
        }
    }
    return found;
}

// Every raid that took off in the night just flown took off with aircraft: the raid results,
// which the week's rates divide by, hold none of 0 aircraft. The computer's raids keep it; the
// driver's script may plant a raid no squadron can fly, as a player may leave one.
inline Violations empty_raid_result_violations(const core::Game& game) {
    Violations found;
    for (std::size_t r = 1; r < game.Raid_Results.size(); ++r) {
        const core::Raid_Result& result = game.Raid_Results[r];
        if (result.Aircraft <= 0) {
            found.push_back("raid result " + std::to_string(r) + " of mission " +
                            std::to_string(result.Mission) + " holds " +
                            std::to_string(result.Aircraft) + " aircraft");
        }
    }
    return found;
}

// Everything that must hold after `played`, as the weekly turn leaves the game in the next
// week's planning phase.
inline Violations week_violations(core::Game& game, const test_support::Week_Played& played) {
    using namespace simulation::testing_util;
    Violations found;
    add_all(found, calendar_violations(game, played.week + 1, played.sorties > 0));
    add_all(found, planning_violations(game));
    add_all(found, unit_limit_violations(game));
    add_all(found, negative_counter_violations(game));
    add_all(found, raid_result_violations(game));
    add_all(found, airfield_violations(game));
    add_all(found, campaign_counter_violations(game));
    add_all(found, research_violations(game));
    add_all(found, sorties_violations(game, played.week, played.sorties));
    add_all(found, diary_end_violations(game));
    if (game.Current_Week <= game::kLastWeek) {
        add_all(found, british_points_violations(game));
        add_all(found, models_violations(game));
    }
    return found;
}

}  // namespace campaign::testing_util
