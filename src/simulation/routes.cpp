#include "simulation/routes.h"

#include <array>
#include <cmath>

#include "core/game.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/utilities.h"
#include "map/logic/map_display.h"
#include "simulation/clock.h"

namespace simulation {

namespace {

// The number pi as the headings take it: slightly less than pi, so that a diagonal course
// south-east gives 134, not 135.
constexpr double kHeadingPi = 3.14159;
// Map units to miles: 60 map units are 25 miles.
constexpr double kMilesPerMapUnit = 25.0 / 60.0;

// The length of leg `leg` (0..7), from point leg to point leg + 1, unrounded.
double leg_length(const std::array<Route_Point, 9>& points, int leg) {
    const Route_Point& from = points[static_cast<std::size_t>(leg)];
    const Route_Point& to = points[static_cast<std::size_t>(leg + 1)];
    return core::Get_Distance(from.x, from.y, to.x, to.y);
}

// Whole pulses to fly `distance` map units: the quotient is held as a single and a fraction
// makes it the next whole number.
int whole_pulses(int distance, double pulse_distance) {
    const float pulses = static_cast<float>(distance / pulse_distance);
    const float whole = std::floor(pulses);
    return core::narrow<int16_t>(pulses == whole ? whole : whole + 1);
}

// The number of legs that lead to route point `point`.
int legs_to_point(int point) {
    switch (point) {
        case 1:
        case 2:
        case 3:
            return point;
        case kRoutePointTarget:
            return 4;
        case 4:
        case 5:
        case 6:
            return point + 1;
        case kRoutePointHome:
            return 8;
        default:
            return 0;
    }
}

}  // namespace

std::array<Route_Point, 9> Route_Points(const core::Game& game, const core::Mission& m) {
    const Route_Point home{game.UK_Base_X, game.UK_Base_Y};
    return {{home,
             {m.Waypoint1_X, m.Waypoint1_Y},
             {m.Waypoint2_X, m.Waypoint2_Y},
             {m.Waypoint3_X, m.Waypoint3_Y},
             {m.Target_X, m.Target_Y},
             {m.Waypoint4_X, m.Waypoint4_Y},
             {m.Waypoint5_X, m.Waypoint5_Y},
             {m.Waypoint6_X, m.Waypoint6_Y},
             home}};
}

double Pulse_Distance(int speed) {
    return static_cast<double>(speed) / 6 * 60 / 25;
}

void Plot_Initial_Route(core::Game& game, int mission, int target) {
    if (!core::kLocations.contains(target)) {
        if (game.Test_Level < 1) {
            game.program_log().write_line("ERROR at Plot_Initial Route: " + core::Str(target));
        }
        return;
    }
    core::Mission& m = game.Missions[mission];
    const core::Target& location = game.Targets[target];
    m.Target_X = location.X;
    m.Target_Y = location.Y;
    m.Side = core::kBritish;
    m.Target = core::narrow<int16_t>(target);

    const double home_x = game.UK_Base_X;
    const double home_y = game.UK_Base_Y;
    const double step_x = core::Round_Half_Even((static_cast<double>(location.X) - home_x) / 7);
    const double step_y = core::Round_Half_Even((static_cast<double>(location.Y) - home_y) / 7);
    auto out_x = [&](int sevenths) { return core::narrow<float>(home_x + sevenths * step_x); };
    auto out_y = [&](int sevenths) { return core::narrow<float>(home_y + sevenths * step_y); };
    m.Waypoint1_X = out_x(1);
    m.Waypoint1_Y = out_y(1);
    m.Waypoint2_X = out_x(3);
    m.Waypoint2_Y = out_y(3);
    m.Waypoint3_X = out_x(5);
    m.Waypoint3_Y = out_y(5);
    m.Waypoint4_X = core::narrow<float>(static_cast<double>(m.Waypoint3_X) + kReturnOffset);
    m.Waypoint4_Y = m.Waypoint3_Y;
    m.Waypoint5_X = core::narrow<float>(static_cast<double>(m.Waypoint2_X) + kReturnOffset);
    m.Waypoint5_Y = m.Waypoint2_Y;
    m.Waypoint6_X = core::narrow<float>(static_cast<double>(m.Waypoint1_X) + kReturnOffset);
    m.Waypoint6_Y = m.Waypoint1_Y;
    map::Draw_Raid_Route(game, mission, -1);
}

std::optional<Raid_Route_Measure> Raid_Route_Measure_Of(const core::Game& game, int mission) {
    if (mission == 0) return std::nullopt;
    const core::Mission& m = game.Missions[mission];
    if (m.Side != core::kBritish) return std::nullopt;

    const std::string takeoff_time = Pulse_To_Time(m.Takeoff_Pulse);
    const std::array<Route_Point, 9> points = Route_Points(game, m);
    // A running total, rounded after every leg.
    int total = core::CInt(leg_length(points, 0));
    for (int leg = 1; leg <= 3; ++leg) total = core::CInt(total + leg_length(points, leg));
    const int outbound = total;

    const double pulse_distance = Pulse_Distance(kRaidSpeed);
    const int outbound_pulses = whole_pulses(outbound, pulse_distance) + kFormingUpPulses;
    const std::string over_target_time =
        Pulse_To_Time(core::narrow<int16_t>(m.Takeoff_Pulse + outbound_pulses));

    for (int leg = 4; leg <= 7; ++leg) total = core::CInt(total + leg_length(points, leg));
    const int return_pulses = whole_pulses(total - outbound, pulse_distance);
    const int flight_pulses = core::narrow<int16_t>(outbound_pulses + return_pulses);
    // A Nightfighter raid patrols over its target before the return, without using fuel.
    const int patrol = m.Mission_Type == core::kMissionNightfighter ? kNightfighterPatrolPulses : 0;
    const std::string landing_time =
        Pulse_To_Time(core::narrow<int16_t>(m.Takeoff_Pulse + flight_pulses + patrol));

    Raid_Route_Measure measure;
    measure.Fuel = core::narrow<int16_t>(flight_pulses);
    measure.Time_Over_Target = over_target_time + " hrs";
    measure.texts.lblMenu0 =
        " Target #" + core::Str(m.Target) + " -- FlightPulses: " + core::Str(measure.Fuel);
    // A raid without a target yet has no route to time: its times and distance stand blank.
    if (core::kLocations.contains(m.Target)) {
        const int miles = static_cast<int>(core::Int(total * kMilesPerMapUnit));
        measure.texts.lblTakeoff = takeoff_time + " hrs";
        measure.texts.lblTOT = over_target_time + " hrs";
        measure.texts.lblLanding = landing_time + " hrs";
        measure.texts.lblTDistance = "Distance: " + core::Str(miles) + " miles";
    }
    return measure;
}

std::optional<Raid_Route_Texts> Measure_Raid_Route(core::Game& game, int mission) {
    const std::optional<Raid_Route_Measure> measure = Raid_Route_Measure_Of(game, mission);
    if (!measure) return std::nullopt;
    core::Mission& m = game.Missions[mission];
    m.Speed = kRaidSpeed;
    m.Fuel = measure->Fuel;
    // A raid without a target yet has no location to tell its flight time to.
    if (core::kLocations.contains(m.Target)) game.Targets[m.Target].Pulses_To_Target = m.Fuel;
    m.Time_Over_Target = measure->Time_Over_Target;
    return measure->texts;
}

float Route_Distance(core::Game& game, int mission, int point) {
    core::Mission& m = game.Missions[mission];
    const std::array<Route_Point, 9> points = Route_Points(game, m);
    // Each leg rounded on its own, not as a running total.
    int distance = 0;
    for (int leg = 0; leg < legs_to_point(point); ++leg) {
        distance += core::CInt(leg_length(points, leg));
    }
    m.Speed = kRaidSpeed;
    const int pulses =
        whole_pulses(core::narrow<int16_t>(distance), Pulse_Distance(m.Speed)) + kFormingUpPulses;
    return static_cast<float>(m.Takeoff_Pulse + pulses);
}

float Get_Heading(float x1, float y1, float x2, float y2) {
    const double dx = core::Round_Half_Even(static_cast<double>(x2) - static_cast<double>(x1));
    double dy = core::Round_Half_Even(static_cast<double>(y2) - static_cast<double>(y1));
    if (dy == 0) dy = 1;
    const auto a = static_cast<float>(std::fabs(std::atan(dx / dy)) * 180 / kHeadingPi);
    double heading = 0;
    if (dx >= 0 && dy < 0) {
        heading = core::Int(a);
    } else if (dx >= 0) {
        heading = core::Int(180 - static_cast<double>(a));
    } else if (dy > 0) {
        heading = core::Int(static_cast<double>(a) + 180);
    } else {
        heading = core::Int(360 - static_cast<double>(a));
    }
    return static_cast<float>(heading);
}

}  // namespace simulation
