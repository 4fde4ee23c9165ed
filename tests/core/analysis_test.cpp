// Game_Analysis: the loss rate at every level, the log block only below test level 1.
#include "core/analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/game.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

bool has_line(const Game& game, const std::string& line) {
    const auto& lines = const_cast<Game&>(game).program_log().lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(AnalysisTest, LossRateFromSortiesAndLosses) {
    const struct {
        int sorties;
        int losses;
        float want;
    } cases[] = {{0, 0, 0.0F}, {0, 5, 0.0F}, {120, 3, 2.5F}, {1, 1, 100.0F}, {3, 1, 33.33333F}};
    for (const auto& c : cases) {
        Game game;
        game.British_Sorties = c.sorties;
        game.British_Losses = c.losses;
        Game_Analysis(game, 0);
        EXPECT_FLOAT_EQ(game.British_Loss_Rate, c.want) << c.sorties << "/" << c.losses;
        EXPECT_TRUE(game.program_log().lines().empty());
    }
}

TEST(AnalysisTest, BlockBelowTestLevelOne) {
    Game game;
    game.Test_Level = 0;
    game.Player_Side = 2;
    game.British_Sorties = 120;
    game.British_Losses = 3;
    game.Aircraft_Types[4].Name = "Lancaster III";
    game.Aircraft_Types[4].Max_Bomb_Load = 5.5F;
    game.Aircraft_Types[4].Defensive_Guns = 3;
    game.Aircraft_Types[4].Speed = 270;
    game.Targets[12].Name = "Hamburg";
    Mission& raid = game.Missions[31];
    raid.Mission_Type = 1;
    raid.Name = "A";
    raid.Target = 12;
    game.Missions[32].Mission_Type = 2;  // pathfinder raids are not listed
    for (int u : {40, 41}) {
        game.Units[u].Assigned_Mission = 31;
        game.Units[u].AC_Type[1] = 4;
        game.Units[u].AC_Ready[1] = 5;
        game.Units[u].In_Use = 1;
        game.Units[u].Total_Losses = 1.5F;
        game.Units[u].AC_In_Repair[1] = 2;
    }

    Game_Analysis(game, 0);

    const auto& lines = game.program_log().lines();
    ASSERT_GE(lines.size(), 3U);
    EXPECT_EQ(lines[0], std::string(56, '+'));
    EXPECT_EQ(lines[1], "                GAME ANALYSIS DATA");
    const char* expected[] = {
        "Player Side:  2",
        "Total British Sorties to Date:  120",
        "Current British Loss Rate: 2.5%",
        "RAID # 31",
        "RAID NAME: A",
        "TARGET: Hamburg",
        "NUMBER OF AIRCRAFT :  10",
        "BASE BOMBING POINTS:  54",
        " 4-Lancaster III         0/ 0/ 3      0      270    0      0",
        "*** TOTAL RAF LOSSES:  3",
        "*** CURRENT RAF STRENGTH:  14",
    };
    for (const char* line : expected) EXPECT_TRUE(has_line(game, line)) << line;
    EXPECT_FALSE(has_line(game, "RAID # 32"));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
