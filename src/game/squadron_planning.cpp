#include "game/squadron_planning.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/records.h"
#include "core/save_game_blocks.h"
#include "core/save_game_fields.h"
#include "core/state.h"
#include "core/text.h"
#include "core/utilities.h"
#include "game/planning_accounts.h"
#include "map/orders/raid_planner.h"
#include "panels/logic/replacement_aircraft.h"
#include "panels/logic/replacement_orders.h"

namespace game {

namespace {

using Found = std::optional<std::string>;

// The base types of the British aircraft, whose pools British planning draws on.
constexpr core::IndexRange kPlanningBaseTypes{1, 7};
// A squadron's group 1 holds 24 aircraft.
constexpr int kSquadronFull = 24;
// The replacement list's positions of the British types.
constexpr int kBritishTypePositions = 6;
// The Mosquito night fighters a night-fighter squadron is re-equipped with, early and late.
constexpr int kMosquitoNightFighterEarly = 6;
constexpr int kMosquitoNightFighterLate = 7;
// New crews pull experience towards 70 and lift morale below 70; the computer's deliveries come
// up to 4 at a time, so a crew just below 70 may end at 73.
constexpr int kNewCrewLevel = 70;
constexpr int kMostAfterDelivery = kNewCrewLevel + 3;
// A new type keeps experience at most this.
constexpr int kRetrainedExperience = 65;
// A refit's gains, each up to 100.
constexpr int kRefitMorale = 15;
constexpr int kRefitExperience = 10;
constexpr int kMostPlanningPercent = 100;
// Ten refits lift experience from nothing to 100: no squadron needs more.
constexpr int kMostRefits = 10;
// The points a raid costs.
constexpr int kRaidPoints = 2;
// The event that forbids the British player's refits for the week.
constexpr int kRefitLockEventKind = 3;

std::string planning_line(const core::Unit& unit) {
    std::string out;
    core::game_file::FieldWriter io(out);
    core::Unit copy = unit;
    core::game_file::Unit_Line(io, copy);
    return out;
}

int group_one(const core::Unit& unit) {
    return unit.AC_Ready[1] + unit.AC_In_Repair[1];
}

// The most experience or morale additions and `refits` refits can reach from `start`: the new
// crews lift it while it is below 70 (at most to 73), each refit adds `per_refit`.
int most_reached(int start, int added, int refits, int per_refit) {
    const int crews = start < kNewCrewLevel ? std::min(start + added, kMostAfterDelivery) : start;
    return std::min(std::max(start, crews) + per_refit * refits, kMostPlanningPercent);
}

// The command points one squadron's orders cost at least, each with the record it changed.
struct Squadron_Bill {
    struct Item {
        int points;
        std::string changed;
    };
    std::vector<Item> items;
    // Aircraft taken from and returned to each base type's pool.
    std::map<int, int> taken;
    std::map<int, int> returned;
};

// The British types a squadron of `expected` may be re-equipped with this week.
bool type_offered(const core::GameState& expected, int u, int type) {
    const core::Unit& unit = expected.Units[u];
    const int old_type = unit.AC_Type[1];
    if (core::kAircraftTypeCodes.contains(old_type) &&
        expected.Aircraft_Types[old_type].Main_Guns > 0) {
        return type == kMosquitoNightFighterEarly || type == kMosquitoNightFighterLate;
    }
    if (type == kMosquitoNightFighterEarly || type == kMosquitoNightFighterLate) return true;
    for (int position = 0; position < kBritishTypePositions; ++position) {
        if (panels::Replacement_Type_Code(expected, u, position) == type) return true;
    }
    return false;
}

bool refits_allowed(const core::GameState& expected, const core::Unit& unit) {
    if (unit.Status == core::kStatusRecovery) return false;
    if (!core::kWeekEvents.contains(expected.Current_Event)) return true;
    return expected.Week_Events[expected.Current_Event].Kind != kRefitLockEventKind;
}

// One squadron in service: what its orders cost, or the record no order makes.
Found squadron_ordered(const core::GameState& expected, const core::GameState& turn, int u,
                       Squadron_Bill& bill) {
    const core::Unit& before = expected.Units[u];
    const core::Unit& after = turn.Units[u];
    const std::string name = core::Trim(after.Name.view());

    // Status: free, but none for a squadron in Recovery; a squadron on a raid is committed to it.
    const bool on_raid = after.Assigned_Mission != 0;
    if (on_raid && (!map::Raid_Slot_In_Use(turn, after.Assigned_Mission) ||
                    after.Status != core::kStatusCommitted)) {
        return name + "'s status";
    }
    const bool recovering = before.Status == core::kStatusRecovery;
    const bool status_ordered =
        after.Status == before.Status || (!recovering && after.Status >= core::kStatusAlert &&
                                          after.Status <= core::kStatusCommitted);
    if (!status_ordered) return name + "'s status";

    // Aircraft and type: aircraft only come from the pool of the squadron's type; a new type
    // returns the old aircraft to their pool and starts from none, ready. A squadron that has its
    // own type again after two changes has only new aircraft too.
    const int old_type = before.AC_Type[1];
    const int new_type = after.AC_Type[1];
    const int old_base = core::base_type_of(expected, old_type);
    const int new_base = core::base_type_of(expected, new_type);
    int changes = 0;
    int added = 0;
    bool refit_for_repair = false;
    if (new_type == old_type && group_one(after) >= group_one(before) &&
        (after.AC_In_Repair[1] == before.AC_In_Repair[1] || after.AC_In_Repair[1] == 0)) {
        added = group_one(after) - group_one(before);
        bill.taken[new_base] += added;
        refit_for_repair = after.AC_In_Repair[1] < before.AC_In_Repair[1];
    } else if (after.AC_In_Repair[1] == 0) {
        if (new_type != old_type && !type_offered(expected, u, new_type)) {
            return name + "'s aircraft type";
        }
        changes = new_type == old_type ? 2 : 1;
        // The crews of the aircraft given back count too: up to a full squadron of them.
        added = group_one(after) + kSquadronFull - group_one(before);
        bill.taken[new_base] += group_one(after);
        bill.returned[old_base] += group_one(before);
    } else {
        return name + "'s aircraft";
    }
    // The total is worked out again by every order that changes the aircraft.
    int total = 0;
    for (int k : core::kGroups) total += after.AC_Ready[k] + after.AC_In_Repair[k];
    const bool total_kept =
        after.Total_Aircraft == total || (after.Total_Aircraft == before.Total_Aircraft &&
                                          changes == 0 && added == 0 && !refit_for_repair);
    if (group_one(after) > kSquadronFull || !total_kept) return name + "'s aircraft";

    // Experience and morale: the new crews and a new type lower or lift them a little; only
    // refits lift them further. Morale never falls in planning.
    if (after.Morale < before.Morale) return name + "'s morale";
    if (after.Experience < std::min<int>(before.Experience, kRetrainedExperience)) {
        return name + "'s experience";
    }
    int refits = refit_for_repair ? 1 : 0;
    while (refits <= kMostRefits &&
           (after.Experience > most_reached(before.Experience, added, refits, kRefitExperience) ||
            after.Morale > most_reached(before.Morale, added, refits, kRefitMorale))) {
        ++refits;
    }
    const auto refit_record = [&]() -> std::string {
        if (after.Experience > most_reached(before.Experience, added, 0, kRefitExperience)) {
            return name + "'s experience";
        }
        if (after.Morale > most_reached(before.Morale, added, 0, kRefitMorale)) {
            return name + "'s morale";
        }
        return name + "'s aircraft";
    };
    if (refits > kMostRefits || (refits > 0 && !refits_allowed(expected, before))) {
        return refit_record();
    }
    // Readiness is worked out again from morale and experience whenever the player opens the unit
    // list or refits the squadron: never more than they reach.
    const int most_experience = most_reached(before.Experience, added, refits, kRefitExperience);
    if (after.Readiness != before.Readiness &&
        (after.Readiness < 0 ||
         after.Readiness > after.Morale * std::max<int>(before.Experience, most_experience) /
                               kMostPlanningPercent)) {
        return name + "'s readiness";
    }
    if (changes > 0) bill.items.push_back({changes, name + "'s aircraft type"});
    if (refits > 0) bill.items.push_back({refits, refit_record()});
    return std::nullopt;
}

// The record each squadron's line keeps that planning never changes: everything but its status,
// morale, experience, readiness, raid and group 1.
Found squadron_kept(const core::Unit& before, const core::Unit& after, bool in_service) {
    const std::string name = core::Trim(after.Name.view());
    if (after.Arrival_Turn != before.Arrival_Turn) return name + "'s arrival";
    if (after.Departure_Turn != before.Departure_Turn) return name + "'s departure";
    core::Unit kept = after;
    if (in_service) {
        kept.Status = before.Status;
        kept.Morale = before.Morale;
        kept.Experience = before.Experience;
        kept.Readiness = before.Readiness;
        kept.Assigned_Mission = before.Assigned_Mission;
        kept.AC_Type[1] = before.AC_Type[1];
        kept.AC_Ready[1] = before.AC_Ready[1];
        kept.AC_In_Repair[1] = before.AC_In_Repair[1];
        kept.Total_Aircraft = before.Total_Aircraft;
    }
    if (planning_line(kept) != planning_line(before)) return name;
    return std::nullopt;
}

int raids_of(const core::GameState& turn) {
    int raids = 0;
    for (int slot : core::kBritishRaids) {
        if (map::Raid_Slot_In_Use(turn, slot)) ++raids;
    }
    return raids;
}

}  // namespace

std::optional<std::string> British_Planning_Difference(const core::GameState& expected,
                                                       const core::GameState& turn) {
    Squadron_Bill bill;
    for (int u : core::kBritishUnits) {
        const bool in_service = core::Unit_Available(expected, u, core::kBritish);
        if (Found found = squadron_kept(expected.Units[u], turn.Units[u], in_service)) {
            return found;
        }
    }
    for (int u : core::kBritishUnits) {
        if (!core::Unit_Available(expected, u, core::kBritish)) continue;
        if (Found found = squadron_ordered(expected, turn, u, bill)) return found;
    }
    const Research_Bill research = Research_Bill_Of(expected, turn, core::kBritish);
    if (research.changed) return research.changed;
    // The points: the raids and research first, then the squadrons' orders. When they cost more
    // than the turn spent, the first squadron order is the one the file made up.
    const int spent = expected.British_Command_Points - turn.British_Command_Points;
    int paid = kRaidPoints * raids_of(turn) + research.counted_points;
    if (paid > spent) return std::string("the British command points");
    for (const Squadron_Bill::Item& item : bill.items) paid += item.points;
    if (paid > spent) return bill.items.front().changed;
    // Each pool gave no more than it lost, and took back no more than the squadrons gave up.
    for (int base : kPlanningBaseTypes) {
        if (!panels::Has_Pool(base)) continue;
        if (expected.Replacement_Pool[base] - turn.Replacement_Pool[base] <
            bill.taken[base] - bill.returned[base]) {
            return std::string("the British replacement pools");
        }
    }
    return std::nullopt;
}

}  // namespace game
