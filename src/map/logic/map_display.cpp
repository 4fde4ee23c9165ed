#include "map/logic/map_display.h"

#include <cstdint>
#include <iterator>

#include "core/game.h"
#include "core/log.h"
#include "core/numbers.h"
#include "map/logic/flight_map.h"
#include "map/logic/map_scroll.h"

namespace map {

namespace {

// The zoom button of the main menu and its faces: 332 while the half-scale map is up, 334 while
// the full map is.
constexpr int kZoomButton = 2;
constexpr int kHalfMapFace = 332, kFullMapFace = 334;

}  // namespace

int Half_Size(float value) {
    return core::to_whole(core::Int(static_cast<double>(value) / 2));
}

void Load_Map(core::Game& game) {
    core::Log_Trace(game, "** Load Map...");
    game.Map_Scale = Overview_Scale();
    const bool full_map_up = game.Map_Zoomed == 1;
    core::MainWindowView& view = game.views().main_window();
    view.show_map_pictures(game.Day_Night == "Day");
    if (!full_map_up) {
        game.World_Point_X = game.World_Point_Y = kWorldPointMargin;
        game.Last_Map_Scroll_X = game.Last_Map_Scroll_Y = 0;
        game.World_Frame_Shape = Whole_Overview_Frame(true);
    }
    view.place_world_frame(game.World_Frame_Shape);
    Draw_Radar_Arcs(game);
}

core::Radar_Arcs Radar_Arcs_Of(const core::GameState& state) {
    // The coast's two navy arcs, then the dark red arcs round the radar sites.
    constexpr int32_t kNavy = 128 << 16;
    constexpr int32_t kDarkRed = 197;
    constexpr int kFullWidth = 7, kHalfWidth = 3;
    struct Row {
        float x, y, radius;
        int32_t colour;
        double start, half_start, end;
    };
    const auto site = [&state](int location, double start, double half_start, double end) {
        const core::Target& t = state.Targets[location];
        return Row{t.X, t.Y, 600, kDarkRed, start, half_start, end};
    };
    const Row rows[] = {{40, 555, 320, kNavy, 4, 4, 0.9},
                        {-60, 250, 300, kNavy, 6.1, 6.1, 3},
                        site(83, 1.1, 1.1, 3.5),
                        site(84, 1.6, 1.59, 2.72),
                        site(85, 1.87, 1.87, 3)};
    core::Radar_Arcs arcs;
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        arcs.full_map[i] = {r.x, r.y, r.radius, r.colour, kFullWidth, r.start, r.end};
        arcs.half_map[i] = {static_cast<float>(Half_Size(r.x)),
                            static_cast<float>(Half_Size(r.y)),
                            r.radius / 2,
                            r.colour,
                            kHalfWidth,
                            r.half_start,
                            r.end};
    }
    return arcs;
}

void Draw_Radar_Arcs(core::Game& game) {
    game.views().main_window().draw_radar_arcs(Radar_Arcs_Of(game));
}

void Switch_Maps(core::Game& game) {
    if (game.Map_Zoomed != 0 && game.Map_Zoomed != 1) return;
    core::Log_Trace(game, "** Switch Maps...");
    core::MainWindowView& view = game.views().main_window();
    core::World_Frame& frame = game.World_Frame_Shape;
    if (game.Map_Zoomed == 1) {
        game.Map_Zoomed = 0;
        view.show_overview_map(true);
        view.set_menu_face(kZoomButton, kHalfMapFace);
        frame = Whole_Overview_Frame(false);
        view.place_world_frame(frame);
        view.enable_world_map(false);
        view.set_menu_tooltip(kZoomButton, "Zoom-in (Click or Press 'C')");
        Draw_Radar_Arcs(game);
        view.set_map_move_timer(1, false);
        return;
    }
    game.Map_Zoomed = 1;
    view.show_overview_map(false);
    view.enable_world_map(true);
    view.set_menu_face(kZoomButton, kFullMapFace);
    view.set_menu_tooltip(kZoomButton, "Zoom-out (Click or Press 'C')");
    frame.Width = core::kWorldFrameWidth;
    frame.Height = core::kWorldFrameHeight;
    frame.Visible = true;
    view.place_world_frame(frame);
    view.place_range_corner(game.Last_Map_Scroll_X, game.Last_Map_Scroll_Y);
    Draw_Radar_Arcs(game);
    view.set_map_move_timer(1, true);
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
