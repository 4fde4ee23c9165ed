#include "opponent/ai_upgrades.h"

#include <algorithm>
#include <array>
#include <string>

#include "campaign/replacements.h"
#include "core/ai_log.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/network_mode.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/send_message.h"
#include "core/text.h"
#include "core/utilities.h"
#include "opponent/ai_assign_squadrons.h"
#include "panels/logic/replacement_aircraft.h"
#include "panels/logic/unit_orders.h"

namespace opponent {

namespace {

using campaign::kBaseDo217;
using campaign::kBaseHe219;

constexpr int kBritishBatch = 12;
constexpr int kBritishExperienceCap = 65;
constexpr int kGermanExperienceLine = 65;
constexpr int kUpgradeGermanExperienceLoss = 10;
constexpr int kStandDownBelow = 76;
// A British conversion leaves the side at least this many points, a German one this many.
constexpr int kBritishPointsAbove = 3;
constexpr int kGermanPointsAbove = 2;

constexpr int kPureGruppe = 1;
constexpr int kMixedGruppe = 2;

// British type codes the fixed rules name.
constexpr int kWellington = 1;
constexpr int kStirling = 2;
constexpr int kHalifax = 3;
constexpr int kLancaster = 4;
constexpr int kMosquitoNF = 6;
constexpr int kBeaufighter = 8;
constexpr int kFirstMosquitoNFWeek = 30;
constexpr int kMosquitoPoolAbove = 12;

// One British rule: old type to new type, the pool it needs, the week after which the d6 counts
// as 6, the d6 it needs, and the log's words.
struct BritishRule {
    int old_type;
    int new_type;
    int new_base;
    int sure_after_week;
    int d6_above;
    const char* words;
};
constexpr std::array<BritishRule, 2> kBritishUpgradeRules{{
    {kWellington, kHalifax, campaign::kBaseHalifax, 18, 4, "Halifax aircraft."},
    {kStirling, kLancaster, campaign::kBaseLancaster, 9, 3, "Lancaster aircraft."},
}};

// One German family: the model position in Current_Models (1..6), the pool it needs and the
// aircraft placed.
struct GermanRule {
    int base_type;
    int model;
    int batch;
};
constexpr std::array<GermanRule, 6> kGermanUpgradeRules{{
    {campaign::kBaseDo217, 1, 1},
    {campaign::kBaseBf110, 2, 8},
    {campaign::kBaseJu88, 3, 4},
    {campaign::kBaseHe219, 4, 4},
    {campaign::kBaseBf109, 5, 6},
    {campaign::kBaseFw190, 6, 6},
}};
constexpr int kHe219Model = 4;
constexpr int kHe219Batch = 2;
constexpr int kHe219StaffelAbove = 6;
constexpr int kHe219Gruppe1 = 1;
constexpr int kHe219Gruppe5 = 5;
// He219_Availability below this lets the He 219 rule build up Staffeln.
constexpr int kHe219RuleBelow = 2;

constexpr std::array<int, 5> kBritishRaisedPools{campaign::kBaseWellington, campaign::kBaseStirling,
                                                 campaign::kBaseHalifax, campaign::kBaseLancaster,
                                                 campaign::kBaseMosquito};
constexpr std::array<int, 6> kGermanUpgradePools{campaign::kBaseDo217, campaign::kBaseBf110,
                                                 campaign::kBaseJu88,  campaign::kBaseHe219,
                                                 campaign::kBaseBf109, campaign::kBaseFw190};

template <std::size_t N>
void raise_upgrade_pools(core::Game& game, const std::array<int, N>& pools) {
    for (const int base : pools) {
        game.Replacement_Pool[base] = std::max<int16_t>(game.Replacement_Pool[base], 0);
    }
}

void spend_point(int16_t& points) {
    points = core::narrow<int16_t>(std::max(points - 1, 0));
}

// One conversion of group `group` of `unit`: the old aircraft returned (to the pool of
// `returned_base`, none when 0), the new ones placed and paid for, a point spent; then the
// message and the stand-down.
void convert(core::Game& game, int unit, int group, int new_type, int count, int returned_base) {
    core::Unit& u = game.Units[unit];
    if (returned_base != 0) panels::Return2_Pool(game, unit, group, returned_base);
    u.AC_Type[group] = core::narrow<int16_t>(new_type);
    u.AC_Ready[group] = core::narrow<int16_t>(count);
    u.AC_In_Repair[group] = 0;
    u.Experience =
        core::narrow<int16_t>(Crew_After_Conversion(u.Side, {u.Experience, u.Morale}).experience);
    const int new_base = core::base_type_of(game, new_type);
    if (panels::Has_Pool(new_base)) {
        game.Replacement_Pool[new_base] =
            core::narrow<int16_t>(game.Replacement_Pool[new_base] - count);
    }
    spend_point(u.Side == core::kBritish ? game.British_Command_Points
                                         : game.German_Command_Points);
    if (core::Network_Mode(game.Game_Mode)) {
        const core::Equipment_Change change{unit,         group,    new_type,      new_base,
                                            u.Experience, u.Morale, returned_base, count};
        core::Send_Message(
            game, core::kKindMessage,
            core::Unit_Equipment_Message(change, core::Equipment_Sender::Computer_Upgrade));
    }
}

void stand_down_unit(core::Game& game, int unit) {
    core::Unit& u = game.Units[unit];
    if (u.Status != core::kStatusRecovery && u.Experience < kStandDownBelow) {
        u.Status = core::kStatusTraining;
        panels::Change_Alert(game, unit);
    }
}

void british_pass(core::Game& game) {
    for (int unit = core::kBritishUnits.first; unit <= core::kBritishUnits.last; ++unit) {
        if (!core::Unit_Available(game, unit, core::kBritish)) continue;
        core::Unit& u = game.Units[unit];
        int d6 = core::Roll(game, 6);
        bool converted = false;
        if (game.Current_Week >= kFirstMosquitoNFWeek && u.AC_Type[1] == kBeaufighter &&
            game.Replacement_Pool[campaign::kBaseMosquito] > kMosquitoPoolAbove &&
            game.British_Command_Points > kBritishPointsAbove) {
            convert(game, unit, 1, kMosquitoNF, kBritishBatch, 0);
            AI_Log(game, [&] {
                return "  ...AI directs " + core::Trim(u.Name.view()) +
                       " to transition to Mosquito II NF.";
            });
            converted = true;
        }
        for (const BritishRule& rule : kBritishUpgradeRules) {
            if (u.AC_Type[1] != rule.old_type) continue;
            if (game.Replacement_Pool[rule.new_base] < kBritishBatch) break;
            if (game.British_Command_Points <= kBritishPointsAbove) break;
            if (game.Current_Week > rule.sure_after_week) {
                d6 = 6;
                game.Dieroll = 6;
            }
            if (d6 <= rule.d6_above) break;
            const int d24 = core::Roll(game, 24);
            if (d24 <= u.Total_Aircraft && d6 != 6) break;
            convert(game, unit, 1, rule.new_type, kBritishBatch,
                    core::base_type_of(game, rule.old_type));
            AI_Log(game, [&] {
                return "  ...AI directs " + core::Trim(u.Name.view()) + " to transition to " +
                       rule.words;
            });
            converted = true;
            break;
        }
        raise_upgrade_pools(game, kBritishRaisedPools);
        if (converted) stand_down_unit(game, unit);
    }
}

// The values a Staffel's step reads at its start.
struct StaffelValues {
    int target_base = 0;
    int current_base = 0;
    int compared_type = 0;
    int ready = 0;
    bool uniform = false;
};

StaffelValues staffel_values(const core::Game& game, int unit, int s) {
    const core::Unit& u = game.Units[unit];
    StaffelValues v;
    const int strategy = game.AI_Gruppe_Strategy;
    if (strategy != kPureGruppe && strategy != kMixedGruppe) return v;
    v.current_base = core::base_type_of(game, u.AC_Type[s]);
    v.ready = u.AC_Ready[s];
    if (strategy == kPureGruppe) {
        v.target_base = u.Primary_Type;
        int sum = 0;
        for (int k : core::kGroups) sum += core::base_type_of(game, u.AC_Type[k]);
        v.uniform = sum / 4.0 == static_cast<double>(core::base_type_of(game, u.AC_Type[1]));
    } else {
        v.target_base = v.current_base;
        v.compared_type = u.AC_Type[s];
    }
    return v;
}

int staffel_strength(const core::Unit& u, int s) {
    return u.AC_Ready[s] + u.AC_In_Repair[s];
}

bool he219_staffel_qualifies(const core::Game& game, int unit, int s) {
    const core::Unit& u = game.Units[unit];
    if (s == 1) return unit == kHe219Gruppe5;
    const int before = s - 1;
    if (s > 2 && core::base_type_of(game, u.AC_Type[before]) != kBaseHe219) return false;
    return staffel_strength(u, before) > kHe219StaffelAbove;
}

void log_german(core::Game& game, int unit, int new_type) {
    if (!AI_Logging(game)) return;
    game.ai_log().write_line("  AI directs " + core::Trim(game.Units[unit].Name.view()) +
                             " to transition to " +
                             core::Trim(game.Aircraft_Types[new_type].Name.view()));
}

void german_staffel(core::Game& game, int unit, int s, int gruppe_d6) {
    const StaffelValues v = staffel_values(game, unit, s);
    // The He 219 build-up, which leaves a Staffel already flying He 219s alone.
    if (game.He219_Availability < kHe219RuleBelow &&
        (unit == kHe219Gruppe1 || unit == kHe219Gruppe5) && v.target_base != kBaseHe219 &&
        v.current_base != kBaseHe219 && game.Replacement_Pool[kBaseHe219] >= kHe219Batch &&
        game.German_Command_Points > kGermanPointsAbove && he219_staffel_qualifies(game, unit, s)) {
        const int new_type = game.Current_Models[kHe219Model];
        convert(game, unit, s, new_type, kHe219Batch, v.current_base);
        log_german(game, unit, new_type);
        stand_down_unit(game, unit);
    }
    const auto rule = std::ranges::find(kGermanUpgradeRules, v.target_base, &GermanRule::base_type);
    if (rule == kGermanUpgradeRules.end()) return;
    if (game.Replacement_Pool[rule->base_type] < rule->batch) return;
    if (game.German_Command_Points <= kGermanPointsAbove) return;
    if (gruppe_d6 <= 3 && !v.uniform) return;
    const int d12 = core::Roll(game, 12);
    if (d12 <= v.ready && !v.uniform) return;
    const int new_type = game.Current_Models[rule->model];
    if (v.compared_type >= new_type) return;
    // The aircraft given up are of the type the Staffel flies now, which the He 219 rule may
    // just have changed.
    const int returned_base = core::base_type_of(game, game.Units[unit].AC_Type[s]);
    convert(game, unit, s, new_type, rule->batch, returned_base);
    log_german(game, unit, new_type);
    stand_down_unit(game, unit);
}

void german_pass(core::Game& game) {
    const int16_t strategy = game.AI_Gruppe_Strategy;
    if (game.Current_Week == 1 || game.AI_Gruppe_Strategy == 0) {
        game.AI_Gruppe_Strategy = core::narrow<int16_t>(static_cast<int>(2 * core::Rnd(game)) + 1);
    }
    if (game.Gruppe_Composition == 1) game.AI_Gruppe_Strategy = kPureGruppe;
    // The strategy is saved with the game: the other computer of a network game keeps it too.
    if (game.AI_Gruppe_Strategy != strategy) {
        core::Send_Message(game, core::kKindMessage,
                           core::Gruppe_Strategy_Message(game.AI_Gruppe_Strategy));
    }
    AI_Log(game, [&] {
        return game.AI_Gruppe_Strategy == kPureGruppe ? "  AI Strategy is Pure Gruppe"
                                                      : "  AI Strategy is Mixed Gruppe";
    });
    for (int unit : core::kUnits) {
        if (!core::Unit_Available(game, unit, core::kGerman)) continue;
        core::Unit& u = game.Units[unit];
        int sum = 0;
        for (int k : core::kGroups) sum += u.AC_Type[k];
        u.AC_Type_Sum = core::narrow<int16_t>(sum);
    }
    const int d10 = core::Roll(game, 10);
    AI_Log(game, [&] { return "  Dieroll: " + core::Str(d10); });
    const int count =
        List_Available_Units(game, core::kGerman, d10 <= 7 ? kSortByPriority : kSortByTypeSum);
    for (int position = 1; position <= count; ++position) {
        const int unit = game.Unit_List_Ids[position];
        if (!core::Unit_Available(game, unit, core::kGerman)) continue;
        const int gruppe_d6 = core::Roll(game, 6);
        for (int s : core::kGroups) german_staffel(game, unit, s, gruppe_d6);
        raise_upgrade_pools(game, kGermanUpgradePools);
    }
}

}  // namespace

panels::Crew Crew_After_Conversion(int side, panels::Crew crew) {
    if (side == core::kBritish) {
        crew.experience = std::min(crew.experience, kBritishExperienceCap);
    } else if (crew.experience > kGermanExperienceLine) {
        crew.experience -= kUpgradeGermanExperienceLoss;
    }
    return crew;
}

void AI_Upgrade_Units(core::Game& game, int side) {
    if (AI_Logging(game)) {
        game.ai_log().blank_line();
        game.ai_log().write_line("UPGRADE UNITS TO NEW AIRCRAFT...");
        game.ai_log().blank_line();
    }
    if (side == core::kBritish) british_pass(game);
    if (side == core::kGerman) german_pass(game);
}

}  // namespace opponent
