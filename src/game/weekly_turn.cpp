#include "game/weekly_turn.h"

#include <algorithm>
#include <array>

#include <filesystem>
#include <string>

#include "campaign/command_points.h"
#include "campaign/replacements.h"
#include "campaign/research.h"
#include "campaign/victory.h"
#include "campaign/war_diary.h"
#include "campaign/weekly_stats.h"
#include "core/event_loop.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/night_timers.h"
#include "core/numbers.h"
#include "core/questions.h"
#include "core/random.h"
#include "core/record_reset.h"
#include "core/records.h"
#include "core/save_game.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/startup.h"
#include "core/text.h"
#include "game/load_game.h"
#include "game/night_start.h"
#include "game/turn_records.h"
#include "map/logic/location_icons.h"
#include "map/logic/map_display.h"
#include "map/logic/mission_icons.h"
#include "map/logic/night_map.h"
#include "panels/logic/unit_and_raid_panels.h"
#include "platform/files/data_folder.h"
#include "platform/files/game_path.h"
#include "simulation/clock.h"
#include "simulation/recovery.h"
#include "simulation/weather.h"

namespace game {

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

// The follow-up morale roll's die.
constexpr int kFollowUpDie = 3;

// British losses in a night beyond this many give the German side a bonus point each.
constexpr int kBonusFreeLosses = 40;

constexpr double kWeekPercent = 100.0;

// Where the automatic series keeps each finished campaign.
constexpr const char* kWeekSavedGamesFolder = "\\Saved Games\\";
constexpr const char* kFinalSaveSuffix = "Final.btl";

// The beep of the automatic series' last game.
constexpr int kWeekBeepHz = 1000;
constexpr int kWeekBeepMs = 100;

// The War Diary viewer, shown not modally once the German e-mail player has handed the turn over.
void Show_War_Diary_Viewer(core::Game& game) {
    game.views().main_window().show_war_diary_viewer();
}

// The night is over: its timers, ambience, sounds and reports stop.
void Close_Night(core::Game& game) {
    for (core::NightTimer timer : {core::NightTimer::Game, core::NightTimer::GameSpeed,
                                   core::NightTimer::Time, core::NightTimer::MPStatus}) {
        core::Set_Timer(game, timer, false);
    }
    game.views().main_window().hide_network_status();
    core::Stop_Buffer(game, core::kAmbienceBuffer);
    map::Draw_SUnits(game);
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
    game.Raid_Interceptions.fill(0);
    game.Raid_Attacks.fill(0);
    game.RD_Investment = 0;
    game.British_RD_Investment = 0;
    game.German_RD_Investment = 0;
    game.Current_Pulse = 0;
    game.Day_Night = "Day";
    game.Game_Minute = 0;
    game.Game_Hour = kDayStartHour;
    game.Current_Unit = 1;
    game.Videos_Played.fill(0);
    // The next week's night has not been begun.
    game.Night_Starts = 0;
}

// The recovery phase after the night: the German maintenance benefit when the British morale
// check failed with a follow-up roll of 2 or 3, then the recovery of every unit.
void Recover_Forces(core::Game& game) {
    if (game.Morale_Check_Result > 1) simulation::Maint_Benefit(game);
    simulation::Force_Recovery(game);
}

// The follow-up morale roll: a failed British morale check (1) becomes a d3 roll of 1..3, which
// decides below whether the German side gets its maintenance benefit. The other computer is told
// the result.
void Follow_Up_Morale_Roll(core::Game& game) {
    if (game.Morale_Check_Result == 1) {
        game.Morale_Check_Result = core::narrow<int16_t>(core::Roll(game, kFollowUpDie));
    }
    game.Net_Message = core::Morale_Check_Message(game.Morale_Check_Result);
    core::Send_Message(game, core::kKindMessage, game.Net_Message);
}

// The campaign's British loss rate in percent, 0 before the first sortie.
void Update_Loss_Rate(core::Game& game) {
    game.British_Loss_Rate =
        game.British_Sorties > 0
            ? static_cast<float>(static_cast<double>(game.British_Losses) /
                                 static_cast<double>(game.British_Sorties) * kWeekPercent)
            : 0.0F;
}

// The night that flew, scored on the computer that ran it: results folded (and sent to the
// client), the directive penalty, the follow-up roll, the recovery, the German bonus for heavy
// British losses, the loss rate and victory level, and the week's record with its messages.
void Score_Raids(core::Game& game) {
    campaign::Night_Record night;
    night.raids_flew = true;
    night.sorties = Fold_Raid_Results(game);
    if (game.Directive_Target > 0 && game.Directive_Failed == 1) {
        game.Penalty_Points =
            core::narrow<int16_t>(game.Penalty_Points + game.Required_Bombers / 2);
    }
    Follow_Up_Morale_Roll(game);
    night.losses_before_recovery = game.British_Losses_Today;
    Recover_Forces(game);
    if (game.British_Losses_Today > kBonusFreeLosses) {
        game.German_Bonus_Points = core::narrow<int16_t>(
            game.German_Bonus_Points + game.British_Losses_Today - kBonusFreeLosses);
    }
    Update_Loss_Rate(game);
    campaign::Victory_Status(game);
    campaign::Record_Week_Stats(game, night);
}

// A week in which no raid flew. The roll and the recovery belong to the computer that ran the
// night, as when raids flew, so that no force recovers twice and only one 150 is sent; the score
// and the week's record are kept on every computer.
void Score_Empty_Week(core::Game& game) {
    Update_Loss_Rate(game);
    campaign::Night_Record night;
    night.losses_before_recovery = game.British_Losses_Today;
    if (!Receives_Results(game)) {
        Follow_Up_Morale_Roll(game);
        Recover_Forces(game);
    }
    campaign::Victory_Status(game);
    campaign::Record_Week_Stats(game, night);
}

// The German e-mail player's turn goes to the British player: the turn file saved with the clock
// at the night's start, the diary closed and shown, and a fresh game behind the set-up menu. A
// cancelled save is asked about, so that the night is not lost unsaved by a slip.
void Hand_Over_Email_Turn(core::Game& game) {
    game.Game_Time = kHandOverTime;
    game.Game_Hour = kHandOverHour;
    game.Game_Minute = kHandOverMinute;
    // Whether saved or not, the turn goes to the British player. A night whose turn file was not
    // saved keeps its start, so that its British turn file flies it again.
    if (Save_Turn_File(game)) Record_Night_Handed_Over(game);
    if (game.Test_Level < 1) game.program_log().write_line("German PBEM file has been saved.");
    campaign::Close_War_Diary(game);
    Show_War_Diary_Viewer(game);
    game.views().main_window().return_to_setup_menu();
}

// The developer's automatic series, below test level 1, at the end of a campaign: the finished
// game kept as "<date-time group>Final.btl", and another campaign started until the series has
// its number of games; the last one beeps and ends as a played campaign does.
void End_Automatic_Game(core::Game& game) {
    if (!game.data_folder().empty()) {
        const std::string name =
            core::Trim(core::Date_Time_Group(core::Local_Time({}))) + kFinalSaveSuffix;
        // Two campaigns of a series may end in the same minute: the second gets a number.
        const std::filesystem::path path = platform::files::unused_path(
            platform::files::map_game_path(game.data_folder(), kWeekSavedGamesFolder + name));
        platform::files::ensure_folder(path.parent_path());
        game::Game_File(game, core::kGameFileSave, path);
    }
    game.Auto_Games_Played = core::narrow<int16_t>(game.Auto_Games_Played + 1);
    core::Set_Timer(game, core::NightTimer::Test, false);
    if (game.Auto_Games_Played < game.Auto_Games_Limit) {
        core::Set_Timer(game, core::NightTimer::NewGame, true);
        return;
    }
    if (core::EventLoop* loop = game.event_loop()) loop->beep(kWeekBeepHz, kWeekBeepMs);
    game.views().main_window().end_of_game();
}

// The next week's planning phase: what each side is shown of the other's research, the night's
// tallies cleared, the date advanced and the slots emptied, the week's diary summary, the map and
// clock of the day, the score, the units arriving and leaving, and then either the end of the
// campaign or the new week's command points, event and replacements.
void Roll_Over(core::Game& game) {
    int position = core::kReportedPositions.first;
    for (int category : core::kReportedCategories) {
        game.Reported_Level[position++] = game.Research_Level[category];
    }
    Clear_For_New_Week(game);
    Advance_Turn_Date(game);
    for (int slot : core::kMissionSlots) core::Zero_Raid(game, slot);
    map::Refresh_Airfield_Icons(game);
    const bool client = game.Game_Mode == core::kModeClient;
    if (client) {
        campaign::Close_War_Diary(game);
    } else {
        campaign::Record_Victory_Status(game);
    }

    game.views().main_window().lay_out_for_phase();
    // The client takes the week's sun times from its own table and the moon and the clouds from
    // the host, whose weather (220) came before the turn.
    if (client) {
        simulation::Take_Sun_Times(game);
        simulation::Show_Weather(game);
    } else {
        simulation::Set_Sun_Times(game);
    }
    // Planning opens on a clean map: the night's range ring goes with the maps' drawings, and
    // the map's loading draws the radar arcs again.
    game.views().main_window().clear_map_drawings();
    map::Load_Map(game);
    simulation::Update_Clock_Display(game);

    campaign::Victory_Status(game);
    campaign::Update_Tech_Difference(game);
    campaign::Reinforcements(game, campaign::kArrivals);
    campaign::Reinforcements(game, campaign::kWithdrawals);
    if (game.Game_Mode == core::kModeHost) {
        game.Net_Message = core::Raid_Roll_Totals_Message(game);
        core::Send_Message(game, core::kKindMessage, game.Net_Message);
    }

    // The client turns the week when the host tells it to, the last one too, so that it ends
    // the campaign with the host.
    if (!client) {
        game.Net_Message = core::Game_State_Change_Message(core::kStatePlanning);
        core::Send_Message(game, core::kKindMessage, game.Net_Message);
        game.Net_Message = core::Run_New_Turn_Message();
        core::Send_Message(game, core::kKindMessage, game.Net_Message);
    }
    // The turn is told: both computers plan the next week.
    game.Network_Moment = core::NetworkMoment::Planning;
    if (Campaign_Over(game)) {
        if (game.Test_Level < 1) {
            End_Automatic_Game(game);
        } else {
            game.views().main_window().end_of_game();
        }
        return;
    }
    campaign::Calculate_CommandPoints(game);
    // The planning map's own city pictures from its first frame: last night's bombing marks
    // go, and this week's directive city shows, whether or not the report is closed first.
    map::Show_Cities(game, map::kCitiesNormal);
    if (!campaign::Week_Event_From_Other_Computer(game)) campaign::Monthly_Replacements(game);
    if (game.AI_Side == core::kBothSides) core::Set_Timer(game, core::NightTimer::Test, true);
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
        if (game.Game_Mode == core::kModeHost) {
            game.Net_Message = core::Raid_Result_Record_Message(i, result);
            core::Send_Message(game, core::kKindMessage, game.Net_Message);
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

bool Campaign_Over(const core::GameState& state) {
    return state.Current_Week > kLastWeek;
}

void Clear_Campaign_Points(core::Game& game) {
    game.Events_CP = 0;
    game.British_Command_Points = 0;
    game.German_Command_Points = 0;
}

void New_Turn(core::Game& game) {
    core::Log_Trace(game, "** New_Turn");
    // Marked for its whole run, also when a step ends it early, and given back as it was found
    // (a weekly turn inside one of its waits ends before it does).
    struct Running {
        core::Game& game;
        bool before;
        explicit Running(core::Game& g) : game(g), before(g.Weekly_Turn_Running) {
            game.Weekly_Turn_Running = true;
        }
        ~Running() { game.Weekly_Turn_Running = before; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    } running(game);
    Close_Night(game);

    if (game.Raid_Result_Count > 0) {
        if (!Receives_Results(game)) Score_Raids(game);
    } else {
        Score_Empty_Week(game);
    }

    map::Draw_Raid_Route(game, 1, 0);
    game.Game_State = core::kStatePlanning;
    // The unit list opens on its Alert tab, shown as selected.
    panels::lblAlert_Click(game, 0);

    if (game.Game_Mode == core::kModeEmail && game.Player_Side == core::kGerman) {
        Hand_Over_Email_Turn(game);
        return;
    }
    Roll_Over(game);
}

}  // namespace game
