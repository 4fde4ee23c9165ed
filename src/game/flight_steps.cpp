#include "game/flight_steps.h"

#include <cstdint>
#include <string>
#include <utility>

#include "core/game.h"
#include "core/game_messages.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/record_reset.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/still_running.h"
#include "core/text.h"
#include "core/utilities.h"
#include "core/video_clips.h"
#include "core/views.h"
#include "game/mission_movement.h"
#include "map/logic/map_display.h"
#include "map/logic/mission_icons.h"
#include "map/logic/raid_display.h"
#include "opponent/ai_control_fighters.h"
#include "panels/logic/unit_and_raid_panels.h"
#include "simulation/bombing.h"
#include "simulation/escorts.h"
#include "simulation/flak.h"
#include "simulation/interception.h"
#include "simulation/map_position.h"
#include "simulation/movement.h"

namespace game {

namespace {

// Video clips of the steps: British take-off, in flight, the German radar and controllers, the
// German take-off.
constexpr int kClipBomberTakeoff = 5;
constexpr int kClipFighterTakeoff = 6;
constexpr int kClipBomberInFlight = 11;
constexpr int kClipBomberInFlightOther = 12;
constexpr int kClipFighterInFlight = 13;
constexpr int kClipRadar = 20;
constexpr int kClipControllers = 25;
constexpr int kClipControllersOther = 26;
constexpr int kClipGermanTakeoff = 30;
constexpr int kClipGermanTakeoffOther = 32;
// Sounds of the steps.
constexpr int kEngineSound = 7;
constexpr int kTakeoffSound = 8;
constexpr int kRadarAlertSound = 18;
constexpr int kTakeoffExtraSound = 40;
// Cursor codes of Load_Cursor.
constexpr int kCursorNormal = 1;
constexpr int kCursorHourglass = 2;
// A Nightfighter raid patrols this many pulses.
constexpr int16_t kNightfighterPatrolPulses = 12;
// Escorting Nightfighter raids that may catch German sorties taking off or landing.
constexpr core::IndexRange kEscortAttackRaids{31, 40};
// The last pulse of refuelling: a Gruppe still on the ground then is freed all the same.
constexpr int kLastRefuelActivity = 45;
constexpr int kFirstRefuelActivity = 21;
// Mission types a German sortie searches for.
constexpr core::IndexRange kSearchedTypes{1, 9};
// Raids the computer takes for a fake main force, a spoof, an intruder or a night fighter.
constexpr core::IndexRange kIgnoredPerceivedTypes{2, 5};
// Phases in which a flight can be tested for contact.
constexpr core::IndexRange kContactPhases{1, 19};

bool is_british_raid_type(int type) {
    return type >= core::kMissionMainForce && type <= core::kMissionNightfighter;
}

bool is_german_sortie_type(int type) {
    return type == core::kMissionGermanNightfighter || type == core::kMissionWildeSau;
}

bool is_fighter_raid_type(int type) {
    return type == core::kMissionIntruder || type == core::kMissionNightfighter;
}

bool is_bomber_clip_type(int type) {
    return type == core::kMissionMainForce || type == core::kMissionSpoof;
}

// A British raid leaving the ground: its aircraft counted from its squadrons, a result record
// opened for it, and its clips and sounds. False when the game was replaced while its clip
// opened.
bool take_off_raid(core::Game& game, int slot) {
    const core::StillRunning running(game);
    core::Mission& m = game.Missions[slot];
    if (core::Roll_Apart(game, 10) <= 3) core::Play_SFX(game, kTakeoffExtraSound);

    m.Activity = core::kActivityTakingOff;
    // The raid leaves from the British home point: its marker and its position sent to the other
    // computer show it there from its take-off pulse on.
    m.X = game.UK_Base_X;
    m.Y = game.UK_Base_Y;
    m.Identified = 0;
    m.Radar_Quality = 0;
    m.Radar_Alerted = 0;
    m.Intercept_Checks = 0;
    if (m.Mission_Type == core::kMissionNightfighter) m.Patrol_Time = kNightfighterPatrolPulses;

    const int16_t planned = m.Aircraft;
    m.Aircraft = 0;
    for (int unit : core::kBritishUnits) {
        core::Unit& u = game.Units[unit];
        if (u.Assigned_Mission != slot) continue;
        core::add_to_field(m.Aircraft, u.AC_Ready[1]);
        core::add_to_field(u.Total_Sorties, u.AC_Ready[1]);
        u.Attacks_Made = 0;
    }
    // A squadron refitted or reinforced after the raid was planned flies what it has now; the
    // client, which counted the raid when it was planned, is told the count that took off.
    if (m.Aircraft != planned && game.Game_Mode == core::kModeHost) {
        game.Net_Message = core::Mission_Strength_Message(slot, m.Aircraft);
        core::Send_Message(game, core::kKindMessage, game.Net_Message);
    }

    game.Raid_Result_Count = core::narrow<int16_t>(game.Raid_Result_Count + 1);
    game.Raid_Results.resize(static_cast<std::size_t>(game.Raid_Result_Count) + 1);
    m.Result_Index = game.Raid_Result_Count;
    core::Raid_Result& result = game.Raid_Results[static_cast<std::size_t>(m.Result_Index)];
    result = core::Raid_Result{};
    result.Mission = core::narrow<int16_t>(slot);
    result.Aircraft = m.Aircraft;
    result.Mission_Type = m.Mission_Type;
    result.Target = m.Target;
    result.Week = game.Current_Week;
    if (game.Test_Level < 1) {
        game.program_log().write_line("MDatatPoints: " + core::Str(game.Raid_Result_Count));
    }
    // The client opens the same record, which the week's results complete.
    if (game.Game_Mode == core::kModeHost) {
        core::Send_Message(game, core::kKindMessage,
                           core::Raid_Result_Record_Message(game.Raid_Result_Count, result));
    }

    game.British_Sorties += m.Aircraft;

    if (is_bomber_clip_type(m.Mission_Type)) {
        core::Play_Video(game, kClipBomberTakeoff, core::kBritish, 0, slot);
    } else if (is_fighter_raid_type(m.Mission_Type)) {
        core::Play_Video(game, kClipFighterTakeoff, core::kBritish, 0, slot);
    }
    if (!running()) return false;
    core::Play_SFX(game, kTakeoffSound);
    core::Play_SFX(game, kEngineSound);
    return true;
}

// The clip of a raid in flight on a d100 of 1..30; a Pathfinder raid shows none. False when the
// game was replaced while the clip opened.
bool in_flight_clip(core::Game& game, int slot) {
    const core::StillRunning running(game);
    const int type = game.Missions[slot].Mission_Type;
    const int roll = core::Roll(game, 100);
    if (roll > 30) return true;
    int clip = 0;
    if (is_bomber_clip_type(type)) {
        clip = roll <= 15 ? kClipBomberInFlight : kClipBomberInFlightOther;
    } else if (is_fighter_raid_type(type)) {
        clip = kClipFighterInFlight;
    }
    if (clip != 0) core::Play_Video(game, clip, core::kBritish, 0, slot);
    return running();
}

// Whether raid `slot` is detected at the radar site that decides for it; sets its radar quality.
bool radar_detects(core::Game& game, int slot, int chance) {
    core::Mission& m = game.Missions[slot];
    const int roll = core::Roll(game, 100);
    int c = chance;
    if (m.Mission_Type == core::kMissionIntruder) {
        c = m.Aircraft < 25 ? chance - 60 : chance - 20;
    } else if (m.Mission_Type == core::kMissionNightfighter) {
        c = 5;
    } else {
        m.Radar_Quality = core::narrow<int16_t>(chance);
        return true;
    }
    m.Radar_Quality = core::narrow<int16_t>(c);
    return roll < c;
}

// The first radar site within `reach` of raid `slot`, or 0.
int first_site_in_reach(const core::Game& game, int slot, int reach) {
    const core::Mission& m = game.Missions[slot];
    for (int location : core::kLocations) {
        const core::Target& site = game.Targets[location];
        if (site.Kind != core::kKindRadarSite) continue;
        const double d = core::Round_Half_Even(core::Get_Distance(m.X, m.Y, site.X, site.Y));
        if (d <= reach) return location;
    }
    return 0;
}

// A raid's first detection of the night alerts the German side. False when the game was
// replaced while the controllers' clip opened.
bool first_detection(core::Game& game, int slot) {
    const core::StillRunning running(game);
    if (game.AI_Side != core::kGerman) core::Play_SFX(game, kRadarAlertSound);
    if (game.Player_Side != core::kBritish) map::Get_Raid(game, slot);
    const int clip = core::Roll(game, 10) > 5 ? kClipControllers : kClipControllersOther;
    core::Play_Video(game, clip, core::kGerman, 0, 0);
    if (!running()) return false;
    game.Missions[slot].Radar_Alerted = 1;
    if (game.AI_Patrol_Pulse > 0) game.AI_Patrol_Pulse = 0;
    return true;
}

// A German sortie leaving its home airfield (where it stands, for a Gruppe without one). False
// when the game was replaced while its clip opened.
bool take_off_sortie(core::Game& game, int slot) {
    const core::StillRunning running(game);
    core::Mission& m = game.Missions[slot];
    m.Activity = core::kActivityTakingOff;
    const simulation::Sortie_Home_Point home = simulation::Sortie_Home(game, slot);
    m.X = home.x;
    m.Y = home.y;
    core::Play_SFX(game, kEngineSound);
    if (game.Player_Side == core::kGerman) {
        const int clip = core::Roll(game, 10) <= 5 ? kClipGermanTakeoff : kClipGermanTakeoffOther;
        core::Play_Video(game, clip, core::kGerman, 0, slot);
        if (!running()) return false;
    }
    core::add_to_field(m.Fuel, -1);
    simulation::Update_Raid_Position(game, slot);
    return true;
}

// Whether `fighter` makes contact with raid `raid`: tested only while the raid is in the air.
bool contact_test(core::Game& game, int fighter, int raid) {
    if (!core::kMissionSlots.contains(raid)) return false;
    if (!kContactPhases.contains(game.Missions[raid].Activity)) return false;
    return simulation::Interception_Check1(game, fighter, raid);
}

// A patrolling or flying sortie looks for a raid to be directed to.
bool search_for_raid(core::Game& game, int slot) {
    const core::StillRunning running(game);
    for (int j : core::kMissionSlots) {
        const core::Mission& raid = game.Missions[j];
        if (!kSearchedTypes.contains(raid.Mission_Type)) continue;
        bool contact = contact_test(game, slot, j);
        if (!running()) return false;
        if (Ignored_By_Computer(game, j)) contact = false;
        if (!contact) continue;
        core::Mission& m = game.Missions[slot];
        m.Target_Mission = core::narrow<int16_t>(j);
        m.Activity = core::kActivityIntercepting;
        m.Order = core::kOrderIntercept;
        core::post_report(game, "Fighter controllers direct " + core::report_unit_name(game, slot) +
                                    " to Raid " + game.Missions[j].Name);
        return running();
    }
    return true;
}

// An intercepting or attacking sortie tries to keep contact with its raid and attacks it.
bool attack_raid(core::Game& game, int slot) {
    const core::StillRunning running(game);
    const int j = game.Missions[slot].Target_Mission;
    if (!core::kMissionSlots.contains(j)) return true;
    const bool contact = contact_test(game, slot, j);
    if (!running()) return false;
    if (!contact) {
        core::post_report(game, core::report_unit_name(game, slot) +
                                    " cannot make contact with Raid " + game.Missions[j].Name);
        return running();
    }
    core::Mission& m = game.Missions[slot];
    core::Mission& raid = game.Missions[j];
    if (game.Test_Level < 1) {
        game.turn_log().write_line(core::Trim(m.Name) + " intercepts " + core::Trim(raid.Name));
    }
    m.Plotted = 1;
    raid.Plotted = 1;
    core::add_to_field(raid.Attackers, 1);
    if (game.Ground_Radar_Gap == 2) raid.Identified = 1;
    map::Raid_Icon(game, j);
    simulation::Interception_Check2(game, j, slot, slot);
    if (!running()) return false;
    core::Mission& after = game.Missions[slot];
    if (after.Mission_Type == core::kMissionWildeSau) {
        after.Activity = core::kActivityPatrolling;
        after.Order = core::kOrderPatrol;
    }
    return true;
}

// A raid over its target is still there for the light flak and the bombing while it is in the
// target's phase with aircraft left: the target's flak may have shot down its last aircraft or
// cleared its slot, and a raid of mission type alone would then fly on and bomb with none.
bool still_over_target(const core::Mission& m) {
    return m.Activity == core::kActivityBombing && m.Aircraft > 0;
}

// A landed sortie refuels one pulse; its slot is freed when the turnaround is done, or after
// the last pulse of refuelling whatever is left. A Gruppe wiped out in the air was rebuilt into
// Recovery, and its refuelling leaves it there: it is in no state to stand on Alert.
void refuel(core::Game& game, int slot) {
    core::Mission& m = game.Missions[slot];
    core::Unit& unit = game.Units[slot];
    const bool recovering = unit.Status == core::kStatusRecovery;
    core::add_to_field(m.Activity, 1);
    if (m.Activity == kFirstRefuelActivity) {
        m.Target_Mission = 0;
        if (!recovering) unit.Status = core::kStatusReadying;
        m.Turnaround = core::narrow<int16_t>(
            Turnaround_Pulses(simulation::Home_Airfield_Status(game, slot), unit.Readiness));
    } else {
        core::add_to_field(m.Turnaround, -1);
    }
    if (m.Turnaround == 0 || m.Activity == kLastRefuelActivity) {
        core::Zero_Raid(game, slot);
        if (!recovering) unit.Status = core::kStatusAlert;
        // The freed slot goes to the other computer as a position of no side and no kind,
        // which frees it there too.
        if (game.Game_Mode != core::kModeClient) simulation::Send_Position(game, slot);
    }
}

}  // namespace

std::optional<Ground_Radar> Ground_Radar_Of(int gap) {
    switch (gap) {
        case -2:
            return Ground_Radar{550, 80};
        case -1:
            return Ground_Radar{600, 85};
        case 0:
            return Ground_Radar{650, 90};
        case 1:
            return Ground_Radar{700, 95};
        case 2:
            return Ground_Radar{750, 99};
        default:
            return std::nullopt;
    }
}

bool Ignored_By_Computer(const core::GameState& state, int raid) {
    const bool computer_german =
        state.AI_Side == core::kGerman || state.AI_Side == core::kBothSides;
    return computer_german && kIgnoredPerceivedTypes.contains(state.Missions[raid].Perceived_Type);
}

int Turnaround_Pulses(int airfield_status, int readiness) {
    int pulses = 4;
    if (airfield_status >= 0 && airfield_status <= 49) {
        pulses = 18;
    } else if (airfield_status >= 50 && airfield_status <= 69) {
        pulses = 12;
    } else if (airfield_status >= 70 && airfield_status <= 89) {
        pulses = 8;
    }
    if (readiness >= 0 && readiness <= 50) {
        pulses += 12;
    } else if (readiness >= 51 && readiness <= 70) {
        pulses += 6;
    } else if (readiness >= 71 && readiness <= 85) {
        pulses += 4;
    } else {
        pulses += 2;
    }
    return pulses;
}

bool Step_British_Raids(core::Game& game) {
    const core::StillRunning running(game);
    for (int slot : core::kMissionSlots) {
        if (!is_british_raid_type(game.Missions[slot].Mission_Type)) continue;
        core::Mission& m = game.Missions[slot];
        if (m.Aircraft == 0) m.Activity = core::kActivityLanded;
        if (m.Activity == core::kActivityAssemblingLast) {
            m.Activity = core::kActivityFlying;
            core::Play_Video(game, kClipRadar, core::kGerman, 0, 0);
            if (!running()) return false;
        }
        switch (m.Activity) {
            case core::kActivityTakingOff:
            case 3:
            case 4:
                core::add_to_field(m.Activity, 1);
                m.X = game.UK_Base_X;
                m.Y = game.UK_Base_Y;
                m.Pulses_Flown = 0;
                m.Dest_X = m.Waypoint1_X;
                m.Dest_Y = m.Waypoint1_Y;
                simulation::Update_Raid_Position(game, slot);
                core::Play_SFX(game, kEngineSound);
                break;
            case core::kActivityPatrolling:
                core::add_to_field(m.Pulses_Flown, 1);
                core::add_to_field(m.Patrol_Time, -1);
                simulation::Check_Fuel(game, slot);
                if (!running()) return false;
                simulation::Update_Raid_Position(game, slot);
                break;
            case core::kActivityFlying:
            case core::kActivityBombing:
            case core::kActivityFlyingHome:
                game::Move_Raid(game, slot);
                if (!running()) return false;
                if (!in_flight_clip(game, slot)) return false;
                break;
            default:
                simulation::Show_Mission_Marker(game, slot, simulation::kMarkerPark);
                break;
        }
        if (game.Missions[slot].Takeoff_Pulse == game.Current_Pulse && !take_off_raid(game, slot)) {
            return false;
        }
    }
    return true;
}

bool Step_Ground_Radar(core::Game& game) {
    // Outside the table no site reaches a raid, and the chance stays that of the last pulse.
    const std::optional<Ground_Radar> radar = Ground_Radar_Of(game.Ground_Radar_Gap);
    if (radar) game.Radar_Detection_Chance = core::narrow<int16_t>(radar->chance);
    for (int slot : core::kBritishRaids) {
        core::Mission& m = game.Missions[slot];
        if (m.Plotted > 0) m.Radar_Quality = 50;
        m.Plotted = 0;
        // An empty slot stands at the map origin; it is placed, never detected.
        const int site =
            radar && m.Mission_Type != 0 ? first_site_in_reach(game, slot, radar->reach) : 0;
        if (site != 0 && radar_detects(game, slot, game.Radar_Detection_Chance)) {
            m.Plotted = 1;
            if (m.Radar_Alerted == 0 && !first_detection(game, slot)) return false;
        }
        if (m.Has_Bombed == 1) m.Identified = 1;
        simulation::Update_Raid_Position(game, slot);
    }
    return true;
}

bool Step_Computer_Fighters(core::Game& game) {
    if (game.AI_Side != core::kGerman && game.AI_Side != core::kBothSides) return true;
    const core::StillRunning running(game);
    map::Load_Cursor(game, kCursorHourglass);
    opponent::AI_Control_Fighters(game);
    if (!running()) return false;
    map::Load_Cursor(game, kCursorNormal);
    return true;
}

bool Step_German_Sorties(core::Game& game) {
    const core::StillRunning running(game);
    for (int slot : core::kMissionSlots) {
        core::Mission& m = game.Missions[slot];
        if (is_german_sortie_type(m.Mission_Type)) {
            if (m.Activity == core::kActivityTakingOff) m.Activity = core::kActivityFlying;
            if (m.Activity >= core::kActivityFlying && m.Activity <= core::kActivityLandingLast) {
                game::Move_Raid(game, slot);
                if (!running()) return false;
                core::add_to_field(game.Missions[slot].Fuel, -1);
                simulation::Check_Fuel(game, slot);
                if (!running()) return false;
            } else {
                simulation::Show_Mission_Marker(game, slot, simulation::kMarkerPark);
            }
            if (game.Missions[slot].Takeoff_Pulse == game.Current_Pulse &&
                !take_off_sortie(game, slot)) {
                return false;
            }
        }
        const core::Mission& after = game.Missions[slot];
        const bool near_ground = after.Activity == core::kActivityTakingOff ||
                                 after.Activity == core::kActivityLanding ||
                                 after.Activity == core::kActivityLandingLast;
        if (after.Side != core::kGerman || !near_ground) continue;
        for (int raid : kEscortAttackRaids) {
            if (game.Missions[raid].Mission_Type != core::kMissionNightfighter) continue;
            simulation::Escort_Attack(game, raid, slot);
            if (!running()) return false;
        }
    }
    return true;
}

void Step_British_Flights(core::Game& game) {
    core::MainWindowView& view = game.views().main_window();
    for (int slot : core::kMissionSlots) {
        core::Mission& m = game.Missions[slot];
        if (m.Side != core::kBritish) continue;
        m.Attackers = 0;
        if (m.Plotted == 1) view.raise_mission_markers(slot);
    }
}

bool Step_Route_Flak(core::Game& game) {
    const core::StillRunning running(game);
    for (int slot : core::kMissionSlots) {
        const core::Mission& m = game.Missions[slot];
        if (m.Side != core::kBritish || m.Mission_Type == core::kMissionNightfighter) continue;
        simulation::Check_Flak_Route(game, slot);
        if (!running()) return false;
    }
    return true;
}

bool Step_Contact(core::Game& game) {
    const core::StillRunning running(game);
    for (int slot : core::kMissionSlots) {
        const core::Mission& m = game.Missions[slot];
        const int activity = m.Activity;
        if (m.Side == core::kGerman) {
            if (activity == core::kActivityFlying || activity == core::kActivityPatrolling) {
                if (!search_for_raid(game, slot)) return false;
            } else if (activity == core::kActivityIntercepting ||
                       activity == core::kActivityAttacking) {
                if (!attack_raid(game, slot)) return false;
            } else if (activity >= core::kActivityLanded && activity <= kLastRefuelActivity) {
                refuel(game, slot);
            }
        } else if (m.Side == core::kBritish &&
                   (activity == core::kActivityFlying || activity == core::kActivityPatrolling)) {
            simulation::Escort_Search(game, slot);
            if (!running()) return false;
        }
    }
    return true;
}

bool Step_Daylight_And_Target(core::Game& game) {
    const core::StillRunning running(game);
    for (int slot : core::kBritishRaids) {
        if (game.Missions[slot].Side != core::kBritish) continue;
        const int activity = game.Missions[slot].Activity;
        const bool in_the_air =
            activity == core::kActivityAssemblingLast || activity == core::kActivityFlying ||
            activity == core::kActivityBombing || activity == core::kActivityPatrolling ||
            activity == core::kActivityFlyingHome;
        if (in_the_air && game.Day_Night == "Day") {
            simulation::Day_Fighter_Attacks(game, slot);
            if (!running()) return false;
        }
        if (game.Missions[slot].Activity != core::kActivityBombing) continue;

        // A raid without a location of its own meets no flak over it but bombs all the same.
        const int t = game.Missions[slot].Target;
        const bool located = core::kLocations.contains(t);
        if (located && game.Targets[t].Flak_Strength > 0) {
            core::post_report(game, "Raid " + core::Trim(game.Missions[slot].Name) +
                                        " encounters flak over " +
                                        core::Trim(game.Targets[t].Name.view()));
            if (!running()) return false;
            simulation::Flak_Results(game, slot, t);
            if (!running()) return false;
        }
        if (!still_over_target(game.Missions[slot])) continue;
        if (located && game.Missions[slot].Mission_Type == core::kMissionIntruder &&
            game.Targets[t].Kind == core::kKindAirfield) {
            core::post_report(game, "Raid " + core::Trim(game.Missions[slot].Name) +
                                        " encounters light flak over " +
                                        core::Trim(game.Targets[t].Name.view()));
            if (!running()) return false;
            simulation::Flak_Results(game, slot, t);
            if (!running()) return false;
        }
        if (!still_over_target(game.Missions[slot])) continue;
        simulation::Bombing_Results(game, slot);
        if (!running()) return false;
        simulation::Update_Raid_Position(game, slot);
        game.Missions[slot].Activity = core::kActivityFlying;
    }
    return true;
}

void Step_Under_Attack(core::Game& game) {
    for (int raid : core::kBritishRaids) {
        for (int sortie : core::kGermanSorties) {
            const core::Mission& m = game.Missions[sortie];
            if (m.Target_Mission == raid && m.Activity == core::kActivityAttacking) {
                game.Missions[raid].Plotted = 1;
                break;
            }
        }
    }
}

bool Flight_Steps(core::Game& game) {
    if (!Step_British_Raids(game)) return false;
    if (!Step_Ground_Radar(game)) return false;
    if (!Step_Computer_Fighters(game)) return false;
    if (!Step_German_Sorties(game)) return false;
    Step_British_Flights(game);
    if (!Step_Route_Flak(game)) return false;
    if (!Step_Contact(game)) return false;
    if (!Step_Daylight_And_Target(game)) return false;
    Step_Under_Attack(game);
    return true;
}

}  // namespace game
