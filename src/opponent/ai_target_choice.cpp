#include "opponent/ai_target_choice.h"

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "campaign/checks.h"
#include "campaign/victory.h"
#include "core/ai_log.h"
#include "core/exchange_sort.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/target_damage.h"
#include "core/text.h"

namespace opponent {

namespace {

constexpr int kDarkNightLight = 40;
// The two long searches (primary, secondary) and the four short ones (spoofs, intruders).
constexpr int kLongSearchPasses = 200;
constexpr int kShortSearchPasses = 100;
// Beyond this many pulses a city is kept only on a dark night, an airfield never.
constexpr int kShortReachPulses = 40;

// Damage limits: favourites, area scans, spoof scans, back-ups, intruder airfields.
constexpr int kFavouriteDamageBelow = 95;
constexpr int kScanDamageBelow = 96;
constexpr int kSpoofDamageBelow = 100;
constexpr int kBackUpDamageBelow = 90;
constexpr int kAirfieldDamageBelow = 70;

// Areas 1 and 5 hold no target of the area rule.
constexpr int kNoTargetArea1 = 1;
constexpr int kNoTargetArea5 = 5;
// The area roll: a d7, a 6 or 7 in a second week rolled again as a d4.
constexpr int kAreaDie = 7;
constexpr int kSecondWeekAreaDie = 4;
constexpr int kFirstSecondWeekReroll = 6;

// A dark night with a research lead of two or more folds the d100 down by 60.
constexpr int kFavouriteDie = 100;
constexpr int kTechLeadGapBelow = -1;
constexpr int kFoldAbove = 60;

struct Favourite {
    int last_roll;
    int location;
};
// The d100 favourites by their highest roll; 41..100 picks none.
constexpr std::array<Favourite, 8> kFavourites = {{
    {2, 7},
    {4, 11},
    {6, 19},
    {8, 32},
    {10, 33},
    {12, 28},
    {14, 29},
    {40, 3},
}};

// The fourth week's d12: 1..8 pick these, 9..12 none, while net victory points stay below 100.
constexpr std::array<int, 8> kFourthWeekPicks = {7, 11, 19, 32, 33, 28, 29, 3};
constexpr int kFourthWeekDie = 12;
constexpr double kFourthWeekPointsBelow = 100;

// A back-up d3: the location when it is less than 90 % destroyed, else the other.
struct Back_Up {
    int location;
    int otherwise;
};
constexpr std::array<Back_Up, 3> kPrimaryBackUps = {{{5, 3}, {8, 5}, {17, 5}}};
constexpr std::array<Back_Up, 3> kSecondaryBackUps = {{{5, 18}, {41, 5}, {8, 5}}};

// The primary's class, which decides the extra spoof raid.
constexpr std::array<int, 6> kExtraSpoofClass1 = {1, 4, 8, 10, 14, 41};
constexpr std::array<int, 7> kExtraSpoofClass2 = {3, 7, 11, 19, 28, 29, 32};

// The chances of the spoofs: the first repeats the primary 1 in 3; the second the primary 1 in
// 6, then the secondary 1 in 4; a scanned city is taken 1 in 4.
constexpr int kSpoof1RepeatsPrimary = 3;
constexpr int kSpoof2RepeatsPrimary = 6;
constexpr int kSpoof2RepeatsSecondary = 4;
constexpr int kTakeChance = 4;

// Intruders: a pass scans only on a d20 of 1; the fallbacks when none qualifies.
constexpr int kIntruderDie = 20;
constexpr int kIntruder1Fallback = 55;
constexpr int kIntruder2Fallback = 67;

constexpr std::string_view kLongSeparator = " ---- ";
constexpr std::string_view kShortSeparator = " -- ";

bool contains(const auto& list, int value) {
    for (int entry : list) {
        if (entry == value) return true;
    }
    return false;
}

int damage_of(const core::Game& game, int location) {
    return core::Target_Damage(game.Targets[location]);
}

bool within_night(const core::Game& game, int location) {
    return game.Targets[location].Pulses_To_Target < game.Night_Pulses;
}

bool is_dark(const core::Game& game) {
    return game.Illumination <= kDarkNightLight;
}

// A 1-in-n chance, drawn apart from Dieroll.
bool chance(core::Game& game, int n) {
    return core::Roll_Apart(game, n) == 1;
}

bool route_neighbour(const core::Game& game, int location) {
    const int difference =
        std::abs(game.Targets[location].Route_Group - game.AI_Primary_Route_Group);
    return difference == 1 || difference == 2;
}

void log_choice(core::Game& game, std::string_view label, int location,
                std::string_view separator) {
    if (!AI_Logging(game)) return;
    game.ai_log().write_line(std::string(label) + core::Trim(game.Targets[location].Name.view()) +
                             std::string(separator) + core::Str(damage_of(game, location)) + "%");
}

int area_roll(core::Game& game) {
    int area = core::Roll(game, kAreaDie);
    if (area >= kFirstSecondWeekReroll && campaign::Is_Second_Week(game)) {
        area = core::Roll(game, kSecondWeekAreaDie);
    }
    AI_Log(game, [&] { return "  Selected Area: " + core::Str(area); });
    return area;
}

int back_up(core::Game& game, const std::array<Back_Up, 3>& table) {
    const Back_Up& row = table[static_cast<std::size_t>(core::Roll(game, 3) - 1)];
    return damage_of(game, row.location) < kBackUpDamageBelow ? row.location : row.otherwise;
}

void build_city_list(core::Game& game) {
    int count = 0;
    for (game.Target_Index = core::kLocations.first; game.Target_Index <= core::kLocations.last;
         ++game.Target_Index) {
        if (game.Targets[game.Target_Index].Kind == core::kKindCity) {
            game.Target_List_Ids[++count] = game.Target_Index;
        }
    }
    game.AI_Location_Count = core::narrow<int16_t>(count);
    Exchange_Sort(game.Target_List_Ids, 1, count,
                  [&](int location) { return damage_of(game, location); });
    Exchange_Sort(
        game.Target_List_Ids, 1, count, [&](int location) { return game.Targets[location].Area; },
        true);
}

// The area scan of the primary and the secondary: each qualifying city of the rolled area is
// taken 1 in 4; on a light night one beyond 40 pulses is dropped again and the scan goes on.
// `qualifies` adds the slot's own conditions. True when a city was kept in `slot_value`.
template <class Qualifies>
bool area_scan(core::Game& game, int area, int16_t& slot_value, Qualifies qualifies) {
    const bool dark = is_dark(game);
    for (game.Target_Index = 1; game.Target_Index <= game.AI_Location_Count; ++game.Target_Index) {
        const int city = game.Target_List_Ids[game.Target_Index];
        const core::Target& target = game.Targets[city];
        if (target.Area != area || damage_of(game, city) >= kScanDamageBelow ||
            !within_night(game, city) || !qualifies(city) || !chance(game, kTakeChance)) {
            continue;
        }
        slot_value = core::narrow<int16_t>(city);
        if (!dark && target.Pulses_To_Target > kShortReachPulses) {
            slot_value = 0;
            continue;
        }
        return true;
    }
    return false;
}

int favourite(int roll) {
    for (const Favourite& f : kFavourites) {
        if (roll <= f.last_roll) return f.location;
    }
    return 0;
}

// One pass of the primary's search; true when the pass ends the search.
bool primary_pass(core::Game& game) {
    int16_t& primary = game.AI_Primary_Target;
    const bool dark = is_dark(game);

    int roll = core::Roll(game, kFavouriteDie);
    if (dark && game.Total_Tech_Gap < kTechLeadGapBelow && roll > kFoldAbove) {
        roll -= kFoldAbove;
        game.Dieroll = core::narrow<int16_t>(roll);
    }
    const int pick = favourite(roll);
    if (dark && pick != 0 && damage_of(game, pick) < kFavouriteDamageBelow) {
        primary = core::narrow<int16_t>(pick);
    }

    if (campaign::Is_Fourth_Week(game) && primary == 0 &&
        campaign::Net_Victory_Points(game) < kFourthWeekPointsBelow) {
        const int d12 = core::Roll(game, kFourthWeekDie);
        if (d12 <= static_cast<int>(kFourthWeekPicks.size())) {
            const int week_pick = kFourthWeekPicks[static_cast<std::size_t>(d12 - 1)];
            if (damage_of(game, week_pick) < kFavouriteDamageBelow) {
                primary = core::narrow<int16_t>(week_pick);
            }
        }
    }

    if (primary > 0 && game.Targets[primary].Pulses_To_Target > game.Night_Pulses) primary = 0;

    const int area = area_roll(game);
    if (primary != 0) return false;
    if (area == kNoTargetArea1 || area == kNoTargetArea5) return true;
    return area_scan(game, area, primary, [](int) { return true; });
}

bool directive_in_range(const core::Game& game) {
    return game.Directive_Target >= core::kLocations.first &&
           game.Directive_Target <= core::kLocations.last;
}

void choose_primary(core::Game& game) {
    AI_Log(game, "AI SELECTS PRIMARY TARGET...");
    int16_t& primary = game.AI_Primary_Target;
    // A directive from another machine's save or message may name no location: then none holds.
    if (directive_in_range(game)) {
        primary = game.Directive_Target;
        log_choice(game, "  Primary Target: ", primary, kLongSeparator);
        return;
    }
    for (int pass = 1; pass <= kLongSearchPasses; ++pass) {
        if (primary_pass(game)) break;
    }
    if (primary != 0) {
        log_choice(game, "  Primary Target: ", primary, kLongSeparator);
        return;
    }
    primary = core::narrow<int16_t>(back_up(game, kPrimaryBackUps));
    log_choice(game, "  Back-up Primary Target: ", primary, kLongSeparator);
}

void set_companions(core::Game& game) {
    const int primary = game.AI_Primary_Target;
    if (primary > 0) {
        game.AI_Primary_Route_Group = game.Targets[primary].Route_Group;
        game.AI_Primary_Outbound = game.Targets[primary].Outbound_Pulses;
    }
    game.AI_Spoof_Target_3 = game.AI_Primary_Target;
    int extra = 0;
    if (contains(kExtraSpoofClass1, primary)) {
        extra = 1;
    } else if (contains(kExtraSpoofClass2, primary)) {
        extra = 2;
    }
    game.AI_Extra_Spoof = core::narrow<int16_t>(extra);
}

void choose_secondary(core::Game& game) {
    AI_Log(game, "AI SELECTS SECONDARY TARGET...");
    int16_t& secondary = game.AI_Secondary_Target;
    for (int pass = 1; pass <= kLongSearchPasses; ++pass) {
        const int area = area_roll(game);
        if (area == kNoTargetArea1 || area == kNoTargetArea5) continue;
        const bool taken = area_scan(game, area, secondary, [&](int city) {
            return route_neighbour(game, city) && !Is_Duplicate_Target(game, kSecondarySlot, city);
        });
        if (taken) {
            log_choice(game, "  Secondary Target: ", secondary, kShortSeparator);
            return;
        }
    }
    secondary = core::narrow<int16_t>(back_up(game, kSecondaryBackUps));
    log_choice(game, "  Back-up Secondary Target: ", secondary, kLongSeparator);
}

// The spoofs' search: the first route neighbour, less than wholly destroyed, within the night
// and no repeat for `slot`, that wins its 1-in-4 chance; 0 when none does in 100 passes.
int spoof_search(core::Game& game, int slot) {
    for (int pass = 1; pass <= kShortSearchPasses; ++pass) {
        for (game.Target_Index = 1; game.Target_Index <= game.AI_Location_Count;
             ++game.Target_Index) {
            const int city = game.Target_List_Ids[game.Target_Index];
            if (route_neighbour(game, city) && damage_of(game, city) < kSpoofDamageBelow &&
                within_night(game, city) && !Is_Duplicate_Target(game, slot, city) &&
                chance(game, kTakeChance)) {
                return city;
            }
        }
    }
    return 0;
}

void choose_spoofs(core::Game& game) {
    AI_Log(game, "AI SELECTS SPOOF TARGET 1...");
    int16_t& spoof1 = game.AI_Spoof_Target_1;
    spoof1 = 0;
    if (chance(game, kSpoof1RepeatsPrimary)) spoof1 = game.AI_Primary_Target;
    if (spoof1 == 0) spoof1 = core::narrow<int16_t>(spoof_search(game, kSpoof1Slot));
    if (spoof1 == 0) spoof1 = game.AI_Primary_Target;
    log_choice(game, "  Spoof Target 1: ", spoof1, kShortSeparator);

    AI_Log(game, "AI SELECTS SPOOF TARGET 2...");
    int16_t& spoof2 = game.AI_Spoof_Target_2;
    spoof2 = 0;
    if (chance(game, kSpoof2RepeatsPrimary)) spoof2 = game.AI_Primary_Target;
    if (chance(game, kSpoof2RepeatsSecondary)) spoof2 = game.AI_Secondary_Target;
    if (spoof2 == 0) spoof2 = core::narrow<int16_t>(spoof_search(game, kSpoof2Slot));
    if (spoof2 == 0) spoof2 = game.AI_Primary_Target;
    log_choice(game, "  Spoof Target 2: ", spoof2, kShortSeparator);
}

// The intruders' search: in each of 100 passes a d20; on a 1 the airfields with a German unit,
// less than 70 % destroyed, within the night and at most 40 pulses away, that are no repeat for
// `slot`, are taken 1 in 4 in location order. 0 when none is taken.
int intruder_search(core::Game& game, int slot) {
    for (int pass = 1; pass <= kShortSearchPasses; ++pass) {
        if (core::Roll(game, kIntruderDie) != 1) continue;
        for (game.Target_Index = core::kLocations.first; game.Target_Index <= core::kLocations.last;
             ++game.Target_Index) {
            const int location = game.Target_Index;
            const core::Target& field = game.Targets[location];
            if (field.Kind == core::kKindAirfield && field.Based_Unit > 0 &&
                damage_of(game, location) < kAirfieldDamageBelow && within_night(game, location) &&
                field.Pulses_To_Target <= kShortReachPulses &&
                !Is_Duplicate_Target(game, slot, location) && chance(game, kTakeChance)) {
                return location;
            }
        }
    }
    return 0;
}

void choose_intruders(core::Game& game) {
    AI_Log(game, "AI SELECTS INTRUDER TARGET 1...");
    int16_t& intruder1 = game.AI_Intruder_Target_1;
    intruder1 = core::narrow<int16_t>(intruder_search(game, kIntruder1Slot));
    if (intruder1 == 0) intruder1 = kIntruder1Fallback;
    log_choice(game, "  Potential Intruder Target 1: ", intruder1, kShortSeparator);

    AI_Log(game, "AI SELECTS INTRUDER TARGET 2...");
    int16_t& intruder2 = game.AI_Intruder_Target_2;
    intruder2 = core::narrow<int16_t>(intruder_search(game, kIntruder2Slot));
    if (intruder2 == 0) intruder2 = kIntruder2Fallback;
    log_choice(game, "  Potential Intruder Target 2: ", intruder2, kShortSeparator);
}

}  // namespace

bool Is_Duplicate_Target(core::Game& game, int slot, int candidate) {
    bool duplicate = false;
    switch (slot) {
        case kSecondarySlot:
            duplicate = candidate == game.AI_Primary_Target;
            break;
        case kSpoof1Slot:
            duplicate =
                candidate == game.AI_Primary_Target || candidate == game.AI_Secondary_Target;
            break;
        case kSpoof2Slot:
            duplicate = candidate == game.AI_Primary_Target ||
                        candidate == game.AI_Secondary_Target ||
                        candidate == game.AI_Spoof_Target_1;
            break;
        case kIntruder2Slot:
            duplicate = candidate == game.AI_Intruder_Target_1;
            break;
        default:
            break;
    }
    if (duplicate) AI_Log(game, "  Selected Target is a Duplicate!");
    return duplicate;
}

void AI_Choose_Targets(core::Game& game) {
    build_city_list(game);
    if (game.AI_Side != core::kBritish) return;

    game.AI_Primary_Target = 0;
    game.AI_Secondary_Target = 0;
    game.AI_Spoof_Target_1 = 0;
    game.AI_Spoof_Target_2 = 0;
    game.AI_Intruder_Target_1 = 0;
    game.AI_Intruder_Target_2 = 0;

    choose_primary(game);
    set_companions(game);
    choose_secondary(game);
    choose_spoofs(game);
    choose_intruders(game);
    if (AI_Logging(game)) game.ai_log().blank_line();
}

}  // namespace opponent
