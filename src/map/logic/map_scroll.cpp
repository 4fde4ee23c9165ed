#include "map/logic/map_scroll.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/event_loop.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/sound_effects.h"
#include "core/utilities.h"
#include "map/logic/cursors.h"
#include "map/logic/map_display.h"

namespace map {

namespace {

constexpr float kFullWidth = core::kFullMapWidth, kFullHeight = core::kFullMapHeight;
constexpr float kViewWidth = core::kMapViewportWidth, kViewHeight = core::kMapViewportHeight;
constexpr float kWorldWidth = core::kWorldMapWidth, kWorldHeight = core::kWorldMapHeight;

constexpr int kScrollSound = 11;
// Center_Object's margins inside the viewport; at night the top one clears the panels there.
constexpr float kScrollMargin = 30, kNightTopMargin = 200;
// Edge scrolling: the steps of the overview point, the beep, and the most the pointer may move
// between the two timers' ticks and still scroll.
constexpr float kEdgeStep = 10;
constexpr int kScrollBeepHz = 300, kScrollBeepMs = 50;
constexpr int kRestDistance = 5;
// Pending_Action's map modes that have their own pointer while the pointer rests on the map,
// and the raid target mode the planner's pointer sets.
constexpr int kScrollModePatrol = 16, kScrollModeIntercept = 50, kScrollModePlaceUnit = 120,
              kScrollModePickTarget = 90;
constexpr int kUnitList = 3;

// The edge bands in screen pixels, just inside the full map's viewport.
bool in_x_band(int x) {
    return (x >= 188 && x <= 198) || (x >= 986 && x <= 996);
}
bool in_y_band(int y) {
    return (y >= 69 && y <= 79) || (y >= 750 && y <= 760);
}
bool in_band(int x, int y) {
    const bool beside = y > 68 && y < 761;
    const bool along = x > 187 && x < 997;
    return (in_x_band(x) && beside) || (in_y_band(y) && along);
}

bool scroll_at_night(const core::Game& game) {
    return game.Game_State == core::kStatePulse || game.Game_State == core::kStateReplaying ||
           game.Game_State == core::kStateNightRunning;
}

// The full map shown at the scroll position being computed, the overview frame over it and the
// range-ring corner with it; the last scroll position takes it.
void apply_scroll(core::Game& game) {
    core::MainWindowView& view = game.views().main_window();
    view.scroll_full_map(game.Map_Scroll_X, game.Map_Scroll_Y);
    core::World_Frame& frame = game.World_Frame_Shape;
    frame.Left = game.Map_Scroll_X / game.Map_Scale;
    frame.Top = game.Map_Scroll_Y / game.Map_Scale;
    view.place_world_frame(frame);
    game.Last_Map_Scroll_X = game.Map_Scroll_X;
    game.Last_Map_Scroll_Y = game.Map_Scroll_Y;
}

// The overview point at the centre of the frame over the scroll position, kept off the edges.
void centre_world_point(core::Game& game) {
    const core::World_Frame& frame = game.World_Frame_Shape;
    const auto clamp = [](float v, float size) {
        return std::clamp(v, kWorldPointMargin, size - kWorldPointMargin);
    };
    game.World_Point_X =
        clamp(game.Map_Scroll_X / game.Map_Scale + frame.Width / 2.0F, kWorldWidth);
    game.World_Point_Y =
        clamp(game.Map_Scroll_Y / game.Map_Scale + frame.Height / 2.0F, kWorldHeight);
}

// An edge scroll's step of one coordinate of the overview point, kept off the edges.
float step_world_point(float value, float step, float size) {
    value += step;
    if (value <= 0) return kWorldPointMargin;
    if (value >= size) return size - kWorldPointMargin;
    return value;
}

std::string mouse_caption(int x, int y) {
    return "Mouse X: " + core::Str(x) + "   // Mouse Y: " + core::Str(y);
}

int pointer_for_mode(int pending_action) {
    switch (pending_action) {
        case kScrollModePatrol:
            return kCursorPatrol;
        case kScrollModeIntercept:
            return kCursorIntercept;
        case kScrollModePlaceUnit:
            return kCursorPickAirfield;
        default:
            return kCursorNormal;
    }
}

}  // namespace

float Overview_Scale() {
    return kFullWidth / kWorldWidth;
}

core::World_Frame Whole_Overview_Frame(bool visible) {
    return {1, 1, core::kWorldMapWidth - 6, core::kWorldMapHeight - 2, visible};
}

void picWorld_MouseUp(core::Game& game, float X, float Y) {
    if (game.Map_Zoomed == 0) return;
    game.World_Point_X = X;
    game.World_Point_Y = Y;
    game.Map_Scroll_X = X / kWorldWidth * kFullWidth - kViewWidth / 2;
    game.Map_Scroll_Y = Y / kWorldHeight * kFullHeight - kViewHeight / 2;
    if (kFullWidth - kViewWidth < game.Map_Scroll_X) game.Map_Scroll_X = kFullWidth - kViewWidth;
    if (game.Map_Scroll_X <= 0) game.Map_Scroll_X = 0;
    if (kFullHeight - kViewHeight < game.Map_Scroll_Y)
        game.Map_Scroll_Y = kFullHeight - kViewHeight;
    if (game.Map_Scroll_Y <= 0) game.Map_Scroll_Y = 0;
    game.Map_Scale = Overview_Scale();
    apply_scroll(game);
    game.views().main_window().place_range_corner(game.Last_Map_Scroll_X, game.Last_Map_Scroll_Y);
    core::Play_SFX(game, kScrollSound);
}

void Center_Object(core::Game& game, float X, float Y) {
    if (game.Map_Zoomed == 0) return;
    game.Map_Scale = Overview_Scale();
    game.Map_Scroll_X = game.Last_Map_Scroll_X;
    game.Map_Scroll_Y = game.Last_Map_Scroll_Y;
    if (X < 0 || Y < 0) return;
    const float L = game.Last_Map_Scroll_X, T = game.Last_Map_Scroll_Y;
    const float W = kViewWidth, H = kViewHeight;
    const float top_margin = scroll_at_night(game) ? kNightTopMargin : kScrollMargin;
    bool moved = false;
    if (L + W - kScrollMargin < X) {
        moved = true;
        game.Map_Scroll_X = W + X < kFullWidth ? X - W / 2 : kFullWidth - W;
    }
    // The left test looks at the last scroll position, not at the point.
    if (L + kScrollMargin > X) {
        moved = true;
        game.Map_Scroll_X = L - W / 2 > 0 ? X - W / 2 : 0;
    }
    if (T + H - kScrollMargin < Y) {
        moved = true;
        game.Map_Scroll_Y = H + Y < kFullHeight ? Y - H / 2 : kFullHeight - H;
    }
    if (T + top_margin > Y) {
        moved = true;
        game.Map_Scroll_Y = Y - H / 2 > 0 ? Y - H / 2 : 0;
    }
    game.Map_Scroll_X = std::max(game.Map_Scroll_X, 0.0F);
    game.Map_Scroll_Y = std::max(game.Map_Scroll_Y, 0.0F);
    if (!moved) return;
    apply_scroll(game);
    // The overview point as Zoom_In computes it, so that the next arrow key or edge scroll
    // continues from the view on screen.
    centre_world_point(game);
    game.views().main_window().place_range_corner(game.Last_Map_Scroll_X, game.Last_Map_Scroll_Y);
    core::Play_SFX(game, kScrollSound);
}

void Zoom_In(core::Game& game, float X, float Y) {
    game.Map_Scale = Overview_Scale();
    if (game.Map_Zoomed == 0 || X < 0 || Y < 0) return;
    const float W = kViewWidth, H = kViewHeight;
    if (X <= W / 2) {
        game.Map_Scroll_X = 0;
    } else {
        game.Map_Scroll_X = kFullWidth - W / 2 > X ? X - W / 2 : kFullWidth - W;
    }
    if (Y < H / 2) {
        game.Map_Scroll_Y = 0;
    } else {
        game.Map_Scroll_Y = kFullHeight - H / 2 > Y ? Y - H / 2 : kFullHeight - H;
    }
    game.Map_Scroll_X = std::max(game.Map_Scroll_X, 0.0F);
    game.Map_Scroll_Y = std::max(game.Map_Scroll_Y, 0.0F);
    game.World_Frame_Shape.Visible = true;
    apply_scroll(game);
    centre_world_point(game);
    game.views().main_window().place_range_corner(game.Last_Map_Scroll_X, game.Last_Map_Scroll_Y);
}

void tmrMapMove_Timer(core::Game& game, int Index, int cursor_x, int cursor_y) {
    if (game.Info_List_Kind == kUnitList && game.Player_Side == core::kBritish) return;
    game.Cursor_Point = {cursor_x, cursor_y};
    core::MainWindowView& view = game.views().main_window();
    if (Index == 1 && game.Map_Zoomed == 1) {
        game.Hover_Start_X = static_cast<float>(cursor_x);
        game.Hover_Start_Y = static_cast<float>(cursor_y);
        view.set_developer_title(mouse_caption(cursor_x, cursor_y));
        view.set_map_move_timer(2, false);
        if (in_band(cursor_x, cursor_y)) view.set_map_move_timer(2, true);
        Load_Cursor(game, pointer_for_mode(game.Pending_Action));
    }
    if (Index == 2 && game.Map_Zoomed == 1) {
        if (core::EventLoop* loop = game.event_loop()) loop->beep(kScrollBeepHz, kScrollBeepMs);
        view.set_map_move_timer(2, false);
        game.Hover_End_X = static_cast<float>(cursor_x);
        game.Hover_End_Y = static_cast<float>(cursor_y);
        const double moved = core::Round_Half_Even(core::Get_Distance(
            game.Hover_Start_X, game.Hover_Start_Y, game.Hover_End_X, game.Hover_End_Y));
        if (moved <= kRestDistance) {
            if (in_x_band(cursor_x)) {
                const float step = cursor_x <= 198 ? -kEdgeStep : kEdgeStep;
                game.World_Point_X = step_world_point(game.World_Point_X, step, kWorldWidth);
                picWorld_MouseUp(game, game.World_Point_X, game.World_Point_Y);
            }
            if (in_y_band(cursor_y)) {
                const float step = cursor_y <= 79 ? -kEdgeStep : kEdgeStep;
                game.World_Point_Y = step_world_point(game.World_Point_Y, step, kWorldHeight);
                picWorld_MouseUp(game, game.World_Point_X, game.World_Point_Y);
            }
            Load_Cursor(game, kCursorScroll);
        }
    }
    if (game.Game_State == core::kStateRaidPlanner) {
        game.Hover_Start_X = static_cast<float>(cursor_x);
        game.Hover_Start_Y = static_cast<float>(cursor_y);
        view.set_developer_title(mouse_caption(cursor_x, cursor_y));
        const bool on_map = cursor_x > 187 && cursor_x < 995 && cursor_y > 67 && cursor_y < 761;
        if (on_map) {
            Load_Cursor(game, kCursorPickTarget);
            game.Pending_Action = kScrollModePickTarget;
        } else {
            Load_Cursor(game, kCursorNormal);
        }
    }
}

}  // namespace map
