#include "game/night_squadrons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "campaign/units.h"
#include "core/records.h"
#include "core/save_game_blocks.h"
#include "core/save_game_fields.h"
#include "core/state.h"
#include "core/text.h"
#include "core/utilities.h"
#include "simulation/losses.h"
#include "simulation/recovery.h"

namespace game {

namespace {

using Found = std::optional<std::string>;

// The night as it falls on a squadron that flew. Each aircraft destroyed costs 5 morale and 2
// experience; a raid's bombing moves its crews' morale by 5 either way (a poor raid lifts a crew
// below 65 to it) and a firestorm adds 5 more; a raid that lands adds 1 to each (a second 1 when
// the night's end brings it down), and a squadron that loses its last aircraft is rebuilt, out of
// the raid, with morale 70, experience 75 and readiness 53, in Recovery. The morning takes the
// morale of the night's loss rate (2 after a rebuild, whose losses are forgotten) and adds the
// kills to morale and experience.
constexpr int kBombingMorale = 5;
constexpr int kPoorRaidFloor = 65;
constexpr int kLandingGain = 2;
constexpr int kMostSquadronPercent = 100;
// A squadron's write-off: one damaged aircraft at most.
constexpr int kMostWriteOffs = 1;
// The morning's maintenance of a squadron back from a raid: up to 3 aircraft into repair, then up
// to 1 back.
constexpr int kMostIntoRepair = 3;
constexpr int kMostBackFromRepair = 1;
// Night-fighter squadrons (types above the bombers) with more night kills than this may gain an
// ace in the morning.
constexpr int kAceKillsAbove = 4;
// Every way the dice of one squadron's recovery can fall is far fewer than this.
constexpr int kMostRecoveries = 1 << 14;

int held_percent(int value) {
    return std::clamp(value, 0, kMostSquadronPercent);
}

std::string squadron_line(const core::Unit& unit) {
    std::string out;
    core::game_file::FieldWriter io(out);
    core::Unit copy = unit;
    core::game_file::Unit_Line(io, copy);
    return out;
}

int squadron_aircraft(const core::Unit& unit, int group) {
    return unit.AC_Ready[group] + unit.AC_In_Repair[group];
}

int squadron_aircraft(const core::Unit& unit) {
    int total = 0;
    for (int k : core::kGroups) total += squadron_aircraft(unit, k);
    return total;
}

int64_t squadron_losses(const core::Unit& unit) {
    return std::llround(static_cast<double>(unit.Total_Losses));
}

std::string squadron_name(const core::Unit& unit) {
    return core::Trim(unit.Name.view());
}

// The squadron as the British turn handed it over: the saved game keeps no damaged aircraft and
// no night counters, and after a morning's recovery they are none.
core::Unit squadron_handed_over(core::Unit unit) {
    for (int k : core::kGroups) unit.AC_Damaged[k] = 0;
    unit.Night_Losses = 0;
    unit.Night_Kills = 0;
    return unit;
}

// Every unit the morning's recovery can make of `unit`, one for each way its dice can fall: the
// dice are turned like a counter, the last die first.
std::vector<core::Unit> squadron_recoveries(const core::Unit& unit) {
    std::vector<core::Unit> outcomes;
    std::vector<int> faces_up;
    std::vector<int> faces;
    for (int run = 0; run < kMostRecoveries; ++run) {
        std::size_t next = 0;
        faces.clear();
        outcomes.push_back(simulation::Recovered_Unit(unit, [&](int low, int high) {
            if (next == faces_up.size()) faces_up.push_back(0);
            faces.push_back(high - low + 1);
            return low + faces_up[next++];
        }));
        faces_up.resize(next);
        std::size_t die = faces_up.size();
        while (die > 0 && faces_up[die - 1] + 1 >= faces[die - 1]) --die;
        if (die == 0) break;
        ++faces_up[die - 1];
        faces_up.resize(die);
    }
    return outcomes;
}

// A squadron that flew no raid: one of its recoveries, as the file keeps a unit. A squadron of a
// raid that never took off was brought down with it at the night's end, a little more experienced
// and confident. The record the refusal names is the first one no recovery gives.
Found unflown_squadron_changed(const core::Unit& sent, const core::Unit& back, bool waited) {
    std::vector<core::Unit> outcomes = squadron_recoveries(squadron_handed_over(sent));
    if (waited) {
        core::Unit landed = squadron_handed_over(sent);
        ++landed.Experience;
        ++landed.Morale;
        campaign::Check_Unit_Strength(landed);
        const std::vector<core::Unit> more = squadron_recoveries(landed);
        outcomes.insert(outcomes.end(), more.begin(), more.end());
    }
    const std::string line = squadron_line(back);
    for (const core::Unit& outcome : outcomes) {
        if (squadron_line(outcome) == line) return std::nullopt;
    }
    const auto none_has = [&](auto same) {
        return std::none_of(outcomes.begin(), outcomes.end(),
                            [&](const core::Unit& outcome) { return same(outcome); });
    };
    const std::string name = squadron_name(back);
    if (none_has([&](const core::Unit& u) { return u.Total_Losses == back.Total_Losses; })) {
        return name + "'s losses";
    }
    if (none_has([&](const core::Unit& u) { return u.Total_Sorties == back.Total_Sorties; })) {
        return name + "'s sorties";
    }
    if (none_has([&](const core::Unit& u) {
            return u.AC_Ready == back.AC_Ready && u.AC_In_Repair == back.AC_In_Repair &&
                   u.Total_Aircraft == back.Total_Aircraft;
        })) {
        return name + "'s aircraft";
    }
    if (none_has([&](const core::Unit& u) { return u.Status == back.Status; })) {
        return name + "'s status";
    }
    if (none_has([&](const core::Unit& u) { return u.Experience == back.Experience; })) {
        return name + "'s experience";
    }
    if (none_has([&](const core::Unit& u) { return u.Morale == back.Morale; })) {
        return name + "'s morale";
    }
    if (none_has([&](const core::Unit& u) { return u.Readiness == back.Readiness; })) {
        return name + "'s readiness";
    }
    return name;
}

// What the night's results say of one raid, and what its squadrons add up to.
struct Raid_Account {
    int destroyed = 0;
    int damaged = 0;
    int aircraft = 0;
    int squadrons = 0;
    int64_t lost = 0;
    int sorties = 0;
    int written_off = 0;
    int into_repair = 0;
    // Squadrons that may have had one aircraft back from repair in the morning.
    int may_return = 0;
};

std::string flown_raid_name(const core::GameState& sent, int slot) {
    const std::string letter = core::Trim(sent.Missions[slot].Name);
    return letter.empty() ? "the raid in slot " + std::to_string(slot) : "raid " + letter;
}

// The raid `slot` of the night a squadron of `sent` flew with, or 0.
int raid_flown_by(const core::Unit& unit, const std::map<int, Raid_Account>& raids) {
    return raids.contains(unit.Assigned_Mission) ? unit.Assigned_Mission : 0;
}

// A value within the range the night and the morning leave, named when it is not.
struct Kept_Range {
    int least;
    int most;
    bool holds(int value) const {
        return value >= held_percent(least) && value <= held_percent(most);
    }
};

// The night's reach on a squadron that flew, lost `lost` aircraft, shot down `kills` and came back
// on Alert (one rebuilt is out of the raid after its last loss, and exactly as rebuilt).
struct Flown_Ranges {
    Kept_Range experience;
    Kept_Range morale;
    int most_readiness;
};

Flown_Ranges flown_ranges(const core::Unit& sent, const core::Unit& back, int lost, int kills,
                          bool rebuilt) {
    Flown_Ranges r{};
    if (rebuilt) {
        core::Unit band = back;
        band.Night_Losses = 0;
        const int morale = simulation::kRebuiltMorale - simulation::Loss_Band_Morale(band) + kills;
        r.experience = {simulation::kRebuiltExperience + kills,
                        simulation::kRebuiltExperience + kills};
        r.morale = {morale, morale};
        r.most_readiness = simulation::kRebuiltReadiness;
        return r;
    }
    const int worn = std::max(0, sent.Experience - simulation::kBritishExperienceLoss * lost);
    r.experience = {std::min(worn, kMostSquadronPercent) + kills,
                    std::min(worn + kLandingGain, kMostSquadronPercent) + kills};
    // Losses before the bombing leave it the most room below the cap.
    const int shot = std::max(0, sent.Morale - simulation::kBritishMoraleLoss * lost);
    const int most_night = std::min(
        std::max(shot + 2 * kBombingMorale, kPoorRaidFloor + kBombingMorale) + kLandingGain,
        kMostSquadronPercent);
    const int least_night = std::max(0, shot - kBombingMorale);
    core::Unit band = back;
    band.Night_Losses = static_cast<int16_t>(lost);
    const int loss_band = simulation::Loss_Band_Morale(band);
    r.morale = {least_night - loss_band + kills, most_night - loss_band + kills};
    // Readiness is worked out again at each loss or damage the squadron takes.
    r.most_readiness =
        most_night * std::min(worn + kLandingGain, kMostSquadronPercent) / kMostSquadronPercent;
    return r;
}

// A squadron that flew raid `raid`, which its account gathers.
Found flown_squadron_changed(const core::Unit& sent, const core::Unit& back, Raid_Account& raid) {
    const std::string name = squadron_name(back);
    // What the night does not touch is as it was sent.
    core::Unit kept = back;
    kept.Status = sent.Status;
    kept.Morale = sent.Morale;
    kept.Experience = sent.Experience;
    kept.Readiness = sent.Readiness;
    kept.AC_Ready = sent.AC_Ready;
    kept.AC_In_Repair = sent.AC_In_Repair;
    kept.Total_Aircraft = sent.Total_Aircraft;
    kept.Assigned_Mission = sent.Assigned_Mission;
    kept.Aces = sent.Aces;
    kept.Total_Kills = sent.Total_Kills;
    kept.Total_Losses = sent.Total_Losses;
    kept.Total_Sorties = sent.Total_Sorties;
    if (squadron_line(kept) != squadron_line(sent)) return name;

    const int64_t lost = squadron_losses(back) - squadron_losses(sent);
    const int kills = back.Total_Kills - sent.Total_Kills;

    // The morning puts a squadron back from a raid on Alert, and one rebuilt on Rest.
    const bool rebuilt = lost > 0 && back.Status == core::kStatusRest && back.AC_Ready[1] == 0;
    if (back.Status != core::kStatusAlert && !rebuilt) return name + "'s status";

    // The aircraft: only group 1 flies; at most one more gone than destroyed; the damaged still
    // on hand went into repair, and the morning's maintenance moved a few either way. A rebuilt
    // squadron kept only those that were in repair.
    const int gone = squadron_aircraft(sent) - squadron_aircraft(back);
    const int64_t written_off = gone - lost;
    bool others_kept = back.Total_Aircraft == squadron_aircraft(back);
    for (int k = core::kGroups.first + 1; k <= core::kGroups.last; ++k) {
        others_kept = others_kept && squadron_aircraft(back, k) == squadron_aircraft(sent, k);
    }
    const int into_repair = back.AC_In_Repair[1] - sent.AC_In_Repair[1];
    const int may_return = rebuilt ? 0 : kMostBackFromRepair;
    const bool rebuilt_kept = !rebuilt || into_repair == 0;
    if (!others_kept || written_off < 0 || written_off > kMostWriteOffs ||
        into_repair < -may_return || !rebuilt_kept) {
        return name + "'s aircraft";
    }

    const Flown_Ranges ranges = flown_ranges(sent, back, static_cast<int>(lost), kills, rebuilt);
    if (!ranges.experience.holds(back.Experience)) return name + "'s experience";
    if (!ranges.morale.holds(back.Morale)) return name + "'s morale";
    // Readiness changes only when a loss or damage falls on the squadron.
    const bool hit = lost > 0 || raid.damaged > 0;
    const bool readiness_kept = !rebuilt && back.Readiness == sent.Readiness;
    const bool readiness_hit = hit && (rebuilt ? back.Readiness == ranges.most_readiness
                                               : back.Readiness <= ranges.most_readiness);
    if (!readiness_kept && !readiness_hit) return name + "'s readiness";

    ++raid.squadrons;
    raid.lost += lost;
    raid.sorties += back.Total_Sorties - sent.Total_Sorties;
    raid.written_off += static_cast<int>(written_off);
    raid.into_repair += into_repair;
    raid.may_return += may_return;
    return std::nullopt;
}

// A squadron's counts of the night, which everything else of it follows from: one that flew
// counts its ready aircraft among its sorties, its losses (never more than it had) and its kills
// (an ace more for a night fighter with more than four); any other keeps them.
Found counts_changed(const core::Unit& sent, const core::Unit& back, bool flew) {
    const std::string name = squadron_name(back);
    const int64_t lost = squadron_losses(back) - squadron_losses(sent);
    const int kills = back.Total_Kills - sent.Total_Kills;
    const int sorties = back.Total_Sorties - sent.Total_Sorties;
    const int aces = back.Aces - sent.Aces;
    if (lost < 0 || lost > (flew ? squadron_aircraft(sent) : 0)) return name + "'s losses";
    if (sorties != (flew ? sent.AC_Ready[1] : 0)) return name + "'s sorties";
    const bool ace_possible =
        flew && sent.AC_Type[1] > simulation::kLastBomberType && kills > kAceKillsAbove;
    if (kills < 0 || (!flew && kills > 0) || aces < 0 || aces > (ace_possible ? 1 : 0)) {
        return name + "'s kills";
    }
    return std::nullopt;
}

// Each raid's squadrons against the raid's results.
Found flown_raids_changed(const core::GameState& sent, const std::map<int, Raid_Account>& raids) {
    for (const auto& [slot, raid] : raids) {
        const std::string name = flown_raid_name(sent, slot);
        if (raid.lost != raid.destroyed) return "the losses of " + name;
        if (raid.sorties != raid.aircraft) return "the sorties of " + name;
        if (raid.written_off > std::min(raid.damaged, raid.squadrons * kMostWriteOffs)) {
            return "the aircraft written off from " + name;
        }
        // The damaged aircraft still on hand went into repair, less those written off; the
        // morning's maintenance moved up to 3 more in and 1 back for each squadron.
        const int damaged_in = raid.damaged - raid.written_off;
        if (raid.into_repair < damaged_in - raid.may_return ||
            raid.into_repair > damaged_in + kMostIntoRepair * raid.squadrons) {
            return "the aircraft in repair of " + name;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Night_Squadrons_Difference(const core::GameState& sent,
                                                      const core::GameState& back) {
    std::map<int, Raid_Account> raids;
    const std::size_t last =
        std::min<std::size_t>(static_cast<std::size_t>(std::max<int>(back.Raid_Result_Count, 0)),
                              back.Raid_Results.empty() ? 0 : back.Raid_Results.size() - 1);
    for (std::size_t r = 1; r <= last; ++r) {
        const core::Raid_Result& result = back.Raid_Results[r];
        if (result.Week != back.Current_Week || !core::kBritishRaids.contains(result.Mission)) {
            continue;
        }
        Raid_Account& raid = raids[result.Mission];
        raid.destroyed += result.British_Destroyed;
        raid.damaged += result.British_Damaged;
        raid.aircraft += result.Aircraft;
    }
    // The counts first: the rest of a squadron follows from them.
    for (int u : core::kBritishUnits) {
        const bool flew = core::Unit_Available(sent, u, core::kBritish) &&
                          raid_flown_by(sent.Units[u], raids) != 0;
        if (Found found = counts_changed(sent.Units[u], back.Units[u], flew)) return found;
    }
    for (int u : core::kBritishUnits) {
        const core::Unit& before = sent.Units[u];
        const core::Unit& after = back.Units[u];
        Found found;
        if (!core::Unit_Available(sent, u, core::kBritish)) {
            if (squadron_line(before) != squadron_line(after)) found = squadron_name(after);
        } else if (const int slot = raid_flown_by(before, raids); slot != 0) {
            found = flown_squadron_changed(before, after, raids[slot]);
        } else {
            const bool waited = core::kBritishRaids.contains(before.Assigned_Mission) &&
                                sent.Missions[before.Assigned_Mission].Mission_Type != 0;
            found = unflown_squadron_changed(before, after, waited);
        }
        if (found) return found;
    }
    return flown_raids_changed(sent, raids);
}

}  // namespace game
