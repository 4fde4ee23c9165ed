#include "simulation/movement.h"

#include <array>
#include <cmath>

#include "campaign/raid_report.h"
#include "campaign/units.h"
#include "campaign/war_diary.h"
#include "core/game.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/sound_effects.h"
#include "core/text.h"
#include "core/utilities.h"
#include "core/video_clips.h"
#include "core/views.h"
#include "core/wait.h"
#include "panels/logic/unit_and_raid_panels.h"
#include "simulation/fighter_orders.h"
#include "simulation/landing.h"
#include "simulation/map_position.h"
#include "simulation/routes.h"

namespace simulation {

namespace {

// Pi as the chase course takes it.
constexpr double kCoursePi = 3.14159;
// A chasing fighter aims straight at its raid when within this much more than its pulse reach.
constexpr int kChaseSlack = 50;
// An Intruder raid over its target holds the night for two seconds.
constexpr double kIntruderPauseMs = 2000;
// Route legs: the target is reached on leg 3, home after leg 7.
constexpr int kLegToTarget = 3;
constexpr int kLegLanded = 8;
// Video clips and sounds of the movement.
constexpr int kClipBomberLanded = 9;
constexpr int kClipIntruderLanded = 10;
constexpr int kClipFighterLanded = 31;
constexpr int kIntruderTargetSound = 38;
constexpr int kLowFuelSound = 37;

// The pulse distance of a flight, held in a single.
double pulse_reach(int speed) {
    return static_cast<float>(Pulse_Distance(speed));
}

// The distance between two points, rounded to whole map units.
double rounded_distance(float x1, float y1, double x2, double y2) {
    return core::Round_Half_Even(
        core::Get_Distance(x1, y1, static_cast<float>(x2), static_cast<float>(y2)));
}

// Moves `m` `step` map units of the `distance` toward its destination, each offset rounded.
void step_toward(core::Mission& m, double step, double distance) {
    const double dx = core::Round_Half_Even(static_cast<double>(m.Dest_X) - m.X);
    const double dy = core::Round_Half_Even(static_cast<double>(m.Dest_Y) - m.Y);
    m.X = core::narrow<float>(m.X + core::Round_Half_Even(step / distance * dx));
    m.Y = core::narrow<float>(m.Y + core::Round_Half_Even(step / distance * dy));
}

void post(core::Game& game, std::string text) {
    game.Message_Text = std::move(text);
    core::Post_Message(game);
}

std::string unit_name(const core::Game& game, int unit) {
    return core::Trim(game.Units[unit].Name.view());
}

// The sound of a raid reaching its target, by mission type and a d10.
int target_sound(int mission_type, int roll) {
    switch (mission_type) {
        case core::kMissionMainForce:
            if (roll <= 2) return 27;
            if (roll <= 4) return 28;
            if (roll <= 6) return 30;
            if (roll <= 8) return 33;
            return 34;
        case core::kMissionSpoof:
            if (roll <= 3) return 27;
            if (roll <= 6) return 28;
            return 34;
        case core::kMissionIntruder:
            return kIntruderTargetSound;
        default:
            return 0;
    }
}

// Places `m` on the route point it has reached and gives it the next one, by its route leg.
void reach_route_point(const core::Game& game, core::Mission& m) {
    // Leg n ends on point n + 1; past its last point the raid stays where it is.
    if (m.Route_Leg < 0 || m.Route_Leg > 6) return;
    const std::array<Route_Point, 9> points = Route_Points(game, m);
    const Route_Point& reached = points[static_cast<std::size_t>(m.Route_Leg + 1)];
    const Route_Point& next = points[static_cast<std::size_t>(m.Route_Leg + 2)];
    m.X = reached.x;
    m.Y = reached.y;
    m.Dest_X = next.x;
    m.Dest_Y = next.y;
}

// A raid back home: its clip, the landing, the report, the slot's phase cleared and its units'
// gains.
void land_british(core::Game& game, int slot) {
    core::Mission& m = game.Missions[slot];
    if (m.Mission_Type == core::kMissionMainForce || m.Mission_Type == core::kMissionSpoof) {
        core::Play_Video(game, kClipBomberLanded, core::kBritish, 0, slot);
    } else if (m.Mission_Type == core::kMissionIntruder ||
               m.Mission_Type == core::kMissionNightfighter) {
        core::Play_Video(game, kClipIntruderLanded, core::kBritish, 0, slot);
    }
    Land_Raid(game, slot);
    post(game, game.Player_Side == core::kBritish ? "Raid " + core::Trim(m.Name) + " has landed!"
                                                  : "Raid has landed!");
    campaign::Raid_Report(game, slot);
    m.Activity = core::kActivityFree;
    m.Order = core::kOrderNone;
    m.Mission_Type = 0;
    for (int u : core::kUnits) {
        core::Unit& unit = game.Units[u];
        if (unit.Assigned_Mission != slot) continue;
        unit.Experience = core::narrow<int16_t>(unit.Experience + 1);
        unit.Morale = core::narrow<int16_t>(unit.Morale + 1);
        campaign::Check_Unit_Strength(game, u);
    }
    Update_Raid_Position(game, slot);
}

void move_british(core::Game& game, int slot) {
    core::Mission& m = game.Missions[slot];
    m.Pulses_Flown = core::narrow<int16_t>(m.Pulses_Flown + 1);
    const double reach = pulse_reach(m.Speed);
    const double distance = rounded_distance(m.X, m.Y, m.Dest_X, m.Dest_Y);
    if (reach < distance) {
        step_toward(m, reach, distance);
        Update_Raid_Position(game, slot);
        return;
    }

    reach_route_point(game, m);
    if (m.Route_Leg == kLegToTarget) {
        const int sound = target_sound(m.Mission_Type, core::Roll(game, 10));
        if (sound > 0) core::Play_SFX(game, sound);
        if (m.Mission_Type == core::kMissionIntruder &&
            !core::Wait_Milliseconds(game, kIntruderPauseMs)) {
            return;  // the game was replaced during the wait
        }
        if (m.Activity == core::kActivityFlying) {
            if (m.Mission_Type == core::kMissionNightfighter) {
                // The patrol over the target; the route leg stays at the target.
                post(game, "Intruder patrols!....");
                m.Dest_X = m.X;
                m.Dest_Y = m.Y;
                m.Order = core::kOrderPatrol;
                m.Activity = core::kActivityPatrolling;
                Update_Raid_Position(game, slot);
                return;
            }
            m.Activity = core::kActivityBombing;
        }
    }
    m.Route_Leg = core::narrow<int16_t>(m.Route_Leg + 1);
    if (m.Route_Leg == kLegLanded) {
        land_british(game, slot);
        return;
    }
    if (m.Activity == core::kActivityBombing) return;

    // The distance to spare goes along the next leg, even past its end.
    const double spare = reach - distance;
    const double next_leg = rounded_distance(m.X, m.Y, m.Dest_X, m.Dest_Y);
    if (next_leg != 0) step_toward(m, spare, next_leg);
    Update_Raid_Position(game, slot);
}

// Sets a sortie after a raid it has lost on its way to a random point, where it patrols.
void send_to_random_point(core::Game& game, int slot) {
    const double x = kLostChaseX + core::Int(kLostChaseSide * core::Rnd(game));
    const double y = kLostChaseY + core::Int(kLostChaseSide * core::Rnd(game));
    Order_Fighter_Mission(game, slot, slot, static_cast<float>(x), static_cast<float>(y),
                          kOrderCodePatrol);
}

void move_german(core::Game& game, int slot) {
    core::Mission& m = game.Missions[slot];
    m.Pulses_Flown = core::narrow<int16_t>(m.Pulses_Flown + 1);
    if (m.Order == core::kOrderIntercept) {
        const int raid = m.Target_Mission;
        if (raid > 0) {
            if (game.Missions[raid].Plotted > 0) {
                Intercept_Course(game, slot, raid);
            } else {
                post(game, unit_name(game, slot) + " cannot locate Raid!");
            }
        } else if (raid == 0) {
            send_to_random_point(game, slot);
        }
    }

    const double reach = pulse_reach(m.Speed);
    const double distance = rounded_distance(m.X, m.Y, m.Dest_X, m.Dest_Y);
    if (reach >= distance) {
        m.X = m.Dest_X;
        m.Y = m.Dest_Y;
        if (m.Order == core::kOrderPatrol) {
            m.Activity = core::kActivityPatrolling;
        } else if (m.Order == core::kOrderReturn && m.Activity == core::kActivityFlyingHome) {
            m.Activity = core::kActivityLanding;
        }
    } else {
        step_toward(m, reach, distance);
    }

    if (rounded_distance(m.X, m.Y, kBritishAirspaceX, kBritishAirspaceY) < kBritishAirspaceRadius) {
        campaign::Diary_Entry(game, core::Trim(game.Units[slot].Name.view()) +
                                        " has reached British airspace and abandons raid.");
        const Sortie_Home_Point home = Sortie_Home(game, slot);
        m.Target_Mission = 0;
        m.Activity = core::kActivityFlyingHome;
        m.Dest_X = home.x;
        m.Dest_Y = home.y;
        m.Order = core::kOrderReturn;
        game.Units[slot].Status = core::kStatusReturning;
    }

    if (m.Activity == core::kActivityLanding || m.Activity == core::kActivityLandingLast) {
        m.Activity = core::narrow<int16_t>(m.Activity + 1);
        if (m.Activity == core::kActivityLanded) {
            core::Play_Video(game, kClipFighterLanded, core::kGerman, 0, slot);
            Land_Raid(game, slot);
            m.Activity = core::kActivityLanded;
            m.Order = core::kOrderNone;
            core::Unit& unit = game.Units[slot];
            unit.Experience = core::narrow<int16_t>(unit.Experience + 1);
            unit.Morale = core::narrow<int16_t>(unit.Morale + 1);
            campaign::Check_Unit_Strength(game, slot);
            campaign::Diary_Entry(game, core::Trim(unit.Name.view()) + " has landed.");
        }
    }
    Update_Raid_Position(game, slot);
}

}  // namespace

void Move_Raid(core::Game& game, int slot) {
    if (game.Missions[slot].Side == core::kBritish) {
        move_british(game, slot);
    } else {
        move_german(game, slot);
    }
}

void Intercept_Course(core::Game& game, int fighter, int raid) {
    core::Mission& f = game.Missions[fighter];
    const core::Mission& r = game.Missions[raid];
    const double reach = core::Round_Half_Even(pulse_reach(f.Speed));
    const double raid_reach = pulse_reach(r.Speed);
    const double radians = r.Heading * kCoursePi / 180;
    const double step_x = raid_reach * std::sin(radians);
    const double step_y = -raid_reach * std::cos(radians);

    double gap = rounded_distance(f.X, f.Y, r.X, r.Y);
    int ahead = 0;
    if (gap > reach) {
        // Looks one, then two pulses ahead for a point the fighter can reach in time.
        for (ahead = 1; ahead <= 2; ++ahead) {
            gap = rounded_distance(f.X, f.Y, r.X + ahead * step_x, r.Y + ahead * step_y);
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
        post(game, core::Trim(m.Name) + " is low on fuel and returns to base!");
        m.Dest_X = m.Waypoint4_X;
        m.Dest_Y = m.Waypoint4_Y;
        m.Route_Leg = 4;
        m.Activity = core::kActivityFlying;
        m.Order = core::kOrderReturn;
        return;
    }
    if (m.Side != core::kGerman) return;

    const Sortie_Home_Point home = Sortie_Home(game, slot);
    const double distance = rounded_distance(m.X, m.Y, home.x, home.y);
    if (m.Speed <= 0) return;
    const double pulses_home = core::Int(distance / pulse_reach(m.Speed)) + 1;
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
            panels::Get_Raid(game, chased);
        }
        post(game, unit_name(game, unit) + " is low on fuel and turns back to base!");
    }
    if (slot == game.Current_Unit) {
        game.views().main_window().set_fuel_caption("Fuel: " + core::Str(m.Fuel * 10) + " min");
    }
}

}  // namespace simulation
