#include "opponent/ai_effectiveness.h"

#include "campaign/units.h"
#include "core/ai_log.h"
#include "core/exchange_sort.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/utilities.h"

namespace opponent {

namespace {

// The units the computer refits: the British squadrons up to 112, all the German Gruppen.
constexpr core::IndexRange kBritishRefitRange{31, 112};
constexpr core::IndexRange kGermanRefitRange{1, 30};

int in_repair(const core::Game& game, int unit) {
    const core::Unit& u = game.Units[unit];
    int sum = 0;
    for (int group : core::kGroups) sum += u.AC_In_Repair[group];
    return sum;
}

}  // namespace

void AI_Increase_Effectiveness(core::Game& game) {
    int budget = 0;
    core::IndexRange range{};
    if (game.AI_Side == core::kBritish) {
        budget = game.British_Command_Points;
        range = kBritishRefitRange;
    } else if (game.AI_Side == core::kGerman) {
        budget = game.German_Command_Points;
        range = kGermanRefitRange;
    }
    if (range.size() == 0) return;
    game.First_Side_Unit = static_cast<int16_t>(range.first);
    game.Last_Side_Unit = static_cast<int16_t>(range.last);

    int count = 0;
    for (int unit : range) {
        const core::Unit& u = game.Units[unit];
        if (u.In_Use > 0 && u.Arrival_Turn <= game.Current_Week &&
            game.Current_Week <= u.Departure_Turn) {
            game.Unit_List_Ids[++count] = static_cast<int16_t>(unit);
        }
    }
    Exchange_Sort(
        game.Unit_List_Ids, 1, count, [&](int unit) { return in_repair(game, unit); }, true);

    if (AI_Logging(game)) {
        game.ai_log().blank_line();
        game.ai_log().write_line("AI COMMANDER INCREASES UNIT EFFECTIVENESS LEVELS...");
        game.ai_log().blank_line();
    }
    for (int position = 1; position <= count; ++position) {
        const int unit = game.Unit_List_Ids[position];
        if (!core::Unit_Available(game, unit, game.AI_Side)) continue;
        if (budget <= 0) return;
        if (AI_Logging(game)) {
            const core::Unit& u = game.Units[unit];
            game.ai_log().write_line("  " + core::Trim(u.Name.view()) +
                                     "(NMC): " + core::Str(u.AC_In_Repair[1]));
        }
        campaign::Refit_Unit(game, unit);
        if (--budget == 0) return;
    }
}

}  // namespace opponent
