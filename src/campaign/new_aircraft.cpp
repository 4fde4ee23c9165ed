#include "campaign/new_aircraft.h"

#include <cstdint>

#include "core/game.h"

namespace campaign {

std::vector<std::string> New_Aircraft_Names(const core::GameState& state, int week, int side) {
    std::vector<std::string> names;
    for (int code = kFirstAnnouncedType; code <= kLastAnnouncedType; ++code) {
        const core::Aircraft_Type& type = state.Aircraft_Types[code];
        if (type.Available_Turn == week && type.Side == side) names.push_back(type.Name.trimmed());
    }
    return names;
}

std::array<int, 6> Current_Models_For_Week(int week) {
    // Each base type moves on to a newer model at fixed weeks.
    const int do217 = week <= 3 ? 12 : 14;
    const int bf110 = week <= 5 ? 26 : week <= 9 ? 29 : week <= 14 ? 30 : 31;
    const int ju88 = week <= 22 ? 34 : week <= 35 ? 36 : 37;
    const int he219 = week <= 9 ? 38 : week <= 27 ? 39 : 42;
    const int bf109 = week <= 23 ? 47 : 48;
    const int fw190 = week <= 23 ? 49 : 50;
    return {do217, bf110, ju88, he219, bf109, fw190};
}

void Set_Current_Models(core::Game& game) {
    const auto models = Current_Models_For_Week(game.Current_Week);
    int i = 0;
    for (int position : core::kModelPositions) {
        game.Current_Models[position] = static_cast<int16_t>(models[i++]);
    }
}

void New_Aircraft(core::Game& game) {
    const core::FlowState::Shown_Week week{game.game_generation(), game.Current_Week,
                                           game.Player_Side};
    const core::FlowState::Shown_Week& shown = game.New_Aircraft_Shown;
    const bool told =
        shown.generation == week.generation && shown.week == week.week && shown.side == week.side;
    if (!told && !New_Aircraft_Names(game, game.Current_Week, game.Player_Side).empty()) {
        game.New_Aircraft_Shown = week;
        const uint64_t generation = game.game_generation();
        game.views().questions().new_aircraft_notice();
        // The player may have left this game while the notice was up.
        if (game.game_generation() != generation) return;
    }
    Set_Current_Models(game);
}

}  // namespace campaign
