// The mission results and the campaign chart on the real main window: the report's lines and
// buttons, the buttons' faces as they are pressed, paging by click with the click first, the
// chart's lines and dots probed on the drawing layer, the markers, tags and averages, and the
// tool tip of a week's marker.
#include <gtest/gtest.h>

#include <memory>

#include "../support/startup_test_fixture.h"
#include "core/numbers.h"
#include "panels/logic/campaign_chart.h"
#include "panels/logic/mission_results.h"
#include "platform/audio/recording_device.h"
#include "platform/render/color.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using core::testing_util::StartupTest;
namespace render = platform::render;

constexpr render::Color kYellow = render::rgb(255, 255, 0);
constexpr render::Color kSortiesBlue = render::rgb(33, 33, 255);

class CampaignStatusResults : public StartupTest {
protected:
    frmQRV& laid_out() {
        game.Test_Level = 2;
        m_window = std::make_unique<frmQRV>(app, game, environment);
        m_window->Lay_Out_Main_Window();
        game.views().install(static_cast<core::MainWindowView&>(*m_window));
        return *m_window;
    }
    void TearDown() override {
        if (m_window) game.views().remove(static_cast<core::MainWindowView&>(*m_window));
    }

    // Results with these targets; weeks 1..last played.
    void night(std::initializer_list<int> targets, int last) {
        game.Raid_Results.assign(1, core::Raid_Result{});
        for (int target : targets) {
            core::Raid_Result r;
            r.Mission_Type = 1;
            r.Target = static_cast<int16_t>(target);
            r.Aircraft = 40;
            game.Raid_Results.push_back(r);
        }
        game.Raid_Result_Count = static_cast<int16_t>(targets.size());
        game.Result_Page = 1;
        game.Targets[7].Name = "Hamburg";
        game.Targets[9].Name = "Berlin";
        for (int i = 1; i <= last; ++i) {
            core::Week_Stats& w = game.Campaign_Weeks[i];
            w.Sorties = static_cast<int16_t>(400 + 20 * i);
            w.British_Loss_Rate = 5.0F;
            w.Night_Loss_Rate = 2.0F + static_cast<float>(i % 4);
            w.Area_Destroyed = 300 * i;
            w.Victory_Points = static_cast<int16_t>(25 * i);
            w.Illumination = static_cast<int16_t>(10 * (i % 10));
            w.Raid_Targets[1] = 7;
            w.Raid_Targets[3] = 9;
        }
        game.Current_Week = static_cast<int16_t>(last + 1);
        game.Victory_Points = static_cast<int16_t>(25 * last);
        game.Main_Force_Roll_Total = 173;
        game.Main_Force_Roll_Count = 50;
    }

    render::Color layer_pixel(frmQRV& w, double x, double y) {
        return w.picChart.layer().pixel(static_cast<int>(x), static_cast<int>(y));
    }

private:
    std::unique_ptr<frmQRV> m_window;
};

TEST_F(CampaignStatusResults, TheReportAndItsButtonsOnTheWindow) {
    frmQRV& w = laid_out();
    night({}, 0);
    Mission_Results(game, 1);
    EXPECT_TRUE(w.picOpsBriefing.Visible());
    EXPECT_EQ(w.lblTypeM.Caption(), "Mission Type: None");
    EXPECT_EQ(w.lblELosses.Caption(), "Total Luftwaffe Losses for Today: 0");
    const int greyed[] = {617, 618, 619};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(w.imgChange[i].Enabled());
        EXPECT_EQ(w.imgChange[i].picture(), app.pictures().resource(greyed[i]));
    }
    night({7, 9}, 3);
    Mission_Results(game, 1);
    EXPECT_EQ(w.lblTName2.Caption(), "Target: Hamburg");
    const int normal[] = {437, 439, 504};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(w.imgChange[i].Enabled());
        EXPECT_EQ(w.imgChange[i].picture(), app.pictures().resource(normal[i]));
    }
    EXPECT_EQ(w.imgChange[0].ToolTipText(), "Previous Raid");
    EXPECT_EQ(w.imgChange[2].ToolTipText(), "War Diary");
}

TEST_F(CampaignStatusResults, PressingShowsThePressedFaceAndAClickPagesAfterTheClick) {
    frmQRV& w = laid_out();
    night({7, 9}, 3);
    Mission_Results(game, 1);
    const int pressed[] = {438, 440, 503};
    for (int i = 0; i < 3; ++i) {
        w.imgChange.MouseDown(i, 1, 0, 0, 0);
        EXPECT_EQ(w.imgChange[i].picture(), app.pictures().resource(pressed[i]));
        w.imgChange.MouseUp(i, 1, 0, 0, 0);
    }
    EXPECT_EQ(w.imgChange[2].picture(), app.pictures().resource(504));

    EXPECT_TRUE(w.lblDieroll[0].Visible());
    w.imgChange.Click(kNextRaid);
    EXPECT_EQ(game.Result_Page, 2);
    EXPECT_EQ(w.lblTName2.Caption(), "Target: Berlin");
    EXPECT_FALSE(w.lblDieroll[0].Visible()) << "paging hides the die-roll averages";
    EXPECT_FALSE(w.lblDieroll[1].Visible());
}

TEST_F(CampaignStatusResults, TheChartsLinesDotsAndMarkersOnTheDrawingLayer) {
    frmQRV& w = laid_out();
    night({7}, 1);  // week 2: flat stubs of week 1
    Mission_Results(game, 1);
    const double sorties = BarHeight(game, 1, kSeriesSorties);
    // The stub one pixel below its leader, which runs along its middle.
    EXPECT_EQ(layer_pixel(w, 127, core::Round_Half_Even(sorties) + 1), kSortiesBlue);
    EXPECT_EQ(layer_pixel(w, 60, sorties), render::kBlack) << "the sorties leader to x 17";
    EXPECT_EQ(layer_pixel(w, 132, sorties), kYellow) << "the week's dot";
    EXPECT_EQ(layer_pixel(w, 140, sorties + 20), render::kTransparent);
    EXPECT_EQ(w.imgBomb[1].Left(), 125);
    EXPECT_EQ(w.imgBomb[1].Top(),
              static_cast<int>(core::Round_Half_Even(BarHeight(game, 1, 3) - 12)));
    EXPECT_TRUE(w.imgBomb[1].Visible());
    EXPECT_EQ(w.imgPBomb.Left(), 770);
    EXPECT_EQ(w.Label18[1].Left(), 124);
    EXPECT_EQ(w.Label18[1].Top(), 32);
    EXPECT_EQ(w.Label18[1].Caption(), " 10");
    EXPECT_EQ(w.lblAAR[0].Caption(), "420 sorties");
    EXPECT_EQ(w.lblAAR[0].Left(), 3);
    EXPECT_EQ(w.lblAAR[0].BackColor(), render::rgb(166, 166, 255));
    EXPECT_EQ(w.lblAAR[3].Left(), kOffScreen) << "tag 3 is never placed";
    EXPECT_EQ(w.lblDieroll[0].Caption(), "3.5");
    EXPECT_EQ(w.lblDieroll[1].Caption(), " 0");
    EXPECT_EQ(w.lblDieroll[0].Left(), 755);
    EXPECT_EQ(w.lblDieroll[1].Top(), 439);
    // No trend in week 2: the projection's column stays clear.
    EXPECT_EQ(layer_pixel(w, 777, BarHeight(game, 0, kSeriesTrend)), render::kTransparent);

    // Week 12: the trend dot at x 777, and the chart redrawn from clear.
    night({7}, 11);
    Mission_Results(game, 1);
    const double trend = BarHeight(game, 0, kSeriesTrend);
    const render::Color dot = layer_pixel(w, 777, trend);
    EXPECT_TRUE(dot == render::rgb(255, 0, 0) || dot == render::rgb(0, 192, 0));
    EXPECT_EQ(layer_pixel(w, 777 + 3, trend), render::kBlack) << "its rim";
    EXPECT_EQ(layer_pixel(w, 60, sorties), render::kTransparent) << "week 1's leader cleared";
    EXPECT_EQ(w.imgBomb[11].Left(), Week_X(11) - 7);

    // The final briefing parks the projection.
    night({7}, 44);
    Mission_Results(game, 1);
    EXPECT_EQ(w.imgPBomb.Left(), kOffScreen);
    EXPECT_EQ(layer_pixel(w, 777, BarHeight(game, 44, kSeriesSorties)), kYellow);
}

TEST_F(CampaignStatusResults, AWeeksMarkerNamesItsTargetsWhenThePointerMovesOverIt) {
    frmQRV& w = laid_out();
    night({7}, 3);
    Mission_Results(game, 1);
    w.imgBomb.MouseMove(2, 0, 0, 1, 1);
    EXPECT_EQ(w.imgBomb[2].ToolTipText(), "Hamburg, Berlin");
    game.Campaign_Weeks[2].Raid_Targets[1] = 0;
    w.imgBomb.MouseMove(2, 0, 0, 1, 1);
    EXPECT_EQ(w.imgBomb[2].ToolTipText(), "");
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
