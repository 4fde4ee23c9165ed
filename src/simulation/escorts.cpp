#include "simulation/escorts.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/scenario_settings.h"
#include "core/sound_effects.h"
#include "core/still_running.h"
#include "core/text.h"
#include "core/utilities.h"
#include "simulation/air_combat.h"
#include "simulation/interception.h"
#include "simulation/losses.h"

namespace simulation {

namespace {

// A British night fighter finds a German sortie within 25 miles, nine times in ten.
constexpr double kEscortReach = 60;
constexpr int kEscortChance = 90;
// Sounds of an engagement: the night fighter's engines, then its guns.
constexpr int kEscortEngineSound = 39;
constexpr int kEscortGunSound = 32;
// The German sorties an escort can pick from are the slots of the Gruppen.
constexpr std::size_t kMaxCandidates = 30;
// Day fighters only reach raids this far from home, rounded to whole map units.
constexpr double kDayFighterReach = 181;
constexpr int kDayFighterDestroyingLast = 12;
constexpr int kDayFighterDamagingLast = 24;

bool has_forward_guns(const core::Game& game, int unit) {
    return game.Aircraft_Types[game.Units[unit].AC_Type[1]].Main_Guns > 0;
}

// Squadron `unit` flying raid `raid` with forward guns: the ones that can engage.
bool is_escort_of(const core::Game& game, int unit, int raid) {
    return game.Units[unit].Assigned_Mission == raid && has_forward_guns(game, unit);
}

double distance_between(const core::Mission& a, const core::Mission& b) {
    return core::Get_Distance(a.X, a.Y, b.X, b.Y);
}

// The distance an escort tests is kept, as text, for whoever reads it after.
bool in_escort_reach(core::Game& game, double distance, int roll) {
    game.Escort_Distance = core::Str(static_cast<float>(distance));
    return distance < kEscortReach && roll < kEscortChance;
}

// Squadron `unit` of raid `raid` engages German sortie `sortie` while its ammunition lasts.
void engage(core::Game& game, int raid, int unit, int sortie) {
    if (core::Roll_Apart(game, 30) < 3) core::Play_SFX(game, kEscortEngineSound);
    if (game.Units[unit].Attacks_Made >= game.NF_Ammo) return;
    if (core::Roll_Apart(game, 10) < 3) core::Play_SFX(game, kEscortGunSound);
    const core::StillRunning running(game);
    game.Message_Text =
        core::Trim(game.Units[unit].Name.view()) + " has spotted the enemy and is now attacking!";
    core::Post_Message(game);
    if (!running()) return;
    Interception_Check2(game, sortie, raid, unit);
}

bool is_he219(const core::Game& game, int type) {
    return game.Aircraft_Types[type].Base_Type == core::kHe219BaseType;
}

// German sortie `slot` is on its way to, or attacking, raid `raid` in a type an escort can catch.
bool is_candidate(const core::Game& game, int slot, int raid) {
    const core::Mission& m = game.Missions[slot];
    if (m.Mission_Type != core::kMissionGermanNightfighter &&
        m.Mission_Type != core::kMissionWildeSau) {
        return false;
    }
    if (m.Activity < core::kActivityOrdered || m.Activity > core::kActivityLandingLast)
        return false;
    // Slot u is flown by German unit u. The He 219 is too fast for the escorts to catch.
    const core::Unit& u = game.Units[slot];
    if (is_he219(game, u.AC_Type[1]) || is_he219(game, u.AC_Type[2])) return false;
    return m.Target_Mission == raid;
}

}  // namespace

int Day_Fighter_Hit_Kind(int roll) {
    if (roll >= 1 && roll <= kDayFighterDestroyingLast) return kHitKindDestroying;
    if (roll > kDayFighterDestroyingLast && roll <= kDayFighterDamagingLast) {
        return kHitKindDamaging;
    }
    return 0;
}

void Escort_Attack(core::Game& game, int raid, int sortie) {
    const int roll = core::Roll(game, 100);
    const double distance = distance_between(game.Missions[raid], game.Missions[sortie]);
    if (!in_escort_reach(game, distance, roll)) return;
    const core::StillRunning running(game);
    for (int unit : core::kBritishUnits) {
        if (!is_escort_of(game, unit, raid)) continue;
        engage(game, raid, unit, sortie);
        if (!running()) return;
    }
}

void Escort_Search(core::Game& game, int raid) {
    std::array<int, kMaxCandidates> candidates{};
    std::size_t count = 0;
    for (int slot : core::kGermanSorties) {
        if (count < kMaxCandidates && is_candidate(game, slot, raid)) candidates[count++] = slot;
    }
    if (count == 0) return;

    const core::StillRunning running(game);
    for (int unit : core::kBritishUnits) {
        if (!is_escort_of(game, unit, raid)) continue;
        const int pick = core::Roll(game, static_cast<int>(count));
        if (pick < 1 || pick > static_cast<int>(count)) continue;
        const int sortie = candidates[static_cast<std::size_t>(pick - 1)];
        bool engages = false;
        if (game.Missions[sortie].Activity == core::kActivityAttacking) {
            // A fighter busy with the bombers is caught whatever the distance, one time in three.
            engages = core::Roll_Apart(game, 3) == 1;
        } else {
            const int roll = core::Roll(game, 100);
            const double distance = distance_between(game.Missions[raid], game.Missions[sortie]);
            engages = in_escort_reach(game, distance, roll);
        }
        if (!engages) continue;
        engage(game, raid, unit, sortie);
        if (!running()) return;
    }
}

void Day_Fighter_Attacks(core::Game& game, int raid) {
    core::Mission& m = game.Missions[raid];
    const double distance =
        core::Round_Half_Even(core::Get_Distance(m.X, m.Y, game.UK_Base_X, game.UK_Base_Y));
    m.Identified = 1;
    if (m.Side != core::kBritish || m.Plotted <= 0 || distance < kDayFighterReach) return;

    // The cloud's attack chance is never below the highest band, so it decides nothing.
    const core::StillRunning running(game);
    for (int unit : core::kBritishUnits) {
        if (game.Units[unit].Assigned_Mission != raid) continue;
        const int kind = Day_Fighter_Hit_Kind(core::Roll(game, 100));
        if (kind == 0) continue;
        const Hit_Result result = Resolve_Hit(game, unit, 1, kind);
        if (result <= kHitNone) continue;
        Assess_Loss(game, Loss{.losing_mission = raid,
                               .losing_unit = unit,
                               .losing_group = 1,
                               .cause = core::kCauseDayFighter,
                               .result = result});
        if (!running()) return;
    }
}

}  // namespace simulation
