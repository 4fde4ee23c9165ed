// The computer's conversions: British squadrons by their three fixed rules, German Staffeln by
// strategy and by the He 219 build-up, with the pools, points, stand-down and message 25.
#include "opponent/ai_upgrades.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai_unit_fixture.h"
#include "core/game_messages.h"
#include "core/random.h"
#include "opponent/computer_assistance.h"
#include "panels/logic/unit_orders.h"

namespace opponent {
namespace {
namespace VARNMOOR_UNITY_ID {

class UpgradeTest : public AIUnitFixture, public ::testing::Test {};

struct SquadronCase {
    const char* name;
    int week;
    int total;
    int d6;
    int d24;  // 0: not rolled
    bool converts;
};

TEST_F(UpgradeTest, WellingtonSquadronConvertsByItsDiceAndTheWeek) {
    const SquadronCase cases[] = {
        {"full squadron, d6 5: the d24 cannot beat 24", 10, 24, 5, 24, false},
        {"full squadron, d6 6 converts whatever the d24", 10, 24, 6, 1, true},
        {"d6 4 is not above 4: no d24", 10, 12, 4, 0, false},
        {"d6 5 and a d24 above the strength", 10, 12, 5, 13, true},
        {"d6 5 and a d24 at the strength", 10, 12, 5, 12, false},
        {"after week 18 the d6 counts as 6", 19, 24, 1, 1, true},
    };
    for (const SquadronCase& c : cases) {
        SCOPED_TRACE(c.name);
        AIUnitFixture fresh;
        core::Game& g = fresh.game;
        g.Current_Week = static_cast<int16_t>(c.week);
        g.British_Command_Points = 6;
        g.Replacement_Pool[3] = 20;
        fresh.squadron(40, 1, c.total - 2, 2).Experience = 80;
        if (c.d24 != 0) {
            g.random().script_rolls({c.d6, c.d24});
        } else {
            g.random().script_rolls({c.d6});
        }
        AI_Upgrade_Units(g, core::kBritish);
        EXPECT_EQ(g.random().scripted_rolls_left(), 0U);
        const core::Unit& u = g.Units[40];
        if (c.converts) {
            EXPECT_EQ(u.AC_Type[1], 3);
            EXPECT_EQ(u.AC_Ready[1], 12);
            EXPECT_EQ(u.AC_In_Repair[1], 0);
            EXPECT_EQ(u.Experience, 65);
            EXPECT_EQ(u.Status, core::kStatusTraining);
            EXPECT_EQ(g.Replacement_Pool[3], 8);
            EXPECT_EQ(g.Replacement_Pool[1], c.total - 2 + 1) << "ready and half those in repair";
            EXPECT_EQ(g.British_Command_Points, 5);
        } else {
            EXPECT_EQ(u.AC_Type[1], 1);
            EXPECT_EQ(g.Replacement_Pool[3], 20);
            EXPECT_EQ(g.British_Command_Points, 6);
        }
    }
}

TEST_F(UpgradeTest, FromWeek19LowNumbersConvertFirstUntilPoolOrPointsRunOut) {
    game.Current_Week = 19;
    game.British_Command_Points = 10;
    game.Replacement_Pool[3] = 25;
    for (int number : {50, 41, 60}) squadron(number, 1, 20);
    AI_Upgrade_Units(game, core::kBritish);
    EXPECT_EQ(game.Units[41].AC_Type[1], 3);
    EXPECT_EQ(game.Units[50].AC_Type[1], 3);
    EXPECT_EQ(game.Units[60].AC_Type[1], 1) << "one Halifax short";
    EXPECT_EQ(game.Replacement_Pool[3], 1);

    for (int number : {41, 50, 60}) game.Units[number].In_Use = 0;
    game.British_Command_Points = 4;
    game.Replacement_Pool[3] = 40;
    for (int number : {70, 71}) squadron(number, 1, 20);
    AI_Upgrade_Units(game, core::kBritish);
    EXPECT_EQ(game.Units[70].AC_Type[1], 3);
    EXPECT_EQ(game.Units[71].AC_Type[1], 1) << "three points left are not enough";
    EXPECT_EQ(game.British_Command_Points, 3);
}

TEST_F(UpgradeTest, BeaufightersBecomeMosquitoesFromWeek30WithNoReturnAndAMessage) {
    harness_mode();
    game.Current_Week = 30;
    game.British_Command_Points = 4;
    game.Replacement_Pool[5] = 13;
    core::Unit& u = squadron(90, 8, 10, 2);
    u.Experience = 90;
    u.Status = core::kStatusRecovery;
    AI_Upgrade_Units(game, core::kBritish);
    EXPECT_EQ(u.AC_Type[1], 6);
    EXPECT_EQ(u.AC_Ready[1], 12);
    EXPECT_EQ(game.Replacement_Pool[5], 1);
    EXPECT_EQ(u.Experience, 65);
    EXPECT_EQ(u.Status, core::kStatusRecovery) << "a unit in recovery keeps its status";
    ASSERT_EQ(recorder.sent.size(), 1U);
    EXPECT_EQ(recorder.sent[0].second,
              "25\xA6 90\xA6"
              "1\xA6 6\xA6 5\xA6 65\xA6 50\xA6 0\xA6 12\xA6");
}

TEST_F(UpgradeTest, StrategyDrawnInWeekOneOrWhileUnsetAndForcedByComposition) {
    struct Case {
        int week, strategy, composition;
        double uniform;
        int expected;
    };
    const Case cases[] = {
        {1, 2, 0, 0.2, 1}, {1, 1, 0, 0.7, 2}, {1, 0, 1, 0.7, 1},
        {5, 0, 0, 0.7, 2},  // a German player's first assisted upgrade after week 1
        {5, 2, 0, 0.2, 2},  // a drawn strategy stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.week << " " << c.strategy << " " << c.composition);
        game.Current_Week = static_cast<int16_t>(c.week);
        game.AI_Gruppe_Strategy = static_cast<int16_t>(c.strategy);
        game.Gruppe_Composition = static_cast<int16_t>(c.composition);
        game.random().script_uniforms({c.uniform});
        AI_Upgrade_Units(game, core::kGerman);
        EXPECT_EQ(game.AI_Gruppe_Strategy, c.expected);
    }
}

TEST_F(UpgradeTest, PureGruppeUniformOnlyWhenTheMeanIsStaffelOnesBaseType) {
    game.German_Command_Points = 20;
    game.AI_Gruppe_Strategy = 1;
    game.Current_Week = 10;
    game.Replacement_Pool[10] = 40;
    // 10, 9, 11, 10: uniform, so Staffeln 1 and 2 convert on any dice; then 10, 10, 11, 10 is
    // not, and the Gruppe's d6 of 1 stops Staffeln 3 and 4.
    unit(3, core::kGerman).Primary_Type = 10;
    staffel(3, 1, 26, 12);
    staffel(3, 2, 12, 12);
    staffel(3, 3, 34, 12);
    staffel(3, 4, 26, 12);
    game.random().script_rolls({1, 1, 1, 1});  // d10, the Gruppe's d6, two d12s
    AI_Upgrade_Units(game, core::kGerman);
    EXPECT_EQ(game.random().scripted_rolls_left(), 0U);
    for (int s = 1; s <= 2; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(game.Units[3].AC_Type[s], 29);
        EXPECT_EQ(game.Units[3].AC_Ready[s], 8);
    }
    EXPECT_EQ(game.Units[3].AC_Type[3], 34);
    EXPECT_EQ(game.Units[3].AC_Type[4], 26);
    EXPECT_EQ(game.German_Command_Points, 18);

    // 9, 10, 10, 11: not uniform, and a d6 of 3 stops every Staffel.
    unit(4, core::kGerman).Primary_Type = 10;
    game.Units[3].In_Use = 0;
    staffel(4, 1, 12, 6);
    staffel(4, 2, 26, 6);
    staffel(4, 3, 26, 6);
    staffel(4, 4, 34, 6);
    game.random().script_rolls({1, 3});
    AI_Upgrade_Units(game, core::kGerman);
    EXPECT_EQ(game.Units[4].AC_Type[1], 12);
    EXPECT_EQ(game.Units[4].AC_Type[2], 26);
}

TEST_F(UpgradeTest, MixedGruppeMovesAStaffelOnlyToTheNewerModelOfItsFamily) {
    game.German_Command_Points = 20;
    game.AI_Gruppe_Strategy = 2;
    game.Replacement_Pool[10] = 8;
    game.Replacement_Pool[11] = 8;
    core::Unit& u = unit(6, core::kGerman);
    u.Experience = 70;
    staffel(6, 1, 26, 3, 3);  // older Bf 110: converts to 29 with 8
    staffel(6, 2, 36, 3);     // flies the current Ju 88 already
    game.random().script_rolls({1, 6, 12, 12, 12, 12});
    AI_Upgrade_Units(game, core::kGerman);
    EXPECT_EQ(u.AC_Type[1], 29);
    EXPECT_EQ(u.AC_Ready[1], 8);
    EXPECT_EQ(u.AC_In_Repair[1], 0);
    EXPECT_EQ(game.Replacement_Pool[10], 3) << "8 taken, half of 6 returned";
    EXPECT_EQ(u.AC_Type[2], 36);
    EXPECT_EQ(game.Replacement_Pool[11], 8);
    EXPECT_EQ(u.Experience, 60);
    EXPECT_EQ(u.Status, core::kStatusTraining);
    EXPECT_EQ(game.German_Command_Points, 19);
}

TEST_F(UpgradeTest, He219BuildUpStartsAtStaffelTwoInUnitOneAndOneInUnitFive) {
    for (const int number : {1, 5}) {
        SCOPED_TRACE(number);
        AIUnitFixture fresh;
        core::Game& g = fresh.game;
        g.AI_Gruppe_Strategy = 2;
        g.German_Command_Points = 10;
        g.Replacement_Pool[12] = 2;
        fresh.unit(number, core::kGerman);
        fresh.staffel(number, 1, 34, 8);
        fresh.staffel(number, 2, 34, 8);
        g.random().script_rolls({1, 1});  // the d6 of 1 stops the regular rule
        AI_Upgrade_Units(g, core::kGerman);
        const int converted = number == 5 ? 1 : 2;
        EXPECT_EQ(g.Units[number].AC_Type[converted], 39);
        EXPECT_EQ(g.Units[number].AC_Ready[converted], 2);
        EXPECT_EQ(g.Units[number].AC_Type[converted == 1 ? 2 : 1], 34);
        EXPECT_EQ(g.Replacement_Pool[12], 0);
        EXPECT_EQ(g.Replacement_Pool[11], 4);
    }
}

TEST_F(UpgradeTest, He219RuleLeavesAStaffelAlreadyFlyingHe219s) {
    game.AI_Gruppe_Strategy = 1;
    game.German_Command_Points = 10;
    game.Replacement_Pool[12] = 10;
    unit(5, core::kGerman).Primary_Type = 11;
    staffel(5, 1, 39, 2);
    game.random().script_rolls({1, 1});
    AI_Upgrade_Units(game, core::kGerman);
    EXPECT_EQ(game.Units[5].AC_Ready[1], 2);
    EXPECT_EQ(game.Replacement_Pool[12], 10);
    EXPECT_EQ(game.German_Command_Points, 10);
}

TEST_F(UpgradeTest, RegularRuleAfterTheHe219RuleReturnsHe219sToTheirOwnPool) {
    harness_mode();
    game.AI_Gruppe_Strategy = 1;
    game.German_Command_Points = 10;
    game.Replacement_Pool[12] = 2;
    game.Replacement_Pool[10] = 8;
    core::Unit& u = unit(5, core::kGerman);
    u.Primary_Type = 10;
    u.Experience = 90;
    staffel(5, 1, 26, 6);
    staffel(5, 2, 26, 0);
    staffel(5, 3, 26, 0);
    staffel(5, 4, 26, 0);
    game.random().script_rolls({1, 6, 12});  // d10, d6, Staffel 1's d12
    AI_Upgrade_Units(game, core::kGerman);
    EXPECT_EQ(u.AC_Type[1], 29);
    EXPECT_EQ(u.AC_Ready[1], 8);
    EXPECT_EQ(game.Replacement_Pool[10], 3) << "8 taken, 3 Bf 110 returned";
    EXPECT_EQ(game.Replacement_Pool[12], 1) << "the 2 He 219 gave 1 back to their own pool";
    EXPECT_EQ(game.German_Command_Points, 8);
    std::vector<std::string> equipment;
    for (const auto& [kind, text] : recorder.sent) {
        if (text.rfind("25", 0) == 0) equipment.push_back(text);
    }
    ASSERT_EQ(equipment.size(), 2U);
    EXPECT_EQ(equipment[0], "25\xA6 5\xA6 1\xA6 39\xA6 12\xA6 80\xA6 50\xA6 10\xA6 2\xA6");
    EXPECT_EQ(recorder.sent[1].second,
              "25\xA6 5\xA6 1\xA6 29\xA6 10\xA6 70\xA6 50\xA6 12\xA6 8\xA6");
}

TEST_F(UpgradeTest, NoMessageOutsideANetworkGameAndUnitsOutOfServiceUntouched) {
    harness_mode();
    for (const int mode : {core::kModeComputer, core::kModeEmail}) {
        SCOPED_TRACE(mode);
        game.Game_Mode = static_cast<int16_t>(mode);
        game.Current_Week = 19;
        game.British_Command_Points = 10;
        game.Replacement_Pool[3] = 24;
        squadron(40, 1, 10);
        squadron(41, 1, 10).Departure_Turn = 18;
        AI_Upgrade_Units(game, core::kBritish);
        EXPECT_EQ(game.Units[40].AC_Type[1], 3);
        EXPECT_EQ(game.Units[40].Status, core::kStatusTraining);
        EXPECT_EQ(game.Units[41].AC_Type[1], 1);
        EXPECT_TRUE(recorder.sent.empty());
    }
}

// The player's "Computer Assisted" upgrade spends the side's points as the conversions go: the
// other computer of a network game is told the points left once the pass is done.
TEST_F(UpgradeTest, TheAssistedUpgradeTellsTheOtherComputerThePointsLeft) {
    harness_mode();
    game.Player_Side = core::kBritish;
    game.Current_Week = 19;
    game.British_Command_Points = 10;
    game.Replacement_Pool[3] = 24;
    squadron(40, 1, 10);
    Computer_Assistance(game, panels::kUpgradeButton);
    ASSERT_EQ(game.Units[40].AC_Type[1], 3);
    ASSERT_EQ(game.British_Command_Points, 9);
    ASSERT_FALSE(recorder.sent.empty());
    EXPECT_EQ(recorder.sent.back().second, core::Command_Points_Message(core::kBritish, 9));

    // A pass that converts nothing spends nothing and tells nothing.
    recorder.sent.clear();
    Computer_Assistance(game, panels::kUpgradeButton);
    EXPECT_TRUE(recorder.sent.empty());
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace opponent
