#include "campaign/checks.h"

#include "campaign/victory.h"

#include "core/game.h"
#include "core/game_messages.h"
#include "core/numbers.h"
#include "core/questions.h"
#include "core/records.h"
#include "core/send_message.h"
#include "core/text.h"
#include "core/utilities.h"

namespace campaign {

namespace {

// The morale check fails only against a force whose required half is above this.
constexpr int kLargeForce = 300;
// The morale check's die, and the rolls below this that fail it.
constexpr int kMoraleDie = 4;
constexpr int kMoraleFailsBelow = 4;
// The weeks of the four-week cycle the week tests name.
constexpr int kCycleWeeks = 4;
constexpr int kSecondWeekOfCycle = 2;
constexpr int kLastSecondWeek = 42;
constexpr int kLastFourthWeek = 44;

bool Computer_Plays_British(const core::GameState& state) {
    return state.AI_Side == core::kBritish || state.AI_Side == core::kBothSides;
}

// The warning the British player gets when the directive's city is not bombed hard enough.
void Warn_Directive_Short(core::Game& game) {
    const int city = game.Directive_Target;
    const std::string name =
        core::kLocations.contains(city) ? core::Trim(game.Targets[city].Name.view()) : "";
    game.Answer_Buttons = core::kButtonsOK;
    game.Answer_Title = core::kTitleVarnmoor;
    game.Answer_Text = "WARNING: You are not sending enough planes to " + name + " tonight!";
    core::Show_Question_Box(game, 0);
}

}  // namespace

int Main_Force_Aircraft(const core::GameState& state, int target) {
    int aircraft = 0;
    for (int slot : core::kBritishRaids) {
        const core::Mission& raid = state.Missions[slot];
        if (raid.Mission_Type != core::kMissionMainForce) continue;
        if (target > 0 && raid.Target != target) continue;
        aircraft += raid.Aircraft;
    }
    return aircraft;
}

int Directive_Strength(const core::Game& game) {
    int ready = 0;
    for (int unit : core::kBritishUnits) {
        if (core::Unit_Available(game, unit, core::kBritish)) ready += game.Units[unit].AC_Ready[1];
    }
    return static_cast<int>(core::Int(ready * 0.5));
}

void IsPemberwick_Happy(core::Game& game) {
    if (game.Directive_Target < 1) return;
    if (Main_Force_Aircraft(game, game.Directive_Target) < game.Required_Bombers) {
        if (game.Player_Side == core::kBritish) Warn_Directive_Short(game);
        game.Directive_Failed = 1;
    } else {
        game.Directive_Failed = 0;
    }
    if (Computer_Plays_British(game)) game.Directive_Failed = 0;
}

int Check_MoralFibre(core::Game& game) {
    game.Required_Bombers = 0;
    core::Roll(game, kMoraleDie);
    if (game.Test_Level < 1) {
        game.program_log().write_line("Morale Check Dieroll: " + core::Str(game.Dieroll));
    }
    game.Required_Bombers = core::narrow<int16_t>(Directive_Strength(game));
    const bool failed = Main_Force_Aircraft(game, 0) < game.Required_Bombers &&
                        game.Required_Bombers > kLargeForce && game.Dieroll < kMoraleFailsBelow;
    // Only a British side at a draw or better can fail it.
    const int result = failed && game.Victory_Level >= kVictoryDraw ? 1 : 0;
    if (game.Test_Level < 1) {
        game.program_log().write_line("Morale Check Result: " + core::Str(result));
    }
    return result;
}

bool Is_Second_Week(const core::GameState& state) {
    const int week = state.Current_Week;
    return week >= kSecondWeekOfCycle && week <= kLastSecondWeek &&
           week % kCycleWeeks == kSecondWeekOfCycle;
}

bool Is_Fourth_Week(const core::GameState& state) {
    const int week = state.Current_Week;
    return week >= kCycleWeeks && week <= kLastFourthWeek && week % kCycleWeeks == 0;
}

void Check_British_Plan(core::Game& game) {
    IsPemberwick_Happy(game);
    // The computer has planned nothing yet: its plan is judged once it has made it.
    if (Computer_Plays_British(game)) return;
    Check_British_Morale(game);
}

void Check_British_Morale(core::Game& game) {
    if (!Is_Second_Week(game)) return;
    game.Morale_Check_Result = core::narrow<int16_t>(Check_MoralFibre(game));
}

void Judge_British_Plan(core::Game& game) {
    if (game.Game_Mode != core::kModeHost) return;
    if (game.Directive_Target >= 1) {
        game.Directive_Failed =
            Main_Force_Aircraft(game, game.Directive_Target) < game.Required_Bombers ? 1 : 0;
        game.Net_Message = core::Directive_Check_Message(game.Directive_Failed);
        core::Send_Message(game, core::kKindMessage, game.Net_Message);
    }
    if (Is_Second_Week(game)) {
        game.Morale_Check_Result = core::narrow<int16_t>(Check_MoralFibre(game));
        game.Net_Message = core::Morale_Check_Message(game.Morale_Check_Result);
        core::Send_Message(game, core::kKindMessage, game.Net_Message);
    }
}

}  // namespace campaign
