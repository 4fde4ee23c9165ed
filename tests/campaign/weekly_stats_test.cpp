// The campaign's weekly record: the chart cleared at a new campaign, each week's statistics with
// and without raids (and the totals sent to the client), and the War Diary's weekly summary.
#include "campaign/weekly_stats.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../support/recording_views.h"
#include "../support/rules_harness.h"
#include "core/game.h"
#include "core/records.h"
#include "core/send_message.h"

namespace campaign {
namespace {
namespace VARNMOOR_UNITY_ID {

using Lines = std::vector<std::string>;

constexpr int kBerlin = 31;
const std::string kSep = "\xA6";

std::string message(std::initializer_list<std::string> fields) {
    std::string text;
    for (const std::string& field : fields) text += field + kSep;
    return text;
}

core::Week_Stats filled_week(int n) {
    core::Week_Stats week;
    week.British_Loss_Rate = 9.5F;
    week.Area_Destroyed = 1000 + n;
    week.Sorties = 99;
    week.Illumination = 40;
    week.Victory_Points = 12;
    week.Night_Loss_Rate = 7.5F;
    week.Raid_Targets[1] = 5;
    week.Raid_Targets[2] = 6;
    week.Raid_Targets[3] = 7;
    return week;
}

test_support::HarnessOptions stats_options() {
    test_support::HarnessOptions options = test_support::no_data_folder();
    options.record_views = true;
    return options;
}

// The morning after the night of week 12: the campaign's totals as the night left them.
class WeeklyRecordTest : public ::testing::Test, protected test_support::RulesHarness {
protected:
    WeeklyRecordTest() : RulesHarness(stats_options()) {}

    void SetUp() override {
        game.Game_Mode = core::kModeHost;
        game.Player_Side = core::kGerman;
        game.Test_Level = 2;
        game.Current_Week = 12;
        game.Illumination = 60;
        game.Area_Destroyed = 5230;
        game.Victory_Points = 412;
        game.Target3_Acres = 300;
        game.Target31_Acres = 120;
        game.AcresF = 410;
        game.Penalty_Points = 75;
        game.German_Bonus_Points = 12;
        game.British_Sorties = 1200;
        game.British_Losses = 30;
        game.German_Losses = 96;
        game.German_Losses_Today = 7;
        game.British_Losses_Today = 5;
        game.Targets[kBerlin].Name = "Berlin";
    }

    core::Week_Stats& week() { return game.Campaign_Weeks[game.Current_Week]; }
};

TEST_F(WeeklyRecordTest, ResetChartClearsEveryWeekButTheOrigin) {
    for (int n = 0; n <= core::kCampaignWeeks.last; ++n) game.Campaign_Weeks[n] = filled_week(n);
    Reset_Chart(game);
    // Week 0 is never written: what it holds stays.
    EXPECT_EQ(game.Campaign_Weeks[0], filled_week(0));
    for (int n : core::kCampaignWeeks) {
        SCOPED_TRACE(n);
        EXPECT_EQ(game.Campaign_Weeks[n], core::Week_Stats{});
    }
    EXPECT_EQ(recorder.of("reset_chart").size(), 1U);
}

TEST_F(WeeklyRecordTest, RaidsFlewRecordsTheNightAndSendsTheTotals) {
    // The folding has left the targets of raid slots 31 and 33.
    week() = core::Week_Stats{};
    week().Raid_Targets[1] = kBerlin;
    week().Raid_Targets[3] = 7;

    Record_Week_Stats(game, {.raids_flew = true, .sorties = 240, .losses_before_recovery = 6});

    EXPECT_EQ(recorder.sent,
              (std::vector<std::pair<int32_t, std::string>>{
                  {core::kKindMessage,
                   message({"160", " 1200", " 30", " 5230", " 96", " 12", " 240", " 412", " 300",
                            " 120", " 7", " 5", " 6", "T1", "T2", " 410", " 75"})},
                  {core::kKindMessage, message({"161", " 12", " 31", " 0", " 7"})},
              }));
    EXPECT_FLOAT_EQ(week().British_Loss_Rate, 2.5F);
    EXPECT_EQ(week().Area_Destroyed, 5230);
    EXPECT_EQ(week().Sorties, 240);
    EXPECT_EQ(week().Illumination, 60);
    EXPECT_EQ(week().Victory_Points, 412);
    EXPECT_FLOAT_EQ(week().Night_Loss_Rate, 2.5F);
    EXPECT_EQ(week().Raid_Targets[1], kBerlin);
    EXPECT_EQ(week().Raid_Targets[2], 0);
    EXPECT_EQ(week().Raid_Targets[3], 7);
}

TEST_F(WeeklyRecordTest, RaidsWithoutSortiesKeepTheRatesTheRecordHad) {
    game.Game_Mode = core::kModeComputer;
    game.British_Sorties = 0;
    game.British_Losses = 0;
    week() = filled_week(12);

    Record_Week_Stats(game, {.raids_flew = true, .sorties = 0, .losses_before_recovery = 0});

    EXPECT_TRUE(recorder.sent.empty()) << "nothing goes out in a game against the computer";
    EXPECT_FLOAT_EQ(week().British_Loss_Rate, 9.5F);
    EXPECT_FLOAT_EQ(week().Night_Loss_Rate, 7.5F);
    EXPECT_EQ(week().Sorties, 0);
    EXPECT_EQ(week().Area_Destroyed, 5230);
    EXPECT_EQ(week().Raid_Targets[1], 5);
}

TEST_F(WeeklyRecordTest, NoRaidWritesTheWholeWeekAndSendsNothing) {
    const struct {
        const char* name;
        int losses;
        float rate;
    } cases[] = {
        {"the campaign's rate kept", 30, 2.5F},
        {"no losses to date: no rate", 0, 0.0F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.British_Losses = c.losses;
        week() = filled_week(12);
        recorder.sent.clear();

        Record_Week_Stats(game, {.raids_flew = false, .sorties = 0, .losses_before_recovery = 3});

        EXPECT_TRUE(recorder.sent.empty());
        core::Week_Stats expected;
        expected.British_Loss_Rate = c.rate;
        expected.Area_Destroyed = 5230;
        expected.Illumination = 60;
        expected.Victory_Points = 412;
        EXPECT_EQ(week(), expected);
    }
}

TEST(LossRateText, OneDecimalWithALeadingZero) {
    const struct {
        float rate;
        const char* text;
    } cases[] = {
        {0.0F, "0.0%"}, {0.04F, "0.0%"},   {0.05F, "0.1%"},
        {2.5F, "2.5%"}, {12.25F, "12.3%"}, {100.0F, "100.0%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Loss_Rate_Text(c.rate), c.text);
    }
}

// The summary's lines after any verdict and warning, for the fixture's totals.
Lines results(const std::string& sorties, const std::string& losses, const std::string& rate) {
    return {"",
            "",
            "================Current Campaign Results===============",
            "Total Area Destroyed to Date:  5230",
            "Victory Points:  412",
            "Bonus Points:  59",
            "Penalty Points:  75",
            "Total British Sorties to Date: " + sorties,
            "Total British Losses to Date: " + losses,
            "Current British Loss Rate: " + rate,
            "Total Luftwaffe Losses to Date:  96",
            "",
            "************************ End of War Diary Entry ************************"};
}

Lines joined(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const std::string kPemberwick =
    "**************Personal Message from Orvand Pemberwick**************";
const Lines kUnhappy = {"", "", kPemberwick,
                        "Mr. Pemberwick is very unhappy with Bomber Command for their failure to "
                        "adequately bomb Berlin!"};
const Lines kProud = {
    "", "", kPemberwick,
    "Mr. Pemberwick is proud of Bomber Command for their courageous raid on Berlin!"};
const Lines kLowActivity = {
    "",
    "",
    "During last week's period of low RAF activity, Luftwaffe morale and operational readiness "
    "improved!",
    "",
    "",
    kPemberwick,
    "Mr. Pemberwick is very disappointed with last night's lack of real activity and wonders if "
    "the Commander of Bomber Command should be replaced!"};

TEST_F(WeeklyRecordTest, SummaryWritesTheVerdictsAndTheCampaignResults) {
    const Lines results_now = results(" 1200", " 30", "2.5%");
    const struct {
        const char* name;
        int directive;
        int failed;
        int morale;
        Lines lines;
    } cases[] = {
        {"no directive, morale passed", 0, 1, 0, results_now},
        {"directive failed", kBerlin, 1, 0, joined(kUnhappy, results_now)},
        {"directive kept", kBerlin, 0, 0, joined(kProud, results_now)},
        // A failed check whose follow-up roll was 1 still gets the warning.
        {"morale check failed", 0, 0, 1, joined(kLowActivity, results_now)},
        {"directive failed and morale check failed", kBerlin, 1, 3,
         joined(joined(kUnhappy, kLowActivity), results_now)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.war_diary().open_in_memory();
        game.Directive_Target = static_cast<int16_t>(c.directive);
        game.Directive_Failed = static_cast<int16_t>(c.failed);
        game.Morale_Check_Result = static_cast<int16_t>(c.morale);

        Record_Victory_Status(game);

        EXPECT_EQ(game.war_diary().lines(), c.lines);
        EXPECT_FALSE(game.war_diary().is_open());
        EXPECT_FLOAT_EQ(game.British_Loss_Rate, 2.5F);
    }
}

TEST_F(WeeklyRecordTest, SummaryWithNoSortiesShowsARateOfNought) {
    game.British_Sorties = 0;
    game.British_Losses = 0;
    game.British_Loss_Rate = 3.0F;
    game.war_diary().open_in_memory();

    Record_Victory_Status(game);

    EXPECT_EQ(game.war_diary().lines(), results(" 0", " 0", "0.0%"));
    EXPECT_EQ(game.British_Loss_Rate, 0.0F);
}

TEST_F(WeeklyRecordTest, SummaryBelowTestLevelOneShowsTheGermanTallies) {
    game.Test_Level = 0;
    game.German_Destroyed[core::kCauseLanding] = 4;
    game.German_Damaged[core::kCauseLanding] = 3;
    game.German_Destroyed[core::kCauseBomberFire] = 21;
    game.German_Damaged[core::kCauseBomberFire] = 17;
    game.German_Destroyed[core::kCauseNightFighter] = 9;
    game.German_Damaged[core::kCauseNightFighter] = 0;
    game.war_diary().open_in_memory();

    Record_Victory_Status(game);

    Lines expected = results(" 1200", " 30", "2.5%");
    expected.insert(expected.begin() + 7, "German Bonus Points:  12");
    expected.insert(
        expected.begin() + 12,
        {"   Total Landing Losses:  4", "   Total Damaged during Landing:  3",
         "   Total Losses from Bomber Fire:  21", "   Total Damaged by Bomber Fire:  17",
         "   Total Losses from RAF Nightfighters:  9",
         "   Total Damaged by RAF Nightfighters:  0"});
    EXPECT_EQ(game.war_diary().lines(), expected);
}

TEST_F(WeeklyRecordTest, SummaryLinesGoToTheOtherComputerAsDiaryLines) {
    game.war_diary().open_in_memory();
    Record_Victory_Status(game);
    ASSERT_EQ(recorder.sent.size(), results(" 1200", " 30", "2.5%").size());
    EXPECT_EQ(recorder.sent[4],
              std::make_pair(core::kKindJournalled, message({"260", "0", "Victory Points:  412"})));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace campaign
