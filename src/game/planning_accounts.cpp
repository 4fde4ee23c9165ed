#include "game/planning_accounts.h"

#include <algorithm>
#include <set>

#include "campaign/new_aircraft.h"
#include "campaign/research.h"
#include "core/records.h"
#include "core/state.h"
#include "core/text.h"

namespace game {

namespace {

// The points a side may put into research in one week, in one completion or two.
constexpr int kMostResearchPoints = 2;

std::string research_name(int category) {
    return "the research of category " + std::to_string(category);
}

// The least points put into `category` that take it from `before` to `after`, or none when no
// research can: a level gained takes a point each and the points left are the failures since the
// last success. A completion cuts a category that leads its counterpart by more than the limit
// back to the counterpart's level + 3, whether or not its own roll succeeded.
std::optional<int> least_research_points(const core::GameState& before,
                                         const core::GameState& after, int category) {
    const int level_before = before.Research_Level[category];
    const int level_after = after.Research_Level[category];
    const int points_before = before.Research_Points[category];
    const int points_after = after.Research_Points[category];
    if (points_after < 0) return std::nullopt;
    const int paired = campaign::Paired_Category(category);
    const auto limit = [&](const core::GameState& state) {
        return state.Research_Level[paired] + campaign::kMostResearchLead;
    };
    const bool at_limit =
        paired != 0 && (level_after == limit(before) || level_after == limit(after));
    const bool over_limit = paired != 0 && level_after > std::max(limit(before), limit(after));
    if (level_after > level_before) {
        if (over_limit) return std::nullopt;
        return level_after - level_before + points_after;
    }
    if (level_after == level_before && points_after >= points_before) {
        return points_after - points_before;
    }
    // Fewer levels, or fewer points at the same level: only a cut to the limit does that, after
    // failures that added their points or a success that cleared them.
    if (!at_limit) return std::nullopt;
    if (level_after < level_before && points_after >= points_before) {
        return points_after - points_before;
    }
    return 1 + points_after;
}

bool side_category(int category, int side) {
    const bool british = category <= campaign::kResearchSlots;
    return british == (side == core::kBritish);
}

// Every German model issued from week 1 to `week`: what the unit panel and the computer's upgrades
// re-equip a Staffel with.
std::set<int> models_issued_by(int week) {
    std::set<int> models;
    for (int w = 1; w <= std::max(week, 1); ++w) {
        for (int model : campaign::Current_Models_For_Week(w)) models.insert(model);
    }
    return models;
}

// The German points the planning began with: the base, and the week's event's points when they
// fall to the German side.
int german_points_at_start(const core::GameState& sent, const core::GameState& back) {
    int start = sent.German_CP_Base;
    if (core::kWeekEvents.contains(back.Current_Event)) {
        const core::Week_Event& event = back.Week_Events[back.Current_Event];
        if (event.Side == core::kGerman) start += event.Value;
    }
    return std::max<int>(start, sent.German_Command_Points);
}

}  // namespace

Research_Bill Research_Bill_Of(const core::GameState& before, const core::GameState& after,
                               int side) {
    Research_Bill bill;
    bill.counted_points = side == core::kBritish
                              ? after.British_RD_Investment - before.British_RD_Investment
                              : after.German_RD_Investment - before.German_RD_Investment;
    for (int category : core::kResearchCategories) {
        if (!side_category(category, side)) continue;
        const std::optional<int> points = least_research_points(before, after, category);
        if (!points) {
            bill.changed = research_name(category);
            return bill;
        }
        bill.least_points += *points;
        const bool beyond = bill.least_points > bill.counted_points ||
                            bill.counted_points > kMostResearchPoints || bill.counted_points < 0;
        if (*points > 0 && beyond && !bill.changed) bill.changed = research_name(category);
    }
    if (!bill.changed && (bill.counted_points > kMostResearchPoints || bill.counted_points < 0)) {
        bill.changed =
            std::string(side == core::kBritish ? "the British research" : "the German research");
    }
    return bill;
}

std::optional<std::string> German_Planning_Difference(const core::GameState& sent,
                                                      const core::GameState& back) {
    const Research_Bill research = Research_Bill_Of(sent, back, core::kGerman);
    if (research.changed) return research.changed;
    const int spent = german_points_at_start(sent, back) - back.German_Command_Points;
    int paid = research.counted_points;
    if (paid > spent) {
        for (int category : core::kResearchCategories) {
            if (!side_category(category, core::kGerman)) continue;
            if (sent.Research_Level[category] != back.Research_Level[category] ||
                sent.Research_Points[category] != back.Research_Points[category]) {
                return research_name(category);
            }
        }
        return std::string("the German research");
    }
    // Each Staffel re-equipped, with a model issued by now, for a point; when the points do not
    // stretch, the first of them is the one the file made up.
    const std::set<int> issued = models_issued_by(back.Current_Week);
    std::optional<std::string> first_change;
    for (int u : core::kGermanUnits) {
        const core::Unit& before = sent.Units[u];
        const core::Unit& after = back.Units[u];
        const std::string name = "the aircraft type of the Gruppe " + core::Trim(after.Name.view());
        for (int k : core::kGroups) {
            if (after.AC_Type[k] == before.AC_Type[k]) continue;
            if (!issued.contains(after.AC_Type[k])) return name;
            if (!first_change) first_change = name;
            ++paid;
        }
    }
    if (paid > spent) return first_change;
    return std::nullopt;
}

}  // namespace game
