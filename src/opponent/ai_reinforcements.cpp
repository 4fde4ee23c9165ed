#include "opponent/ai_reinforcements.h"

#include <algorithm>
#include <array>
#include <string>

#include "campaign/replacements.h"
#include "campaign/units.h"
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

namespace opponent {

namespace {

constexpr int kCrewLevel = 70;

constexpr std::array<int, 6> kBritishReinforcementPools{
    campaign::kBaseWellington, campaign::kBaseStirling, campaign::kBaseHalifax,
    campaign::kBaseLancaster,  campaign::kBaseMosquito, campaign::kBaseFortress};
constexpr std::array<int, 6> kGermanReinforcementPools{campaign::kBaseDo217, campaign::kBaseBf110,
                                                       campaign::kBaseJu88,  campaign::kBaseHe219,
                                                       campaign::kBaseBf109, campaign::kBaseFw190};

void raise_reinforcement_pools(core::Game& game, const std::array<int, 6>& pools) {
    for (const int base : pools) {
        game.Replacement_Pool[base] = std::max<int16_t>(game.Replacement_Pool[base], 0);
    }
}

int group_strength(const core::Unit& u) {
    int total = 0;
    for (int k : core::kGroups) total += u.AC_Ready[k] + u.AC_In_Repair[k];
    return total;
}

// A batch of up to `size` aircraft for a need: the whole need when it is smaller.
int batch_of(int need, int size) {
    return need >= size ? size : need;
}

// The British squadron's batch by the type of its group 1, and the pool it comes from.
struct Delivery {
    int base = 0;
    int count = 0;
};

Delivery british_delivery(const core::Game& game, const core::Unit& u) {
    const int need = std::max(campaign::kBritishGroupLimit - u.Total_Aircraft, 0);
    if (need == 0) return {};
    auto from = [&](int base, int pool_above, int size) -> Delivery {
        if (game.Replacement_Pool[base] <= pool_above) return {};
        return {base, batch_of(need, size)};
    };
    switch (u.AC_Type[1]) {
        case 1:
            return from(campaign::kBaseWellington, 3, 3);
        case 2:
            return from(campaign::kBaseStirling, 3, 3);
        case 3:
            return from(campaign::kBaseHalifax, 3, 3);
        case 4:
            return from(campaign::kBaseLancaster, 3, 3);
        case 5:
        case 6:
        case 7:
            return from(campaign::kBaseMosquito, 4, 4);
        case 9:
            return from(campaign::kBaseFortress, 1, 1);
        default:
            return {};
    }
}

Delivery german_delivery(core::Game& game, const core::Unit& u, int s) {
    const int need = std::max(campaign::kStaffelLimit - u.AC_Ready[s], 0);
    const int d12 = core::Roll(game, 12);
    if (need == 0) return {};
    const int type = u.AC_Type[s];
    const int base = core::base_type_of(game, type);
    if (!panels::Has_Pool(base)) return {};
    const int pool = game.Replacement_Pool[base];
    int count = 0;
    switch (base) {
        case campaign::kBaseDo217:
            if (pool > 0 && need < d12) count = need > pool ? pool : 1;
            break;
        case campaign::kBaseBf110:
            if (pool > 3 && game.Aircraft_Types[type].EW > 3) count = need > 3 ? 3 : need;
            break;
        case campaign::kBaseJu88:
            if (pool > 3) count = need > 3 ? 3 : need;
            break;
        case campaign::kBaseHe219:
            if (pool > 0) count = need > pool ? pool : need;
            break;
        case campaign::kBaseBf109:
            if (pool > 4) count = need > 4 ? 4 : need;
            break;
        default:
            break;
    }
    // Aircraft in repair return to the Staffel too: no batch takes it past its limit.
    const int room = campaign::kStaffelLimit - u.AC_Ready[s] - u.AC_In_Repair[s];
    return {base, std::clamp(count, 0, std::max(room, 0))};
}

void deliver(core::Game& game, int unit, int group, const Delivery& d) {
    if (d.count <= 0) return;
    core::Unit& u = game.Units[unit];
    u.AC_Ready[group] = core::narrow<int16_t>(u.AC_Ready[group] + d.count);
    game.Replacement_Pool[d.base] = core::narrow<int16_t>(game.Replacement_Pool[d.base] - d.count);
    const panels::Crew crew = Crew_After_Delivery({u.Experience, u.Morale}, d.count);
    u.Experience = core::narrow<int16_t>(crew.experience);
    u.Morale = core::narrow<int16_t>(crew.morale);
    if (AI_Logging(game)) {
        game.ai_log().write_line("    " + core::Trim(u.Name.view()) + " receives " +
                                 core::Str(d.count) + " x " +
                                 core::Trim(game.Aircraft_Types[u.AC_Type[group]].Name.view()));
    }
    if (core::Network_Mode(game.Game_Mode)) {
        const core::Equipment_Change change{unit,         group,    0, d.base,
                                            u.Experience, u.Morale, 0, d.count};
        core::Send_Message(
            game, core::kKindMessage,
            core::Unit_Equipment_Message(change, core::Equipment_Sender::Computer_Delivery));
    }
    campaign::Check_Unit_Strength(game, unit);
}

void log_served(core::Game& game, const core::Unit& u) {
    if (!AI_Logging(game)) return;
    std::string line = "  " + core::Trim(u.Name.view()) + ": " + core::Str(u.Total_Aircraft);
    if (u.Side == core::kGerman) line += " --- " + core::Str(u.AC_Type_Sum);
    game.ai_log().write_line(line);
}

}  // namespace

panels::Crew Crew_After_Delivery(panels::Crew crew, int count) {
    if (crew.experience < kCrewLevel) {
        crew.experience += count;
    } else if (crew.experience > kCrewLevel) {
        crew.experience -= count;
    }
    if (crew.morale < kCrewLevel) crew.morale += count;
    return crew;
}

void AI_Add_Reinforcements(core::Game& game, int side) {
    if (AI_Logging(game)) {
        game.ai_log().blank_line();
        game.ai_log().write_line("ADD REINFORCEMENTS...");
        game.ai_log().blank_line();
    }
    for (int unit : core::kUnits) {
        core::Unit& u = game.Units[unit];
        if (core::Unit_Available(game, unit, u.Side)) {
            u.Total_Aircraft = core::narrow<int16_t>(group_strength(u));
        }
    }
    int count = 0;
    if (side == core::kBritish) {
        count = List_Available_Units(game, side, kSortByTotalAircraft);
    } else if (side == core::kGerman) {
        const int d10 = core::Roll(game, 10);
        if (AI_Logging(game)) game.ai_log().write_line("  Dieroll: " + core::Str(d10));
        count = List_Available_Units(game, side, d10 <= 7 ? kSortByPriority : kSortByTypeSum);
    } else {
        return;
    }
    for (int position = 1; position <= count; ++position) {
        const int unit = game.Unit_List_Ids[position];
        if (!core::Unit_Available(game, unit, side)) continue;
        const core::Unit& u = game.Units[unit];
        log_served(game, u);
        if (side == core::kBritish) {
            deliver(game, unit, 1, british_delivery(game, u));
            raise_reinforcement_pools(game, kBritishReinforcementPools);
        } else {
            for (int s : core::kGroups) deliver(game, unit, s, german_delivery(game, u, s));
            raise_reinforcement_pools(game, kGermanReinforcementPools);
        }
    }
}

}  // namespace opponent
