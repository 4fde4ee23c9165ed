#include "map/logic/flight_map.h"

#include "core/game.h"
#include "core/numbers.h"
#include "core/utilities.h"
#include "map/logic/map_display.h"
#include "map/logic/map_scroll.h"

namespace map {

namespace {

// Half an overview box's side, in overview units.
constexpr double kDotHalfSide = 2;

// Miles flown in a pulse (six pulses to the hour) at the speeds the rings assume, and map units
// to the mile.
constexpr double kAlertMilesPerPulse = 250.0 / 6;
constexpr double kCommittedMilesPerPulse = 270.0 / 6;
constexpr double kUnitsPerMile = 60.0 / 25;

// An alert Gruppe's first three pulses of range take it up and bring it down again.
constexpr int kClimbPulses = 3;

// The waypoint markers' and the target marker's top-left corners stand this many map units up
// and left of their points.
constexpr double kWaypointMarkerOffset = 5;
constexpr double kTargetMarkerOffset = 7;

bool drawn_on_overview(const core::GameState& state, const core::Mission& m) {
    const bool seen = m.Side == state.Player_Side || m.Plotted > 0 || m.Side == core::kGerman;
    const bool in_air = m.Activity != core::kActivityFree && m.Activity < core::kActivityLanded;
    return seen && in_air && m.X > 0 && m.Y > 0;
}

core::Map_Point point(double x, double y) {
    return {x, y};
}

core::Map_Point half_point(double x, double y) {
    return {static_cast<double>(Half_Size(static_cast<float>(x))),
            static_cast<double>(Half_Size(static_cast<float>(y)))};
}

}  // namespace

double Overview_Scale(const core::GameState& state) {
    if (state.Map_Scale > 0) return state.Map_Scale;
    return Overview_Scale();
}

std::vector<core::Overview_Dot> Overview_Dots(const core::GameState& state, double scale) {
    std::vector<core::Overview_Dot> dots;
    for (int slot : core::kMissionSlots) {
        const core::Mission& m = state.Missions[slot];
        if (!drawn_on_overview(state, m)) continue;
        const double x = m.X / scale;
        const double y = m.Y / scale;
        dots.push_back({x - kDotHalfSide, y - kDotHalfSide, x + kDotHalfSide, y + kDotHalfSide,
                        m.Side == core::kBritish ? core::kColourRed : core::kColourGreen});
    }
    return dots;
}

core::Gruppe_Counts Fighter_Counts(const core::Game& game) {
    core::Gruppe_Counts counts;
    for (int unit : core::kGermanUnits) {
        if (!core::Unit_Available(game, unit, core::kGerman)) continue;
        const int status = game.Units[unit].Status;
        if (status != core::kStatusAlert && status != core::kStatusCommitted &&
            status != core::kStatusReturning && status != core::kStatusReadying) {
            continue;
        }
        const int activity = game.Missions[unit].Activity;
        if (activity == core::kActivityFree) {
            ++counts.available;
        } else if ((activity >= core::kActivityOrdered && activity <= core::kActivityFlying) ||
                   (activity >= core::kActivityIntercepting &&
                    activity <= core::kActivityAttacking)) {
            ++counts.committed;
        } else {
            ++counts.unavailable;
        }
    }
    return counts;
}

std::optional<core::Range_Ring> Range_Ring_Of(const core::Game& game, int unit) {
    if (!core::kGermanUnits.contains(unit)) return std::nullopt;
    const core::Unit& u = game.Units[unit];
    if (!core::kLocations.contains(u.Airfield)) return std::nullopt;
    if (!core::Unit_Available(game, unit, core::kGerman) || !game.Show_Gruppe_Ranges) {
        return std::nullopt;
    }
    core::Range_Ring ring;
    if (u.Status == core::kStatusAlert) {
        const double pulses = (core::Unit_Range(game, unit) - kClimbPulses) / 2.0;
        ring.radius = core::CInt(pulses * kAlertMilesPerPulse * kUnitsPerMile);
        const core::Target& field = game.Targets[u.Airfield];
        ring.x = field.X;
        ring.y = field.Y;
        ring.colour = core::kColourGreen;
    } else if (u.Status == core::kStatusCommitted) {
        const core::Mission& sortie = game.Missions[unit];
        constexpr double kPerPulse = kCommittedMilesPerPulse * kUnitsPerMile;
        ring.radius = core::CInt(sortie.Fuel * kPerPulse - sortie.Pulses_Flown * kPerPulse);
        if (sortie.Activity >= core::kActivityFlyingHome) return std::nullopt;
        ring.x = sortie.X;
        ring.y = sortie.Y;
        ring.colour = core::kColourYellow;
    } else {
        return std::nullopt;
    }
    if (ring.radius <= 0) return std::nullopt;
    ring.half_x = ring.x / 2;
    ring.half_y = ring.y / 2;
    ring.half_radius = ring.radius / 2.0;
    return ring;
}

std::optional<core::Raid_Route_Display> Raid_Route_Of(const core::GameState& state, int slot) {
    if (!core::kMissionSlots.contains(slot)) return std::nullopt;
    const core::Mission& m = state.Missions[slot];
    if (m.Target_X <= 0 || m.Target_Y <= 0) return std::nullopt;
    const std::array<core::Map_Point, 6> waypoints = {
        point(m.Waypoint1_X, m.Waypoint1_Y), point(m.Waypoint2_X, m.Waypoint2_Y),
        point(m.Waypoint3_X, m.Waypoint3_Y), point(m.Waypoint4_X, m.Waypoint4_Y),
        point(m.Waypoint5_X, m.Waypoint5_Y), point(m.Waypoint6_X, m.Waypoint6_Y)};
    const core::Map_Point home = point(state.UK_Base_X, state.UK_Base_Y);
    const core::Map_Point target = point(m.Target_X, m.Target_Y);

    core::Raid_Route_Display route;
    route.points = {home,         waypoints[0], waypoints[1], waypoints[2], target,
                    waypoints[3], waypoints[4], waypoints[5], home};
    for (size_t k = 0; k < route.points.size(); ++k) {
        route.half_points[k] = half_point(route.points[k].X, route.points[k].Y);
    }
    // The half map's markers are the same offsets at its scale: Int((v - 2 offset) / 2).
    for (size_t k = 0; k < waypoints.size(); ++k) {
        const core::Map_Point& p = waypoints[k];
        route.waypoint_markers[k] = point(p.X - kWaypointMarkerOffset, p.Y - kWaypointMarkerOffset);
        route.half_waypoint_markers[k] =
            half_point(p.X - 2 * kWaypointMarkerOffset, p.Y - 2 * kWaypointMarkerOffset);
    }
    route.target_marker = point(target.X - kTargetMarkerOffset, target.Y - kTargetMarkerOffset);
    route.half_target_marker =
        half_point(target.X - 2 * kTargetMarkerOffset, target.Y - 2 * kTargetMarkerOffset);
    return route;
}

void Draw_RangeRing(core::Game& game, int unit) {
    if (game.Player_Side == core::kBritish) return;
    core::MainWindowView& view = game.views().main_window();
    view.clear_map_drawings();
    Draw_Radar_Arcs(game);
    if (!core::kGermanUnits.contains(unit)) return;
    if (game.Units[unit].Airfield == 0) return;
    if (const auto ring = Range_Ring_Of(game, unit)) view.draw_range_ring(*ring);
    const core::Mission& sortie = game.Missions[unit];
    view.set_developer_title(core::Str(sortie.Fuel) + "//" + core::Str(sortie.Pulses_Flown));
}

}  // namespace map
