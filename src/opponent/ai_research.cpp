#include "opponent/ai_research.h"

#include <array>
#include <string_view>

#include "campaign/research.h"
#include "core/ai_log.h"
#include "core/game.h"
#include "core/numbers.h"
#include "core/random.h"
#include "opponent/ai_posture.h"

namespace opponent {

namespace {

// What a category's attempt puts in: the investment of the moment, or the whole budget left.
enum class Stake { Investment, Budget };

// One research category of a side's turn, in the order tried.
struct Attempt_Rule {
    int category;
    Stake stake;
    // Whether the category is tried, with the d6 it rolled first (0 for a category without one).
    bool (*holds)(const core::Game& game, int die);
    // A category with a die rolls it before its condition is looked at.
    bool rolls_die;
};

// The gaps are German level minus British level: above 0 a German lead.
const std::array<Attempt_Rule, 4> kBritishResearchRules = {{
    {1, Stake::Investment,
     [](const core::Game& g, int die) {
         return (g.Ground_Radar_Gap > 0 || die <= 3) && g.Ground_Radar_Gap > -2;
     },
     true},
    {4, Stake::Budget,
     [](const core::Game& g, int die) { return die <= 3 && g.Research_Level[4] < 4; }, true},
    {2, Stake::Investment,
     [](const core::Game& g, int die) { return die <= 2 && g.Airborne_Radar_Gap > -2; }, true},
    {3, Stake::Investment, [](const core::Game& g, int) { return g.Doctrine_Gap > -2; }, false},
}};

const std::array<Attempt_Rule, 4> kGermanResearchRules = {{
    {5, Stake::Investment,
     [](const core::Game& g, int die) {
         return (g.Ground_Radar_Gap < 0 || die <= 2) && g.Ground_Radar_Gap < 2;
     },
     true},
    {6, Stake::Investment,
     [](const core::Game& g, int die) {
         return (g.Airborne_Radar_Gap < 0 || die <= 3) && g.Airborne_Radar_Gap < 2;
     },
     true},
    {7, Stake::Investment,
     [](const core::Game& g, int die) {
         return (g.Doctrine_Gap < 0 || die <= 2) && g.Doctrine_Gap < 2;
     },
     true},
    {8, Stake::Budget,
     [](const core::Game& g, int) { return g.He219_Availability == 0 && g.Research_Level[8] < 4; },
     false},
}};

// The log's line after an attempt on `category` (1..8).
std::string_view attempt_line(int category, bool success) {
    static constexpr std::array<std::string_view, 8> kSuccess = {
        "  RAF SUCCEEDS in improving Ground Radar CM!",
        "  RAF SUCCEEDS in improving Airborne Radar CM!",
        "  RAF SUCCEEDS in improving Doctrine!",
        "  RAF SUCCEEDS in improving Bombing Accuracy!",
        "  Luftwaffe SUCCEEDS in improving Ground Radar!",
        "  Luftwaffe SUCCEEDS in improving Airborne Radar!",
        "  Luftwaffe SUCCEEDS in improving Doctrine!",
        "  Luftwaffe SUCCEEDS in improving He 219 Production!",
    };
    static constexpr std::array<std::string_view, 8> kFailure = {
        "  RAF attempt to improve Ground Radar FAILS!",
        "  RAF attempt to improve Airborne Radar CM FAILS!",
        "  RAF attempt to improve Doctrine FAILS!",
        "  RAF attempt to improve Bombing Accuracy FAILS!",
        "  Luftwaffe attempt to improve Ground Radar FAILS!",
        "  Luftwaffe attempt to improve Airborne Radar FAILS!",
        "  Luftwaffe attempt to improve Doctrine FAILS!",
        "  Luftwaffe attempt to improve He 219 Production FAILS!",
    };
    const auto index = static_cast<std::size_t>(category - 1);
    return success ? kSuccess.at(index) : kFailure.at(index);
}

}  // namespace

void AI_Conduct_RD(core::Game& game) {
    if (AI_Logging(game)) {
        game.ai_log().blank_line();
        game.ai_log().write_line("AI CONDUCTS R&D...");
        game.ai_log().blank_line();
    }
    campaign::Update_Tech_Difference(game);
    if (game.AI_Side != core::kBritish && game.AI_Side != core::kGerman) return;

    const bool british = game.AI_Side == core::kBritish;
    int16_t& points = british ? game.British_Command_Points : game.German_Command_Points;
    // A side that cannot pay for its research does none, rather than going into debt.
    if (points < kResearchBudget) return;
    points = core::narrow<int16_t>(points - kResearchBudget);

    int budget = kResearchBudget;
    int investment = game.AI_Posture == kAggressive ? 2 : 1;
    const auto& rules = british ? kBritishResearchRules : kGermanResearchRules;
    for (std::size_t order = 0; order < rules.size(); ++order) {
        if (budget <= 0) break;
        const Attempt_Rule& rule = rules[order];
        const int die = rule.rolls_die ? core::Roll(game, 6) : 0;
        if (!rule.holds(game, die)) continue;

        const int stake = rule.stake == Stake::Budget ? budget : investment;
        int16_t& level = game.Research_Level[rule.category];
        int16_t& accumulated = game.Research_Points[rule.category];
        const bool success = campaign::Research_Roll(game, stake, rule.category, accumulated);
        if (success) {
            level = core::narrow<int16_t>(level + 1);
            accumulated = 0;
        } else {
            accumulated = core::narrow<int16_t>(accumulated + investment);
        }
        if (AI_Logging(game)) game.ai_log().write_line(attempt_line(rule.category, success));

        const bool last = order + 1 == rules.size();
        if (!last) {
            budget -= investment;
            investment = budget;
        }
    }
    if (budget > 0) points = core::narrow<int16_t>(points + budget);
}

}  // namespace opponent
