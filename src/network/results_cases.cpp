// The night's and the week's results as the computer that ran the night sends them: the raid
// results, the units' strengths and records, the bombing, the airfields repaired and the week's
// totals and statistics.
#include <string>

#include "campaign/checks.h"
#include "campaign/command_points.h"
#include "campaign/units.h"
#include "campaign/victory.h"
#include "core/game.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/questions.h"
#include "core/records.h"
#include "core/save_game_ranges.h"
#include "network/case_support.h"
#include "simulation/bombing.h"

namespace network {

namespace {

using Type = core::MessageType;

// German losses today above this add bonus points to the German side.
constexpr int kBonusLossesFloor = 40;

std::string result_number(int value) {
    return std::to_string(value);
}

bool check_unit(core::Game& game, const ParsedMessage& m, int unit) {
    if (Unit_In_Use(game.state(), unit)) return true;
    return Refuse(game, m, "unit " + result_number(unit) + " is not in use");
}

// A rate in per cent, 0 when nothing was flown.
float rate(double part, double whole) {
    if (whole == 0) return 0;
    return static_cast<float>(part / whole * 100);
}

bool raid_result_record(core::Game& game, const ParsedMessage& m) {
    const int record = m.number(2);
    const int next = game.Raid_Result_Count + 1;
    if (record > next) {
        return Refuse(
            game, m,
            "record " + result_number(record) + " beyond the next one, " + result_number(next));
    }
    game.Raid_Result_Count = static_cast<int16_t>(record);
    game.Raid_Results.resize(static_cast<std::size_t>(record) + 1);
    const int slot = m.number(3);
    game.Missions[slot].Result_Index = static_cast<int16_t>(record);
    core::Raid_Result& result = game.Raid_Results[static_cast<std::size_t>(record)];
    result.Mission = static_cast<int16_t>(slot);
    // The sender's records are of the night this computer is in.
    result.Week = game.Current_Week;
    result.Aircraft = static_cast<int16_t>(m.number(4));
    result.Mission_Type = static_cast<int16_t>(m.number(5));
    result.Target = static_cast<int16_t>(m.number(6));
    result.Bomb_Damage = static_cast<int16_t>(m.number(7));
    result.German_Damaged = static_cast<int16_t>(m.number(8));
    result.German_Destroyed = static_cast<int16_t>(m.number(9));
    result.British_Damaged = static_cast<int16_t>(m.number(10));
    result.British_Destroyed = static_cast<int16_t>(m.number(11));
    return true;
}

bool apply_unit_aircraft(core::Game& game, const ParsedMessage& m) {
    const int unit = m.number(2);
    if (!check_unit(game, m, unit)) return false;
    core::Unit& u = game.Units[unit];
    for (int g : core::kGroups) {
        u.AC_Ready[g] = static_cast<int16_t>(m.number(1 + 2 * g));
        u.AC_In_Repair[g] = static_cast<int16_t>(m.number(2 + 2 * g));
        u.AC_Damaged[g] = 0;
    }
    return true;
}

bool unit_record(core::Game& game, const ParsedMessage& m) {
    const int unit = m.number(2);
    if (!check_unit(game, m, unit)) return false;
    core::Unit& u = game.Units[unit];
    u.Experience = static_cast<int16_t>(m.number(3));
    u.Morale = static_cast<int16_t>(m.number(4));
    u.Aces = static_cast<int16_t>(m.number(5));
    u.Total_Kills = static_cast<int16_t>(m.number(6));
    u.Total_Losses = static_cast<float>(m.number(7));
    u.Total_Sorties = static_cast<int16_t>(m.number(8));
    u.Total_Aircraft = static_cast<int16_t>(m.number(9));
    u.Readiness = static_cast<int16_t>(m.number(10));
    u.Status = static_cast<int16_t>(m.number(11));
    return true;
}

// The night's counters of a unit as the sender's pulse left them, after its strength.
bool unit_night(core::Game& game, const ParsedMessage& m) {
    const int unit = m.number(2);
    if (!check_unit(game, m, unit)) return false;
    core::Unit& u = game.Units[unit];
    for (int g : core::kGroups) u.AC_Damaged[g] = static_cast<int16_t>(m.number(2 + g));
    u.Night_Losses = static_cast<int16_t>(m.number(7));
    u.Night_Kills = static_cast<int16_t>(m.number(8));
    u.Attacks_Made = static_cast<int16_t>(m.number(9));
    u.Assigned_Mission = static_cast<int16_t>(m.number(10));
    u.Area = static_cast<int16_t>(m.number(11));
    return true;
}

bool unit_reset(core::Game& game, const ParsedMessage& m) {
    const int unit = m.number(2);
    if (!check_unit(game, m, unit)) return false;
    core::Unit& u = game.Units[unit];
    u.Night_Kills = 0;
    u.Night_Losses = 0;
    u.Assigned_Mission = 0;
    campaign::Check_Unit_Strength(game, unit);
    return true;
}

bool new_ace(core::Game& game, const ParsedMessage& m) {
    const int unit = m.number(2);
    if (!check_unit(game, m, unit)) return false;
    core::Unit& u = game.Units[unit];
    u.Aces = static_cast<int16_t>(m.number(3));
    if (u.Side != game.Player_Side) return true;
    game.Answer_Text = " A new ace joins the ranks of " + u.Name.trimmed();
    game.Answer_Title = core::kTitleVarnmoor;
    game.Answer_Style = u.Side;
    core::Show_Notice_Box(game);
    return true;
}

bool daylight_losses(core::Game& game, const ParsedMessage& m) {
    const int unit = m.number(2);
    if (!check_unit(game, m, unit)) return false;
    campaign::Apply_Daylight_Losses(game, unit, m.number(3));
    // The week's event names the Gruppe here as on the computer that drew it.
    game.Week_Event_Text = campaign::Daylight_Event_Text(game.state(), unit, m.number(3));
    return true;
}

bool bombing_result(core::Game& game, const ParsedMessage& m) {
    const int location = m.number(2);
    core::Target& target = game.Targets[location];
    target.Intact_Acres = static_cast<int16_t>(m.number(3));
    target.Status = static_cast<int16_t>(m.number(4));
    simulation::Mark_Bombed(game.Missions[m.number(5)], location, m.number(6));
    // The location's marks show the bombing at once, as on the computer that bombed it.
    simulation::Show_Bombed_Location(game, location);
    return true;
}

bool airfield_repair(core::Game& game, const ParsedMessage& m) {
    const int airfield = m.number(2);
    if (!Location_Is(game.state(), airfield, core::kKindAirfield)) {
        return Refuse(game, m, "location " + result_number(airfield) + " is no airfield");
    }
    game.Targets[airfield].Status = static_cast<int16_t>(m.number(3));
    return true;
}

// The result travels in field 2, where every sender writes it. The host's check as the night
// starts left the strength it judged by in Required_Bombers, which this computer works out alike
// from the same squadrons. The follow-up roll after the night (sent while this computer is still
// in the night) leaves the strength as the check left it, as on the host, whatever the night
// did to the squadrons. The host counts the week right after that roll, before it rolls the next
// week's weather, so the week's illumination is the one standing now.
bool morale_check(core::Game& game, const ParsedMessage& m) {
    game.Morale_Check_Result = static_cast<int16_t>(m.number(2));
    const bool night = game.Game_State == core::kStatePulse ||
                       game.Game_State == core::kStateNightRunning ||
                       game.Game_State == core::kStateReplaying;
    if (night) {
        game.Night_Illumination = game.Illumination;
    } else {
        game.Required_Bombers = core::narrow<int16_t>(campaign::Directive_Strength(game));
    }
    return true;
}

bool directive_check(core::Game& game, const ParsedMessage& m) {
    game.Directive_Failed = static_cast<int16_t>(m.number(2));
    return true;
}

bool week_summary(core::Game& game, const ParsedMessage& m) {
    const int british_losses_today = m.number(12);
    const int bonus = british_losses_today > kBonusLossesFloor
                          ? game.German_Bonus_Points + british_losses_today - kBonusLossesFloor
                          : game.German_Bonus_Points;
    if (!Fits_16(bonus)) return Refuse(game, m, "the German bonus points overflow");
    game.British_Sorties = m.number(2);
    game.British_Losses = m.number(3);
    game.Area_Destroyed = m.number(4);
    game.German_Losses = m.number(5);
    game.Victory_Points = static_cast<int16_t>(m.number(8));
    game.Target3_Acres = m.number(9);
    game.Target31_Acres = m.number(10);
    game.German_Losses_Today = m.number(11);
    game.British_Losses_Today = static_cast<int16_t>(british_losses_today);
    game.AcresF = m.number(16);
    game.Penalty_Points = static_cast<int16_t>(m.number(17));
    game.German_Bonus_Points = static_cast<int16_t>(bonus);
    // The campaign's loss rate, as the sender's turn computed it from the same totals.
    game.British_Loss_Rate = rate(game.British_Losses, game.British_Sorties);
    if (game.Test_Level < 1) {
        game.program_log().write_line("&&&&&&&&&&&&&&&&&&&&&&&&& VPPenalty: " +
                                      core::Str(game.Penalty_Points));
    }
    campaign::Victory_Status(game);

    core::Week_Stats& week = game.Campaign_Weeks[m.number(6)];
    const int night_sorties = m.number(7);
    week.British_Loss_Rate = rate(game.British_Losses, game.British_Sorties);
    week.Area_Destroyed = game.Area_Destroyed;
    week.Sorties = static_cast<int16_t>(night_sorties);
    week.Illumination = game.Illumination;
    week.Victory_Points = static_cast<int16_t>(m.number(8));
    week.Night_Loss_Rate = rate(m.number(13), night_sorties);
    return true;
}

bool week_stats_tail(core::Game& game, const ParsedMessage& m) {
    core::Week_Stats& week = game.Campaign_Weeks[m.number(2)];
    for (int i : core::kWeekRaidTargets)
        week.Raid_Targets[i] = static_cast<int16_t>(m.number(2 + i));
    return true;
}

bool raid_roll_totals(core::Game& game, const ParsedMessage& m) {
    game.Main_Force_Roll_Count = static_cast<int16_t>(m.number(2));
    game.Main_Force_Roll_Total = static_cast<int16_t>(m.number(3));
    game.Other_Raid_Roll_Count = static_cast<int16_t>(m.number(4));
    game.Other_Raid_Roll_Total = static_cast<int16_t>(m.number(5));
    return true;
}

}  // namespace

MessageCase Results_Case(core::MessageType type) {
    switch (type) {
        case Type::Raid_Result_Record:
            return raid_result_record;
        case Type::Unit_Aircraft:
            return apply_unit_aircraft;
        case Type::Unit_Record:
            return unit_record;
        case Type::Unit_Reset:
            return unit_reset;
        case Type::Unit_Night:
            return unit_night;
        case Type::New_Ace:
            return new_ace;
        case Type::Daylight_Losses:
            return daylight_losses;
        case Type::Bombing_Result:
            return bombing_result;
        case Type::Airfield_Repair:
            return airfield_repair;
        case Type::Morale_Check:
            return morale_check;
        case Type::Directive_Check:
            return directive_check;
        case Type::Week_Summary:
            return week_summary;
        case Type::Week_Stats_Tail:
            return week_stats_tail;
        case Type::Raid_Roll_Totals:
            return raid_roll_totals;
        default:
            return nullptr;
    }
}

}  // namespace network
