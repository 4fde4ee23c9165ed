#include "map/logic/map_display.h"

#include "core/game.h"
#include "core/numbers.h"
#include "map/logic/flight_map.h"

namespace map {

int Half_Size(float value) {
    return core::to_whole(core::Int(static_cast<double>(value) / 2));
}

void Load_Map(core::Game& game) {
    game.views().main_window().show_map_pictures(game.Day_Night == "Day");
}

// LATER: the radar range arcs, once radar sites are shown on the maps.
void Draw_Radar_Arcs(core::Game& /*game*/) {}

void Switch_Maps(core::Game& game) {
    const bool to_overview = game.Map_Zoomed == 1;
    game.Map_Zoomed = to_overview ? 0 : 1;
    game.views().main_window().show_overview_map(to_overview);
}

void Show_City_Markers(core::Game& game, bool show) {
    game.views().main_window().show_location_kind(core::kKindCity, show);
}

void Show_Airfield_Markers(core::Game& game, bool show) {
    game.views().main_window().show_location_kind(core::kKindAirfield, show);
}

void Draw_Raid_Route(core::Game& game, int mission, int mode) {
    // The German player never sees a British route: whatever he is shown removes it.
    if (game.Player_Side == core::kGerman) mode = kRouteRemove;
    if (mission == 0) return;
    if (mode == kRouteRemove) {
        game.views().main_window().clear_raid_route();
    } else if (mode == kRouteDraw) {
        if (const auto route = Raid_Route_Of(game, mission)) {
            game.views().main_window().show_raid_route(mission, *route);
        }
    }
}

void Show_Bombing(core::Game& game, float x, float y) {
    game.views().main_window().show_bombing(x, y);
}

void Load_Cursor(core::Game& game, int code) {
    game.views().main_window().set_cursor(code);
}

}  // namespace map
