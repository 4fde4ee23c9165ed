#include "opponent/ai_airfields.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/ai_log.h"
#include "core/exchange_sort.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/text.h"
#include "core/utilities.h"

namespace opponent {

namespace {

constexpr int kIntact = 100;
constexpr int kAlwaysRepairBelow = 95;
constexpr int kRepairStep = 15;

// Gruppen whose destination is drawn on the transfer's d4 (faces 1..4).
constexpr int kDrawnGruppeA = 1;
constexpr std::array<int16_t, 4> kDrawnFieldsA = {44, 46, 82, 46};
constexpr int kDrawnGruppeB = 11;
constexpr std::array<int16_t, 4> kDrawnFieldsB = {81, 81, 57, 57};

}  // namespace

void AI_Repair_Airfields(core::Game& game) {
    core::ai_log_heading(game, "REPAIR AIRFIELDS IN PRIORITY ORDER...");
    int count = 0;
    for (game.Target_Index = 1; game.Target_Index <= core::kLocations.last; ++game.Target_Index) {
        if (game.Targets[game.Target_Index].Kind == core::kKindAirfield) {
            game.Target_List_Ids[++count] = game.Target_Index;
        }
    }
    game.AI_Location_Count = static_cast<int16_t>(count);
    Exchange_Sort(game.Target_List_Ids, 1, count,
                  [&](int location) { return game.Targets[location].Status; });

    for (int position = 1; position <= count; ++position) {
        // Points left below 0 by research buy no repair.
        if (game.German_Command_Points <= 0) return;
        core::Target& field = game.Targets[game.Target_List_Ids[position]];
        if (field.Status >= kIntact) continue;
        if (field.Status >= kAlwaysRepairBelow && core::Roll(game, 3) != 1) continue;
        field.Status = static_cast<int16_t>(std::min(field.Status + kRepairStep, kIntact));
        game.German_Command_Points =
            static_cast<int16_t>(std::max(game.German_Command_Points - 1, 0));
        if (AI_Logging(game)) {
            game.ai_log().write_line("  " + core::Str(position) + ": " +
                                     core::Trim(field.Name.view()) + ": " +
                                     core::Str(field.Status) + "% -- Repaired");
        }
    }
}

void AI_Transfer_Gruppen(core::Game& game) {
    core::ai_log_heading(game, "TRANSFER GRUPPE TO NEW AIRFIELDS");
    for (int unit : core::kUnits) {
        if (!core::Unit_Available(game, unit, core::kGerman)) continue;
        core::Unit& u = game.Units[unit];
        // A planned airfield that is no location is no plan.
        if (!core::kLocations.contains(u.AI_Airfield) || game.German_Command_Points <= 1 ||
            u.Airfield == u.AI_Airfield) {
            continue;
        }
        const int d4 = core::Roll(game, 4);
        if (d4 >= 1 && d4 <= 4) {
            const auto face = static_cast<std::size_t>(d4 - 1);
            if (unit == kDrawnGruppeA) u.AI_Airfield = kDrawnFieldsA[face];
            if (unit == kDrawnGruppeB) u.AI_Airfield = kDrawnFieldsB[face];
        }
        core::Target& destination = game.Targets[u.AI_Airfield];
        if (destination.Based_Unit != 0) continue;
        if (core::kLocations.contains(u.Airfield) && game.Targets[u.Airfield].Based_Unit == unit) {
            game.Targets[u.Airfield].Based_Unit = 0;
        }
        u.Airfield = u.AI_Airfield;
        destination.Based_Unit = static_cast<int16_t>(unit);
        game.German_Command_Points = core::narrow<int16_t>(game.German_Command_Points - 1);
        if (AI_Logging(game)) {
            game.ai_log().write_line("  " + core::Trim(u.Name.view()) +
                                     " has been transferred to " +
                                     core::Trim(destination.Name.view()));
        }
    }
}

}  // namespace opponent
