#include "opponent/interceptor_commitment.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/ai_log.h"
#include "core/exchange_sort.h"
#include "core/game.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/text.h"
#include "core/utilities.h"
#include "map/logic/map_regions.h"
#include "panels/logic/fighter_orders.h"

namespace opponent {

namespace {

// Map units a British raid and a German fighter fly in a pulse, as the forecast takes them.
constexpr double kRaidStep = 68;
constexpr double kFighterStep = 108;
// The forecast looks this many pulses ahead.
constexpr int kForecastPulses = 15;
// Headings turn into radians with pi taken to five places.
constexpr double kPi = 3.14159;
constexpr double kHalfTurn = 180;
// The western strips: a raid's track entering the first after bombing, or before it while
// heading north-east of north, or entering the second at all, is out of reach.
constexpr int kWesternStrip = 8;
constexpr int kHomeStrip = 9;
constexpr int kOutboundNorthEastHeading = 70;

// Raid size classes by aircraft for the commitment: up to 150, up to 400, up to 3000.
constexpr int kLightRaidLimit = 150;
constexpr int kCommitmentMediumRaidLimit = 400;
constexpr int kCommitmentLargestRaid = 3000;
// Light and shadowing Gruppen go only after a raid fewer interception checks have found.
constexpr int kFreshRaidChecks = 4;
// A Gruppe must reach the raid within half its range, less this many pulses (the heavy
// commitment allows a closer margin).
constexpr double kRangeMargin = 4;
constexpr double kHeavyRangeMargin = 2;

// In "Very Poor" landing weather only Gruppen at least this ready fly.
constexpr int kVeryPoorReadiness = 65;

// A Wilde Sau Gruppe this many pulses away, later than the raid, is too late.
constexpr int kWildeSauTooLate = 3;
// A prediction must be surer than this for Wilde Sau to fly to it.
constexpr int kWildeSauConfidence = 50;

bool airborne(const core::Mission& sortie) {
    return sortie.Activity >= core::kActivityTakingOff && sortie.Activity <= core::kActivityLanding;
}

bool in_strip(const core::Game& game, int strip, float x, float y) {
    return map::Point_In_Region(game.Map_Regions[strip], core::CInt(x), core::CInt(y));
}

// The cap on a raid's Intercepting_Units for a level and the d10: bands 1..4, 5..8, 9..10.
int cap_of(int level, int roll) {
    const int band = roll <= 4 ? 0 : roll <= 8 ? 1 : 2;
    static constexpr int kLight[] = {1, 2, 3};
    static constexpr int kMedium[] = {4, 5, 6};
    static constexpr int kHeavy[] = {8, 9, 7};
    switch (level) {
        case kLevelLight:
            return kLight[band];
        case kLevelMedium:
            return kMedium[band];
        default:
            return kHeavy[band];
    }
}

int size_class(int aircraft) {
    if (aircraft >= 1 && aircraft <= kLightRaidLimit) return 1;
    if (aircraft > kLightRaidLimit && aircraft <= kCommitmentMediumRaidLimit) return 2;
    if (aircraft > kCommitmentMediumRaidLimit && aircraft <= kCommitmentLargestRaid) return 3;
    return 0;
}

}  // namespace

namespace {

// A raid's forecast track, the same for every Gruppe measured against it: its start, its
// projected point after each pulse, and the first pulse whose point lies out of reach (beyond
// the forecast when none does).
struct Raid_Track {
    float x0 = 0, y0 = 0;
    std::array<float, kForecastPulses + 1> px{}, py{};
    int out_of_reach_from = kForecastPulses + 1;
};

Raid_Track track_of(const core::Game& game, int raid) {
    const core::Mission& target = game.Missions[raid];
    const float theta = static_cast<float>(target.Heading / kHalfTurn * kPi);
    const float step_x = static_cast<float>(kRaidStep * std::sin(theta));
    const float step_y = static_cast<float>(-kRaidStep * std::cos(theta));
    const bool strip_closed = target.Has_Bombed == 1 || target.Heading < kOutboundNorthEastHeading;
    Raid_Track track;
    track.x0 = target.X;
    track.y0 = target.Y;
    for (int i = 1; i <= kForecastPulses; ++i) {
        const float px = static_cast<float>(target.X + i * step_x);
        const float py = static_cast<float>(target.Y + i * step_y);
        track.px[static_cast<std::size_t>(i)] = px;
        track.py[static_cast<std::size_t>(i)] = py;
        if ((strip_closed && in_strip(game, kWesternStrip, px, py)) ||
            in_strip(game, kHomeStrip, px, py)) {
            track.out_of_reach_from = i;
            break;
        }
    }
    return track;
}

// Pulses_To_Intercept of Gruppe `unit` against a raid's track.
int pulses_along(core::Game& game, int unit, const Raid_Track& track) {
    core::Mission& sortie = game.Missions[unit];
    const bool on_ground = !airborne(sortie);
    float fx = sortie.X;
    float fy = sortie.Y;
    if (on_ground) {
        sortie.Name = game.Units[unit].Name.str();
        // A Gruppe with no airfield has nowhere to take off from.
        const int airfield = game.Units[unit].Airfield;
        if (!core::kLocations.contains(airfield)) return kCannotIntercept;
        fx = game.Targets[airfield].X;
        fy = game.Targets[airfield].Y;
    }

    int d = core::CInt(core::Get_Distance(fx, fy, track.x0, track.y0));
    if (d <= kFighterStep) return 1;
    for (int i = 1; i <= kForecastPulses; ++i) {
        if (i >= track.out_of_reach_from) return kCannotIntercept;
        const float px = track.px[static_cast<std::size_t>(i)];
        const float py = track.py[static_cast<std::size_t>(i)];
        // The first pass of a Gruppe on the ground is its take-off pulse.
        int dx = 0;
        int dy = 0;
        if (!on_ground || i > 1) {
            dx = core::CInt(px - fx);
            dy = core::CInt(py - fy);
        }
        fx = static_cast<float>(fx + core::CInt(kFighterStep / d * dx));
        fy = static_cast<float>(fy + core::CInt(kFighterStep / d * dy));
        d = core::CInt(core::Get_Distance(fx, fy, px, py));
        if (d <= kFighterStep) return i;
    }
    return kCannotIntercept;
}

}  // namespace

int Pulses_To_Intercept(core::Game& game, int unit, int raid) {
    return pulses_along(game, unit, track_of(game, raid));
}

int List_Gruppen_In_Range(core::Game& game, int raid) {
    const Raid_Track track = track_of(game, raid);
    const bool very_poor = game.Landing_Conditions == "Very Poor";
    int count = 0;
    for (int unit : core::kGermanUnits) {
        const core::Unit& u = game.Units[unit];
        core::Mission& sortie = game.Missions[unit];
        if (!core::Unit_Available(game, unit, core::kGerman) || u.Status != core::kStatusAlert) {
            continue;
        }
        if (sortie.Activity != core::kActivityFree &&
            sortie.Activity != core::kActivityPatrolling) {
            continue;
        }
        if (very_poor && u.Readiness < kVeryPoorReadiness) continue;
        ++count;
        game.Unit_List_Ids[count] = core::narrow<int16_t>(unit);
        sortie.Intercept_Pulses = core::narrow<int16_t>(pulses_along(game, unit, track));
    }
    Exchange_Sort(game.Unit_List_Ids, 1, count,
                  [&game](int16_t unit) { return game.Missions[unit].Intercept_Pulses; });

    AI_Log(game, [&] { return "       Number of Available Gruppe: " + core::Str(count); });
    for (int n = 1; n <= count; ++n) {
        const int unit = game.Unit_List_Ids[n];
        AI_Log(game, [&] {
            return "     " + core::Str(n) + " -- " + core::Str(unit) +
                   "     Range: " + core::Str(game.Missions[unit].Intercept_Pulses);
        });
    }
    return count;
}

void AI_Assign_Interceptors(core::Game& game, int raid, int level) {
    const int roll = core::Roll(game, 10);
    const core::Mission& target = game.Missions[raid];
    if (target.Perceived_Type == core::kMissionMainForce && size_class(target.Aircraft) == 3) {
        level = kLevelHeavy;
    }
    const int count = List_Gruppen_In_Range(game, raid);
    for (int n = 1; n <= count; ++n) {
        const int unit = game.Unit_List_Ids[n];
        if (unit <= 0 || core::Has_SingleEngine(game, unit)) continue;
        const int pulses = game.Missions[unit].Intercept_Pulses;
        if (pulses == kCannotIntercept) continue;
        const double half_range = core::Unit_Range(game, unit) * 0.5;
        const int committed = game.Missions[raid].Intercepting_Units;
        const bool fresh = game.Missions[raid].Intercept_Checks < kFreshRaidChecks;
        switch (level) {
            case kLevelShadow:
                if (committed == 0 && fresh && pulses < half_range - kRangeMargin) {
                    Order_Intercept(game, unit, raid);
                }
                return;
            case kLevelLight:
                if (committed < cap_of(level, roll) && pulses < half_range - kRangeMargin &&
                    fresh) {
                    Order_Intercept(game, unit, raid);
                }
                break;
            case kLevelMedium:
                if (committed < cap_of(level, roll) && pulses < half_range - kRangeMargin) {
                    Order_Intercept(game, unit, raid);
                }
                break;
            case kLevelHeavy:
                if (committed < cap_of(level, roll) && pulses < half_range - kHeavyRangeMargin) {
                    Order_Intercept(game, unit, raid);
                }
                break;
            default:
                break;
        }
    }
}

void Order_Intercept(core::Game& game, int unit, int raid) {
    core::Mission& sortie = game.Missions[unit];
    switch (sortie.Order) {
        case core::kOrderNone:
            panels::Commit_Interceptors(game, unit, raid);
            break;
        case core::kOrderIntercept:
        case core::kOrderPatrol: {
            const core::Mission& target = game.Missions[raid];
            sortie.Activity = core::kActivityFlying;
            sortie.Target_Mission = core::narrow<int16_t>(raid);
            sortie.Dest_X = target.X;
            sortie.Dest_Y = target.Y;
            sortie.Order = core::kOrderIntercept;
            game.Units[unit].Status = core::kStatusCommitted;
            break;
        }
        default:
            // A sortie on its way home is left to land.
            return;
    }
    core::Mission& target = game.Missions[raid];
    target.Intercepting_Units = core::narrow<int16_t>(target.Intercepting_Units + 1);
    AI_Log(game, [&] {
        return "      Gruppe #" + core::Str(unit) + "--" + core::report_unit_name(game, unit) +
               "Intercepts!";
    });
}

void AI_Direct_Wilde_Sau(core::Game& game, int raid, int level) {
    AI_Log(game, "  DIRECT WILDE SAU...");
    const core::Mission& target = game.Missions[raid];
    if (!core::kLocations.contains(target.Perceived_Target) || target.Has_Bombed == 1 ||
        game.Landing_Conditions == "Poor" || game.Landing_Conditions == "Very Poor") {
        return;
    }
    const core::Target& city = game.Targets[target.Perceived_Target];
    const float tx = city.X;
    const float ty = city.Y;

    for (int unit : core::kGermanUnits) {
        const core::Unit& u = game.Units[unit];
        const core::Mission& sortie = game.Missions[unit];
        if (!core::Unit_Available(game, unit, core::kGerman) ||
            !core::Has_SingleEngine(game, unit) || u.Status != core::kStatusAlert ||
            (sortie.Activity != core::kActivityFree &&
             sortie.Activity != core::kActivityPatrolling) ||
            game.Missions[raid].Confidence <= kWildeSauConfidence) {
            continue;
        }
        float sx = sortie.X;
        float sy = sortie.Y;
        if (sortie.Activity == core::kActivityFree) {
            // A Gruppe with no airfield has nowhere to take off from.
            if (!core::kLocations.contains(u.Airfield)) continue;
            sx = game.Targets[u.Airfield].X;
            sy = game.Targets[u.Airfield].Y;
        }
        if (sx <= 0 || sy <= 0) continue;

        const std::string name = core::report_unit_name(game, unit);
        const int w =
            static_cast<int>(core::Int(core::Get_Distance(sx, sy, tx, ty) / kFighterStep)) + 1;
        const int t = static_cast<int>(core::Int(
            core::Get_Distance(game.Missions[raid].X, game.Missions[raid].Y, tx, ty) / kRaidStep));
        AI_Log(game, [&] { return "         CHECKING WILDE SAU UNIT: " + name; });
        AI_Log(game, [&] { return "         WILDE SAU Travel Time: " + core::Str(w); });
        AI_Log(game, [&] { return "         RAID Travel Time: " + core::Str(t); });
        const double half_range = core::Unit_Range(game, unit) * 0.5;
        if (w > t && w >= kWildeSauTooLate) {
            AI_Log(game, [&] {
                return "         Target is beyond range of WILDE SAU interception by " + name;
            });
        } else if (w < half_range) {
            if (level != kLevelShadow && level != kLevelSetAside) {
                AI_Log(game, [&] { return "         AI commits WILDE SAU unit: " + name; });
                panels::Order_Fighter_Mission(game, unit, 0, tx, ty,
                                              panels::kOrderCodeSingleEngine);
            }
        } else {
            AI_Log(game, [&] {
                return "         Target is too far away for effective WILDE SAU interception by " +
                       name + "Max Range: " + core::Str(half_range);
            });
        }
    }
}

}  // namespace opponent
