#include "game/night_accounting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "campaign/victory.h"
#include "core/records.h"
#include "core/state.h"
#include "core/text.h"
#include "game/squadron_planning.h"
#include "simulation/bombing.h"

namespace game {

namespace {

using Found = std::optional<std::string>;

// The kinds of raid that bomb cities.
constexpr core::IndexRange kCityBombing{core::kMissionMainForce, core::kMissionSpoof};
// British losses of a night beyond this many give the German side bonus points.
constexpr int kFreeBritishLosses = 40;
// The base types of each side's replacement pools.
constexpr core::IndexRange kBritishPoolTypes{1, 7};
constexpr core::IndexRange kGermanPoolTypes{8, 15};
// A loss rate read from a file keeps seven significant digits of the one worked out.
constexpr double kRateDigits = 1e-6;

// The night's raid results added up: the records of the file's own week (the night's start
// empties the list, and a record of another week is none of this night's).
struct Night_Results {
    bool any = false;
    int64_t aircraft = 0;
    int64_t destroyed = 0;
};

Night_Results results_of_the_night(const core::GameState& back) {
    Night_Results totals;
    const std::size_t last =
        std::min<std::size_t>(static_cast<std::size_t>(std::max<int>(back.Raid_Result_Count, 0)),
                              back.Raid_Results.empty() ? 0 : back.Raid_Results.size() - 1);
    for (std::size_t r = 1; r <= last; ++r) {
        const core::Raid_Result& result = back.Raid_Results[r];
        if (result.Week != back.Current_Week) continue;
        totals.any = true;
        totals.aircraft += result.Aircraft;
        totals.destroyed += result.British_Destroyed;
    }
    return totals;
}

int64_t aircraft_of(const core::Unit& unit) {
    int64_t total = 0;
    for (int k : core::kGroups) {
        total += int64_t{unit.AC_Ready[k]} + unit.AC_In_Repair[k] + unit.AC_Damaged[k];
    }
    return total;
}

// A squadron's counted losses are whole aircraft, kept as a single.
int64_t losses_of(const core::Unit& unit) {
    return std::llround(static_cast<double>(unit.Total_Losses));
}

// The loss rate the German computer worked out from the campaign's totals, in per cent.
float loss_rate_of(const core::GameState& state) {
    if (state.British_Sorties <= 0) return 0.0F;
    return static_cast<float>(static_cast<double>(state.British_Losses) /
                              static_cast<double>(state.British_Sorties) * 100.0);
}

bool same_rate(float read, float worked_out) {
    const double a = static_cast<double>(read);
    const double b = static_cast<double>(worked_out);
    return std::abs(a - b) <= kRateDigits * std::max(1.0, std::abs(b));
}

// The squadrons: each one's losses and aircraft, then the night's British losses in all.
Found squadrons_accounted(const core::GameState& sent, const core::GameState& back,
                          const Night_Results& results) {
    int64_t counted = 0;
    int64_t gone = 0;
    for (int u : core::kBritishUnits) {
        const core::Unit& before = sent.Units[u];
        const core::Unit& after = back.Units[u];
        const int64_t lost = losses_of(after) - losses_of(before);
        const int64_t fewer = aircraft_of(before) - aircraft_of(after);
        if (lost < 0 || fewer < lost) return core::Trim(after.Name.view()) + "'s aircraft";
        counted += lost;
        gone += fewer;
    }
    if (counted != results.destroyed) return std::string("the British squadrons' losses");
    if (gone != back.British_Losses_Today) return std::string("the British losses of the night");
    return std::nullopt;
}

// The campaign's acres destroyed: those sent and the acres each of the night's raids destroyed
// in its city, counted as the bombing counts them.
Found acres_accounted(const core::GameState& sent, const core::GameState& back) {
    core::GameState counted = sent;
    const std::size_t last =
        std::min<std::size_t>(static_cast<std::size_t>(std::max<int>(back.Raid_Result_Count, 0)),
                              back.Raid_Results.empty() ? 0 : back.Raid_Results.size() - 1);
    for (std::size_t r = 1; r <= last; ++r) {
        const core::Raid_Result& result = back.Raid_Results[r];
        if (result.Week != back.Current_Week || !kCityBombing.contains(result.Mission_Type)) {
            continue;
        }
        if (!core::kLocations.contains(result.Target)) continue;
        simulation::Count_City_Acres(counted, result.Mission_Type, result.Target,
                                     result.Bomb_Damage);
    }
    if (back.Area_Destroyed != counted.Area_Destroyed) {
        return std::string("the campaign's area destroyed");
    }
    const auto in_city = [&](int location) {
        return "the campaign's acres destroyed in " +
               core::Trim(back.Targets[location].Name.view());
    };
    if (back.Target3_Acres != counted.Target3_Acres) return in_city(simulation::kTarget3);
    if (back.Target31_Acres != counted.Target31_Acres) return in_city(simulation::kTarget31);
    if (back.AcresF != counted.AcresF) {
        return std::string("the campaign's acres destroyed in the directives' cities");
    }
    return std::nullopt;
}

// The campaign's totals and the score, as the German computer's scoring of the night left them.
Found score_accounted(const core::GameState& sent, const core::GameState& back,
                      const Night_Results& results) {
    if (Found found = acres_accounted(sent, back)) return found;
    if (int64_t{back.British_Sorties} - sent.British_Sorties != results.aircraft) {
        return std::string("the campaign's British sorties");
    }
    if (int64_t{back.British_Losses} - sent.British_Losses != results.destroyed) {
        return std::string("the campaign's British losses");
    }
    // A night without raids scores no bonus.
    int64_t bonus = sent.German_Bonus_Points;
    if (results.any && back.British_Losses_Today > kFreeBritishLosses) {
        bonus += back.British_Losses_Today - kFreeBritishLosses;
    }
    if (back.German_Bonus_Points != bonus) return std::string("the German bonus points");
    const float rate = loss_rate_of(back);
    if (!same_rate(back.British_Loss_Rate, rate)) return std::string("the British loss rate");
    // The week's record holds the score of the file's totals, worked out with the rate as the
    // German computer held it, not as the file's digits give it. (A load works the campaign's
    // victory points out again, so the week's record is where the night's score is kept.)
    core::GameState scored = back;
    scored.British_Loss_Rate = rate;
    const std::string week_name = "the record of week " + std::to_string(back.Current_Week);
    if (!core::kCampaignWeeks.contains(back.Current_Week)) return week_name;
    const core::Week_Stats& week = back.Campaign_Weeks[back.Current_Week];
    const bool week_kept = week.Victory_Points == campaign::Victory_Points_Of(scored) &&
                           week.Area_Destroyed == back.Area_Destroyed &&
                           week.Sorties == (results.any ? results.aircraft : 0);
    if (!week_kept) return week_name;
    return std::nullopt;
}

int64_t flak_of(const core::GameState& state) {
    int64_t total = int64_t{state.Flak_Reserves} + state.Flak_In_Transit;
    for (int t : core::kLocations) total += state.Targets[t].Flak_Strength;
    return total;
}

// A side's aircraft: in its units and in its replacement pools.
int64_t side_aircraft_of(const core::GameState& state, core::IndexRange units,
                         core::IndexRange base_types) {
    int64_t total = 0;
    for (int u : units) total += aircraft_of(state.Units[u]);
    for (int type : base_types) total += state.Replacement_Pool[type];
    return total;
}

Found german_forces_accounted(const core::GameState& sent, const core::GameState& back) {
    if (flak_of(back) != flak_of(sent) || back.Flak_Replacements != sent.Flak_Replacements) {
        return std::string("the flak reserves");
    }
    if (side_aircraft_of(back, core::kGermanUnits, kGermanPoolTypes) >
        side_aircraft_of(sent, core::kGermanUnits, kGermanPoolTypes)) {
        return std::string("the aircraft of the Gruppen and their pools");
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Night_Accounts_Difference(const core::GameState& sent,
                                                     const core::GameState& back) {
    const Night_Results results = results_of_the_night(back);
    if (Found found = squadrons_accounted(sent, back, results)) return found;
    if (Found found = score_accounted(sent, back, results)) return found;
    return german_forces_accounted(sent, back);
}

std::optional<std::string> British_Turn_Accounts_Difference(const core::GameState& expected,
                                                            const core::GameState& turn) {
    if (turn.British_CP_Base != expected.British_CP_Base ||
        turn.British_Command_Points > expected.British_Command_Points) {
        return std::string("the British command points");
    }
    if (side_aircraft_of(turn, core::kBritishUnits, kBritishPoolTypes) >
        side_aircraft_of(expected, core::kBritishUnits, kBritishPoolTypes)) {
        return std::string("the aircraft of the squadrons and their pools");
    }
    return British_Planning_Difference(expected, turn);
}

}  // namespace game
