#include "simulation/losses.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "campaign/raid_report.h"
#include "campaign/units.h"
#include "campaign/war_diary.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/still_running.h"
#include "core/text.h"
#include "core/utilities.h"
#include "core/video_clips.h"
#include "simulation/air_combat.h"
#include "simulation/map_position.h"

namespace simulation {

namespace {

using core::kCauseBomberFire, core::kCauseDayFighter, core::kCauseFlak, core::kCauseLanding,
    core::kCauseNightFighter;

// What a destroyed aircraft costs a German unit (a British one: kBritishMoraleLoss and
// kBritishExperienceLoss).
constexpr int kGermanMoraleLoss = 2;
constexpr int kLossGermanExperienceLoss = 1;

// Sounds: a bomber going down, and two of a bomber hit by a night fighter.
constexpr int kKillSound = 21;
constexpr int kDamageSound = 24;
constexpr int kDamageSoundOther = 25;
// Clips: a German fighter's kill (two views), a day fighter's kill, a British bomber crashing, a
// German aircraft shot down by a British night fighter or by a bomber's gunners.
constexpr int kClipFighterKill = 40;
constexpr int kClipFighterKillOther = 41;
constexpr int kClipDayFighterKill = 42;
constexpr int kClipBomberCrash = 45;
constexpr int kClipShotDownByNightFighter = 8;
constexpr int kClipShotDownByGunners = 7;
// Every clip of a loss is shown to both sides.
constexpr int kClipBothSides = 0;

// The gun mode of an attack made with the upward-firing guns, and the words its report ends in.
constexpr int kUpwardGuns = 2;
constexpr const char* kUpwardGunsText = " using schr\xE4ge musik!";

// Reports of an air fight are indented under the attack they belong to.
constexpr const char* kLossIndent = "           ";
// The frame of the report of a lost ace in the war diary.
constexpr std::size_t kAceFrameSigns = 46;

// Lowers a counter of a loss taken back, never below 0.
void take_back(int16_t& field) {
    if (field > 0) core::add_to_field(field, -1);
}

// The name of the aircraft type group `group` of `unit` flies.
std::string group_type_name(const core::Game& game, int unit, int group) {
    const int type = game.Units[unit].AC_Type[group];
    if (!core::kAircraftTypeCodes.contains(type)) return {};
    return core::Trim(game.Aircraft_Types[type].Name.view());
}

bool is_destroyed(int result) {
    return result == kHitDestroyed || result == kHitDamagedDestroyed;
}

// Posts `text` as a combat report; with `to_turn_log` the turn log gets it once more, as a
// trace line of its own.
void post_loss_report(core::Game& game, std::string text, bool to_turn_log) {
    if (to_turn_log && game.Test_Level < 1) game.turn_log().write_line(text);
    game.Message_Text = std::move(text);
    core::Post_Message(game);
}

void rebuild_unit(core::Unit& u) {
    u.Assigned_Mission = 0;
    u.Total_Aircraft = 0;
    for (int group : core::kGroups) {
        u.AC_Ready[group] = 0;
        u.AC_Damaged[group] = 0;
    }
    u.Readiness = kRebuiltReadiness;
    u.Status = core::kStatusRecovery;
    u.Experience = kRebuiltExperience;
    u.Morale = kRebuiltMorale;
}

// A damaged aircraft destroyed after all: the "damaged" booking of the earlier hit is taken back
// from the mission that holds it, night fighters' first, and the night's or the campaign's
// counter of the same cause goes down with it. A mission holding no such booking keeps its
// counters, so that none goes below 0.
void take_back_damaged(core::Game& game, const Loss& loss) {
    const core::Mission& losing = game.Missions[loss.losing_mission];
    if (game.Units[loss.losing_unit].Side == core::kGerman) {
        if (!core::kMissionSlots.contains(losing.Target_Mission)) return;
        core::Mission& target = game.Missions[losing.Target_Mission];
        for (int cause : {kCauseNightFighter, kCauseBomberFire}) {
            if (target.German_Damaged[cause] > 0) {
                take_back(target.German_Damaged[cause]);
                take_back(game.German_Damaged[cause]);
                return;
            }
        }
    } else {
        core::Mission& raid = game.Missions[loss.losing_mission];
        for (int cause : {kCauseNightFighter, kCauseFlak}) {
            if (raid.British_Damaged[cause] > 0) {
                take_back(raid.British_Damaged[cause]);
                take_back(game.British_Damaged[cause]);
                return;
            }
        }
    }
}

// Step 1: the losing group's serviceable and damaged aircraft.
void count_aircraft(core::Game& game, const Loss& loss) {
    core::Unit& u = game.Units[loss.losing_unit];
    const int group = loss.losing_group;
    switch (loss.result) {
        case kHitDamaged:
            core::add_to_field(u.AC_Damaged[group], 1);
            core::add_to_field(u.AC_Ready[group], -1);
            break;
        case kHitDestroyed:
            core::add_to_field(u.AC_Ready[group], -1);
            break;
        case kHitDamagedDestroyed:
            core::add_to_field(u.AC_Damaged[group], -1);
            take_back_damaged(game, loss);
            break;
        default:
            break;
    }
}

// The clip of a British aircraft lost: rolled for the causes that have one.
void british_loss_clip(core::Game& game, const Loss& loss) {
    int clip = 0;
    int subject = loss.losing_mission;
    switch (loss.cause) {
        case kCauseDayFighter: {
            const int roll = core::Roll(game, 100);
            if (roll <= 10) {
                clip = kClipDayFighterKill;
            } else if (roll <= 20) {
                clip = kClipBomberCrash;
            }
            break;
        }
        case kCauseNightFighter: {
            const int roll = core::Roll(game, 100);
            if (roll <= 10) {
                clip = kClipFighterKill;
                subject = loss.winning_unit;
            } else if (roll <= 20) {
                clip = kClipFighterKillOther;
                subject = loss.winning_unit;
            } else if (roll <= 30) {
                clip = kClipBomberCrash;
            }
            break;
        }
        case kCauseFlak: {
            const int roll = core::Roll(game, 100);
            if (roll >= 31 && roll <= 40) clip = kClipBomberCrash;
            break;
        }
        default:
            break;
    }
    if (clip != 0) core::Play_Video(game, clip, kClipBothSides, 0, subject);
}

// Step 2: a destroyed aircraft, for its unit, its mission, the night and the winner.
void book_destroyed(core::Game& game, const Loss& loss) {
    core::Unit& u = game.Units[loss.losing_unit];
    core::add_to_field(u.Total_Aircraft, -1);
    core::add_to_field(u.Night_Losses, 1);
    u.Total_Losses = core::narrow<float>(static_cast<double>(u.Total_Losses) + 1.0);
    const bool british_unit = u.Side == core::kBritish;
    core::add_to_field(u.Morale, british_unit ? -kBritishMoraleLoss : -kGermanMoraleLoss);
    core::add_to_field(u.Experience,
                       british_unit ? -kBritishExperienceLoss : -kLossGermanExperienceLoss);
    u.Readiness = core::narrow<int16_t>(core::Unit_Effectiveness(game, loss.losing_unit));

    core::Mission& m = game.Missions[loss.losing_mission];
    core::add_to_field(m.Aircraft, -1);

    if (m.Side == core::kBritish) {
        core::add_to_field(game.British_Losses, 1);
        core::add_to_field(game.British_Losses_Today, 1);
        core::add_to_field(m.British_Destroyed_Total, 1);
        // The die is cast whatever the cause; only fighters' kills are heard.
        const bool kill_roll = core::Roll_Apart(game, 5) == 1;
        if (kill_roll && (loss.cause == kCauseNightFighter || loss.cause == kCauseDayFighter)) {
            core::Play_SFX(game, kKillSound);
        }
        british_loss_clip(game, loss);
    } else if (m.Side == core::kGerman) {
        if (loss.cause == kCauseNightFighter) {
            core::Play_Video(game, kClipShotDownByNightFighter, kClipBothSides, 0,
                             loss.winning_unit);
        } else if (loss.cause == kCauseBomberFire) {
            core::Play_Video(game, kClipShotDownByGunners, kClipBothSides, 0, loss.winning_unit);
        }
        core::add_to_field(game.German_Losses, 1);
        core::add_to_field(game.German_Losses_Today, 1);
    }

    if ((loss.cause == kCauseNightFighter || loss.cause == kCauseBomberFire) &&
        core::kUnits.contains(loss.winning_unit)) {
        core::Unit& winner = game.Units[loss.winning_unit];
        core::add_to_field(winner.Night_Kills, 1);
        core::add_to_field(winner.Total_Kills, 1);
    }
}

// Step 3: a damaged aircraft.
void book_damaged(core::Game& game, const Loss& loss) {
    game.Units[loss.losing_unit].Readiness =
        core::narrow<int16_t>(core::Unit_Effectiveness(game, loss.losing_unit));
    if (game.Missions[loss.losing_mission].Side == core::kBritish &&
        loss.cause == kCauseNightFighter) {
        const int roll = core::Roll(game, 100);
        if (roll <= 3) {
            core::Play_SFX(game, kDamageSound);
        } else if (roll <= 6) {
            core::Play_SFX(game, kDamageSoundOther);
        }
    }
}

// Step 4's counters. A British loss goes to the night's tally of its cause and to its raid; a
// German one to the campaign's tally and to the mission of the fight: the British night fighter
// that won, the raid whose gunners fired, or the sortie itself after a landing.
void book_counters(core::Game& game, const Loss& loss, bool destroyed) {
    const core::Mission& losing = game.Missions[loss.losing_mission];
    if (losing.Side == core::kBritish) {
        if (loss.cause == kCauseBomberFire) return;
        core::add_to_field((destroyed ? game.British_Destroyed : game.British_Damaged)[loss.cause],
                           1);
        core::Mission& raid = game.Missions[loss.losing_mission];
        core::add_to_field((destroyed ? raid.British_Destroyed : raid.British_Damaged)[loss.cause],
                           1);
        return;
    }
    if (losing.Side != core::kGerman) return;
    int slot = 0;
    switch (loss.cause) {
        case kCauseNightFighter:
            slot = loss.winning_mission;
            break;
        case kCauseBomberFire:
            slot = losing.Target_Mission;
            break;
        case kCauseLanding:
            slot = loss.losing_mission;
            break;
        default:
            return;
    }
    core::add_to_field((destroyed ? game.German_Destroyed : game.German_Damaged)[loss.cause], 1);
    if (!core::kMissionSlots.contains(slot)) return;
    core::Mission& m = game.Missions[slot];
    core::add_to_field((destroyed ? m.German_Destroyed : m.German_Damaged)[loss.cause], 1);
}

// Step 4's combat report of the loss, or none (flak reports its totals itself).
std::optional<std::string> report_of(const core::Game& game, const Loss& loss, bool destroyed) {
    if (loss.cause < kCauseNightFighter || loss.cause > kCauseDayFighter) return std::nullopt;
    const std::string loser = core::report_unit_name(game, loss.losing_unit);
    const std::string loser_type = group_type_name(game, loss.losing_unit, loss.losing_group);
    const std::string verb = destroyed ? " destroys a " : " damages a ";
    switch (loss.cause) {
        case kCauseNightFighter: {
            const std::string guns = loss.gun_mode == kUpwardGuns ? kUpwardGunsText : "";
            if (loss.ace > 0) {
                return kLossIndent +
                       std::string(destroyed ? "An ace shoots down a " : "An ace damages a ") +
                       loser_type + " from " + loser + guns;
            }
            return kLossIndent + group_type_name(game, loss.winning_unit, loss.winning_group) +
                   verb + loser_type + " from " + loser + guns;
        }
        case kCauseBomberFire:
            return kLossIndent + group_type_name(game, loss.winning_unit, loss.winning_group) +
                   verb + loser_type + " from " + loser + "!";
        case kCauseLanding:
            return loser + " " + loser_type + " crashes during landing and is " +
                   (destroyed ? "destroyed!" : "damaged!");
        case kCauseDayFighter:
            return "Day fighter" + verb + loser_type + " from " + loser;
        default:
            return std::nullopt;
    }
}

// Step 5: a German unit's aircraft named among the first Unit.Aces of group 1 was an ace.
void lose_ace(core::Game& game, const Loss& loss) {
    core::Unit& u = game.Units[loss.losing_unit];
    core::add_to_field(u.Aces, -1);
    const std::string frame(kAceFrameSigns, '+');
    campaign::Diary_Entry(game, frame);
    const core::StillRunning running(game);
    post_loss_report(
        game,
        kLossIndent + core::report_unit_name(game, loss.losing_unit) + " ace has been killed!",
        true);
    if (!running()) return;
    campaign::Diary_Entry(game, frame);
}

int aircraft_in_the_air(const core::Unit& u) {
    int total = 0;
    for (int group : core::kGroups) total += u.AC_Ready[group] + u.AC_Damaged[group];
    return total;
}

// The Decision taken where the rule is open: a squadron still has aircraft with its raid when
// group 1 holds ready or damaged ones. Aircraft in repair stay at home and keep no raid going.
bool raid_still_has_aircraft(const core::Game& game, int raid) {
    for (int unit : core::kBritishUnits) {
        const core::Unit& u = game.Units[unit];
        if (u.Assigned_Mission == raid && u.AC_Ready[1] + u.AC_Damaged[1] > 0) return true;
    }
    return false;
}

// Step 9: a mission with no aircraft left is cleared from the night. A British raid is reported
// and its squadrons rebuilt, and the German sorties chasing it patrol where they are.
void mission_lost(core::Game& game, int slot) {
    const core::StillRunning running(game);
    const bool british = game.Missions[slot].Side == core::kBritish;
    if (british) {
        if (raid_still_has_aircraft(game, slot)) return;
        campaign::Raid_Report(game, slot);
        if (!running()) return;
        post_loss_report(
            game, "Raid " + core::Trim(game.Missions[slot].Name) + " has been destroyed!", true);
        if (!running()) return;
        for (int unit : core::kBritishUnits) {
            if (!core::Unit_Available(game, unit, core::kBritish) ||
                game.Units[unit].Assigned_Mission != slot) {
                continue;
            }
            post_loss_report(game,
                             "All planes from " + core::report_unit_name(game, unit) +
                                 " in this raid have been destroyed!",
                             false);
            if (!running()) return;
            rebuild_unit(game.Units[unit]);
        }
        for (int sortie : core::kGermanSorties) {
            if (game.Missions[sortie].Target_Mission != slot) continue;
            post_loss_report(game, core::report_unit_name(game, sortie) + " is now patrolling!",
                             false);
            if (!running()) return;
            core::Mission& m = game.Missions[sortie];
            m.Target_Mission = 0;
            m.Activity = core::kActivityPatrolling;
            m.Dest_X = m.X;
            m.Dest_Y = m.Y;
            m.Order = core::kOrderPatrol;
        }
    } else {
        post_loss_report(
            game, "All " + core::Trim(game.Missions[slot].Name) + " planes have been destroyed!",
            true);
        if (!running()) return;
    }
    core::Mission& m = game.Missions[slot];
    m.Activity = core::kActivityLanded;
    m.Aircraft = 0;
    Show_Mission_Marker(game, slot, kMarkerPark);
}

}  // namespace

void Assess_Loss(core::Game& game, const Loss& loss) {
    if (loss.result < kHitDamaged || loss.result > kHitDamagedDestroyed) return;
    const core::StillRunning running(game);
    const bool destroyed = is_destroyed(loss.result);

    count_aircraft(game, loss);
    if (destroyed) {
        book_destroyed(game, loss);
    } else {
        book_damaged(game, loss);
    }

    book_counters(game, loss, destroyed);
    if (std::optional<std::string> report = report_of(game, loss, destroyed)) {
        const bool night_fighter_kill = destroyed && loss.cause == kCauseNightFighter;
        post_loss_report(game, std::move(*report), !night_fighter_kill);
        if (!running()) return;
    }

    core::Unit& u = game.Units[loss.losing_unit];
    if (destroyed && loss.losing_group == 1 && u.Side == core::kGerman && loss.victim >= 1 &&
        loss.victim <= u.Aces) {
        lose_ace(game, loss);
        if (!running()) return;
    }

    campaign::Check_Unit_Strength(game, loss.losing_unit);

    if (aircraft_in_the_air(game.Units[loss.losing_unit]) == 0) {
        post_loss_report(game,
                         "All " + core::report_unit_name(game, loss.losing_unit) +
                             " planes have been destroyed!",
                         true);
        if (!running()) return;
        rebuild_unit(game.Units[loss.losing_unit]);
    }

    const core::Mission& m = game.Missions[loss.losing_mission];
    // The client holds the flight's count too, down to none: a flight that lost its last
    // aircraft shows none on both computers, whatever the loss brings about next.
    if (game.Game_Mode == core::kModeHost) {
        game.Net_Message = core::Mission_Strength_Message(loss.losing_mission, m.Aircraft);
        core::Send_Message(game, core::kKindMessage, game.Net_Message);
    }
    if (m.Aircraft > 0) return;
    mission_lost(game, loss.losing_mission);
}

}  // namespace simulation
