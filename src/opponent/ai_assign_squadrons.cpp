#include "opponent/ai_assign_squadrons.h"

#include "core/exchange_sort.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/utilities.h"
#include "map/orders/raid_planner.h"

namespace opponent {

namespace {

constexpr int kFirstBritish = 31;
constexpr int kLastBritish = 112;
constexpr int kFirstGerman = 1;
constexpr int kLastGerman = 30;

constexpr int kMosquitoBomber = 5;
constexpr int kMostPasses = 100;
constexpr int kAircraftCapLocation = 31;
constexpr int kAircraftCap = 300;
constexpr int kLinkedOnAtLeast = 3;

// At Alert, British and in service this week.
bool eligible(const core::Game& game, int unit) {
    const core::Unit& u = game.Units[unit];
    return u.In_Use > 0 && u.Side == core::kBritish && u.Arrival_Turn <= game.Current_Week &&
           game.Current_Week <= u.Departure_Turn && u.Status == core::kStatusAlert;
}

bool armed(const core::Game& game, int unit) {
    const int type = game.Units[unit].AC_Type[1];
    return core::kAircraftTypeCodes.contains(type) && game.Aircraft_Types[type].Main_Guns > 0;
}

// The first armed British squadron at Alert in service, 0 none.
int held_night_fighter(const core::Game& game) {
    for (int unit = core::kBritishUnits.first; unit <= core::kBritishUnits.last; ++unit) {
        if (core::Unit_Available(game, unit, core::kBritish) && armed(game, unit) &&
            game.Units[unit].Status == core::kStatusAlert) {
            return unit;
        }
    }
    return 0;
}

void assign_main_force(core::Game& game, int slot, int held, int d2) {
    const core::Mission& m = game.Missions[slot];
    for (int unit : core::kUnits) {
        if (eligible(game, unit) && game.Units[unit].AC_Type[1] != kMosquitoBomber &&
            unit != held) {
            const bool second_follows = game.AI_Main_Force_Raids > 1;
            if (!second_follows || core::Roll(game, d2 == 1 ? 4 : 5) >= kLinkedOnAtLeast) {
                map::Link_Squadron(game, slot, unit);
            }
        }
        if (m.Target == kAircraftCapLocation && m.Aircraft > kAircraftCap) return;
    }
}

void assign_mosquito(core::Game& game, int slot) {
    for (int pass = 1; pass <= kMostPasses; ++pass) {
        bool any = false;
        for (int unit : core::kUnits) {
            if (!eligible(game, unit) || game.Units[unit].AC_Type[1] != kMosquitoBomber) continue;
            any = true;
            if (core::Roll(game, 5) == 1) {
                map::Link_Squadron(game, slot, unit);
                return;
            }
        }
        if (!any) return;
    }
}

}  // namespace

void AI_Assign_Squadrons(core::Game& game, int slot) {
    if (!core::kMissionSlots.contains(slot)) return;
    game.AI_RAF_NF_Units = 0;
    int held = 0;
    if (game.AI_NF_Raids > 0) {
        held = held_night_fighter(game);
        if (held != 0) game.AI_RAF_NF_Units = 1;
    }
    // Kept apart from Dieroll: which die splits the squadrons between two Main Force raids.
    const int d2 = game.AI_Main_Force_Raids > 1 ? core::Roll_Apart(game, 2) : 0;
    switch (game.Missions[slot].Mission_Type) {
        case core::kMissionMainForce:
            assign_main_force(game, slot, held, d2);
            break;
        case core::kMissionSpoof:
        case core::kMissionIntruder:
            assign_mosquito(game, slot);
            break;
        case core::kMissionNightfighter:
            if (held != 0) map::Link_Squadron(game, slot, held);
            break;
        default:
            break;
    }
}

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
