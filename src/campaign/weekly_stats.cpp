#include "campaign/weekly_stats.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "campaign/war_diary.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/numbers.h"
#include "core/records.h"
#include "core/send_message.h"
#include "core/text.h"
#include "core/views.h"

namespace campaign {

namespace {

constexpr double kStatsPercent = 100;

// `part` of `whole` in percent, as a single.
float Percent_Of(double part, double whole) {
    return core::narrow<float>(part / whole * kStatsPercent);
}

std::string Rule(std::size_t count, char mark) {
    return std::string(count, mark);
}

std::string Pemberwick_Header() {
    return Rule(14, '*') + "Personal Message from Orvand Pemberwick" + Rule(14, '*');
}

void Empty_Entries(core::Game& game, int count) {
    for (int i = 0; i < count; ++i) Diary_Entry(game, "");
}

// The head of government's verdict on this week's bombing directive.
void Directive_Verdict(core::Game& game) {
    const int city = game.Directive_Target;
    const std::string name =
        core::kLocations.contains(city) ? core::RTrim(game.Targets[city].Name.view()) : "";
    Empty_Entries(game, 2);
    Diary_Entry(game, Pemberwick_Header());
    if (game.Directive_Failed != 0) {
        game.Message_Text =
            "Mr. Pemberwick is very unhappy with Bomber Command for their failure to adequately "
            "bomb " +
            name + "!";
    } else {
        game.Message_Text =
            "Mr. Pemberwick is proud of Bomber Command for their courageous raid on " + name + "!";
    }
    Diary_Entry(game, game.Message_Text);
}

// The warning after a week of too little British activity.
void Low_Activity_Warning(core::Game& game) {
    Empty_Entries(game, 2);
    Diary_Entry(game,
                "During last week's period of low RAF activity, Luftwaffe morale and operational "
                "readiness improved!");
    Empty_Entries(game, 2);
    Diary_Entry(game, Pemberwick_Header());
    Diary_Entry(game,
                "Mr. Pemberwick is very disappointed with last night's lack of real activity and "
                "wonders if the Commander of Bomber Command should be replaced!");
}

// The extra weight of the special locations, shown as bonus points; no rule uses it.
int64_t Shown_Bonus_Points(const core::GameState& state) {
    const double weighted =
        0.5 * state.Target3_Acres + 2.0 * state.Target31_Acres + 0.5 * state.AcresF;
    return core::to_whole<int64_t>(core::Int(weighted / 10));
}

// The campaign's German losses and damage by cause, for the developer.
void German_Losses_By_Cause(core::Game& game) {
    const struct {
        std::string_view label;
        const core::CauseArray<int16_t>& tally;
        int cause;
    } lines[] = {
        {"   Total Landing Losses: ", game.German_Destroyed, core::kCauseLanding},
        {"   Total Damaged during Landing: ", game.German_Damaged, core::kCauseLanding},
        {"   Total Losses from Bomber Fire: ", game.German_Destroyed, core::kCauseBomberFire},
        {"   Total Damaged by Bomber Fire: ", game.German_Damaged, core::kCauseBomberFire},
        {"   Total Losses from RAF Nightfighters: ", game.German_Destroyed,
         core::kCauseNightFighter},
        {"   Total Damaged by RAF Nightfighters: ", game.German_Damaged, core::kCauseNightFighter},
    };
    for (const auto& line : lines) {
        Diary_Entry(game, std::string(line.label) + core::Str(line.tally[line.cause]));
    }
}

}  // namespace

void Reset_Chart(core::Game& game) {
    for (int week : core::kCampaignWeeks) game.Campaign_Weeks[week] = core::Week_Stats{};
    game.views().main_window().reset_chart();
}

void Record_Week_Stats(core::Game& game, const Night_Record& night) {
    core::Week_Stats& week = game.Campaign_Weeks[game.Current_Week];
    if (night.raids_flew) {
        game.Net_Message =
            core::Week_Summary_Message(game, night.sorties, night.losses_before_recovery);
        core::Send_Message(game, core::kKindMessage, game.Net_Message);
        game.Net_Message = core::Week_Stats_Tail_Message(game.Current_Week, week);
        core::Send_Message(game, core::kKindMessage, game.Net_Message);
    } else {
        week = core::Week_Stats{};
    }
    week.Area_Destroyed = game.Area_Destroyed;
    week.Sorties = night.raids_flew ? core::narrow<int16_t>(night.sorties) : int16_t{0};
    week.Illumination = game.Night_Illumination.value_or(game.Illumination);
    game.Night_Illumination.reset();
    week.Victory_Points = game.Victory_Points;
    if (night.raids_flew && night.sorties > 0) {
        week.Night_Loss_Rate = Percent_Of(night.losses_before_recovery, night.sorties);
    }
    // Without raids the campaign's rate is written only when there are losses to show.
    const bool has_rate = game.British_Sorties > 0 && (night.raids_flew || game.British_Losses > 0);
    if (has_rate) week.British_Loss_Rate = Percent_Of(game.British_Losses, game.British_Sorties);
}

std::string Loss_Rate_Text(float rate) {
    return core::Format(static_cast<double>(rate), "0.0") + "%";
}

void Record_Victory_Status(core::Game& game) {
    if (game.Directive_Target > 0) Directive_Verdict(game);
    if (game.Morale_Check_Result > 0) Low_Activity_Warning(game);

    game.British_Loss_Rate =
        game.British_Sorties < 1 ? 0.0F : Percent_Of(game.British_Losses, game.British_Sorties);
    const bool developer = game.Test_Level < 1;

    Empty_Entries(game, 2);
    Diary_Entry(game, Rule(16, '=') + "Current Campaign Results" + Rule(15, '='));
    Diary_Entry(game, "Total Area Destroyed to Date: " + core::Str(game.Area_Destroyed));
    Diary_Entry(game, "Victory Points: " + core::Str(game.Victory_Points));
    Diary_Entry(game, "Bonus Points: " + core::Str(Shown_Bonus_Points(game)));
    Diary_Entry(game, "Penalty Points: " + core::Str(game.Penalty_Points));
    if (developer) {
        Diary_Entry(game, "German Bonus Points: " + core::Str(game.German_Bonus_Points));
    }
    Diary_Entry(game, "Total British Sorties to Date: " + core::Str(game.British_Sorties));
    Diary_Entry(game, "Total British Losses to Date: " + core::Str(game.British_Losses));
    Diary_Entry(game, "Current British Loss Rate: " + Loss_Rate_Text(game.British_Loss_Rate));
    Diary_Entry(game, "Total Luftwaffe Losses to Date: " + core::Str(game.German_Losses));
    if (developer) German_Losses_By_Cause(game);
    Empty_Entries(game, 1);
    Diary_Entry(game, Rule(24, '*') + " End of War Diary Entry " + Rule(24, '*'));
    Close_War_Diary(game);
}

}  // namespace campaign
