#include "simulation/recovery.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "campaign/units.h"
#include "core/errors.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/numbers.h"
#include "core/questions.h"
#include "core/random.h"
#include "core/records.h"
#include "core/send_message.h"
#include "core/text.h"
#include "core/utilities.h"

namespace simulation {

namespace {

constexpr std::string_view kRecoveryIndent = "     ";
// A unit needs more night kills than this to roll for a new ace, and a roll of at most
// kAceChance on d20 makes one.
constexpr int kAceKillThreshold = 4;
constexpr int kAceChance = 4;
constexpr int kMaintMoraleGain = 10;
constexpr int kMaintMoraleCap = 95;
constexpr int kRestGain = 15;
constexpr int kRestCap = 90;

// A roll of low..high into Dieroll: Int(n x Rnd) + low. A scripted roll is the value itself.
int Roll_Between(core::Game& game, int low, int high) {
    int roll = 0;
    if (!game.random().take_scripted_roll(roll)) {
        roll = static_cast<int>(core::Int(static_cast<double>(high - low + 1) * core::Rnd(game))) +
               low;
    }
    game.Dieroll = core::narrow<int16_t>(roll);
    return roll;
}

int16_t add16(int16_t value, int delta) {
    return core::narrow<int16_t>(static_cast<int>(value) + delta);
}

// Damaged aircraft go into repair; the total is recomputed from ready and in repair.
void Damaged_Into_Repair(core::Unit& unit) {
    int total = 0;
    for (int group : core::kGroups) {
        unit.AC_In_Repair[group] = add16(unit.AC_In_Repair[group], unit.AC_Damaged[group]);
        unit.AC_Damaged[group] = 0;
    }
    for (int group : core::kGroups) total += unit.AC_Ready[group] + unit.AC_In_Repair[group];
    unit.Total_Aircraft = core::narrow<int16_t>(total);
}

// Up to `wanted` aircraft of the group in repair back in service; returns how many.
int Return_From_Repair(core::Unit& unit, int group, int wanted) {
    const int moved = unit.AC_In_Repair[group] >= wanted ? wanted : unit.AC_In_Repair[group];
    unit.AC_In_Repair[group] = add16(unit.AC_In_Repair[group], -moved);
    unit.AC_Ready[group] = add16(unit.AC_Ready[group], moved);
    return moved;
}

// One report line: sent for `side` (0 both) as a journalled diary line, and written to this
// computer's diary when it is for both sides or for the player's.
void Report(core::Game& game, int side, const std::string& line) {
    game.Message_Text = line;
    game.Net_Message = core::Side_Diary_Line_Message(side, line);
    core::Send_Message(game, core::kKindJournalled, game.Net_Message);
    if (side == 0 || side == game.Player_Side) game.war_diary().write_line(line);
}

// The morale lost to the night's loss rate in percent.
int Loss_Band_Penalty(double percent) {
    if (percent <= 4) return 2;
    if (percent <= 10) return 5;
    if (percent <= 20) return 8;
    return 15;
}

std::string Maintenance_Line(int balance) {
    std::string line = std::string(kRecoveryIndent) + "Maintenance Report: ";
    if (balance < 0) {
        return line + core::Str(-balance) +
               (balance == -1 ? " x aircraft needs maintenance" : " x aircraft need maintenance");
    }
    if (balance > 0) {
        return line + core::Str(balance) +
               (balance == 1 ? " x aircraft was repaired" : " x aircraft were repaired");
    }
    return line + "No change";
}

std::string Change_Line(std::string_view what, int change) {
    std::string line = std::string(kRecoveryIndent) + std::string(what);
    if (change < 0) return line + " Lost: " + core::Str(-change) + " points";
    if (change > 0) return line + " Gained: " + core::Str(change) + " points";
    return line + ": No change";
}

// The four working totals of one unit's recovery.
struct Recovery_Totals {
    int16_t written_off = 0;
    int16_t balance = 0;
    int16_t morale = 0;
    int16_t experience = 0;
};

void Write_Off(core::Unit& unit, Recovery_Totals& totals, const Recovery_Roll& roll) {
    if (unit.Side == core::kBritish) {
        if (unit.AC_Damaged[1] > 0 && roll(1, 3) == 1) {
            unit.AC_Damaged[1] = add16(unit.AC_Damaged[1], -1);
            totals.written_off = add16(totals.written_off, 1);
        }
    } else {
        for (int group : core::kGroups) {
            if (unit.AC_Damaged[group] <= 0) continue;
            const int lost = std::min<int>(roll(0, 2), unit.AC_Damaged[group]);
            unit.AC_Damaged[group] = add16(unit.AC_Damaged[group], -lost);
            totals.written_off = add16(totals.written_off, lost);
        }
    }
}

void Book_Write_Offs(core::Game& game, const core::Unit& unit, int written_off) {
    if (written_off <= 0) return;
    if (unit.Side == core::kBritish) {
        game.British_Losses_Today = add16(game.British_Losses_Today, written_off);
    } else {
        game.German_Losses = core::narrow<int32_t>(int64_t{game.German_Losses} + written_off);
        game.German_Losses_Today =
            core::narrow<int32_t>(int64_t{game.German_Losses_Today} + written_off);
    }
    Report(game, unit.Side,
           std::string(kRecoveryIndent) + "Maintenance Losses: " + core::Str(written_off) +
               " x badly damaged aircraft" + " will never fly again");
}

void Apply_Status(core::Unit& unit, Recovery_Totals& totals, const Recovery_Roll& roll) {
    switch (unit.Status) {
        case core::kStatusAlert:
            unit.Morale = add16(unit.Morale, -1);
            totals.morale = add16(totals.morale, -1);
            break;
        case core::kStatusTraining:
            if (unit.Experience < kRestCap) {
                const int gain = std::min(kRestGain, kRestCap - unit.Experience);
                unit.Experience = add16(unit.Experience, gain);
                totals.experience = add16(totals.experience, gain);
            }
            break;
        case core::kStatusRest:
            if (unit.Morale < kRestCap) {
                const int gain = std::min(kRestGain, kRestCap - unit.Morale);
                unit.Morale = add16(unit.Morale, gain);
                totals.morale = add16(totals.morale, gain);
            }
            for (int group : core::kGroups) {
                const int moved = Return_From_Repair(unit, group, roll(4, 6));
                totals.balance = add16(totals.balance, moved);
            }
            break;
        case core::kStatusCommitted:
        case core::kStatusReturning:
        case core::kStatusReadying:
            unit.Status = core::kStatusAlert;
            for (int group : core::kGroups) {
                const int sent = roll(0, 3);
                if (unit.AC_Ready[group] < sent) continue;
                unit.AC_Ready[group] = add16(unit.AC_Ready[group], -sent);
                unit.AC_In_Repair[group] = add16(unit.AC_In_Repair[group], sent);
                totals.balance = add16(totals.balance, -sent);
            }
            for (int group : core::kGroups) {
                const int returned = roll(0, 1);
                if (unit.AC_In_Repair[group] < returned) continue;
                totals.balance = add16(totals.balance, Return_From_Repair(unit, group, returned));
            }
            break;
        case core::kStatusRecovery:
            unit.Night_Losses = 0;
            unit.Status = core::kStatusRest;
            break;
        default:
            break;
    }
}

void Apply_Loss_Band(core::Unit& unit, Recovery_Totals& totals) {
    const int penalty = Loss_Band_Morale(unit);
    unit.Morale = add16(unit.Morale, -penalty);
    totals.morale = add16(totals.morale, -penalty);
}

void Apply_Kills(core::Unit& unit, Recovery_Totals& totals) {
    unit.Morale = add16(unit.Morale, unit.Night_Kills);
    unit.Experience = add16(unit.Experience, unit.Night_Kills);
    totals.morale = add16(totals.morale, unit.Night_Kills);
    totals.experience = add16(totals.experience, unit.Night_Kills);
}

void New_Ace(core::Game& game, int number, core::Unit& unit) {
    const bool fighters = unit.Side == core::kGerman || unit.AC_Type[1] > kLastBomberType;
    if (!fighters || unit.Night_Kills <= kAceKillThreshold) return;
    if (Roll_Between(game, 1, 20) > kAceChance) return;
    unit.Aces = add16(unit.Aces, 1);
    if (game.Game_Mode == core::kModeHost) {
        core::Send_Message(game, core::kKindMessage, core::New_Ace_Message(number, unit.Aces));
    }
    if (game.AI_Side == core::kBothSides || unit.Side != game.Player_Side) return;
    game.Answer_Text = " A new ace joins the ranks of " + core::RTrim(unit.Name.view());
    game.Answer_Title = core::kTitleVarnmoor;
    game.Answer_Style = unit.Side;
    core::Show_Notice_Box(game);
}

void Send_Unit_State(core::Game& game, int number) {
    if (game.Game_Mode != core::kModeHost) return;
    const core::Unit& unit = game.Units[number];
    core::Send_Message(game, core::kKindMessage, core::Unit_Aircraft_Message(number, unit));
    core::Send_Message(game, core::kKindMessage, core::Unit_Record_Message(number, unit));
    core::Send_Message(game, core::kKindMessage, core::Unit_Reset_Message(number));
}

// The night's counters cleared for the next night.
void Clear_Night(core::Unit& unit) {
    unit.Night_Kills = 0;
    unit.Night_Losses = 0;
    unit.Assigned_Mission = 0;
}

void Recover_Unit(core::Game& game, int number) {
    core::Unit& unit = game.Units[number];
    Recovery_Totals totals;
    const Recovery_Roll roll = [&](int low, int high) { return Roll_Between(game, low, high); };
    core::Run_Step(game, "Force_Recovery name",
                   [&] { Report(game, unit.Side, core::RTrim(unit.Name.view())); });
    core::Run_Step(game, "Force_Recovery write-off", [&] { Write_Off(unit, totals, roll); });
    core::Run_Step(game, "Force_Recovery losses",
                   [&] { Book_Write_Offs(game, unit, totals.written_off); });
    core::Run_Step(game, "Force_Recovery repair", [&] { Damaged_Into_Repair(unit); });
    core::Run_Step(game, "Force_Recovery status", [&] { Apply_Status(unit, totals, roll); });
    core::Run_Step(game, "Force_Recovery loss band", [&] { Apply_Loss_Band(unit, totals); });
    core::Run_Step(game, "Force_Recovery kills", [&] { Apply_Kills(unit, totals); });
    Report(game, unit.Side, Maintenance_Line(totals.balance));
    Report(game, unit.Side, Change_Line("Morale", totals.morale));
    Report(game, unit.Side, Change_Line("Experience", totals.experience));
    core::Run_Step(game, "Force_Recovery new ace", [&] { New_Ace(game, number, unit); });
    campaign::Check_Unit_Strength(game, number);
    Clear_Night(unit);
    Send_Unit_State(game, number);
}

}  // namespace

void Maint_Benefit(core::Game& game) {
    int repaired = 0;
    for (int number = core::kGermanUnits.first; number <= core::kBritishUnits.last; ++number) {
        if (!core::Unit_Available(game, number, core::kGerman)) continue;
        core::Unit& unit = game.Units[number];
        core::Run_Step(game, "Maint_Benefit", [&] {
            Damaged_Into_Repair(unit);
            if (unit.Morale < kMaintMoraleCap) {
                unit.Morale = core::narrow<int16_t>(
                    std::min(unit.Morale + kMaintMoraleGain, kMaintMoraleCap));
            }
            for (int group : core::kGroups) {
                repaired += Return_From_Repair(unit, group, Roll_Between(game, 4, 6));
            }
        });
        campaign::Check_Unit_Strength(game, number);
    }
    if (game.Test_Level < 1) {
        game.program_log().write_line("@@@@@@@@@@@@@ Luftwaffe Maint Benefit: " +
                                      core::Str(repaired) + " aircraft have been repaired!");
    }
}

int Loss_Band_Morale(const core::Unit& unit) {
    double percent = 0;
    // A unit without sorties has no loss rate, whatever its losses.
    if (unit.Night_Losses > 0 && unit.Total_Aircraft > 0 && unit.Total_Sorties > 0) {
        percent = core::Round_Half_Even(static_cast<double>(unit.Night_Losses) /
                                        static_cast<double>(unit.Total_Sorties) * 100.0);
    }
    return Loss_Band_Penalty(percent);
}

core::Unit Recovered_Unit(core::Unit unit, const Recovery_Roll& roll) {
    Recovery_Totals totals;
    // The same steps as Recover_Unit, each skipped when it overflows, as a step boundary skips it.
    const auto step = [](auto&& body) {
        try {
            body();
        } catch (const core::GameRuleError&) {
        }
    };
    step([&] { Write_Off(unit, totals, roll); });
    step([&] { Damaged_Into_Repair(unit); });
    step([&] { Apply_Status(unit, totals, roll); });
    step([&] { Apply_Loss_Band(unit, totals); });
    step([&] { Apply_Kills(unit, totals); });
    campaign::Check_Unit_Strength(unit);
    Clear_Night(unit);
    return unit;
}

void Force_Recovery(core::Game& game) {
    Report(game, 0, "");
    Report(game, 0, "************ Force Recovery Phase **************");
    for (int number = core::kGermanUnits.first; number <= core::kBritishUnits.last; ++number) {
        if (!core::Unit_Available(game, number, game.Units[number].Side)) continue;
        Recover_Unit(game, number);
    }
}

}  // namespace simulation
