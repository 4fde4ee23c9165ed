// The raid report: its lines in the war diary, its loss rate, and the result record it fills.
#include "campaign/raid_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "core/numbers.h"

namespace campaign {
namespace {
namespace VARNMOOR_UNITY_ID {

using core::Game;
using Lines = std::vector<std::string>;

constexpr int kRaid = 33;
constexpr int kHamburg = 12;

class RaidReportTest : public ::testing::Test {
protected:
    RaidReportTest() {
        game.Game_Mode = core::kModeComputer;
        game.Targets[kHamburg].Name = "Hamburg";
        core::Mission& raid = game.Missions[kRaid];
        raid.Name = " C ";
        raid.Target = kHamburg;
        raid.Mission_Type = core::kMissionMainForce;
        raid.Time_Over_Target = "0110";
        raid.Bomb_Damage = 212;
        raid.British_Destroyed_Total = 3;
        raid.British_Destroyed[core::kCauseFlak] = 1;
        raid.British_Destroyed[core::kCauseNightFighter] = 1;
        raid.British_Destroyed[core::kCauseBomberFire] = 0;
        raid.British_Destroyed[core::kCauseLanding] = 1;
        raid.British_Damaged_Total = 4;
        raid.British_Damaged[core::kCauseFlak] = 2;
        raid.British_Damaged[core::kCauseNightFighter] = 1;
        raid.British_Damaged[core::kCauseBomberFire] = 1;
        raid.German_Destroyed[core::kCauseNightFighter] = 1;
        raid.German_Destroyed[core::kCauseBomberFire] = 2;
        raid.German_Destroyed[core::kCauseLanding] = 1;
        raid.German_Damaged[core::kCauseBomberFire] = 3;
        raid.Result_Index = 2;
        game.Raid_Results.resize(3);
        game.Raid_Result_Count = 2;
        game.Raid_Results[2] = core::Raid_Result{
            .Mission = kRaid, .Week = 5, .Mission_Type = 1, .Target = kHamburg, .Aircraft = 20};
        // The night's totals run higher than this raid's share of them.
        game.Nachtjagd_Interceptions = 343;
        game.Nachtjagd_Attacks = 19;
        game.Raid_Interceptions[kRaid] = 7;
        game.Raid_Attacks[kRaid] = 5;
        game.war_diary().open_in_memory();
    }
    core::Mission& raid() { return game.Missions[kRaid]; }
    // Line 6 of the report: the loss rate.
    std::string rate_line() { return Raid_Report_Lines(game, kRaid)[5]; }

    Game game;
};

TEST_F(RaidReportTest, WritesTheWholeReportToTheDiaryAndTheJournal) {
    const Lines expected{
        "",
        std::string(30, '*') + "Raid C" + std::string(30, '*'),
        "Target Name: Hamburg             ",
        "Time Over Target: 0110",
        "Target Damage:  212 acres",
        "Raid Loss Rate:  15.0%",
        "",
        "RAF Aircraft Destroyed:  3",
        "    Flak:             1",
        "    Nightfighter:  1",
        "    Day Fighter:  0",
        "    Landing:       1",
        "",
        "RAF Aircraft Damaged:  4",
        "    Flak:             2",
        "    Nightfighter:  2",
        "    Day Fighter:  0",
        "    Landing:       0",
        "",
        "German Aircraft Destroyed:  4",
        "    Bomber Fire:   2",
        "    Nightfighters:  1",
        "",
        "German Aircraft Damaged:  3",
        "    Bomber Fire:   3",
        "    Nightfighters:  0",
        "",
        "Nachtjagd Interceptions:  7",
        "Nachtjagd Attacks:          5",
        std::string(70, '*'),
        "",
    };
    Raid_Report(game, kRaid);
    EXPECT_EQ(game.war_diary().lines(), expected);
    // Every line also goes out as a diary line for both sides.
    ASSERT_EQ(game.Replay_Count, 31);
    EXPECT_EQ(game.Replay_List[3],
              "260\xA6"
              "0\xA6"
              "Target Name: Hamburg             \xA6");
}

TEST_F(RaidReportTest, LossRateLine) {
    const struct {
        int destroyed, aircraft;
        const char* line;
    } cases[] = {
        {3, 20, "Raid Loss Rate:  15.0%"},    // a whole rate keeps its tenths
        {1, 3, "Raid Loss Rate:  33.3%"},     //
        {1, 200, "Raid Loss Rate:  0.5%"},    // a zero before the point
        {1, 250, "Raid Loss Rate:  0.4%"},    //
        {37, 300, "Raid Loss Rate:  12.3%"},  //
        {0, 20, "Raid Loss Rate:  0%"},       //
        {5, 0, "Raid Loss Rate:  0%"},        // a record of no aircraft
        {-1, 20, "Raid Loss Rate:  0%"},      // only a rate above 0 is formatted
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        raid().British_Destroyed_Total = static_cast<int16_t>(c.destroyed);
        game.Raid_Results[2].Aircraft = static_cast<int16_t>(c.aircraft);
        EXPECT_EQ(rate_line(), c.line);
    }
}

// The interceptions and attacks are the raid's own, not the night's: a raid no Gruppe met reports
// none, whatever the others met.
TEST_F(RaidReportTest, InterceptionsAndAttacksAreTheRaidsOwn) {
    const struct {
        int raid, interceptions, attacks;
    } cases[] = {{kRaid, 7, 5}, {34, 0, 0}, {45, 2, 1}};
    game.Raid_Interceptions[45] = 2;
    game.Raid_Attacks[45] = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raid);
        const Lines lines = Raid_Report_Lines(game, c.raid);
        EXPECT_EQ(lines[27], "Nachtjagd Interceptions: " + core::Str(c.interceptions));
        EXPECT_EQ(lines[28], "Nachtjagd Attacks:         " + core::Str(c.attacks));
    }
}

TEST_F(RaidReportTest, IntruderDamageIsInPercent) {
    const struct {
        int type;
        const char* line;
    } cases[] = {{core::kMissionIntruder, "Target Damage:  212%"},
                 {core::kMissionSpoof, "Target Damage:  212 acres"},
                 {core::kMissionPathfinder, "Target Damage:  212 acres"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        raid().Mission_Type = static_cast<int16_t>(c.type);
        EXPECT_EQ(Raid_Report_Lines(game, kRaid)[4], c.line);
    }
}

TEST_F(RaidReportTest, NegativeCountersAreReportedAndLeftAsZeroTotalsAsTheyAre) {
    raid().British_Destroyed[core::kCauseFlak] = -2;
    raid().British_Damaged[core::kCauseDayFighter] = -1;
    raid().German_Destroyed[core::kCauseBomberFire] = -1;
    raid().German_Damaged[core::kCauseNightFighter] = -3;
    raid().British_Destroyed_Total = -1;
    Raid_Report(game, kRaid);
    EXPECT_EQ(raid().British_Destroyed[core::kCauseFlak], 0);
    EXPECT_EQ(raid().British_Damaged[core::kCauseDayFighter], 0);
    EXPECT_EQ(raid().German_Destroyed[core::kCauseBomberFire], 0);
    EXPECT_EQ(raid().German_Damaged[core::kCauseNightFighter], 0);
    EXPECT_EQ(raid().British_Destroyed_Total, -1);
    const Lines& lines = game.war_diary().lines();
    EXPECT_EQ(lines[7], "RAF Aircraft Destroyed: -1");
    EXPECT_EQ(lines[8], "    Flak:             0");
    EXPECT_EQ(lines[19], "German Aircraft Destroyed:  2");
    EXPECT_EQ(game.Raid_Results[2].British_Destroyed, -1);
    EXPECT_EQ(game.Raid_Results[2].German_Destroyed, 2);
}

TEST_F(RaidReportTest, FillsTheResultRecordAndLeavesItsTakeOffFields) {
    Raid_Report(game, kRaid);
    const core::Raid_Result expected{.Mission = kRaid,
                                     .Week = 5,
                                     .Mission_Type = 1,
                                     .Target = kHamburg,
                                     .Bomb_Damage = 212,
                                     .British_Destroyed = 3,
                                     .British_Damaged = 4,
                                     .German_Destroyed = 4,
                                     .German_Damaged = 3,
                                     .Aircraft = 20};
    EXPECT_EQ(game.Raid_Results[2], expected);
}

TEST_F(RaidReportTest, ARaidWithoutAResultRecordIsReportedAndFillsNone) {
    // A raid still waiting at the end of the night never took off: its index is 0. An index
    // beyond the night's records is no record of it either.
    for (int index : {0, 3, -1}) {
        SCOPED_TRACE(::testing::Message() << "Result_Index " << index);
        game.war_diary().open_in_memory();
        raid().Result_Index = static_cast<int16_t>(index);
        game.Raid_Results.resize(4);
        const std::vector<core::Raid_Result> before = game.Raid_Results;
        Raid_Report(game, kRaid);
        EXPECT_EQ(game.Raid_Results, before);
        ASSERT_EQ(game.war_diary().lines().size(), 31U);
        EXPECT_EQ(game.war_diary().lines()[5], "Raid Loss Rate:  0%");
    }
}

TEST_F(RaidReportTest, WhileReplayingNothingIsWrittenButTheRecordIsFilled) {
    game.Replaying_Turn = true;
    raid().British_Destroyed[core::kCauseFlak] = -1;
    Raid_Report(game, kRaid);
    EXPECT_TRUE(game.war_diary().lines().empty());
    EXPECT_EQ(game.Replay_Count, 0);
    EXPECT_EQ(raid().British_Destroyed[core::kCauseFlak], 0);
    EXPECT_EQ(game.Raid_Results[2].Bomb_Damage, 212);
}

TEST_F(RaidReportTest, ARaidWithNoTargetShowsABlankName) {
    raid().Target = 0;
    EXPECT_EQ(Raid_Report_Lines(game, kRaid)[2], "Target Name: " + std::string(20, ' '));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace campaign
