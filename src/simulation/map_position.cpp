#include "simulation/map_position.h"

#include <cmath>

#include "core/game.h"
#include "core/game_messages.h"
#include "core/network_mode.h"
#include "core/numbers.h"
#include "core/send_message.h"
#include "core/views.h"
#include "map/logic/map_display.h"
#include "map/logic/map_regions.h"
#include "map/logic/mission_icons.h"
#include "simulation/routes.h"

namespace simulation {

namespace {

// Pi as the heading lines take it.
constexpr double kLinePi = 3.14159;
// A flight is looked up in the map areas from its first pulse of assembling until it lands.
constexpr int kFirstAreaActivity = core::kActivityTakingOff + 1;

bool is_flying(int activity) {
    return activity >= core::kActivityTakingOff && activity <= core::kActivityLandingLast;
}

// A flight on the ground, assembling, intercepting or landing shows no heading line.
bool hides_heading_line(int activity) {
    return (activity >= core::kActivityFree && activity <= core::kActivityAssemblingLast) ||
           activity == core::kActivityIntercepting || activity == core::kActivityLanding ||
           activity == core::kActivityLandingLast;
}

// The last of the map areas 1..7 holding the flight's rounded position, or none.
int area_of(const core::GameState& state, float x, float y) {
    int found = 0;
    for (int area : core::kMapAreas) {
        if (map::Point_In_Region(state.Map_Regions[area], core::CInt(x), core::CInt(y))) {
            found = area;
        }
    }
    return found;
}

}  // namespace

core::Mission_Marker_Place Mission_Marker_Of(const core::GameState& state, int slot) {
    const core::Mission& m = state.Missions[slot];
    const double radians = m.Heading * kLinePi / 180;
    const double reach_x = kHeadingLineLength * std::sin(radians);
    const double reach_y = -kHeadingLineLength * std::cos(radians);
    core::Mission_Marker_Place place;
    place.x = m.X;
    place.y = m.Y;
    place.line_end_x = place.x + reach_x;
    place.line_end_y = place.y + reach_y;
    place.half_x = map::Half_Size(m.X);
    place.half_y = map::Half_Size(m.Y);
    place.half_line_end_x = place.half_x + reach_x;
    place.half_line_end_y = place.half_y + reach_y;
    if (m.Side == core::kBritish) {
        place.line_colour = kBritishLineColour;
    } else if (m.Activity == core::kActivityFlyingHome) {
        place.line_colour = kHomewardLineColour;
    } else {
        place.line_colour = kGermanLineColour;
    }
    return place;
}

void Send_Position(core::Game& game, int slot) {
    if (!core::Flights_Relayed(game.Game_Mode, game.Network_Moment)) return;
    game.Positions_Sent[slot] = core::Mission_Position_Message(slot, game.Missions[slot]);
    core::Send_Message(game, core::kKindJournalled, game.Positions_Sent[slot]);
}

void Update_Raid_Position(core::Game& game, int slot) {
    core::Mission& m = game.Missions[slot];
    const bool german_sortie = core::kGermanSorties.contains(slot) && m.Side == core::kGerman;
    // The network client takes the sortie's area from the host, which knows its point exactly.
    if (game.Game_Mode != core::kModeClient && m.X > 0 && m.Y > 0 &&
        m.Activity >= kFirstAreaActivity && m.Activity <= core::kActivityLandingLast) {
        const int area = area_of(game, m.X, m.Y);
        if (german_sortie && area > 0) game.Units[slot].Area = core::narrow<int16_t>(area);
    }
    if (game.Game_Mode != core::kModeClient) Send_Position(game, slot);
    // The network client takes the heading the host computed from the points it holds whole.
    if (is_flying(m.Activity) && game.Game_Mode != core::kModeClient) {
        m.Heading = core::CInt(Get_Heading(m.X, m.Y, m.Dest_X, m.Dest_Y));
    }
    if (is_flying(m.Activity)) {
        game.views().main_window().place_mission_marker(slot, Mission_Marker_Of(game, slot));
        if (m.Side == game.Player_Side || m.Plotted == 1 || m.Side == core::kGerman) {
            Show_Mission_Marker(game, slot, kMarkerShow);
        } else if (m.Side == core::kBritish) {
            // A raid the German player's radar has not plotted.
            Show_Mission_Marker(game, slot, kMarkerHide);
        }
    } else {
        Show_Mission_Marker(game, slot, kMarkerPark);
    }
    map::Raid_Icon(game, slot);
}

void Show_Mission_Marker(core::Game& game, int slot, int mode) {
    core::MainWindowView& view = game.views().main_window();
    const core::Mission& m = game.Missions[slot];
    bool hide_lines = hides_heading_line(m.Activity);
    switch (mode) {
        case kMarkerShow:
            view.show_mission_markers(slot);
            if ((m.Order == core::kOrderIntercept || m.Order == core::kOrderPatrol) &&
                m.X == m.Dest_X && m.Y == m.Dest_Y) {
                hide_lines = true;
            }
            break;
        case kMarkerHide:
            view.hide_mission_markers(slot);
            break;
        case kMarkerPark:
            view.park_mission_markers(slot);
            break;
        default:
            break;
    }
    if (hide_lines) view.hide_mission_heading_lines(slot);
}

}  // namespace simulation
