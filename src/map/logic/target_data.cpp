#include "map/logic/target_data.h"

#include "core/game.h"
#include "core/numbers.h"
#include "core/target_damage.h"
#include "map/logic/location_icons.h"
#include "map/logic/map_scroll.h"
#include "map/logic/mission_icons.h"

namespace map {

namespace {

// Game_State up to this value is a day phase, the raid planner included.
constexpr int kTargetLastDayState = 15;
constexpr int kLargeMarker = 27;
constexpr int kSmallMarker = 23;
constexpr const char* kAirfieldPicture = "\\icons\\airfield2.ico";

bool day_phase(const core::GameState& state) {
    return state.Game_State <= kTargetLastDayState;
}

}  // namespace

core::Target_Panel_Text Airfield_Panel_Of(const core::GameState& state, int location) {
    const core::Target& target = state.Targets[location];
    return {" Airfield", target.Name.trimmed(), "Status: " + core::Str(target.Status) + "%",
            "Flak: 1"};
}

core::Target_Panel_Text City_Panel_Of(const core::GameState& state, int location) {
    const core::Target& target = state.Targets[location];
    return {" City", target.Name.trimmed(),
            "Damage: " + core::Str(core::Target_Damage(target)) + "%",
            "Flak: " + core::Str(target.Flak_Strength)};
}

core::Selection_Marker_Place Selection_Marker_Place_Of(float x, float y) {
    const double px = x;
    const double py = y;
    return {px - kLargeMarker / 2.0,     py - kLargeMarker / 2.0,         kLargeMarker,
            px / 2 - kSmallMarker / 2.0, py / 2 - kSmallMarker / 2.0 + 1, kSmallMarker};
}

void Show_Airfield_Data(core::Game& game, int location) {
    if (!core::kLocations.contains(location)) return;
    core::MainWindowView& view = game.views().main_window();
    Refresh_Airfield_Icons(game);
    view.raise_location_marks(location);
    view.show_target_panel(Airfield_Panel_Of(game.state(), location));
    if (day_phase(game.state())) {
        Mark_Target(game, location);
        return;
    }
    if (game.Player_Side != core::kGerman) return;
    const std::string highlight = Highlighted_Airfield_Icon_File(game.state(), location);
    if (!highlight.empty()) view.set_location_icons(location, highlight, highlight);
}

void Show_City_Data(core::Game& game, int location) {
    if (!core::kLocations.contains(location)) return;
    core::MainWindowView& view = game.views().main_window();
    view.raise_location_marks(location);
    view.show_target_panel(City_Panel_Of(game.state(), location));
    Mark_Target(game, location);
}

void Mark_Target(core::Game& game, int location) {
    if (!core::kLocations.contains(location)) return;
    core::MainWindowView& view = game.views().main_window();
    const core::Target& target = game.Targets[location];
    if (day_phase(game.state())) {
        view.place_selection_markers(Selection_Marker_Place_Of(target.X, target.Y));
    }
    // The location comes into the close map's view.
    Center_Object(game, target.X - 17, target.Y - 17);
    if (target.Kind == core::kKindAirfield) view.set_target_picture(kAirfieldPicture);
}

}  // namespace map
