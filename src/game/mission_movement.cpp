#include "game/mission_movement.h"

#include <array>
#include <string>
#include <utility>

#include "campaign/raid_report.h"
#include "campaign/units.h"
#include "campaign/war_diary.h"
#include "core/game.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/sound_effects.h"
#include "core/still_running.h"
#include "core/text.h"
#include "core/utilities.h"
#include "core/video_clips.h"
#include "core/wait.h"
#include "panels/logic/fighter_orders.h"
#include "simulation/landing.h"
#include "simulation/map_position.h"
#include "simulation/movement.h"
#include "simulation/routes.h"

namespace game {

namespace {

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

// Moves `m` `step` map units of the `distance` toward its destination, each offset rounded.
void step_toward(core::Mission& m, double step, double distance) {
    const double dx = core::Round_Half_Even(static_cast<double>(m.Dest_X) - m.X);
    const double dy = core::Round_Half_Even(static_cast<double>(m.Dest_Y) - m.Y);
    m.X = core::narrow<float>(m.X + core::Round_Half_Even(step / distance * dx));
    m.Y = core::narrow<float>(m.Y + core::Round_Half_Even(step / distance * dy));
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
    const std::array<simulation::Route_Point, 9> points = simulation::Route_Points(game, m);
    const simulation::Route_Point& reached = points[static_cast<std::size_t>(m.Route_Leg + 1)];
    const simulation::Route_Point& next = points[static_cast<std::size_t>(m.Route_Leg + 2)];
    m.X = reached.x;
    m.Y = reached.y;
    m.Dest_X = next.x;
    m.Dest_Y = next.y;
}

// A raid back home: its clip, the landing, the report, the slot's phase cleared and its units'
// gains. The clip, the landing and its report may wait, and a game replaced meanwhile is left
// alone.
void land_british_mission(core::Game& game, int slot) {
    const core::StillRunning running(game);
    core::Mission& m = game.Missions[slot];
    if (m.Mission_Type == core::kMissionMainForce || m.Mission_Type == core::kMissionSpoof) {
        core::Play_Video(game, kClipBomberLanded, core::kBritish, 0, slot);
    } else if (m.Mission_Type == core::kMissionIntruder ||
               m.Mission_Type == core::kMissionNightfighter) {
        core::Play_Video(game, kClipIntruderLanded, core::kBritish, 0, slot);
    }
    if (!running()) return;
    simulation::Land_Raid(game, slot);
    // A raid whose last aircraft crashed on landing was reported destroyed, with its raid report,
    // and left on the ground: that is its end, and it does not land a second time.
    if (!running() || simulation::Lost_In_Landing(m)) return;
    core::post_report(game, game.Player_Side == core::kBritish
                                ? "Raid " + core::Trim(m.Name) + " has landed!"
                                : "Raid has landed!");
    if (!running()) return;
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
    simulation::Update_Raid_Position(game, slot);
}

void move_british(core::Game& game, int slot) {
    const core::StillRunning running(game);
    core::Mission& m = game.Missions[slot];
    m.Pulses_Flown = core::narrow<int16_t>(m.Pulses_Flown + 1);
    const double reach = simulation::Pulse_Reach(m.Speed);
    const double distance = simulation::Rounded_Distance(m.X, m.Y, m.Dest_X, m.Dest_Y);
    if (reach < distance) {
        step_toward(m, reach, distance);
        simulation::Update_Raid_Position(game, slot);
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
                core::post_report(game, "Intruder patrols!....");
                if (!running()) return;  // the report's wait replaced the game
                m.Dest_X = m.X;
                m.Dest_Y = m.Y;
                m.Order = core::kOrderPatrol;
                m.Activity = core::kActivityPatrolling;
                simulation::Update_Raid_Position(game, slot);
                return;
            }
            m.Activity = core::kActivityBombing;
        }
    }
    m.Route_Leg = core::narrow<int16_t>(m.Route_Leg + 1);
    if (m.Route_Leg == kLegLanded) {
        land_british_mission(game, slot);
        return;
    }
    if (m.Activity == core::kActivityBombing) return;

    // The distance to spare goes along the next leg, even past its end.
    const double spare = reach - distance;
    const double next_leg = simulation::Rounded_Distance(m.X, m.Y, m.Dest_X, m.Dest_Y);
    if (next_leg != 0) step_toward(m, spare, next_leg);
    simulation::Update_Raid_Position(game, slot);
}

// Sets a sortie after a raid it has lost on its way to a random point, where it patrols.
void send_to_random_point(core::Game& game, int slot) {
    const double x =
        simulation::kLostChaseX + core::Int(simulation::kLostChaseSide * core::Rnd(game));
    const double y =
        simulation::kLostChaseY + core::Int(simulation::kLostChaseSide * core::Rnd(game));
    panels::Order_Fighter_Mission(game, slot, slot, static_cast<float>(x), static_cast<float>(y),
                                  panels::kOrderCodePatrol);
}

void move_german(core::Game& game, int slot) {
    const core::StillRunning running(game);
    core::Mission& m = game.Missions[slot];
    m.Pulses_Flown = core::narrow<int16_t>(m.Pulses_Flown + 1);
    if (m.Order == core::kOrderIntercept) {
        const int raid = m.Target_Mission;
        if (raid > 0) {
            if (game.Missions[raid].Plotted > 0) {
                simulation::Intercept_Course(game, slot, raid);
            } else {
                core::post_report(game,
                                  core::report_unit_name(game, slot) + " cannot locate Raid!");
                if (!running()) return;
            }
        } else if (raid == 0) {
            send_to_random_point(game, slot);
        }
    }

    const double reach = simulation::Pulse_Reach(m.Speed);
    const double distance = simulation::Rounded_Distance(m.X, m.Y, m.Dest_X, m.Dest_Y);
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

    if (simulation::Rounded_Distance(m.X, m.Y, simulation::kBritishAirspaceX,
                                     simulation::kBritishAirspaceY) <
        simulation::kBritishAirspaceRadius) {
        campaign::Diary_Entry(game, core::Trim(game.Units[slot].Name.view()) +
                                        " has reached British airspace and abandons raid.");
        const simulation::Sortie_Home_Point home = simulation::Sortie_Home(game, slot);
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
            if (!running()) return;
            simulation::Land_Raid(game, slot);
            if (!running()) return;
            m.Activity = core::kActivityLanded;
            m.Order = core::kOrderNone;
            core::Unit& unit = game.Units[slot];
            unit.Experience = core::narrow<int16_t>(unit.Experience + 1);
            unit.Morale = core::narrow<int16_t>(unit.Morale + 1);
            campaign::Check_Unit_Strength(game, slot);
            campaign::Diary_Entry(game, core::Trim(unit.Name.view()) + " has landed.");
        }
    }
    simulation::Update_Raid_Position(game, slot);
}

}  // namespace

void Move_Raid(core::Game& game, int slot) {
    if (game.Missions[slot].Side == core::kBritish) {
        move_british(game, slot);
    } else {
        move_german(game, slot);
    }
}

}  // namespace game
