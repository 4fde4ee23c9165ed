// The computer's research: the budget of two points, the order of the side's categories, the
// conditions that call each for an attempt, the stakes and what comes back, with scripted dice.
#include "opponent/ai_research.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "core/random.h"
#include "opponent/ai_posture.h"

namespace opponent {
namespace {
namespace VARNMOOR_UNITY_ID {

// Dice that fail and succeed every research roll.
constexpr int kFails = 12;
constexpr int kSucceeds = 1;

class AIResearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Game_Mode = core::kModeComputer;
        game.Test_Level = 0;
        game.ai_log().open_in_memory();
        game.British_Command_Points = 10;
        game.German_Command_Points = 10;
    }

    // The German lead in each pair (negative: a British lead), set through the levels.
    void gaps(int ground, int airborne, int doctrine) {
        for (int category = 1; category <= 3; ++category) game.Research_Level[category] = 3;
        game.Research_Level[5] = static_cast<int16_t>(3 + ground);
        game.Research_Level[6] = static_cast<int16_t>(3 + airborne);
        game.Research_Level[7] = static_cast<int16_t>(3 + doctrine);
    }

    // The research roll lines of the log: the die and the target of each attempt.
    std::vector<std::string> rolls() {
        std::vector<std::string> found;
        for (const std::string& line : game.ai_log().lines()) {
            if (line.rfind("  R&D Dieroll", 0) == 0) found.push_back(line);
        }
        return found;
    }

    core::Game game;
};

TEST_F(AIResearchTest, AnAggressiveBritishSideBehindInGroundRadarPutsBothPointsIntoIt) {
    game.AI_Side = core::kBritish;
    game.AI_Posture = kAggressive;
    gaps(1, 0, 0);
    // The Ground Radar CM die (no matter), the research roll.
    game.random().script_rolls({6, kFails});

    AI_Conduct_RD(game);

    EXPECT_EQ(rolls(), std::vector<std::string>{"  R&D Dieroll =  12/ 3"});
    EXPECT_EQ(game.Research_Points[1], 2);
    EXPECT_EQ(game.British_Command_Points, 8);
    EXPECT_EQ(game.random().scripted_rolls_left(), 0u);
    EXPECT_EQ(game.ai_log().lines().back(), "  RAF attempt to improve Ground Radar FAILS!");
}

TEST_F(AIResearchTest, ACarefulBritishSideStakesTheBudgetOnBombingAndKeepsAPointForTheRest) {
    game.AI_Side = core::kBritish;
    game.AI_Posture = kCareful;
    gaps(-1, 0, 0);
    // Ground Radar CM die 4 (not tried), Bombing Accuracy die 3 and its roll, Airborne Radar CM
    // die 6 (not tried), Doctrine's roll.
    game.random().script_rolls({4, 3, kFails, 6, kFails});

    AI_Conduct_RD(game);

    // Bombing Accuracy staked 2 on a d12; Doctrine the investment of 1 (with no lead to make up).
    EXPECT_EQ(rolls(),
              (std::vector<std::string>{"  R&D Dieroll =  12/ 2", "  R&D Dieroll =  12/ 1"}));
    EXPECT_EQ(game.Research_Points[4], 1);
    EXPECT_EQ(game.Research_Points[3], 1);
    EXPECT_EQ(game.Research_Points[1], 0);
    EXPECT_EQ(game.Research_Points[2], 0);
    // Two set aside, one spent, one back; Doctrine, the last, cost nothing.
    EXPECT_EQ(game.British_Command_Points, 9);
}

TEST_F(AIResearchTest, AGermanSideLeadingEveryPairWithHe219AtFourTriesNothing) {
    game.AI_Side = core::kGerman;
    game.AI_Posture = kCareful;
    gaps(2, 3, 2);
    game.Research_Level[8] = 4;
    game.random().script_rolls({1, 1, 1});

    AI_Conduct_RD(game);

    EXPECT_TRUE(rolls().empty());
    EXPECT_EQ(game.German_Command_Points, 10);
    EXPECT_EQ(game.random().scripted_rolls_left(), 0u);
}

TEST_F(AIResearchTest, He219ProductionAloneIsStakedWithTheWholeBudgetAndCostsNothing) {
    game.AI_Side = core::kGerman;
    game.AI_Posture = kCareful;
    gaps(2, 2, 2);
    game.Research_Level[8] = 1;
    game.Research_Points[8] = 3;
    game.Research_Points[4] = 5;
    game.random().script_rolls({1, 1, 1, kSucceeds});

    AI_Conduct_RD(game);

    EXPECT_EQ(rolls(), std::vector<std::string>{"  R&D Dieroll =  1/ 3"});
    EXPECT_EQ(game.Research_Level[8], 2);
    EXPECT_EQ(game.Research_Points[8], 0);
    EXPECT_EQ(game.Research_Points[4], 5);
    EXPECT_EQ(game.German_Command_Points, 10);
    EXPECT_EQ(game.ai_log().lines().back(), "  Luftwaffe SUCCEEDS in improving He 219 Production!");
}

TEST_F(AIResearchTest, He219ProductionIsNeverTriedUnlessHistorical) {
    for (int availability : {1, 2}) {
        SCOPED_TRACE(availability);
        game.AI_Side = core::kGerman;
        game.He219_Availability = static_cast<int16_t>(availability);
        gaps(2, 2, 2);
        game.random().script_rolls({1, 1, 1});

        AI_Conduct_RD(game);

        EXPECT_TRUE(rolls().empty());
        EXPECT_EQ(game.German_Command_Points, 10);
    }
}

TEST_F(AIResearchTest, BombingAccuracyAtLevelFourIsNeverTried) {
    game.AI_Side = core::kBritish;
    game.AI_Posture = kCareful;
    gaps(-2, -2, -2);
    game.Research_Level[4] = 4;
    // Every die low: only the level keeps Bombing Accuracy out; the leads keep the rest out.
    game.random().script_rolls({1, 1, 1});

    AI_Conduct_RD(game);

    EXPECT_TRUE(rolls().empty());
    EXPECT_EQ(game.British_Command_Points, 10);
}

// A German side behind in a pair always researches it, whatever its die; two attempts of one
// point each under a moderate posture use the budget up, so Doctrine is passed over unrolled.
TEST_F(AIResearchTest, AGermanSideBehindResearchesThePairAndStopsWhenTheBudgetIsSpent) {
    game.AI_Side = core::kGerman;
    game.AI_Posture = kModerate;
    gaps(-1, -1, -1);
    // Ground Radar die 6 and its roll (a success), Airborne Radar die 6 and its roll.
    game.random().script_rolls({6, kSucceeds, 6, kFails});

    AI_Conduct_RD(game);

    EXPECT_EQ(game.Research_Level[5], 3);
    EXPECT_EQ(game.Research_Points[5], 0);
    EXPECT_EQ(game.Research_Points[6], 1);
    EXPECT_EQ(game.Research_Points[7], 0);
    EXPECT_EQ(game.German_Command_Points, 8);
    EXPECT_EQ(game.random().scripted_rolls_left(), 0u);
}

// A side holding less than the research budget researches nothing and keeps its points.
TEST_F(AIResearchTest, ASideWithoutThePointsForItsResearchSkipsIt) {
    for (int held : {0, 1}) {
        SCOPED_TRACE(held);
        game.AI_Side = core::kBritish;
        game.AI_Posture = kAggressive;
        game.British_Command_Points = static_cast<int16_t>(held);
        gaps(1, 0, 0);
        game.Research_Points[1] = 0;
        game.random().script_rolls({1, kSucceeds});

        AI_Conduct_RD(game);

        EXPECT_EQ(game.British_Command_Points, held);
        EXPECT_EQ(game.Research_Level[1], 3);
        EXPECT_EQ(game.Research_Points[1], 0);
        EXPECT_EQ(game.random().scripted_rolls_left(), 2u) << "no die rolled";
        while (game.random().scripted_rolls_left() > 0) {
            int roll = 0;
            game.random().take_scripted_roll(roll);
        }
    }
}

TEST_F(AIResearchTest, NoSideResearchesNothingButTheGapsAreRecomputed) {
    game.AI_Side = core::kBothSides;
    gaps(1, -1, 2);

    AI_Conduct_RD(game);

    EXPECT_EQ(game.Ground_Radar_Gap, 1);
    EXPECT_EQ(game.Airborne_Radar_Gap, -1);
    EXPECT_EQ(game.Doctrine_Gap, 2);
    EXPECT_EQ(game.Total_Tech_Gap, 2);
    EXPECT_EQ(game.British_Command_Points, 10);
    EXPECT_EQ(game.German_Command_Points, 10);
    EXPECT_EQ(game.ai_log().lines(), (std::vector<std::string>{"", "AI CONDUCTS R&D...", ""}));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace opponent
