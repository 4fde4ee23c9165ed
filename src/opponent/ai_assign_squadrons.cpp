#include "opponent/ai_assign_squadrons.h"

#include "core/game.h"
#include "core/utilities.h"
#include "opponent/exchange_sort.h"

namespace opponent {

namespace {

constexpr int kFirstBritish = 31;
constexpr int kLastBritish = 112;
constexpr int kFirstGerman = 1;
constexpr int kLastGerman = 30;

}  // namespace

int List_Available_Units(core::Game& game, int side, int sort_key) {
    if (side == core::kBritish) {
        game.First_Side_Unit = kFirstBritish;
        game.Last_Side_Unit = kLastBritish;
    } else if (side == core::kGerman) {
        game.First_Side_Unit = kFirstGerman;
        game.Last_Side_Unit = kLastGerman;
    }
    int count = 0;
    for (int unit = game.First_Side_Unit; unit <= game.Last_Side_Unit; ++unit) {
        if (!core::kUnits.contains(unit) || !core::Unit_Available(game, unit, side)) continue;
        game.Unit_List_Ids[++count] = static_cast<int16_t>(unit);
    }
    auto sort_by = [&](auto key_of) { Exchange_Sort(game.Unit_List_Ids, 1, count, key_of); };
    switch (sort_key) {
        case kSortByTotalAircraft:
            sort_by([&](int unit) { return game.Units[unit].Total_Aircraft; });
            break;
        case kSortByPriority:
            sort_by([&](int unit) { return game.Units[unit].Priority; });
            break;
        case kSortByTypeSum:
            sort_by([&](int unit) { return game.Units[unit].AC_Type_Sum; });
            break;
        default:
            break;
    }
    return count;
}

}  // namespace opponent
