#include "panels/logic/main_window_model.h"

#include "core/game.h"
#include "core/numbers.h"
#include "core/utilities.h"
#include "map/logic/location_icons.h"
#include "map/logic/night_map.h"
#include "map/logic/raid_display.h"
#include "panels/logic/unit_and_raid_panels.h"
#include "panels/logic/unit_orders.h"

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
    // Only the British player sees the week's directive city as such: the cities follow the side,
    // which a network game sets only after the game it resumes is loaded.
    map::Show_Cities(game, map::kCitiesNormal);
    if (game.Player_Side == core::kGerman) {
        // The first Gruppe at Alert or Committed; with none, nothing is shown and the current
        // unit is left past the Gruppen.
        for (game.Current_Unit = core::kGermanUnits.first;
             game.Current_Unit <= core::kGermanUnits.last; ++game.Current_Unit) {
            const core::Unit& u = game.Units[game.Current_Unit];
            if (core::Unit_Available(game, game.Current_Unit, game.Player_Side) &&
                (u.Status == core::kStatusAlert || u.Status == core::kStatusCommitted)) {
                Get_Unit(game, game.Current_Unit, 1);
                Unit_Stats(game, game.Current_Unit);
                break;
            }
        }
    }
    game.Current_Mission = core::kBritishRaids.first;
    if (game.Missions[game.Current_Mission].Mission_Type > 0)
        map::Get_Raid(game, game.Current_Mission);
}

}  // namespace panels
