#include "panels/logic/main_window_model.h"

#include "core/game.h"
#include "core/numbers.h"

namespace panels {

const char* Difficulty_Word(int player_side, int british_difficulty, int german_difficulty) {
    static constexpr const char* kOwn[] = {"- Historical", "- Very Easy", "- Easy", "- Hard",
                                           "- Very Hard"};
    static constexpr const char* kReversed[] = {"", "- Very Hard", "- Hard", "- Easy",
                                                "- Very Easy"};
    if (player_side != core::kBritish && player_side != core::kGerman) return "";
    const int own = player_side == core::kGerman ? german_difficulty : british_difficulty;
    const int opponent = player_side == core::kGerman ? british_difficulty : german_difficulty;
    if (opponent == 0) return own >= 0 && own <= 4 ? kOwn[own] : "";
    return opponent >= 1 && opponent <= 4 ? kReversed[opponent] : "";
}

std::string Game_Title(const core::GameState& state) {
    static constexpr const char* kPrefix[] = {"", "Single-player ", "Multi-player (Host) ",
                                              "Multiplayer (Caller) ", "Play-by-Email "};
    if (state.Game_Mode < 1 || state.Game_Mode > 4) return {};
    return std::string(kPrefix[state.Game_Mode]) +
           Difficulty_Word(state.Player_Side, state.British_Difficulty, state.German_Difficulty);
}

void Select_Side(core::Game& game) {
    game.views().main_window().select_side();
    // The first Gruppe's unit panel and the raid panel come with the unit and raid panels.
    game.Current_Mission = 31;
}

}  // namespace panels
