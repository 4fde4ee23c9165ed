#include "opponent/ai_flak.h"

#include <array>
#include <string>

#include "core/ai_log.h"
#include "core/exchange_sort.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/target_damage.h"
#include "core/text.h"

namespace opponent {

namespace {

constexpr int kWithdrawAboveDamage = 90;
constexpr int kAddBelowDamage = 75;
constexpr int kAddBelowFlak = 10;

// A fixed location that is offered reserve flak before the cities.
struct Fixed_Flak {
    int location;
    int damage_below;
    int flak_below;
    int d6_at_most;
};
constexpr std::array<Fixed_Flak, 5> kFixedLocations = {{
    {5, 70, 10, 3},
    {17, 70, 10, 3},
    {25, 70, 10, 1},
    {28, 85, 6, 1},
    {29, 70, 10, 2},
}};

// The die of a city's size band in the second pass; 0 outside every band.
int size_die(int intact_acres) {
    if (intact_acres >= 100 && intact_acres <= 1000) return 10;
    if (intact_acres > 1000 && intact_acres <= 2000) return 8;
    if (intact_acres > 2000 && intact_acres <= 4000) return 6;
    if (intact_acres > 4000 && intact_acres <= 20000) return 4;
    return 0;
}

void add_point(core::Game& game, core::Target& city) {
    city.Flak_Strength = core::narrow<int16_t>(city.Flak_Strength + 1);
    city.Flak_Max = core::narrow<int16_t>(city.Flak_Max + 1);
    game.Flak_Reserves = core::narrow<int16_t>(game.Flak_Reserves - 1);
}

void log_city(core::Game& game, int position) {
    if (!AI_Logging(game)) return;
    const core::Target& city = game.Targets[game.Target_List_Ids[position]];
    game.ai_log().write_line("  " + core::Str(position) + ": " + core::Trim(city.Name.view()) +
                             ": " + core::Str(city.Intact_Acres) +
                             " acres   FLAK: " + core::Str(city.Flak_Strength));
}

void log_assigned(core::Game& game, int number, const core::Target& city) {
    if (!AI_Logging(game)) return;
    game.ai_log().write_line("  " + core::Str(number) + ": " + core::Trim(city.Name.view()) +
                             " -- Flak Assigned");
}

void sort_by_size(core::Game& game, bool largest_first) {
    Exchange_Sort(
        game.Target_List_Ids, 1, game.AI_Location_Count,
        [&](int location) { return game.Targets[location].Intact_Acres; }, largest_first);
}

}  // namespace

void AI_Assign_Flak(core::Game& game) {
    if (AI_Logging(game)) {
        game.ai_log().blank_line();
        game.ai_log().write_line("ASSIGN FLAK TO CITIES...");
        game.ai_log().blank_line();
    }
    int count = 0;
    for (game.Target_Index = 1; game.Target_Index <= core::kLocations.last; ++game.Target_Index) {
        if (game.Targets[game.Target_Index].Kind == core::kKindCity) {
            game.Target_List_Ids[++count] = game.Target_Index;
        }
    }
    game.AI_Location_Count = static_cast<int16_t>(count);
    sort_by_size(game, false);

    // Withdrawals, smallest city first: one point at most from each.
    if (AI_Logging(game)) game.ai_log().write_line("  First Pass at Targets..........");
    for (int position = 1; position <= count; ++position) {
        log_city(game, position);
        core::Target& city = game.Targets[game.Target_List_Ids[position]];
        if (core::Target_Damage(city) > kWithdrawAboveDamage && city.Flak_Strength > 1 &&
            game.Flak_In_Transit < game.Flak_Transit_Limit &&
            city.Flak_Strength - 1 >= city.Flak_Max / 2) {
            if (AI_Logging(game)) {
                game.ai_log().write_line("  FlaK is removed from " + core::Trim(city.Name.view()) +
                                         " FLAK: " + core::Str(city.Flak_Strength));
            }
            game.Flak_In_Transit = core::narrow<int16_t>(game.Flak_In_Transit + 1);
            city.Flak_Strength = core::narrow<int16_t>(city.Flak_Strength - 1);
        }
    }

    // The fixed locations, while the reserve lasts.
    for (const Fixed_Flak& fixed : kFixedLocations) {
        if (game.Flak_Reserves <= 0) break;
        core::Target& location = game.Targets[fixed.location];
        if (core::Target_Damage(location) >= fixed.damage_below ||
            location.Flak_Strength >= fixed.flak_below) {
            continue;
        }
        if (core::Roll(game, 6) <= fixed.d6_at_most) {
            add_point(game, location);
            log_assigned(game, fixed.location, location);
        }
    }

    // Additions, largest city first: one point at most to each.
    sort_by_size(game, true);
    if (AI_Logging(game)) {
        game.ai_log().blank_line();
        game.ai_log().write_line("  Second Pass at Targets..........");
        for (int position = 1; position <= count; ++position) log_city(game, position);
    }
    for (int position = 1; position <= count; ++position) {
        if (game.Flak_Reserves < 1) break;
        core::Target& city = game.Targets[game.Target_List_Ids[position]];
        if (core::Target_Damage(city) >= kAddBelowDamage || city.Flak_Strength >= kAddBelowFlak) {
            continue;
        }
        const int die = size_die(city.Intact_Acres);
        // Outside every band no die is rolled: the last roll decides, as it always has.
        const int roll = die == 0 ? game.Dieroll : core::Roll(game, die);
        if (roll == 1 || roll == 2) {
            add_point(game, city);
            log_assigned(game, position, city);
        }
    }
}

}  // namespace opponent
