#include "campaign/raid_report.h"

#include <cstddef>
#include <cstdint>

#include "campaign/war_diary.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/text.h"

namespace campaign {

namespace {

using core::Str;

// The raid's result record number, or 0 when its index is not one of the night's records.
std::size_t result_index(const core::GameState& state, const core::Mission& raid) {
    const int index = raid.Result_Index;
    if (index < 1 || index > state.Raid_Result_Count) return 0;
    if (static_cast<std::size_t>(index) >= state.Raid_Results.size()) return 0;
    return static_cast<std::size_t>(index);
}

int german_sum(const core::CauseArray<int16_t>& tally) {
    return tally[core::kCauseNightFighter] + tally[core::kCauseBomberFire] +
           tally[core::kCauseLanding];
}

void clear_negatives(core::CauseArray<int16_t>& tally, int first, int last) {
    for (int cause = first; cause <= last; ++cause) {
        if (tally[cause] < 0) tally[cause] = 0;
    }
}

}  // namespace

float Raid_Loss_Rate(const core::GameState& state, int mission) {
    const core::Mission& raid = state.Missions[mission];
    const std::size_t index = result_index(state, raid);
    const int aircraft = index != 0 ? state.Raid_Results[index].Aircraft : 0;
    if (aircraft < 1) return 0.0F;
    return core::narrow<float>(static_cast<double>(raid.British_Destroyed_Total) / aircraft *
                               100.0);
}

std::vector<std::string> Raid_Report_Lines(const core::GameState& state, int mission) {
    const core::Mission& raid = state.Missions[mission];
    const float rate = Raid_Loss_Rate(state, mission);
    // A raid planned without a target has no name to show: the field stays blank.
    const std::string target_name = core::kLocations.contains(raid.Target)
                                        ? state.Targets[raid.Target].Name.str()
                                        : std::string(20, ' ');
    const std::string damage_unit = raid.Mission_Type == core::kMissionIntruder ? "%" : " acres";
    // A percentage with its tenths and a digit before the point: "0.4%", "15.0%".
    const std::string rate_text =
        rate > 0 ? core::Format(static_cast<double>(rate), "0.0") + "%" : "0%";
    const bool raid_slot = core::kBritishRaids.contains(mission);
    const int interceptions = raid_slot ? state.Raid_Interceptions[mission] : 0;
    const int attacks = raid_slot ? state.Raid_Attacks[mission] : 0;
    const auto& destroyed = raid.British_Destroyed;
    const auto& damaged = raid.British_Damaged;
    using core::kCauseBomberFire, core::kCauseDayFighter, core::kCauseFlak, core::kCauseLanding,
        core::kCauseNightFighter;
    return {
        "",
        std::string(30, '*') + "Raid " + core::Trim(raid.Name) + std::string(30, '*'),
        "Target Name: " + target_name,
        "Time Over Target: " + raid.Time_Over_Target,
        "Target Damage: " + Str(raid.Bomb_Damage) + damage_unit,
        "Raid Loss Rate:  " + rate_text,
        "",
        "RAF Aircraft Destroyed: " + Str(raid.British_Destroyed_Total),
        "    Flak:            " + Str(destroyed[kCauseFlak]),
        "    Nightfighter: " + Str(destroyed[kCauseNightFighter] + destroyed[kCauseBomberFire]),
        "    Day Fighter: " + Str(destroyed[kCauseDayFighter]),
        "    Landing:      " + Str(destroyed[kCauseLanding]),
        "",
        "RAF Aircraft Damaged: " + Str(raid.British_Damaged_Total),
        "    Flak:            " + Str(damaged[kCauseFlak]),
        "    Nightfighter: " + Str(damaged[kCauseNightFighter] + damaged[kCauseBomberFire]),
        "    Day Fighter: " + Str(damaged[kCauseDayFighter]),
        "    Landing:      " + Str(damaged[kCauseLanding]),
        "",
        "German Aircraft Destroyed: " + Str(german_sum(raid.German_Destroyed)),
        "    Bomber Fire:  " + Str(raid.German_Destroyed[kCauseBomberFire]),
        "    Nightfighters: " + Str(raid.German_Destroyed[kCauseNightFighter]),
        "",
        "German Aircraft Damaged: " + Str(german_sum(raid.German_Damaged)),
        "    Bomber Fire:  " + Str(raid.German_Damaged[kCauseBomberFire]),
        "    Nightfighters: " + Str(raid.German_Damaged[kCauseNightFighter]),
        "",
        "Nachtjagd Interceptions: " + Str(interceptions),
        "Nachtjagd Attacks:         " + Str(attacks),
        std::string(70, '*'),
        "",
    };
}

void Raid_Report(core::Game& game, int mission) {
    core::Mission& raid = game.Missions[mission];
    clear_negatives(raid.British_Destroyed, core::kCauses.first, core::kCauses.last);
    clear_negatives(raid.British_Damaged, core::kCauses.first, core::kCauses.last);
    clear_negatives(raid.German_Destroyed, core::kCauseNightFighter, core::kCauseLanding);
    clear_negatives(raid.German_Damaged, core::kCauseNightFighter, core::kCauseLanding);

    for (const std::string& line : Raid_Report_Lines(game, mission)) Diary_Entry(game, line);

    const std::size_t index = result_index(game, raid);
    if (index == 0) return;
    core::Raid_Result& result = game.Raid_Results[index];
    result.Bomb_Damage = raid.Bomb_Damage;
    result.British_Destroyed = raid.British_Destroyed_Total;
    result.British_Damaged = raid.British_Damaged_Total;
    result.German_Destroyed = core::narrow<int16_t>(german_sum(raid.German_Destroyed));
    result.German_Damaged = core::narrow<int16_t>(german_sum(raid.German_Damaged));
}

}  // namespace campaign
