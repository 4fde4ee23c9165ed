#include "campaign/weekly_turn.h"

#include <algorithm>
#include <array>

#include "campaign/war_diary.h"
#include "core/game.h"
#include "core/messages.h"
#include "core/night_timers.h"
#include "core/numbers.h"
#include "core/record_reset.h"
#include "core/records.h"
#include "core/sound_effects.h"
#include "map/logic/map_display.h"
#include "map/logic/mission_icons.h"
#include "simulation/clock.h"
#include "simulation/recovery.h"
#include "simulation/weather.h"

namespace campaign {

namespace {

// The months of the campaign from August on, with their lengths (February of 28 days).
struct Month_Length {
    const char* name;
    int days;
};
constexpr std::array<Month_Length, 10> kCampaignMonths = {{
    {"Aug", 31},
    {"Sep", 30},
    {"Oct", 31},
    {"Nov", 30},
    {"Dec", 31},
    {"Jan", 31},
    {"Feb", 28},
    {"Mar", 31},
    {"Apr", 30},
    {"May", 31},
}};

constexpr int kDaysPerWeek = 7;

// The German causes a raid's tally of German aircraft is summed over.
constexpr std::array<int, 3> kGermanCauses = {core::kCauseNightFighter, core::kCauseBomberFire,
                                              core::kCauseLanding};

// The raid slots whose targets the week keeps, slot 31 as the week's first raid target.
constexpr int kFirstRecordedRaid = 31;
constexpr int kLastRecordedRaid = 33;

// The night is over: its timers, ambience, sounds and reports stop.
void Close_Night(core::Game& game) {
    for (core::NightTimer timer : {core::NightTimer::Game, core::NightTimer::GameSpeed,
                                   core::NightTimer::Time, core::NightTimer::MPStatus}) {
        core::Set_Timer(game, timer, false);
    }
    game.views().main_window().hide_network_status();
    core::Stop_Buffer(game, core::kAmbienceBuffer);
    if (game.Test_Level < 1) game.turn_log().close();
    core::Stop_All_SFX(game);
    core::Clear_Messages(game);
}

// These computers take the night's results from the other side.
bool Receives_Results(const core::Game& game) {
    return game.Game_Mode == core::kModeClient ||
           (game.Game_Mode == core::kModeEmail && game.Player_Side == core::kBritish);
}

// The night's tallies and research stakes cleared, the clock set to the morning and the week's
// videos made new again.
void Clear_For_New_Week(core::Game& game) {
    game.British_Destroyed.fill(0);
    game.British_Damaged.fill(0);
    game.Nachtjagd_Interceptions = 0;
    game.Nachtjagd_Attacks = 0;
    game.RD_Investment = 0;
    game.British_RD_Investment = 0;
    game.German_RD_Investment = 0;
    game.Current_Pulse = 0;
    game.Day_Night = "Day";
    game.Game_Minute = 0;
    game.Game_Hour = kDayStartHour;
    game.Current_Unit = 1;
    game.Videos_Played.fill(0);
}

// The recovery phase after the night: the German maintenance benefit when the British morale
// check failed with a follow-up roll of 2 or 3, then the recovery of every unit.
void Recover_Forces(core::Game& game) {
    if (game.Morale_Check_Result > 1) simulation::Maint_Benefit(game);
    simulation::Force_Recovery(game);
}

}  // namespace

int Fold_Raid_Results(core::Game& game) {
    int night_sorties = 0;
    // Only records that exist and name a mission slot have a raid to fold from.
    const int last =
        std::min<int>(game.Raid_Result_Count, static_cast<int>(game.Raid_Results.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        core::Raid_Result& result = game.Raid_Results[static_cast<std::size_t>(i)];
        const int slot = result.Mission;
        if (!core::kMissionSlots.contains(slot)) continue;
        const core::Mission& raid = game.Missions[slot];
        int german_damaged = 0;
        int german_destroyed = 0;
        for (int cause : kGermanCauses) {
            german_damaged += raid.German_Damaged[cause];
            german_destroyed += raid.German_Destroyed[cause];
        }
        result.Bomb_Damage = raid.Bomb_Damage;
        result.German_Damaged = core::narrow<int16_t>(german_damaged);
        result.German_Destroyed = core::narrow<int16_t>(german_destroyed);
        result.British_Damaged = raid.British_Damaged_Total;
        result.British_Destroyed = raid.British_Destroyed_Total;
        night_sorties += result.Aircraft;
        if (slot >= kFirstRecordedRaid && slot <= kLastRecordedRaid) {
            game.Campaign_Weeks[game.Current_Week].Raid_Targets[slot - kFirstRecordedRaid + 1] =
                raid.Target;
        }
    }
    return night_sorties;
}

Week_Date Week_Date_Of(int week) {
    int days = kDaysPerWeek * (week - 1);
    for (const Month_Length& month : kCampaignMonths) {
        if (days < month.days) return {days + 1, month.name};
        days -= month.days;
    }
    return {};
}

void Advance_Turn_Date(core::Game& game) {
    game.Current_Week = core::narrow<int16_t>(game.Current_Week + 1);
    if (game.Current_Week < core::kCampaignWeeks.first || game.Current_Week > kLastWeek) return;
    const Week_Date date = Week_Date_Of(game.Current_Week);
    game.Game_Day = static_cast<int16_t>(date.day);
    game.Game_Month = date.month;
}

void New_Turn(core::Game& game) {
    // LATER: the weekly turn adds the directive penalty, the follow-up morale roll, the night's
    // British losses before recovery kept for the week's record, the German bonus, the loss rates,
    // victory points and level, the week's statistics, messages 105, 150, 160, 161 and 165, "100"
    // and "101" to the client, the German e-mail player's turn file, the reported research levels,
    // the research gaps, the weekly diary summary, the Gruppe list's tab, reinforcements,
    // command points and the week's event, monthly replacements, the overview map's redraw
    // (Draw_SUnits), the final briefing after week 44, and below test level 1 the trace lines and
    // the developer's automatic series after week 44.
    Close_Night(game);

    if (game.Raid_Result_Count > 0) {
        if (!Receives_Results(game)) {
            Fold_Raid_Results(game);
            Recover_Forces(game);
        }
    } else if (game.Game_Mode != core::kModeClient) {
        Recover_Forces(game);
    }

    map::Draw_Raid_Route(game, 1, 0);
    game.Game_State = core::kStatePlanning;
    game.Alert_Tab = 0;

    Clear_For_New_Week(game);
    Advance_Turn_Date(game);
    for (int slot : core::kMissionSlots) core::Zero_Raid(game, slot);
    map::Refresh_Airfield_Icons(game);
    Close_War_Diary(game);

    game.views().main_window().lay_out_for_phase();
    if (game.Game_Mode != core::kModeClient) simulation::Set_Sun_Times(game);
    map::Load_Map(game);
    simulation::Update_Clock_Display(game);

    if (game.Current_Week > kLastWeek) {
        game.views().main_window().end_of_game();
        return;
    }
    if (game.AI_Side == core::kBothSides) core::Set_Timer(game, core::NightTimer::Test, true);
}

}  // namespace campaign
