#include "frontend/frm_settings_model.h"

#include "core/game.h"
#include "core/scenario_settings.h"

namespace frontend {

namespace {

const std::vector<std::string> kDifficulties = {"Historical", "Very Easy", "Easy", "Hard",
                                                "Very Hard"};
const std::vector<std::string> kAvailability = {"Historical", "Early", "None"};
const std::vector<std::string> kSetups = {"Historical", "Random", "Player-Directed"};
const std::vector<std::string> kCompositions = {"Historical", "Pure"};

}  // namespace

const char* Setting_Caption(int k) {
    static constexpr const char* kCaptions[kSettingCount] = {"German Difficulty",
                                                             "British Difficulty",
                                                             "He 219 Availability",
                                                             "German Setup",
                                                             "British Nightfighter Availability",
                                                             "Gruppe Composition"};
    return k >= 0 && k < kSettingCount ? kCaptions[k] : "";
}

const std::vector<std::string>& Setting_Items(int k) {
    switch (k) {
        case kGermanDifficultyRow:
        case kBritishDifficultyRow:
            return kDifficulties;
        case kHe219Row:
        case kBritishNFRow:
            return kAvailability;
        case kGermanSetupRow:
            return kSetups;
        default:
            return kCompositions;
    }
}

int16_t& Setting_Variable(core::GameState& state, int k) {
    switch (k) {
        case kGermanDifficultyRow:
            return state.German_Difficulty;
        case kBritishDifficultyRow:
            return state.British_Difficulty;
        case kHe219Row:
            return state.He219_Availability;
        case kGermanSetupRow:
            return state.German_Setup;
        case kBritishNFRow:
            return state.British_NF_Availability;
        default:
            return state.Gruppe_Composition;
    }
}

int16_t Setting_Variable(const core::GameState& state, int k) {
    return Setting_Variable(const_cast<core::GameState&>(state), k);
}

std::optional<std::string> Difficulty_Word(int code) {
    if (code < 0 || code >= static_cast<int>(kDifficulties.size())) return std::nullopt;
    return kDifficulties[code];
}

std::optional<std::string> Mirrored_Difficulty_Word(int code) {
    if (code < 1 || code > 4) return std::nullopt;
    return kDifficulties[5 - code];
}

void Apply_Settings_Defaults(core::GameState& state) {
    if (state.Game_Mode != core::kModeComputer || state.Current_Week != 1) return;
    if (state.Player_Side == core::kBritish) {
        state.British_Difficulty = core::kDifficultyEasy;
    } else if (state.Player_Side == core::kGerman) {
        state.Gruppe_Composition = core::kCompositionPure;
    }
}

bool Settings_Locked(const core::GameState& state) {
    return state.Current_Week > 1 || state.Game_Mode == core::kModeClient ||
           (state.Game_Mode == core::kModeEmail && state.Player_Side == core::kGerman);
}

int Own_Difficulty_Row(const core::GameState& state) {
    return state.Player_Side == core::kBritish ? kBritishDifficultyRow : kGermanDifficultyRow;
}

std::optional<std::string> Locked_Difficulty_Text(const core::GameState& state) {
    int own = 0;
    int opponent = 0;
    if (state.Player_Side == core::kGerman) {
        own = state.German_Difficulty;
        opponent = state.British_Difficulty;
    } else if (state.Player_Side == core::kBritish) {
        own = state.British_Difficulty;
        opponent = state.German_Difficulty;
    } else {
        return std::nullopt;
    }
    if (opponent == 0) return Difficulty_Word(own);
    return Mirrored_Difficulty_Word(opponent);
}

}  // namespace frontend
