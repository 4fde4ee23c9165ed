#include "panels/logic/replacement_aircraft.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/ai_log.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/text.h"

namespace panels {

namespace {

struct PoolName {
    int base_type;
    std::string_view name;
    std::string_view label;
};
constexpr std::array<PoolName, 12> kPoolNames{{
    {10, "Bf 110", "Available Bf 110: "},
    {9, "Do 217", "Available Do 217: "},
    {11, "Ju 88", "Available Ju 88: "},
    {12, "He 219", "Available He 219: "},
    {14, "Bf 109", "Available Bf 109: "},
    {15, "FW 190", "Available Fw 190: "},
    {2, "Stirling III", "Available Stirling III: "},
    {1, "Wellington X", "Available Wellington X: "},
    {3, "Halifax II", "Available Halifax II: "},
    {4, "Lancaster III", "Available Lancaster III: "},
    {5, "Mosquito", "Available Mosquito: "},
    {7, "Fortress III", "Available Fortress III: "},
}};

int returned_count(const core::Unit& u, int staffel) {
    if (!core::kGroups.contains(staffel)) return 0;
    if (u.Side == core::kBritish) {
        // The squadron flies group 1 whatever group is named.
        return static_cast<int>(core::Round_Half_Even(u.AC_In_Repair[1] / 2.0 + u.AC_Ready[1]));
    }
    if (u.Side == core::kGerman) {
        const int half = static_cast<int>(
            core::Round_Half_Even((u.AC_Ready[staffel] + u.AC_In_Repair[staffel]) / 2.0));
        return u.AC_Ready[staffel] > 0 ? std::max(half, 1) : half;
    }
    return 0;
}

}  // namespace

bool Has_Pool(int base_type) {
    return std::ranges::any_of(kPoolNames,
                               [&](const PoolName& p) { return p.base_type == base_type; });
}

std::string_view Pool_Log_Name(int base_type) {
    for (const PoolName& p : kPoolNames) {
        if (p.base_type == base_type) return p.name;
    }
    return {};
}

std::string_view Pool_Label_Of(int base_type) {
    for (const PoolName& p : kPoolNames) {
        if (p.base_type == base_type) return p.label;
    }
    return {};
}

void ID_Replacements(core::Game& game, int base_type, int change) {
    if (!Has_Pool(base_type)) {
        // Nothing to draw from: no count a later click could spend.
        game.Pool_Count = 0;
        game.Pool_Label.clear();
        return;
    }
    int16_t& pool = game.Replacement_Pool[base_type];
    pool = core::narrow<int16_t>(std::max(pool + change, 0));
    game.Pool_Count = pool;
    game.Pool_Label = std::string(Pool_Label_Of(base_type));
}

int Return2_Pool(core::Game& game, int unit, int staffel, int base_type) {
    if (!core::kUnits.contains(unit)) return 0;
    const core::Unit& u = game.Units[unit];
    const int n = returned_count(u, staffel);
    if (Has_Pool(base_type)) {
        int16_t& pool = game.Replacement_Pool[base_type];
        pool = core::narrow<int16_t>(pool + n);
    }
    if (core::AI_Logging(game)) {
        game.ai_log().write_line("  " + core::Trim(u.Name.view()) + " returns " + core::Str(n) +
                                 " x " + std::string(Pool_Log_Name(base_type)) +
                                 " to replacement pool.");
    }
    return n;
}

}  // namespace panels
