// The computer's readiness review and the rest or training of squadrons left without a raid:
// the thresholds in the order they are applied, the share in repair by week and directive, and
// Recovery.
#include "opponent/ai_readiness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"

namespace opponent {
namespace {
namespace VARNMOOR_UNITY_ID {

constexpr int kGruppe = 3;
constexpr int kSquadron = 40;
constexpr int kPlainWeek = 5;
constexpr int kSecondWeek = 6;
constexpr int kFourthWeek = 8;

class ReadinessTest : public ::testing::Test {
protected:
    void SetUp() override { game.Current_Week = kPlainWeek; }

    // A unit fit for Alert: experience 90, morale 80, readiness 70, no aircraft in repair.
    core::Unit& unit(int number, int side) {
        core::Unit& u = game.Units[number];
        u.Name = side == core::kGerman ? "II./NJG 1" : "No. 44 Sqn";
        u.In_Use = 1;
        u.Side = static_cast<int16_t>(side);
        u.Arrival_Turn = 1;
        u.Departure_Turn = 44;
        u.Experience = 90;
        u.Morale = 80;
        u.Readiness = 70;
        u.Status = core::kStatusAlert;
        return u;
    }

    // A Gruppe of 40 aircraft, `repair` of them in repair (spread over its Staffeln).
    core::Unit& gruppe(int repair) {
        core::Unit& u = unit(kGruppe, core::kGerman);
        for (int group : core::kGroups) {
            const int in_repair = repair / 4 + (group <= repair % 4 ? 1 : 0);
            u.AC_In_Repair[group] = static_cast<int16_t>(in_repair);
            u.AC_Ready[group] = static_cast<int16_t>(10 - in_repair);
        }
        return u;
    }

    core::Unit& squadron(int ready, int repair) {
        core::Unit& u = unit(kSquadron, core::kBritish);
        u.AC_Ready[1] = static_cast<int16_t>(ready);
        u.AC_In_Repair[1] = static_cast<int16_t>(repair);
        return u;
    }

    core::Game game;
};

TEST_F(ReadinessTest, AGruppeRestsWithMoreThanFortyPercentInRepair) {
    const struct {
        int repair;
        int share;
        int status;
    } cases[] = {
        {5, 12, core::kStatusAlert}, {16, 40, core::kStatusAlert}, {17, 42, core::kStatusRest}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.repair);
        gruppe(c.repair).Status = core::kStatusTraining;
        game.AI_Side = core::kGerman;

        AI_Review_Readiness(game);

        EXPECT_EQ(game.Units[kGruppe].Total_Aircraft, 40);
        EXPECT_EQ(Not_Mission_Capable(game, kGruppe), c.share);
        EXPECT_EQ(game.Units[kGruppe].Status, c.status);
    }
}

TEST_F(ReadinessTest, TheBritishLimitFollowsTheWeekAndTheDirective) {
    const struct {
        const char* name;
        int week;
        int directive;
        int repair;
        int status;
    } cases[] = {
        {"9 of 24 in a plain week (limit 40)", kPlainWeek, 0, 9, core::kStatusAlert},
        {"9 of 24 in a second week (limit 20)", kSecondWeek, 0, 9, core::kStatusRest},
        {"11 of 24 in a plain week", kPlainWeek, 0, 11, core::kStatusRest},
        {"11 of 24 in a fourth week (limit 80)", kFourthWeek, 0, 11, core::kStatusAlert},
        {"20 of 24 in a fourth week", kFourthWeek, 0, 20, core::kStatusRest},
        {"11 of 24 in a second week under a directive (limit 80)", kSecondWeek, 7, 11,
         core::kStatusAlert},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.Current_Week = static_cast<int16_t>(c.week);
        game.Directive_Target = static_cast<int16_t>(c.directive);
        squadron(24 - c.repair, c.repair);
        game.AI_Side = core::kBritish;

        AI_Review_Readiness(game);

        EXPECT_EQ(game.Units[kSquadron].Status, c.status);
    }
}

TEST_F(ReadinessTest, EachRuleSeesTheStatusTheOneBeforeLeft) {
    const struct {
        const char* name;
        int experience, morale, readiness;
        int status;
        std::vector<std::string> log;
    } cases[] = {
        {"fit", 90, 80, 70, core::kStatusAlert, {}},
        {"green",
         75,
         80,
         70,
         core::kStatusTraining,
         {"  II./NJG 1 has been stood down for TRAINING"}},
        {"green and tired: rest follows training",
         60,
         60,
         70,
         core::kStatusRest,
         {"  II./NJG 1 has been stood down for TRAINING", "  II./NJG 1 has been placed on REST"}},
        {"not ready", 90, 80, 54, core::kStatusRest, {"  II./NJG 1 has been placed on REST"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::Unit& u = gruppe(0);
        u.Experience = static_cast<int16_t>(c.experience);
        u.Morale = static_cast<int16_t>(c.morale);
        u.Readiness = static_cast<int16_t>(c.readiness);
        game.AI_Side = core::kGerman;
        game.Test_Level = 0;
        game.ai_log().open_in_memory();

        AI_Review_Readiness(game);

        EXPECT_EQ(game.Units[kGruppe].Status, c.status);
        std::vector<std::string> expected = {"", "REVIEW/CHANGE UNIT READINESS ...", ""};
        expected.insert(expected.end(), c.log.begin(), c.log.end());
        EXPECT_EQ(game.ai_log().lines(), expected);
    }
}

TEST_F(ReadinessTest, AUnitWithNoAircraftRests) {
    gruppe(0);
    for (int group : core::kGroups) game.Units[kGruppe].AC_Ready[group] = 0;
    game.AI_Side = core::kGerman;

    AI_Review_Readiness(game);

    EXPECT_EQ(Not_Mission_Capable(game, kGruppe), 100);
    EXPECT_EQ(game.Units[kGruppe].Status, core::kStatusRest);
}

TEST_F(ReadinessTest, RecoveryIsKeptButForSquadronsUnderADirective) {
    const struct {
        const char* name;
        int side;
        int directive;
        int ready;
        int status;
    } cases[] = {
        {"a Gruppe in Recovery with morale 10", core::kGerman, 5, 10, core::kStatusRecovery},
        {"a squadron in Recovery, no directive", core::kBritish, 0, 10, core::kStatusRecovery},
        {"a squadron in Recovery under a directive", core::kBritish, 5, 10, core::kStatusAlert},
        {"a green squadron under a directive", core::kBritish, 5, 10, core::kStatusAlert},
        {"a squadron without ready aircraft under a directive", core::kBritish, 5, 0,
         core::kStatusRest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.Directive_Target = static_cast<int16_t>(c.directive);
        const int number = c.side == core::kGerman ? kGruppe : kSquadron;
        core::Unit& u = c.side == core::kGerman ? gruppe(0) : squadron(c.ready, 0);
        const bool in_recovery = std::string(c.name).find("Recovery") != std::string::npos;
        if (in_recovery) u.Status = core::kStatusRecovery;
        u.Morale = 10;
        if (!in_recovery) u.Experience = 50;
        game.AI_Side = static_cast<int16_t>(c.side);

        AI_Review_Readiness(game);

        EXPECT_EQ(game.Units[number].Status, c.status);
    }
}

TEST_F(ReadinessTest, OnlyTheComputersSideInServiceIsReviewed) {
    gruppe(30).Status = core::kStatusCommitted;
    core::Unit& gone = squadron(24, 0);
    gone.Departure_Turn = kPlainWeek - 1;
    gone.Status = core::kStatusTraining;
    game.AI_Side = core::kBritish;

    AI_Review_Readiness(game);

    EXPECT_EQ(game.Units[kGruppe].Status, core::kStatusCommitted);
    EXPECT_EQ(game.Units[kSquadron].Status, core::kStatusTraining);
}

TEST_F(ReadinessTest, SquadronsLeftOnAlertWithoutARaidRestOrTrainByExperience) {
    const struct {
        const char* name;
        int experience;
        int status_before;
        int mission;
        int status;
    } cases[] = {
        {"experience 80", 80, core::kStatusAlert, 0, core::kStatusRest},
        {"experience 79", 79, core::kStatusAlert, 0, core::kStatusTraining},
        {"linked to a raid", 90, core::kStatusCommitted, 33, core::kStatusCommitted},
        {"on alert with a raid", 90, core::kStatusAlert, 33, core::kStatusAlert},
        {"already resting", 50, core::kStatusRest, 0, core::kStatusRest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::Unit& u = squadron(24, 0);
        u.Experience = static_cast<int16_t>(c.experience);
        u.Status = static_cast<int16_t>(c.status_before);
        u.Assigned_Mission = static_cast<int16_t>(c.mission);
        game.AI_Side = core::kBritish;

        AI_Rest_Or_Train(game);

        EXPECT_EQ(game.Units[kSquadron].Status, c.status);
    }
}

TEST_F(ReadinessTest, AGermanTurnPutsNoSquadronOnRest) {
    squadron(24, 0);
    game.AI_Side = core::kGerman;
    game.Test_Level = 0;
    game.ai_log().open_in_memory();

    AI_Rest_Or_Train(game);

    EXPECT_EQ(game.Units[kSquadron].Status, core::kStatusAlert);
    EXPECT_TRUE(game.ai_log().lines().empty());
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace opponent
