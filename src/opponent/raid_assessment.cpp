#include "opponent/raid_assessment.h"

#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/target_damage.h"
#include "core/text.h"
#include "core/utilities.h"
#include "simulation/raid_sighting.h"

namespace opponent {

namespace {

// British aircraft type codes below this are the bombers; from it on Mosquitos, night fighters
// and the Fortress.
constexpr int kFirstNonBomberType = 5;
// A raid with fewer bombers than this is a fake, whatever its shown size.
constexpr int kFakeBomberCount = 100;
// A raid whose bombers are fewer than this percent of its shown size is a fake.
constexpr double kFakeBomberPercent = 50;

// A city this far from the raid's next route point, or farther, is never guessed; the guess's
// confidence is this less its distance.
constexpr int kGuessReach = 100;
// A raid this near its real target city always gives it away.
constexpr int kRecognisedWithin = 120;
// Cities this much destroyed or more are no longer thought worth a raid.
constexpr int kSpentCityDamage = 80;
// A prediction at least this confident makes the raid a threat.
constexpr int kThreatConfidence = 50;
// Map units a raid flies in one pulse's worth of the remaining-distance count.
constexpr double kUnitsPerPulse = 170;
// A raid fewer pulses than this from its first return point may be taken for a threat on a
// d10 of kLateThreatChance or less.
constexpr int kLateThreatPulses = 4;
constexpr int kLateThreatChance = 3;

// Group 1 holds a British squadron's aircraft.
constexpr int kAssessmentSquadronGroup = 1;

// Ready and in-repair aircraft of the bomber squadrons assigned to `raid`, a 16-bit count.
int bombers_of(const core::Game& game, int raid) {
    int16_t sum = 0;
    for (int unit : core::kUnits) {
        const core::Unit& u = game.Units[unit];
        if (u.Assigned_Mission != raid ||
            u.AC_Type[kAssessmentSquadronGroup] >= kFirstNonBomberType) {
            continue;
        }
        sum = core::narrow<int16_t>(sum + u.AC_Ready[kAssessmentSquadronGroup] +
                                    u.AC_In_Repair[kAssessmentSquadronGroup]);
    }
    return sum;
}

// The prediction's lines in the computer opponent's log.
void log_prediction(core::Game& game, int raid, int pulses_left) {
    const core::Mission& m = game.Missions[raid];
    core::Log& log = game.ai_log();
    log.write_line("  PREDICTS TARGETS FOR RAID -- " + core::Trim(m.Name));
    log.write_line("    Raid Movement Pulses Remaing:" + core::Str(pulses_left));
    if (m.Perceived_Target <= 0) return;
    log.write_line("    Target: " + core::Trim(game.Targets[m.Perceived_Target].Name.view()));
    log.write_line("    Confidence: " + core::Str(m.Confidence) + "%");
    log.write_line("    Threat: " + core::Str(m.Threat));
}

}  // namespace

bool Check_Fake_Raid(core::Game& game, int raid) {
    const std::optional<int> size = simulation::Perceived_Raid_Size(game, raid);
    if (size == simulation::kSizeSmall) return true;
    if (size == simulation::kSizeVeryLarge) return false;

    const int bombers = bombers_of(game, raid);
    if (bombers < kFakeBomberCount) return true;
    // A raid showing no aircraft at all while its squadrons hold bombers has no ratio to judge
    // by: it is taken for a fake, as a raid that shows nothing is no main force.
    const int shown = game.Missions[raid].Aircraft;
    const bool fake = shown <= 0 || static_cast<double>(bombers) / shown * 100 < kFakeBomberPercent;
    if (fake && game.Test_Level < 1) {
        game.Message_Text = "Fake raid has been detected!";
        core::Post_Message(game);
    }
    return fake;
}

void AI_Predict_Target(core::Game& game, int raid) {
    const core::Mission& m = game.Missions[raid];
    const int pulses_left =
        core::CInt(core::Get_Distance(m.X, m.Y, m.Waypoint4_X, m.Waypoint4_Y) / kUnitsPerPulse);

    int best = kGuessReach;
    int guess = 0;
    for (int t : core::kLocations) {
        const core::Target& city = game.Targets[t];
        if (city.Kind != core::kKindCity) continue;
        const int d = core::CInt(core::Get_Distance(m.Dest_X, m.Dest_Y, city.X, city.Y));
        if (d < best && core::Target_Damage(city) < kSpentCityDamage) {
            best = d;
            guess = t;
        }
        if (t == m.Target &&
            core::CInt(core::Get_Distance(m.X, m.Y, city.X, city.Y)) < kRecognisedWithin) {
            guess = t;
            best = 0;
            break;
        }
    }

    core::Mission& out = game.Missions[raid];
    out.Perceived_Target = core::narrow<int16_t>(guess);
    out.Confidence = core::narrow<int16_t>(kGuessReach - best);
    out.Threat = guess > 0 && out.Confidence >= kThreatConfidence ? 1 : 0;
    if (core::Roll_Apart(game, 10) <= kLateThreatChance && pulses_left < kLateThreatPulses) {
        out.Threat = 1;
    }
    if (game.Test_Level < 1) log_prediction(game, raid, pulses_left);
}

}  // namespace opponent
