// The mission results report and its paging, and the campaign chart as the rules compute it:
// the report's lines and buttons, the walk through the raids, BarHeight for every series, the
// chart of the first, a middle and the last weeks, the tags, the averages and the targets a
// week's marker names.
#include "panels/logic/mission_results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/rules_harness.h"
#include "core/game.h"
#include "core/numbers.h"
#include "panels/logic/campaign_chart.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using core::Campaign_Chart;
using core::Chart_Stroke;
using core::Mission_Results_Display;
using core::Raid_Result;
using core::Results_Button;

constexpr int kMainForce = 1, kIntruder = 4;

test_support::HarnessOptions recorded() {
    test_support::HarnessOptions options = test_support::no_data_folder();
    options.record_views = true;
    return options;
}

class MissionResultsTest : public ::testing::Test, protected test_support::RulesHarness {
protected:
    MissionResultsTest() : RulesHarness(recorded()) {
        game.Targets[7].Name = "  Hamburg";
        game.Targets[9].Name = "Berlin";
        game.Targets[12].Name = "Essen";
        game.Current_Week = 1;
    }

    // Results with these targets, each a Main Force raid of 20 + n aircraft.
    void results(const std::vector<int>& targets) {
        game.Raid_Results.assign(1, Raid_Result{});
        for (size_t n = 0; n < targets.size(); ++n) {
            Raid_Result r;
            r.Mission_Type = kMainForce;
            r.Target = static_cast<int16_t>(targets[n]);
            r.Aircraft = static_cast<int16_t>(21 + n);
            game.Raid_Results.push_back(r);
        }
        game.Raid_Result_Count = static_cast<int16_t>(targets.size());
        game.Result_Page = 1;
    }

    const Mission_Results_Display& last_report() { return recorder.results_reports.back(); }
};

TEST_F(MissionResultsTest, NoRaidShowsTheFixedTextsAndThreeGreyedButtons) {
    results({});
    Mission_Results(game, 1);
    ASSERT_EQ(recorder.results_reports.size(), 1u);
    const Mission_Results_Display& d = last_report();
    EXPECT_EQ(d.lblTypeM, "Mission Type: None");
    EXPECT_EQ(d.lblTName2, "Target: None");
    EXPECT_EQ(d.lblTDamage, "Target Damage: 0");
    EXPECT_EQ(d.lblNUnits, "Number of Bombers: 0");
    EXPECT_EQ(d.lblFLosses, "Mission Combat Losses: 0");
    EXPECT_EQ(d.lblFLossesT, "Total RAF Losses for Today: 0");
    EXPECT_EQ(d.lblELosses, "Total Luftwaffe Losses for Today: 0");
    EXPECT_EQ(d.imgChange[0], (Results_Button{617, false}));
    EXPECT_EQ(d.imgChange[1], (Results_Button{618, false}));
    EXPECT_EQ(d.imgChange[2], (Results_Button{619, false}));
}

TEST_F(MissionResultsTest, OneRaidAndManyRaidsSetTheButtons) {
    results({7});
    EXPECT_EQ(Mission_Results_Display_Of(game).imgChange,
              (std::array<Results_Button, 3>{{{617, false}, {618, false}, {504, true}}}));
    results({7, 9});
    EXPECT_EQ(Mission_Results_Display_Of(game).imgChange,
              (std::array<Results_Button, 3>{{{437, true}, {439, true}, {504, true}}}));
}

TEST_F(MissionResultsTest, ReportLinesWithBlankSignedNumbersAndTrimmedName) {
    results({7});
    Raid_Result& r = game.Raid_Results[1];
    r.Bomb_Damage = 310;
    r.British_Destroyed = 3;
    game.British_Losses_Today = 11;
    game.German_Losses_Today = -2;
    Mission_Results_Display d = Mission_Results_Display_Of(game);
    EXPECT_EQ(d.lblTypeM, "Mission Type: Main Force");
    EXPECT_EQ(d.lblTName2, "Target: Hamburg");
    EXPECT_EQ(d.lblTDamage, "Target Damage:  310 acres");
    EXPECT_EQ(d.lblNUnits, "Number of Bombers:  21");
    EXPECT_EQ(d.lblFLosses, "Mission Combat Losses:  3");
    EXPECT_EQ(d.lblFLossesT, "Total RAF Losses for Today:  11");
    EXPECT_EQ(d.lblELosses, "Total Luftwaffe Losses for Today: -2");

    r.Mission_Type = kIntruder;
    r.Bomb_Damage = 25;
    EXPECT_EQ(Mission_Results_Display_Of(game).lblTDamage, "Target Damage:  25%");
}

TEST_F(MissionResultsTest, TargetsOutsideTheLocationsShowNone) {
    for (int target : {0, -3, 101, 32767}) {
        SCOPED_TRACE(target);
        results({target});
        EXPECT_EQ(Mission_Results_Display_Of(game).lblTName2, "Target: None");
    }
}

TEST_F(MissionResultsTest, PagingWrapsBothWaysAndSkipsResultsWithoutATarget) {
    results({7, 0, 9, 0});
    const struct {
        int from, button, to;
    } cases[] = {{1, kNextRaid, 3},     {3, kNextRaid, 1}, {1, kPreviousRaid, 3},
                 {3, kPreviousRaid, 1}, {2, kNextRaid, 3}, {4, kPreviousRaid, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " button " + std::to_string(c.button));
        game.Result_Page = static_cast<int16_t>(c.from);
        recorder.calls.clear();
        imgChange_Click(game, c.button);
        EXPECT_EQ(game.Result_Page, c.to);
        EXPECT_EQ(recorder.calls,
                  (std::vector<std::string>{"show_mission_results", "hide_dieroll_averages"}))
            << "a page change redraws the report, not the chart";
    }
}

TEST_F(MissionResultsTest, OneResultWithATargetRedrawsTheSamePage) {
    results({0, 9, 0});
    game.Result_Page = 2;
    for (int button : {kNextRaid, kPreviousRaid}) {
        recorder.results_reports.clear();
        imgChange_Click(game, button);
        EXPECT_EQ(game.Result_Page, 2);
        ASSERT_EQ(recorder.results_reports.size(), 1u);
        EXPECT_EQ(last_report().lblTName2, "Target: Berlin");
    }
}

TEST_F(MissionResultsTest, NoResultWithATargetStopsAfterCountPlusTwoStepsWithoutARedraw) {
    // Three results: five steps forward from 1 end on 3, five back from 1 on 2.
    results({0, 0, 0});
    const struct { int button, end; } cases[] = {{kNextRaid, 3}, {kPreviousRaid, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        game.Result_Page = 1;
        recorder.calls.clear();
        imgChange_Click(game, c.button);
        EXPECT_EQ(game.Result_Page, c.end);
        EXPECT_TRUE(recorder.calls.empty());
    }
}

TEST_F(MissionResultsTest, TheDiaryButtonOpensTheViewerOnlyAfterRaids) {
    results({});
    imgChange_Click(game, kWarDiaryButton);
    EXPECT_TRUE(recorder.of("show_war_diary_viewer").empty()) << "no results, no diary";
    results({7});
    imgChange_Click(game, kWarDiaryButton);
    EXPECT_EQ(recorder.of("show_war_diary_viewer").size(), 1u);
}

// Before week 2 the chart is emptied, so that no other game's weeks stay on it; a page change
// leaves it as it is.
TEST_F(MissionResultsTest, AFullShowingBeforeWeekTwoEmptiesTheChartAndAPageChangeLeavesIt) {
    results({7});
    const struct {
        int week, mode;
        std::vector<std::string> calls;
    } cases[] = {
        {1, 1, {"show_mission_results", "hide_dieroll_averages", "reset_chart"}},
        {5, 2, {"show_mission_results", "hide_dieroll_averages"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.week);
        game.Current_Week = static_cast<int16_t>(c.week);
        recorder.calls.clear();
        Mission_Results(game, c.mode);
        EXPECT_EQ(recorder.calls, c.calls);
    }
    game.Current_Week = 5;
    recorder.calls.clear();
    Mission_Results(game, 0);
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"show_mission_results", "draw_campaign_chart"}))
        << "any mode but 2 is a full showing";
}

// -- BarHeight

TEST_F(MissionResultsTest, BarHeightOfEverySeriesWithItsScaleAndClamps) {
    core::Week_Stats& w = game.Campaign_Weeks[3];
    game.Current_Week = 10;
    const struct {
        const char* what;
        int series;
        double value;
        double y;
    } cases[] = {
        {"acres", kSeriesAcres, 5000, 297},
        {"acres above the top", kSeriesAcres, 17251, 52},
        {"negative acres", kSeriesAcres, -1000, 397},
        {"sorties", kSeriesSorties, 450, 307},
        {"sorties at the top", kSeriesSorties, 1725, 52},
        {"sorties beyond it", kSeriesSorties, 1800, 52},
        {"average loss", kSeriesAverageLoss, 4, 317},
        {"average loss above 17.25", kSeriesAverageLoss, 17.3, 52},
        {"victory points", kSeriesVictoryPoints, 250, 347},
        {"negative points", kSeriesVictoryPoints, -40, 397},
        {"night loss", kSeriesNightLoss, 2.5, 347},
        {"no such series", 5, 1000, 397},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w = {};
        w.Area_Destroyed = static_cast<int32_t>(c.value);
        w.Sorties = static_cast<int16_t>(c.value);
        w.British_Loss_Rate = static_cast<float>(c.value);
        w.Victory_Points = static_cast<int16_t>(c.value);
        w.Night_Loss_Rate = static_cast<float>(c.value);
        EXPECT_DOUBLE_EQ(BarHeight(game, 3, c.series), c.y);
    }
}

TEST_F(MissionResultsTest, LossRatesInSinglePrecision) {
    game.Campaign_Weeks[2].British_Loss_Rate = 5.26F;
    game.Campaign_Weeks[2].Night_Loss_Rate = 0.1F;
    EXPECT_EQ(BarHeight(game, 2, kSeriesAverageLoss), static_cast<double>(397.0F - 20.0F * 5.26F));
    EXPECT_EQ(BarHeight(game, 2, kSeriesNightLoss), static_cast<double>(397.0F - 20.0F * 0.1F));
}

TEST_F(MissionResultsTest, ProjectionAndTrendFromTheWeeksSoFar) {
    game.Current_Week = 11;
    game.Victory_Points = 275;  // 275 / 11 * 44 = 1100
    EXPECT_DOUBLE_EQ(BarHeight(game, 0, kSeriesProjection), 177);
    game.Victory_Points = 251;  // 1003.99..., floored to 1003
    EXPECT_DOUBLE_EQ(BarHeight(game, 0, kSeriesProjection), 397 - 0.2 * 1003);
    game.Campaign_Weeks[10].Victory_Points = 300;
    game.Campaign_Weeks[9].Victory_Points = 280;  // 300 + 20 * 32 = 940
    EXPECT_DOUBLE_EQ(BarHeight(game, 0, kSeriesTrend), 397 - 0.2 * 940);
    game.Campaign_Weeks[9].Victory_Points = 320;  // falling: 300 - 640 < 0
    EXPECT_DOUBLE_EQ(BarHeight(game, 0, kSeriesTrend), 397);
}

TEST_F(MissionResultsTest, TheTrendIsWorkedOutBeyondSixteenBits) {
    // 30000 + 30000 * 40 passes 16 bits: held at the top, where a 16-bit sum would wrap.
    game.Current_Week = 3;
    game.Campaign_Weeks[2].Victory_Points = 30000;
    game.Campaign_Weeks[1].Victory_Points = 0;
    EXPECT_DOUBLE_EQ(BarHeight(game, 0, kSeriesTrend), 52);
    game.Campaign_Weeks[2].Victory_Points = -30000;
    EXPECT_DOUBLE_EQ(BarHeight(game, 0, kSeriesTrend), 397);
}

// -- the chart

class CampaignChartTest : public MissionResultsTest {
protected:
    // Weeks 1..last with growing statistics.
    void played(int last) {
        for (int i = 1; i <= last; ++i) {
            core::Week_Stats& w = game.Campaign_Weeks[i];
            w.Sorties = static_cast<int16_t>(300 + 10 * i);
            w.British_Loss_Rate = 4.5F;
            w.Night_Loss_Rate = 3.0F + static_cast<float>(i % 3);
            w.Area_Destroyed = 400 * i;
            w.Victory_Points = static_cast<int16_t>(30 * i);
            w.Illumination = static_cast<int16_t>(i % 4 * 25);
        }
        game.Current_Week = static_cast<int16_t>(last + 1);
        game.Victory_Points = static_cast<int16_t>(30 * last);
    }
    static std::vector<Chart_Stroke> of_kind(const Campaign_Chart& chart, Chart_Stroke::Kind kind) {
        std::vector<Chart_Stroke> found;
        for (const Chart_Stroke& s : chart.strokes) {
            if (s.kind == kind) found.push_back(s);
        }
        return found;
    }
};

TEST_F(CampaignChartTest, WeekOneDrawsNothing) {
    game.Current_Week = 1;
    EXPECT_EQ(Campaign_Chart_Of(game), Campaign_Chart{});
}

TEST_F(CampaignChartTest, WeekTwoDrawsFlatStubsOfWeekOneWithItsTagsAndNoTrend) {
    played(1);
    const Campaign_Chart chart = Campaign_Chart_Of(game);
    const auto lines = of_kind(chart, Chart_Stroke::Kind::Line);
    ASSERT_EQ(lines.size(), 10u) << "five stubs and five leaders";
    const int order[] = {kSeriesSorties, kSeriesNightLoss, kSeriesAverageLoss, kSeriesAcres,
                         kSeriesVictoryPoints};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(order[k]);
        const double y = BarHeight(game, 1, order[k]);
        EXPECT_EQ(lines[size_t(k)].x1, 125);
        EXPECT_EQ(lines[size_t(k)].x2, 132);
        EXPECT_EQ(lines[size_t(k)].y1, core::Round_Half_Even(y));
        EXPECT_EQ(lines[size_t(k)].y2, y);
        EXPECT_EQ(lines[size_t(k)].width, 3);
    }
    const int leader_ends[] = {17, 47, 77, 122, 47};  // series 1, 2, 0, 3, 4
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(lines[size_t(5 + k)].x1, 132);
        EXPECT_EQ(lines[size_t(5 + k)].x2, leader_ends[k]);
        EXPECT_EQ(lines[size_t(5 + k)].width, 1);
        EXPECT_EQ(lines[size_t(5 + k)].colour, 0);
    }
    const auto dots = of_kind(chart, Chart_Stroke::Kind::Dot);
    ASSERT_EQ(dots.size(), 4u) << "yellow dots only: no trend dot";
    for (const Chart_Stroke& d : dots) EXPECT_EQ(d.colour, core::rgb_number(255, 255, 0));
    ASSERT_TRUE(chart.projection.has_value());
    EXPECT_EQ(chart.projection->left, 770);
    EXPECT_FALSE(chart.park_projection);
    ASSERT_EQ(chart.tags.size(), 5u);
    EXPECT_EQ(chart.tags[0].caption, "310 sorties");
    EXPECT_EQ(chart.tags[0].left, 3);
    EXPECT_EQ(chart.illumination.size(), 1u);
    EXPECT_EQ(chart.illumination[0].left, 124);
    EXPECT_EQ(chart.illumination[0].caption, " 25");
    ASSERT_EQ(chart.bombs.size(), 1u);
    EXPECT_EQ(chart.bombs[0].left, 125);
}

TEST_F(CampaignChartTest, MiddleWeeksJoinTheWeeksAndDrawTheTrend) {
    played(9);
    const Campaign_Chart chart = Campaign_Chart_Of(game);
    EXPECT_EQ(chart.bombs.size(), 9u);
    EXPECT_EQ(chart.strokes.size(), 9u * 5 + 5 + 4 + 2);
    const Chart_Stroke& trend = chart.strokes[chart.strokes.size() - 2];
    EXPECT_EQ(trend.x1, Week_X(9));
    EXPECT_EQ(trend.y1, BarHeight(game, 9, kSeriesVictoryPoints));
    EXPECT_EQ(trend.x2, 777);
    EXPECT_EQ(trend.y2, BarHeight(game, 0, kSeriesTrend));
    // Week 3's sorties line runs from week 2's point.
    const Chart_Stroke& sorties3 = chart.strokes[10];
    EXPECT_EQ(sorties3.x1, Week_X(2));
    EXPECT_EQ(sorties3.x2, Week_X(3));
    EXPECT_EQ(sorties3.y2, BarHeight(game, 3, kSeriesSorties));
}

TEST_F(CampaignChartTest, WeeksFortyThreeToFortyFiveParkTheProjectionWithoutATrend) {
    for (int last : {42, 43, 44}) {
        SCOPED_TRACE(last + 1);
        played(last);
        const Campaign_Chart chart = Campaign_Chart_Of(game);
        EXPECT_FALSE(chart.projection.has_value());
        EXPECT_TRUE(chart.park_projection);
        EXPECT_EQ(of_kind(chart, Chart_Stroke::Kind::Dot).size(), 4u);
        EXPECT_EQ(chart.bombs.size(), size_t(last));
        EXPECT_EQ(chart.bombs.back().left, Week_X(last) - 7);
    }
    // The final briefing: leaders and dots at week 44's line, x 777.
    const Campaign_Chart chart = Campaign_Chart_Of(game);
    for (const Chart_Stroke& d : of_kind(chart, Chart_Stroke::Kind::Dot)) EXPECT_EQ(d.x1, 777);
    EXPECT_EQ(chart.strokes[44 * 5].x1, 777);
}

TEST_F(CampaignChartTest, TagTextsAndColours) {
    played(3);
    core::Week_Stats& w = game.Campaign_Weeks[3];
    const struct {
        float rate;
        const char* text;
    } rates[] = {{5.26F, "5.3%"}, {12.0F, "12.0%"}, {0.5F, "0.5%"}, {0.0F, "0.0%"}};
    for (const auto& r : rates) {
        SCOPED_TRACE(r.text);
        w.British_Loss_Rate = r.rate;
        w.Night_Loss_Rate = r.rate;
        const Campaign_Chart chart = Campaign_Chart_Of(game);
        ASSERT_EQ(chart.tags.size(), 5u);
        EXPECT_EQ(chart.tags[1].index, 5);
        EXPECT_EQ(chart.tags[1].caption, r.text);
        EXPECT_EQ(chart.tags[2].index, 1);
        EXPECT_EQ(chart.tags[2].caption, r.text);
    }
    const Campaign_Chart chart = Campaign_Chart_Of(game);
    EXPECT_EQ(chart.tags[3].caption, "1200 acres");
    EXPECT_EQ(chart.tags[3].back_colour, core::rgb_number(255, 182, 147));
    EXPECT_EQ(chart.tags[4].caption, "90 Points");
    EXPECT_EQ(chart.tags[4].index, 4);
    EXPECT_EQ(
        chart.tags[4].top,
        static_cast<int>(core::Round_Half_Even(BarHeight(game, 3, kSeriesVictoryPoints) - 5)));
}

TEST_F(CampaignChartTest, DieRollAverages) {
    played(2);
    const struct {
        int total, count;
        const char* shown;
    } cases[] = {{0, 0, " 0"},     {0, 5, " 0"},  {7, 0, " 0"},
                 {173, 50, "3.5"}, {8, 2, "4.0"}, {3, 1, "3.0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        game.Main_Force_Roll_Total = static_cast<int16_t>(c.total);
        game.Main_Force_Roll_Count = static_cast<int16_t>(c.count);
        game.Other_Raid_Roll_Total = static_cast<int16_t>(c.total);
        game.Other_Raid_Roll_Count = static_cast<int16_t>(c.count);
        const Campaign_Chart chart = Campaign_Chart_Of(game);
        EXPECT_EQ(chart.die_rolls[0].caption, c.shown);
        EXPECT_EQ(chart.die_rolls[1].caption, c.shown);
        EXPECT_EQ(chart.die_rolls[0].left, 755);
        EXPECT_EQ(chart.die_rolls[0].top, 424);
        EXPECT_EQ(chart.die_rolls[1].top, 439);
    }
}

TEST_F(CampaignChartTest, TheTrendDotIsRedWhenLevelWithTheProjectionOrBelowIt) {
    played(9);  // week 10
    const int32_t red = core::rgb_number(255, 0, 0), green = core::rgb_number(0, 192, 0);
    const struct {
        const char* what;
        int v8, v9, points;
        int32_t colour;
    } cases[] = {
        // Projection 270 / 10 * 44 = 1188; trend 270 + 30 * 33 = 1260, higher: green.
        {"rising above the projection", 240, 270, 270, green},
        // Trend 270 + 0 = 270 below 1188: red.
        {"flat, below", 270, 270, 270, red},
        // Trend 300 + 27 * 33 = 1191, projection floor(300 / 10 * 44) = 1320 ... below: red.
        {"below", 273, 300, 300, red},
        // Trend 400 + 24 * 33 = 1192 and projection 271 / 10 * 44 = 1192.4 -> 1192: level.
        {"level", 376, 400, 271, red},
        // Both beyond the top, held at 52.
        {"both at the top", 1000, 2000, 2000, red},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game.Campaign_Weeks[8].Victory_Points = static_cast<int16_t>(c.v8);
        game.Campaign_Weeks[9].Victory_Points = static_cast<int16_t>(c.v9);
        game.Victory_Points = static_cast<int16_t>(c.points);
        const Campaign_Chart chart = Campaign_Chart_Of(game);
        EXPECT_EQ(chart.strokes.back().kind, Chart_Stroke::Kind::Dot);
        EXPECT_EQ(chart.strokes.back().x1, 777);
        EXPECT_EQ(chart.strokes.back().colour, c.colour);
    }
}

TEST_F(CampaignChartTest, AWeeksMarkerNamesItsTargets) {
    const struct {
        int t1, t2, t3;
        const char* text;
    } cases[] = {{7, 0, 9, "Hamburg, Berlin"},
                 {7, 9, 12, "Hamburg, Berlin, Essen"},
                 {0, 7, 9, ""},
                 {7, 0, 0, "Hamburg"},
                 {101, 7, 9, ""},
                 {7, 150, 9, "Hamburg, Berlin"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        core::Week_Stats& w = game.Campaign_Weeks[5];
        w.Raid_Targets[1] = static_cast<int16_t>(c.t1);
        w.Raid_Targets[2] = static_cast<int16_t>(c.t2);
        w.Raid_Targets[3] = static_cast<int16_t>(c.t3);
        EXPECT_EQ(Week_Targets_Text(game, 5), c.text);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
