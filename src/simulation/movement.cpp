#include "simulation/movement.h"

#include <array>
#include <cmath>

#include "core/game.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/sound_effects.h"
#include "core/text.h"
#include "core/utilities.h"
#include "core/views.h"
#include "map/logic/raid_display.h"
#include "simulation/routes.h"

namespace simulation {

namespace {

// Pi as the chase course takes it.
constexpr double kCoursePi = 3.14159;
// A chasing fighter aims straight at its raid when within this much more than its pulse reach.
constexpr int kChaseSlack = 50;
// The sound of a sortie turning back for fuel.
constexpr int kLowFuelSound = 37;

}  // namespace

// The pulse distance of a flight, held in a single.
double Pulse_Reach(int speed) {
    return static_cast<float>(Pulse_Distance(speed));
}

// The distance between two points, rounded to whole map units.
double Rounded_Distance(float x1, float y1, double x2, double y2) {
    return core::Round_Half_Even(
        core::Get_Distance(x1, y1, static_cast<float>(x2), static_cast<float>(y2)));
}

void Intercept_Course(core::Game& game, int fighter, int raid) {
    core::Mission& f = game.Missions[fighter];
    const core::Mission& r = game.Missions[raid];
    const double reach = core::Round_Half_Even(Pulse_Reach(f.Speed));
    const double raid_reach = Pulse_Reach(r.Speed);
    const double radians = r.Heading * kCoursePi / 180;
    const double step_x = raid_reach * std::sin(radians);
    const double step_y = -raid_reach * std::cos(radians);

    double gap = Rounded_Distance(f.X, f.Y, r.X, r.Y);
    int ahead = 0;
    if (gap > reach) {
        // Looks one, then two pulses ahead for a point the fighter can reach in time.
        for (ahead = 1; ahead <= 2; ++ahead) {
            gap = Rounded_Distance(f.X, f.Y, r.X + ahead * step_x, r.Y + ahead * step_y);
            if (gap <= ahead * reach) break;
        }
        if (ahead > 2) ahead = 2;
    }

    std::optional<int16_t> aspect = 3;
    if (gap > reach + kChaseSlack) {
        aspect = f.Activity == core::kActivityAttacking ? std::optional<int16_t>(3)
                                                        : Attack_Aspect(f.Heading, r.Heading);
    }
    if (!aspect) return;
    if (*aspect == 2) {
        f.Dest_X = core::narrow<float>(r.X + ahead * step_x);
        f.Dest_Y = core::narrow<float>(r.Y + ahead * step_y);
    } else {
        f.Dest_X = r.X;
        f.Dest_Y = r.Y;
    }
}

std::optional<int16_t> Attack_Aspect(int heading, int other) {
    const int difference = std::abs(heading - other);
    if ((difference >= 1 && difference <= 30) || (difference >= 331 && difference <= 359)) {
        return 1;
    }
    if ((difference >= 31 && difference <= 150) || (difference >= 216 && difference <= 330)) {
        return 2;
    }
    if (difference == 0 || (difference >= 151 && difference <= 215) || difference == 360) {
        return 3;
    }
    return std::nullopt;
}

Sortie_Home_Point Sortie_Home(const core::GameState& state, int slot) {
    const core::Mission& m = state.Missions[slot];
    const int unit = m.Gruppe;
    if (core::kGermanUnits.contains(unit)) {
        const int airfield = state.Units[unit].Airfield;
        if (core::kLocations.contains(airfield)) {
            return {state.Targets[airfield].X, state.Targets[airfield].Y};
        }
    }
    return {m.X, m.Y};
}

int Home_Airfield_Status(const core::GameState& state, int unit) {
    const int airfield = state.Units[unit].Airfield;
    return core::kLocations.contains(airfield) ? state.Targets[airfield].Status : 100;
}

void Check_Fuel(core::Game& game, int slot) {
    core::Mission& m = game.Missions[slot];
    if (m.Side == core::kBritish) {
        if (m.Patrol_Time >= 1) return;
        core::post_report(game, core::Trim(m.Name) + " is low on fuel and returns to base!");
        m.Dest_X = m.Waypoint4_X;
        m.Dest_Y = m.Waypoint4_Y;
        m.Route_Leg = 4;
        m.Activity = core::kActivityFlying;
        m.Order = core::kOrderReturn;
        return;
    }
    if (m.Side != core::kGerman) return;

    const Sortie_Home_Point home = Sortie_Home(game, slot);
    const double distance = Rounded_Distance(m.X, m.Y, home.x, home.y);
    if (m.Speed <= 0) return;
    const double pulses_home = core::Int(distance / Pulse_Reach(m.Speed)) + 1;
    if (pulses_home >= m.Fuel - 2 && m.Order != core::kOrderReturn &&
        m.Activity < core::kActivityFlyingHome) {
        if (core::Roll_Apart(game, 6) <= 2) core::Play_SFX(game, kLowFuelSound);
        const int chased = m.Target_Mission;
        m.Activity = core::kActivityFlyingHome;
        m.Dest_X = home.x;
        m.Dest_Y = home.y;
        m.Order = core::kOrderReturn;
        m.Target_Mission = 0;
        // The sortie's unit: the Gruppe flying it, which is the slot.
        const int unit = core::kGermanUnits.contains(m.Gruppe) ? m.Gruppe : slot;
        game.Units[unit].Status = core::kStatusReturning;
        if (chased > 0 && chased == game.Current_Mission && game.Player_Side != core::kBritish) {
            map::Get_Raid(game, chased);
        }
        core::post_report(
            game, core::report_unit_name(game, unit) + " is low on fuel and turns back to base!");
    }
    if (slot == game.Current_Unit) {
        game.views().main_window().set_fuel_caption("Fuel: " + core::Str(m.Fuel * 10) + " min");
    }
}

}  // namespace simulation
