#include "simulation/interception.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
#include "map/logic/mission_icons.h"
#include "simulation/air_combat.h"
#include "simulation/movement.h"
#include "simulation/raid_sighting.h"

namespace simulation {

namespace {

// Contact is possible up to 59 map units (rounded).
constexpr double kContactReach = 60;

// Why a contact test failed, or that superior control ensured it.
enum Contact_Reason : int {
    kReasonNone = 0,
    kReasonControlProblems = 1,
    kReasonFailure = 2,
    kReasonAirborneJamming = 3,
    kReasonGroundRadar = 4,
    kReasonAirfieldDamage = 5,
    kReasonSuperiorControl = 10,
};

// A roll no chance reaches: a single-engine sortie off its raid cannot find another one.
constexpr int kNoContactRoll = 101;
// An unidentified raid is harder to find.
constexpr int kUnidentifiedPenalty = 20;
// Aircraft_Type.Category of a jamming aircraft; one jamming squadron counts at most this many.
constexpr int kCategoryJammer = 9;
constexpr int kMostJammers = 5;
// Mission.Radar_Quality of a raid seen in the last pulse but out of every site's reach, and the
// qualities left by jamming of the German ground radar.
constexpr int kRadarQualityBeyondRange = 50;
constexpr int kRadarQualityJammed = 80;
constexpr int kRadarQualityJammedOther = 85;

// The night fighter's contact call: a sound and three clips on a d15 of 1..6.
constexpr int kContactSound = 9;
constexpr int kContactClip = 35;
constexpr int kContactClipSecond = 36;
constexpr int kContactClipThird = 37;

// German sorties of these slots attack as night fighters (mode 1), the others as Wilde Sau
// single-seaters (mode 2).
constexpr core::IndexRange kNightfighterSlots{1, 23};
constexpr core::IndexRange kSingleSeaterSlots{24, 30};
// A target in these phases is caught whatever its speed: taking off, flying home, landing.
constexpr core::IndexRange kHomewardActivities{core::kActivityFlyingHome,
                                               core::kActivityLandingLast};
// A German target's group is drawn until it holds a type, at most this many times.
constexpr int kMostGroupDraws = 100;

// What the German side makes of a raid by the night fighters it meets: Perceived_Type codes.
constexpr int16_t kPerceivedMainForce = 1;
constexpr int16_t kPerceivedNotMainForce = 3;
constexpr int16_t kPerceivedMaybeMainForce = 10;

// The diary lines of an attack start with five blanks.
constexpr std::string_view kDiaryIndent = "     ";

void trace_interception(core::Game& game, std::string_view line) {
    if (game.Test_Level < 1) game.turn_log().write_line(line);
}

// ---- The contact test

// The chance and first reason the doctrine gap gives.
struct Contact_Chance {
    int chance = 0;
    int reason = kReasonNone;
};

Contact_Chance doctrine_chance(int gap, int roll) {
    switch (gap) {
        case -2:
            return {80, roll >= 81 && roll <= 90 ? kReasonControlProblems : kReasonNone};
        case -1:
            return {85, roll >= 86 && roll <= 90 ? kReasonControlProblems : kReasonNone};
        case 0:
            return {90, kReasonNone};
        case 1:
            return {95, roll >= 91 && roll <= 95 ? kReasonSuperiorControl : kReasonNone};
        case 2:
            return {100, kReasonSuperiorControl};
        default:
            return {70, kReasonNone};
    }
}

// The first jamming squadron of `raid` that draws 1 in 2 and has aircraft ready: how many of
// them count against the contact (at most kMostJammers), or 0.
int airborne_jammers(core::Game& game, int raid) {
    for (int unit : core::kBritishUnits) {
        const core::Unit& u = game.Units[unit];
        if (u.Assigned_Mission != raid) continue;
        if (game.Aircraft_Types[u.AC_Type[1]].Category != kCategoryJammer) continue;
        if (core::Roll_Apart(game, 2) != 1) continue;
        const int jammers = std::min<int>(u.AC_Ready[1], kMostJammers);
        if (jammers > 0) return jammers;
    }
    return 0;
}

int scaled_contact_chance(int chance, int percent) {
    return static_cast<int>(core::Round_Half_Even(static_cast<double>(chance) * percent / 100.0));
}

void contact_call(core::Game& game, int fighter) {
    const int roll = core::Roll(game, 15);
    if (roll <= 2) {
        core::Play_SFX(game, kContactSound);
        core::Play_Video(game, kContactClip, 0, 0, fighter);
    } else if (roll <= 4) {
        core::Play_Video(game, kContactClipSecond, 0, 0, fighter);
    } else if (roll <= 6) {
        core::Play_Video(game, kContactClipThird, 0, 0, fighter);
    }
}

// The report of a failed contact, empty when it fails silently.
std::string failure_message(int reason, int radar_quality) {
    switch (reason) {
        case kReasonControlProblems:
            return "German fighter control problems prevent interception.";
        case kReasonAirborneJamming:
            return "Airborne jamming prevents interception.";
        case kReasonGroundRadar:
            if (radar_quality == kRadarQualityBeyondRange) {
                return "Raid is beyond range of ground radar.";
            }
            if (radar_quality == kRadarQualityJammed || radar_quality == kRadarQualityJammedOther) {
                return "Jamming of German ground radar prevents interception.";
            }
            return {};
        case kReasonAirfieldDamage:
            return "Damage to fighter airfield disrupts interception.";
        default:
            return {};
    }
}

// ---- The attack run

// The aircraft group an attacking aircraft goes for.
struct Target_Group {
    int unit = 0;
    int group = 0;
    int type = 0;
    int aircraft = 0;
};

// A squadron of the raid, drawn from `candidates`; no squadron when the draw falls outside it
// (an empty list still draws, and finds no aircraft).
Target_Group draw_squadron(core::Game& game, const std::vector<int>& candidates) {
    const int count = static_cast<int>(candidates.size());
    const int roll = core::Roll(game, count);
    if (roll < 1 || roll > count) return {};
    const int unit = candidates[static_cast<std::size_t>(roll - 1)];
    const core::Unit& u = game.Units[unit];
    trace_interception(game, "Target Squadron: " + core::Trim(u.Name.view()));
    return {unit, 1, u.AC_Type[1], u.AC_Damaged[1] + u.AC_Ready[1]};
}

// A Staffel of the German sortie's own unit, drawn until one has a type.
Target_Group draw_staffel(core::Game& game, int unit) {
    const core::Unit& u = game.Units[unit];
    int group = 0;
    for (int draw = 0; draw < kMostGroupDraws; ++draw) {
        group = core::Roll(game, 4);
        if (!core::kGroups.contains(group)) return {unit, group, 0, 0};
        if (u.AC_Type[group] != 0) break;
    }
    return {unit, group, u.AC_Type[group], u.AC_Damaged[group] + u.AC_Ready[group]};
}

// "RAID " and the raid's name before a report of what the German side has learnt about it.
void raid_report(core::Game& game, int raid, std::string_view ending) {
    core::post_report(game, "RAID " + core::Trim(game.Missions[raid].Name) + std::string(ending));
}

// Raid `raid`'s aircraft outran the German night fighters once more.
void outran(core::Game& game, int raid) {
    core::Mission& m = game.Missions[raid];
    core::add_to_field(m.Contact_Count, 1);
    switch (m.Contact_Count) {
        case 20:
            raid_report(game, raid, " HAS MOSQUITOS!");
            break;
        case 40:
            raid_report(game, raid, " HAS NUMEROUS MOSQUITOS!");
            break;
        case 60:
        case 80:
        case 100:
            raid_report(game, raid, " HAS MANY MOSQUITOS!");
            break;
        default:
            break;
    }
}

// What the German side makes of raid `raid` once many of its night fighters have been met.
// The report may wait, and a game replaced meanwhile keeps its own raid's perceived type.
void judge_raid(core::Game& game, int raid) {
    const core::StillRunning running(game);
    const std::optional<int> size = Perceived_Raid_Size(game, raid);
    if (!size) return;
    const std::string name = core::Trim(game.Missions[raid].Name);
    switch (*size) {
        case 1:
            core::post_report(game,
                              "FIGHTER COMMAND BELIEVES RAID " + name + " IS NOT MAIN FORCE!");
            if (!running()) return;
            game.Missions[raid].Perceived_Type = kPerceivedNotMainForce;
            break;
        case 2:
        case 3:
            core::post_report(game,
                              "FIGHTER COMMAND BELIEVES RAID " + name + " MAY BE MAIN FORCE!");
            if (!running()) return;
            game.Missions[raid].Perceived_Type = kPerceivedMaybeMainForce;
            break;
        case 4:
            game.Missions[raid].Perceived_Type = kPerceivedMainForce;
            break;
        default:
            break;
    }
}

// British raid `raid`'s night fighters were met once more.
void night_fighters_met(core::Game& game, int raid) {
    const core::StillRunning running(game);
    core::Mission& m = game.Missions[raid];
    core::add_to_field(m.Contact_Count, 1);
    switch (m.Contact_Count) {
        case 1:
            raid_report(game, raid, " CONTAINS NIGHTFIGHTERS!");
            break;
        case 40:
            raid_report(game, raid, " HAS NUMEROUS NIGHFIGHTERS!");
            break;
        case 60:
        case 80:
        case 100:
            raid_report(game, raid, " HAS MANY NIGHTFIGHTERS!");
            if (running()) judge_raid(game, raid);
            break;
        default:
            break;
    }
}

int attack_mode(int attacker) {
    if (kNightfighterSlots.contains(attacker)) return kAttackGermanNightfighter;
    if (kSingleSeaterSlots.contains(attacker)) return kAttackGermanSingleSeater;
    return kAttackBritishNightfighter;
}

// A German sortie intercepting or attacking its raid.
bool chasing(int activity) {
    return activity == core::kActivityIntercepting || activity == core::kActivityAttacking;
}

bool caught_whatever_its_speed(int activity) {
    return activity == core::kActivityTakingOff || kHomewardActivities.contains(activity);
}

}  // namespace

bool Interception_Check1(core::Game& game, int fighter, int raid) {
    trace_interception(game, "**************** Interception Check 1...");
    int roll = core::Roll(game, 100);

    const core::Mission& f = game.Missions[fighter];
    if (f.Target_Mission > 0 && f.Target_Mission != raid) return false;
    core::Mission& r = game.Missions[raid];
    const double distance = core::Round_Half_Even(core::Get_Distance(f.X, f.Y, r.X, r.Y));
    if (distance >= kContactReach) return false;
    core::add_to_field(r.Intercept_Checks, 1);

    const Contact_Chance doctrine = doctrine_chance(game.Doctrine_Gap, roll);
    int chance = doctrine.chance;
    int reason = doctrine.reason;
    // A fighter's reason is set by the first step whose lowered chance falls below the roll.
    const auto fail_with = [&](int why) {
        if (reason == kReasonNone && roll > chance) reason = why;
    };

    if (core::Has_SingleEngine(game, fighter)) {
        if (r.Activity == core::kActivityBombing || f.Target_Mission == raid) {
            chance = 100;
        } else {
            roll = kNoContactRoll;
        }
    }
    trace_interception(game,
                       "   PosContact 1: " + core::Str(chance) + " //Dieroll: " + core::Str(roll));

    if (r.Identified == 0) chance -= kUnidentifiedPenalty;
    fail_with(kReasonFailure);
    trace_interception(game, "   PosContact 2: " + core::Str(chance));

    const int jammers = airborne_jammers(game, raid);
    if (jammers > 0) {
        chance -= jammers;
        fail_with(kReasonAirborneJamming);
    }
    trace_interception(game, "   PosContact 3: " + core::Str(chance));

    chance = scaled_contact_chance(chance, r.Radar_Quality);
    fail_with(kReasonGroundRadar);
    trace_interception(game, "   PosContact 4: " + core::Str(chance));
    if (r.Radar_Quality == kRadarQualityBeyondRange) trace_interception(game, "BEYOND RANGE...");

    chance = scaled_contact_chance(chance, Home_Airfield_Status(game, fighter));
    fail_with(kReasonAirfieldDamage);
    trace_interception(game, "   PosContact 5: " + core::Str(chance));

    if (roll <= chance) {
        contact_call(game, fighter);
        if (reason == kReasonSuperiorControl) {
            core::post_report(game, "Superior German fighter control methods ensure interception.");
        }
        return true;
    }
    std::string message = failure_message(reason, r.Radar_Quality);
    if (!message.empty()) core::post_report(game, std::move(message));
    return false;
}

void Interception_Check2(core::Game& game, int target, int attacker, int attacker_unit) {
    const core::StillRunning running(game);
    trace_interception(game, "********** Interception Check 2************");
    trace_interception(game, "Attacking Mission: " + core::Trim(game.Missions[attacker].Name));
    trace_interception(game, "Target Mission: " + core::Trim(game.Missions[target].Name));

    const bool german = game.Missions[attacker].Side == core::kGerman;
    std::vector<int> candidates;
    if (german) {
        core::post_report(game, core::Trim(game.Units[attacker].Name.view()) + " attacks Raid " +
                                    core::Trim(game.Missions[target].Name));
        if (!running()) return;
        attacker_unit = attacker;
        core::Mission& sortie = game.Missions[attacker];
        sortie.Heading = game.Missions[target].Heading;
        core::add_to_field(sortie.Fuel, -1);
        for (int unit : core::kUnits) {
            if (game.Units[unit].Assigned_Mission == target) candidates.push_back(unit);
        }
    } else {
        core::post_report(game, core::Trim(game.Units[attacker_unit].Name.view()) + " attacks " +
                                    core::Trim(game.Missions[target].Name));
        if (!running()) return;
    }

    const int mode = attack_mode(attacker);
    for (int b : core::kGroups) {
        const core::Unit& attacking = game.Units[attacker_unit];
        const int attacker_type = attacking.AC_Type[b];
        const core::Aircraft_Type& type = game.Aircraft_Types[attacker_type];
        const int n = type.Main_Guns > 0 ? attacking.AC_Ready[b] : 0;
        if (n <= 0) continue;

        const std::string who =
            german ? core::Trim(core::Str(b) + ". Staffel") : core::Trim(attacking.Name.view());
        core::post_report(game, who + " attacks with " + core::Str(n) + " x " + type.Name.str());
        if (!running()) return;

        for (int e = 1; e <= n; ++e) {
            if (german) {
                core::add_to_field(game.Nachtjagd_Interceptions, 1);
                if (core::kBritishRaids.contains(target))
                    core::add_to_field(game.Raid_Interceptions[target], 1);
            }
            const Target_Group aim =
                german ? draw_squadron(game, candidates) : draw_staffel(game, target);
            if (aim.type < 1 || aim.aircraft <= 0) {
                campaign::Diary_Entry(
                    game, std::string(kDiaryIndent) + core::report_type_name(game, attacker_type) +
                              " fails to intercept " +
                              core::report_type_name(game, std::max(aim.type, 0)));
                trace_interception(game, "   Target Sqdn has no planes!");
                continue;
            }

            core::Mission& aimed_at = game.Missions[target];
            const bool fast_enough =
                game.Aircraft_Types[attacker_type].Speed >= game.Aircraft_Types[aim.type].Speed;
            if (!fast_enough && !caught_whatever_its_speed(aimed_at.Activity)) {
                if (aimed_at.Side == core::kBritish) {
                    outran(game, target);
                    if (!running()) return;
                }
                const std::string line =
                    std::string(kDiaryIndent) + core::report_type_name(game, attacker_type) +
                    " fails to intercept the faster " + core::report_type_name(game, aim.type);
                campaign::Diary_Entry(game, line);
                trace_interception(game, line);
                continue;
            }

            aimed_at.Identified = 1;
            const Attack_Run run{target,        aim.unit, aim.group, aim.type,      attacker,
                                 attacker_unit, b,        e,         attacker_type, mode};
            Interception_Check3(game, run);
            if (!running()) return;
            if (mode == kAttackGermanNightfighter) {
                // A loss may have ended the chase during the attack (the raid destroyed sends
                // its chasers patrolling, a sortie without aircraft has landed for the night):
                // only a sortie still after its raid turns to attacking.
                core::Mission& sortie = game.Missions[attacker];
                if (chasing(sortie.Activity)) {
                    sortie.Activity = core::kActivityAttacking;
                }
            } else if (mode == kAttackBritishNightfighter) {
                core::add_to_field(game.Units[attacker_unit].Attacks_Made, 1);
                if (game.Missions[attacker].Side == core::kBritish) {
                    night_fighters_met(game, attacker);
                    if (!running()) return;
                }
            }
        }
    }
    map::Raid_Icon(game, target);
}

}  // namespace simulation
