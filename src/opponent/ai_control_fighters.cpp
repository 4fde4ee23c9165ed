#include "opponent/ai_control_fighters.h"

#include <string>
#include <string_view>

#include "core/ai_log.h"
#include "core/exchange_sort.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/text.h"
#include "core/utilities.h"
#include "opponent/early_patrols.h"
#include "opponent/interceptor_commitment.h"
#include "opponent/raid_assessment.h"

namespace opponent {

namespace {

// Perceived_Type codes: the computer's belief about a raid.
constexpr int kUnidentified = 0;
constexpr int kRealMainForce = 1;
constexpr int kFakeMainForce = 2;
constexpr int kSetAside = 10;

// A sortie leaving a raid goes after a believed-real raid nearer than this.
constexpr double kRedirectReach = 400;
// An unidentified raid more interception checks than this have found is set aside.
constexpr int kChecksBeforeSetAside = 3;
// An unidentified threatening raid draws the light commitment on a d5 up to this, or when
// judged a fake on a d3 of this.
constexpr int kLightOnD5 = 4;
constexpr int kLightOnD3 = 3;

std::string location_name(const core::Game& game, int location) {
    if (!core::kLocations.contains(location)) return {};
    return core::Trim(game.Targets[location].Name.view());
}

// Step 3: every plotted raid of the watched slots judged, its chasers released when it is not
// worth chasing, its target predicted and its chasers counted.
void evaluate_raids(core::Game& game, Known_Raid_List& known) {
    AI_Log(game, "  EVALUATES ALL KNOWN RAIDS...");
    for (int raid : kWatchedRaids) {
        if (game.Missions[raid].Plotted <= 0) continue;
        ++known.Known_Raid_Count;
        known.Known_Raids[known.Known_Raid_Count] = core::narrow<int16_t>(raid);

        core::Mission& m = game.Missions[raid];
        if (m.Identified > 0) {
            if (m.Mission_Type == core::kMissionMainForce) {
                m.Perceived_Type = Check_Fake_Raid(game, raid) ? kFakeMainForce : kRealMainForce;
            } else {
                m.Perceived_Type = m.Mission_Type;
            }
        }
        const int belief = m.Perceived_Type;
        if (belief != kUnidentified && belief != kRealMainForce && belief != kSetAside) {
            for (int sortie : core::kGermanSorties) {
                const core::Mission& s = game.Missions[sortie];
                if (s.Target_Mission == raid && s.Activity > core::kActivityTakingOff) {
                    Redirect_Sortie(game, sortie, raid);
                }
            }
        }
        if (game.Missions[raid].Perceived_Type < kFakeMainForce &&
            game.Missions[raid].Has_Bombed == 0) {
            AI_Predict_Target(game, raid);
        }

        int chasers = 0;
        for (int sortie : core::kGermanSorties) {
            if (game.Missions[sortie].Target_Mission == raid) ++chasers;
        }
        game.Missions[raid].Intercepting_Units = core::narrow<int16_t>(chasers);
        AI_Log(game, "    TALLIES FIGHTER UNITS ASSIGNED TO RAID...");
        AI_Log(game, [&] { return "      Number of Intercepting Units: " + core::Str(chasers); });
    }
}

void log_known_raids(core::Game& game, const Known_Raid_List& known) {
    if (game.Test_Level >= 1) return;
    for (int k = 1; k <= known.Known_Raid_Count; ++k) {
        const core::Mission& m = game.Missions[known.Known_Raids[k]];
        AI_Log(game, "    *************************************");
        AI_Log(game, [&] { return "    Raid #" + core::Str(known.Known_Raids[k]); });
        AI_Log(game, [&] { return "    Actual Type: " + core::Str(m.Mission_Type); });
        AI_Log(game, [&] { return "    Perceived Type: " + core::Str(m.Perceived_Type); });
        AI_Log(game, [&] { return "    Actual Target: " + location_name(game, m.Target); });
        AI_Log(game, [&] {
            return m.Perceived_Target < 1
                       ? std::string("    Perceived Target: None")
                       : "    Perceived Target: " + location_name(game, m.Perceived_Target);
        });
        AI_Log(game, [&] { return "    Confidence: " + core::Str(m.Confidence) + "%"; });
    }
}

// An unidentified raid: a commitment by its threat and a die, then set aside after more than
// three interception checks, its lowest chaser keeping it and the others sent elsewhere.
void engage_unidentified(core::Game& game, int raid) {
    if (game.Missions[raid].Threat == 1) {
        const bool fake = Check_Fake_Raid(game, raid);
        const bool light = fake ? core::Roll_Apart(game, 3) == kLightOnD3
                                : core::Roll_Apart(game, 5) <= kLightOnD5;
        if (light) {
            AI_Assign_Interceptors(game, raid, kLevelLight);
            AI_Direct_Wilde_Sau(game, raid, kLevelMedium);
        } else {
            AI_Assign_Interceptors(game, raid, kLevelShadow);
        }
    } else if (game.Missions[raid].Threat == 0) {
        AI_Assign_Interceptors(game, raid, kLevelShadow);
    }

    core::Mission& m = game.Missions[raid];
    if (m.Intercept_Checks <= kChecksBeforeSetAside || m.Perceived_Type != kUnidentified) return;
    m.Perceived_Type = kSetAside;
    int chasers = 0;
    for (int sortie : core::kGermanSorties) {
        const core::Mission& s = game.Missions[sortie];
        if (s.Target_Mission != raid) continue;
        ++chasers;
        if (chasers > 1 && s.Activity > core::kActivityTakingOff) {
            Redirect_Sortie(game, sortie, raid);
        }
    }
}

// Step 6: Gruppen committed against each known raid in the sorted order.
void assign_fighters(core::Game& game, const Known_Raid_List& known) {
    AI_Log(game, "    ASSIGN FIGHTER UNITS...");
    for (int k = 1; k <= known.Known_Raid_Count; ++k) {
        const int raid = known.Known_Raids[k];
        const core::Mission& m = game.Missions[raid];
        if (m.Perceived_Type == kRealMainForce) {
            const int threat = m.Threat;
            if (threat == 1 || threat == 0) {
                const int level = threat == 1 ? kLevelHeavy : kLevelMedium;
                AI_Assign_Interceptors(game, raid, level);
                AI_Direct_Wilde_Sau(game, raid, level);
            }
        } else if (m.Perceived_Type == kUnidentified) {
            engage_unidentified(game, raid);
        }
    }
}

}  // namespace

void Redirect_Sortie(core::Game& game, int sortie, int raid) {
    const core::Mission& s = game.Missions[sortie];
    for (int other : kWatchedRaids) {
        const core::Mission& m = game.Missions[other];
        if (m.Perceived_Type == kRealMainForce &&
            core::Get_Distance(m.X, m.Y, s.X, s.Y) < kRedirectReach) {
            Order_Intercept(game, sortie, other);
            return;
        }
    }
    core::Mission& patrol = game.Missions[sortie];
    patrol.Target_Mission = 0;
    patrol.Activity = core::kActivityPatrolling;
    patrol.Dest_X = patrol.X;
    patrol.Dest_Y = patrol.Y;
    patrol.Order = core::kOrderPatrol;
    AI_Log(game, [&] {
        return "    " + core::Trim(game.Units[sortie].Name.view()) + " abandons Raid " +
               core::Str(raid) + " and returns to patrolling!";
    });
}

Known_Raid_List AI_Control_Fighters(core::Game& game) {
    AI_Log(game, [&] {
        return "======================= Pulse " + core::Str(game.Current_Pulse) +
               " =========================";
    });
    AI_Log(game, "");
    AI_Log(game, "GERMAN AI PLAYER CONTROLS FIGHTERS...");

    Known_Raid_List known;
    AI_Launch_Patrols(game);
    evaluate_raids(game, known);

    AI_Log(game, "  REORDER RAID ARRAY...");
    Exchange_Sort(known.Known_Raids, 1, known.Known_Raid_Count,
                  [&game](int16_t raid) { return game.Missions[raid].Perceived_Type; });
    log_known_raids(game, known);
    assign_fighters(game, known);
    return known;
}

}  // namespace opponent
