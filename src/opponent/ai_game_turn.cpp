#include "opponent/ai_game_turn.h"

#include <cstdint>
#include <string>

#include "core/ai_log.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/wait.h"
#include "opponent/ai_airfields.h"
#include "opponent/ai_effectiveness.h"
#include "opponent/ai_flak.h"
#include "opponent/ai_mission_planning.h"
#include "opponent/ai_posture.h"
#include "opponent/ai_readiness.h"
#include "opponent/ai_reinforcements.h"
#include "opponent/ai_research.h"
#include "opponent/ai_select_targets.h"
#include "opponent/ai_upgrades.h"

namespace opponent {

namespace {

// Gruppen move to their planned airfields in the weeks before this one.
constexpr int kLastTransferWeek = 3;
constexpr int kDeveloperLevel = 0;

void log_turn_start(core::Game& game) {
    core::Log& log = game.ai_log();
    log.blank_line();
    log.write_line("////////////////////// AI GAME TURN: " + core::Str(game.Current_Week) +
                   "////////////////////////");
    log.blank_line();
    if (game.AI_Side == core::kBritish) {
        log.write_line("AI PLAYER: BRITISH");
        log.write_line("COMMAND POINTS THIS TURN: " + core::Str(game.British_Command_Points));
    } else if (game.AI_Side == core::kGerman) {
        log.write_line("AI PLAYER: GERMAN");
        log.write_line("COMMAND POINTS THIS TURN: " + core::Str(game.German_Command_Points));
    }
}

void log_posture(core::Game& game) {
    core::Log& log = game.ai_log();
    if (game.AI_Side == core::kBritish) {
        log.blank_line();
        log.write_line("BRITISH AI PLAYER: " + std::string(Posture_Word(game.AI_Posture)));
        log.write_line("RAID POINTS: " + core::Str(game.AI_Raid_Points));
    } else if (game.AI_Side == core::kGerman) {
        log.blank_line();
        log.write_line("GERMAN AI PLAYER: " + std::string(Posture_Word(game.AI_Posture)));
    }
}

}  // namespace

bool AI_Game_Turn(core::Game& game) {
    // The side this turn plans for, whatever a developer's press makes of AI_Side meanwhile.
    const int16_t side = game.AI_Side;
    if (AI_Logging(game)) log_turn_start(game);
    game.Game_State = core::kStateRaidPlanner;

    AI_Conduct_RD(game);
    AI_Select_Targets(game);
    Choose_Posture(game);

    if (AI_Logging(game)) log_posture(game);
    if (game.Test_Level < 1) {
        if (game.Test_Level == kDeveloperLevel) {
            game.views().main_window().show_posture_marker(game.AI_Side, game.AI_Posture,
                                                           game.BForces);
        }
        if (!core::Wait_Milliseconds(game, kPostureWaitMs)) return true;
    }
    // A developer's AI-Off or AI-On pressed during the wait holds once the wait is over: AI-Off
    // ends the turn before its next decision; after AI-On the turn plans on for its side and
    // leaves AI_Side as pressed.
    const int16_t pressed = game.AI_Side;
    if (pressed == 0 && side != 0) {
        game.Game_State = core::kStatePlanning;
        if (AI_Logging(game)) game.ai_log().write_line("AI SWITCHED OFF: PLANNING STOPPED.");
        return false;
    }
    game.AI_Side = side;

    if (game.AI_Side == core::kGerman) {
        AI_Repair_Airfields(game);
        if (game.Current_Week <= kLastTransferWeek) AI_Transfer_Gruppen(game);
        AI_Assign_Flak(game);
    }

    AI_Upgrade_Units(game, game.AI_Side);
    AI_Add_Reinforcements(game, game.AI_Side);
    AI_Increase_Effectiveness(game);
    AI_Review_Readiness(game);

    if (game.AI_Side == core::kBritish) {
        AI_Mission_Planning(game);
        AI_Rest_Or_Train(game);
    }

    game.Game_State = core::kStatePlanning;
    game.AI_Side = pressed;
    if (AI_Logging(game)) game.ai_log().write_line("AI PLANNING IS COMPLETE!....");
    return true;
}

}  // namespace opponent
