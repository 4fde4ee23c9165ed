// What must hold after every week of a campaign, as the weekly turn leaves the next planning
// phase: each check returns its violations as readable lines, none when the game keeps it. The
// night's own invariants come from tests/simulation/night_invariants.h.
#pragma once

#include <string>
#include <vector>

#include "../simulation/night_invariants.h"
#include "campaign/command_points.h"
#include "campaign/new_aircraft.h"
#include "campaign/weekly_turn.h"
#include "core/game.h"
#include "core/records.h"

namespace campaign::testing_util {

using simulation::testing_util::Violations;

inline void add_all(Violations& found, const Violations& more) {
    found.insert(found.end(), more.begin(), more.end());
}

// The calendar of week `week`: the week, its date (past the last week the date of the last),
// and the morning's clock.
inline Violations calendar_violations(const core::Game& game, int week) {
    Violations found;
    if (game.Current_Week != week) {
        found.push_back("Current_Week is " + std::to_string(game.Current_Week) + ", not " +
                        std::to_string(week));
    }
    // After the last week the calendar stays where the last night left it: the morning after
    // that week's date, the night having run past midnight.
    Week_Date date = Week_Date_Of(week > kLastWeek ? kLastWeek : week);
    if (week > kLastWeek) ++date.day;
    if (game.Game_Day != date.day || game.Game_Month != date.month) {
        found.push_back("the date is " + std::to_string(game.Game_Day) + " " + game.Game_Month +
                        ", not " + std::to_string(date.day) + " " + date.month);
    }
    if (game.Game_Hour != kDayStartHour || game.Game_Minute != 0) {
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

}  // namespace campaign::testing_util
