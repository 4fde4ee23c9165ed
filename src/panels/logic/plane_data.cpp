#include "panels/logic/plane_data.h"

#include "core/game.h"
#include "core/numbers.h"
#include "core/text.h"

namespace panels {
namespace {

constexpr int kOneColumnWidth = 152, kTwoColumnWidth = 288;

bool plane_known_type(int type) {
    return type >= 0 && type <= core::kAircraftTypeCodes.last;
}

}  // namespace

std::array<std::string, 6> Plane_Data_Lines(const core::GameState& state, int type) {
    if (!plane_known_type(type)) return {};
    const core::Aircraft_Type& t = state.Aircraft_Types[type];
    return {t.Name.trimmed(),
            "Max Speed: " + core::Str(t.Speed),
            "Max Range: " + core::Str(t.Max_Range),
            "Firepower: " + core::Trim(core::Str(t.Main_Guns) + "/" + core::Str(t.Oblique_Guns) +
                                       "/" + core::Str(t.Defensive_Guns)),
            "EW: " + core::Str(t.EW),
            "Max Bomb Load: " + core::Str(t.Max_Bomb_Load)};
}

core::Plane_Data_Display Plane_Data_Of(const core::GameState& state, int Index) {
    core::Plane_Data_Display d;
    d.british = state.Player_Side == core::kBritish;
    const int first = state.Selected_Aircraft_Type, second = state.Replacement_Aircraft_Type;
    if (plane_known_type(first)) {
        d.pictures[0] = static_cast<int>(core::Val(state.Aircraft_Types[first].Image.view()));
    }
    if (plane_known_type(second)) {
        d.pictures[1] = static_cast<int>(core::Val(state.Aircraft_Types[second].Image.view()));
    }
    if (Index == 1) {
        d.width = kOneColumnWidth;
        d.left = 200;
        d.top = 400;
    } else if (Index == 2) {
        d.width = kTwoColumnWidth;
        d.left = 350;
        d.top = 250;
    }
    d.first = Plane_Data_Lines(state, first);
    d.second = Plane_Data_Lines(state, second);
    return d;
}

void Plane_Data(core::Game& game, int Index) {
    game.views().main_window().show_plane_data(Plane_Data_Of(game, Index));
}

void imgAirplane_MouseDown(core::Game& game, int Index, int Button) {
    game.Current_Staffel = static_cast<int16_t>(Index);
    auto& view = game.views().main_window();
    view.frame_staffel(Index);
    if (core::kGroups.contains(Index) && core::kUnits.contains(game.Current_Unit)) {
        game.Selected_Aircraft_Type = game.Units[game.Current_Unit].AC_Type[Index];
    }
    if (Button == kRightButton) {
        game.Replacement_Aircraft_Type = game.Selected_Aircraft_Type;
        Plane_Data(game, 1);
        view.hide_replacement_controls();
    } else {
        view.hide_plane_data();
    }
}

std::optional<std::string> Airplane_Tooltip(int player_side, int Index) {
    if (Index == 1) {
        return player_side == core::kGerman ? std::string("1. Staffel") : std::string();
    }
    if (Index >= 2 && Index <= 4) return std::to_string(Index) + ". Staffel";
    return std::nullopt;
}

}  // namespace panels
