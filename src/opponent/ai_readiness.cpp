#include "opponent/ai_readiness.h"

#include <string>

#include "campaign/checks.h"
#include "core/ai_log.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/utilities.h"

namespace opponent {

namespace {

constexpr int kNoAircraftShare = 100;
constexpr int kTrainingBelowExperience = 76;
constexpr int kRestBelowMorale = 70;
constexpr int kRestBelowReadiness = 55;
constexpr int kRepairLimitPressed = 80;
constexpr int kRepairLimitSecondWeek = 20;
constexpr int kRepairLimitNormal = 40;
constexpr int kGermanRepairLimit = 40;
constexpr int kRestFromExperience = 80;
constexpr int kReadinessSquadronGroup = 1;

void log_stand_down(core::Game& game, const core::Unit& u, int status) {
    if (!AI_Logging(game)) return;
    game.ai_log().write_line("  " + core::Trim(u.Name.view()) +
                             (status == core::kStatusTraining ? " has been stood down for TRAINING"
                                                              : " has been placed on REST"));
}

int british_repair_limit(const core::Game& game) {
    if (campaign::Is_Fourth_Week(game) || game.Directive_Target > 0) return kRepairLimitPressed;
    if (campaign::Is_Second_Week(game)) return kRepairLimitSecondWeek;
    return kRepairLimitNormal;
}

}  // namespace

int Not_Mission_Capable(const core::Game& game, int unit) {
    const core::Unit& u = game.Units[unit];
    if (u.Total_Aircraft < 1) return kNoAircraftShare;
    int in_repair = 0;
    for (int group : core::kGroups) in_repair += u.AC_In_Repair[group];
    return core::to_whole(core::Int(static_cast<double>(in_repair) / u.Total_Aircraft * 100));
}

void AI_Review_Readiness(core::Game& game) {
    core::ai_log_heading(game, "REVIEW/CHANGE UNIT READINESS ...");
    const int british_limit = british_repair_limit(game);
    for (int unit : core::kUnits) {
        if (!core::Unit_Available(game, unit, game.AI_Side)) continue;
        core::Unit& u = game.Units[unit];
        int total = 0;
        for (int group : core::kGroups) total += u.AC_Ready[group] + u.AC_In_Repair[group];
        u.Total_Aircraft = core::narrow<int16_t>(total);
        const int share = Not_Mission_Capable(game, unit);
        const bool british = u.Side == core::kBritish;

        const auto stand_down = [&](bool when, int status) {
            if (u.Status == core::kStatusRecovery || !when) return;
            u.Status = static_cast<int16_t>(status);
            log_stand_down(game, u, status);
        };
        if (u.Status != core::kStatusRecovery) u.Status = core::kStatusAlert;
        stand_down(u.Experience < kTrainingBelowExperience, core::kStatusTraining);
        stand_down(u.Morale < kRestBelowMorale, core::kStatusRest);
        stand_down(u.Readiness < kRestBelowReadiness, core::kStatusRest);
        stand_down(
            british ? share > british_limit : u.Side == core::kGerman && share > kGermanRepairLimit,
            core::kStatusRest);
        if (british && game.Directive_Target > 0 && u.AC_Ready[kReadinessSquadronGroup] > 0) {
            u.Status = core::kStatusAlert;
        }
    }
}

void AI_Rest_Or_Train(core::Game& game) {
    if (game.AI_Side != core::kBritish) return;
    core::ai_log_heading(game, "AI PLACES UNASSIGNED SQN ON REST OR TRAINING...");
    for (int unit : core::kBritishUnits) {
        if (!core::Unit_Available(game, unit, game.AI_Side)) continue;
        core::Unit& u = game.Units[unit];
        if (u.Assigned_Mission != 0 || u.Status != core::kStatusAlert) continue;
        const int status =
            u.Experience >= kRestFromExperience ? core::kStatusRest : core::kStatusTraining;
        u.Status = static_cast<int16_t>(status);
        log_stand_down(game, u, status);
    }
}

}  // namespace opponent
