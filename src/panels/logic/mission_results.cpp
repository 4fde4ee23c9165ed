#include "panels/logic/mission_results.h"

#include <algorithm>

#include "core/game.h"
#include "core/names.h"
#include "core/numbers.h"
#include "core/sound_effects.h"
#include "core/text.h"
#include "panels/logic/campaign_chart.h"

namespace panels {

namespace {

constexpr int kIntruder = 4;

// The result the report shows. The callers keep Result_Page within 1..Raid_Result_Count; a page
// outside it reads the nearest result rather than past the records.
const core::Raid_Result& shown_result(const core::GameState& state) {
    const int last =
        std::min<int>(state.Raid_Result_Count, static_cast<int>(state.Raid_Results.size()) - 1);
    return state.Raid_Results[static_cast<size_t>(std::clamp<int>(state.Result_Page, 1, last))];
}

// Records arrive from the other computer and from files: only 1..100 name a location.
bool names_location(int target) {
    return core::kLocations.contains(target);
}

bool page_has_target(const core::GameState& state, int page) {
    return page >= 1 && page < static_cast<int>(state.Raid_Results.size()) &&
           state.Raid_Results[static_cast<size_t>(page)].Target > 0;
}

int result_count(const core::GameState& state) {
    return std::min<int>(state.Raid_Result_Count, static_cast<int>(state.Raid_Results.size()) - 1);
}

// Steps Result_Page by `step` (wrapping) until a result with a target, at most count + 2 times.
void walk_results(core::Game& game, int step) {
    const int count = result_count(game);
    int n = 0;
    do {
        int page = game.Result_Page + step;
        if (page < 1) page = count;
        if (page > count) page = 1;
        game.Result_Page = core::narrow<int16_t>(page);
        if (page_has_target(game, page)) break;
        ++n;
    } while (n < count + 2);
    if (page_has_target(game, game.Result_Page)) Mission_Results(game, 2);
}

}  // namespace

core::Mission_Results_Display Mission_Results_Display_Of(const core::GameState& state) {
    core::Mission_Results_Display d;
    const int count = result_count(state);
    if (count <= 0) {
        d.lblTypeM = "Mission Type: None";
        d.lblTName2 = "Target: None";
        d.lblTDamage = "Target Damage: 0";
        d.lblNUnits = "Number of Bombers: 0";
        d.lblFLosses = "Mission Combat Losses: 0";
        d.lblFLossesT = "Total RAF Losses for Today: 0";
        d.lblELosses = "Total Luftwaffe Losses for Today: 0";
    } else {
        const core::Raid_Result& r = shown_result(state);
        d.lblTypeM = "Mission Type: " + core::Mission_Type_Name(r.Mission_Type);
        d.lblTName2 = names_location(r.Target)
                          ? "Target: " + core::Trim(state.Targets[r.Target].Name.str())
                          : std::string("Target: None");
        d.lblTDamage = "Target Damage: " + core::Str(r.Bomb_Damage) +
                       (r.Mission_Type == kIntruder ? "%" : " acres");
        d.lblNUnits = "Number of Bombers: " + core::Str(r.Aircraft);
        d.lblFLosses = "Mission Combat Losses: " + core::Str(r.British_Destroyed);
        d.lblFLossesT = "Total RAF Losses for Today: " + core::Str(state.British_Losses_Today);
        d.lblELosses = "Total Luftwaffe Losses for Today: " + core::Str(state.German_Losses_Today);
    }
    for (int i = 0; i < 3; ++i) {
        const bool enabled = i == kWarDiaryButton ? count >= 1 : count >= 2;
        d.imgChange[static_cast<size_t>(i)] = {
            enabled ? kChangeFaces[i].normal : kChangeFaces[i].disabled, enabled};
    }
    return d;
}

void Mission_Results(core::Game& game, int mode) {
    core::MainWindowView& view = game.views().main_window();
    view.show_mission_results(Mission_Results_Display_Of(game));
    if (mode == 2 || game.Current_Week < 2) {
        view.hide_dieroll_averages();
        // Before week 2 nothing is charted: whatever another game drew (its weeks' figures and
        // markers, after a new game or the load of a week-1 game) comes off the chart.
        if (mode != 2) view.reset_chart();
        return;
    }
    view.draw_campaign_chart(Campaign_Chart_Of(game));
}

void imgChange_Click(core::Game& game, int index) {
    core::Play_SFX(game, core::kClickSound);
    if (game.Raid_Result_Count <= 0) return;
    switch (index) {
        case kPreviousRaid:
            walk_results(game, -1);
            break;
        case kNextRaid:
            walk_results(game, 1);
            break;
        case kWarDiaryButton:
            game.views().main_window().show_war_diary_viewer();
            break;
        default:
            break;
    }
}

}  // namespace panels
