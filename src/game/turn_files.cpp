#include "game/turn_files.h"

#include "core/game_messages.h"
#include "core/state.h"
#include "game/weekly_turn.h"

namespace game {

namespace {

// What the file is, in the words of the notice.
std::string what_the_file_is(const core::GameState& state) {
    const std::string week = std::to_string(state.Current_Week);
    switch (Turn_File_Stage(state)) {
        case TurnFileStage::Planning:
            return "the planning of week " + week + ", before its night";
        case TurnFileStage::NightUnderWay:
            return "a game saved during the night of week " + week;
        case TurnFileStage::NightFlown:
            break;
    }
    if (!Journal_Holds_Its_Night(state)) {
        return "the end of the night of week " + week + ", without its record";
    }
    return "the German night of week " + week;
}

bool may_load(const core::GameState& state, int side) {
    const TurnFileStage stage = Turn_File_Stage(state);
    if (side == core::kBritish) {
        return stage == TurnFileStage::NightFlown && Journal_Holds_Its_Night(state);
    }
    return stage == TurnFileStage::Planning;
}

}  // namespace

TurnFileStage Turn_File_Stage(const core::GameState& state) {
    if (state.Game_Hour == kHandOverHour && state.Game_Minute == kHandOverMinute) {
        return TurnFileStage::NightFlown;
    }
    bool results_of_its_week = false;
    for (std::size_t r = 1; r < state.Raid_Results.size(); ++r) {
        if (state.Raid_Results[r].Week == state.Current_Week) results_of_its_week = true;
    }
    if (state.Game_Hour == kDayStartHour && state.Game_Minute == 0 && !results_of_its_week) {
        return TurnFileStage::Planning;
    }
    return TurnFileStage::NightUnderWay;
}

bool Journal_Holds_Its_Night(const core::GameState& state) {
    return state.Replay_Count >= 1 && state.Replay_List.size() > 1 &&
           state.Replay_List[1] == core::Night_Begins_Message();
}

std::optional<std::string> Turn_File_Refusal(const core::GameState& state, int side) {
    if (side != core::kBritish && side != core::kGerman) return std::nullopt;
    if (may_load(state, side)) return std::nullopt;
    const char* expected = side == core::kBritish ? "a German night is expected."
                                                  : "a British turn before its night is expected.";
    return "This file is " + what_the_file_is(state) + "; " + expected;
}

}  // namespace game
