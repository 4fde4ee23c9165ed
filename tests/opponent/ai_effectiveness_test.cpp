// The computer's refits: its units in service ordered by aircraft in repair, most first, ties
// as the exchange sort leaves them, as many refitted as the side has command points, which it
// keeps.
#include "opponent/ai_effectiveness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"

namespace opponent {
namespace {
namespace VARNMOOR_UNITY_ID {

constexpr int kWeek = 10;

class EffectivenessTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Current_Week = kWeek;
        game.Test_Level = 0;
        game.ai_log().open_in_memory();
    }

    // A Gruppe in service with `repair` aircraft in repair in its first Staffel.
    core::Unit& gruppe(int number, int repair) {
        core::Unit& u = game.Units[number];
        u.Name = "Gruppe " + std::to_string(number);
        u.In_Use = 1;
        u.Side = core::kGerman;
        u.Arrival_Turn = 1;
        u.Departure_Turn = 44;
        u.Morale = 50;
        u.Experience = 50;
        u.AC_Ready[1] = 6;
        u.AC_In_Repair[1] = static_cast<int16_t>(repair);
        return u;
    }

    // The units refitted, in the order the log names them.
    std::vector<std::string> refitted() {
        std::vector<std::string> names;
        for (const std::string& line : game.ai_log().lines()) {
            const std::size_t mark = line.find("(NMC):");
            if (mark != std::string::npos) names.push_back(line.substr(2, mark - 2));
        }
        return names;
    }

    core::Game game;
};

TEST_F(EffectivenessTest, NoCommandPointNoRefit) {
    for (int points : {0, -2}) {
        SCOPED_TRACE(points);
        gruppe(1, 4);
        game.AI_Side = core::kGerman;
        game.German_Command_Points = static_cast<int16_t>(points);

        AI_Increase_Effectiveness(game);

        EXPECT_TRUE(refitted().empty());
        EXPECT_EQ(game.Units[1].AC_In_Repair[1], 4);
    }
}

TEST_F(EffectivenessTest, ThreePointsRefitTheThreeWithTheMostInRepairAndAreKept) {
    gruppe(1, 1);
    gruppe(2, 6);
    gruppe(3, 0);
    gruppe(4, 4);
    gruppe(5, 3);
    game.AI_Side = core::kGerman;
    game.German_Command_Points = 3;

    AI_Increase_Effectiveness(game);

    EXPECT_EQ(refitted(), (std::vector<std::string>{"Gruppe 2", "Gruppe 4", "Gruppe 5"}));
    EXPECT_EQ(game.German_Command_Points, 3);
    EXPECT_EQ(game.Units[2].AC_In_Repair[1], 0);
    EXPECT_EQ(game.Units[2].Morale, 65);
    EXPECT_EQ(game.Units[1].AC_In_Repair[1], 1);
    EXPECT_EQ(game.First_Side_Unit, 1);
    EXPECT_EQ(game.Last_Side_Unit, 30);
    const std::vector<std::string>& lines = game.ai_log().lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "AI COMMANDER INCREASES UNIT EFFECTIVENESS LEVELS...");
    EXPECT_EQ(lines[3], "  Gruppe 2(NMC):  6");
}

TEST_F(EffectivenessTest, TiesFallAsTheExchangeSortLeavesThem) {
    gruppe(1, 2);
    gruppe(2, 2);
    gruppe(3, 5);
    game.AI_Side = core::kGerman;
    game.German_Command_Points = 10;

    AI_Increase_Effectiveness(game);

    EXPECT_EQ(refitted(), (std::vector<std::string>{"Gruppe 3", "Gruppe 2", "Gruppe 1"}));
    EXPECT_EQ(game.Unit_List_Ids[1], 3);
    EXPECT_EQ(game.Unit_List_Ids[2], 2);
    EXPECT_EQ(game.Unit_List_Ids[3], 1);
}

TEST_F(EffectivenessTest, UnitsWithNothingInRepairAreRefittedWhenPointsAreLeft) {
    gruppe(1, 0);
    gruppe(2, 3);
    game.AI_Side = core::kGerman;
    game.German_Command_Points = 5;

    AI_Increase_Effectiveness(game);

    EXPECT_EQ(refitted(), (std::vector<std::string>{"Gruppe 2", "Gruppe 1"}));
    EXPECT_EQ(game.Units[1].Morale, 65);
    EXPECT_EQ(game.Units[1].Experience, 60);
}

TEST_F(EffectivenessTest, UnitsOutOfServiceAreNeitherListedNorRefitted) {
    gruppe(1, 9).Arrival_Turn = kWeek + 1;
    gruppe(2, 8).Departure_Turn = kWeek - 1;
    gruppe(3, 7).In_Use = 0;
    gruppe(4, 1);
    game.AI_Side = core::kGerman;
    game.German_Command_Points = 5;

    AI_Increase_Effectiveness(game);

    EXPECT_EQ(refitted(), std::vector<std::string>{"Gruppe 4"});
    EXPECT_EQ(game.Unit_List_Ids[1], 4);
    EXPECT_EQ(game.Units[1].AC_In_Repair[1], 9);
}

TEST_F(EffectivenessTest, TheBritishRefitSquadronsUpTo112WithTheirOwnPoints) {
    for (int number : {31, 112, 113}) {
        core::Unit& u = gruppe(number, number == 113 ? 9 : 2);
        u.Side = core::kBritish;
    }
    gruppe(1, 8);
    game.AI_Side = core::kBritish;
    game.British_Command_Points = 5;
    game.German_Command_Points = 0;

    AI_Increase_Effectiveness(game);

    EXPECT_EQ(refitted(), (std::vector<std::string>{"Gruppe 31", "Gruppe 112"}));
    EXPECT_EQ(game.First_Side_Unit, 31);
    EXPECT_EQ(game.Last_Side_Unit, 112);
    EXPECT_EQ(game.British_Command_Points, 5);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace opponent
