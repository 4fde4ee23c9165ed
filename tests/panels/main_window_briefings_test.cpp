// The planning briefings in the real main window: the command points report of a directive week
// and of a daylight-losses week, tonight's forecast, the research window put to use for either
// side and the campaign status of week 1, each opened from the planning panel and closed again,
// with a picture of each.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../support/setup_menu_fixture.h"
#include "../support/window_picture.h"
#include "campaign/command_points.h"
#include "frontend/frm_n_aircraft.h"
#include "frontend/palette.h"
#include "panels/frm_qrvcp.h"
#include "panels/logic/briefings.h"
#include "panels/logic/info_window.h"
#include "panels/main_window/frm_qrv.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using frontend::testing_util::SetupMenu;
namespace ui = platform::ui;

class MainWindowBriefings : public SetupMenu {
protected:
    frmQRV& window() { return *main_window(); }

    // A new campaign on `side`: week 1 opens straight into planning, with no report.
    void start(int side) {
        start_new_campaign(side);
        ASSERT_TRUE(window().picPlanning.Enabled());
    }
    void picture(const ui::Form& form, const std::string& name) {
        run_for(200);
        test_support::Window_Picture(app, form, name);
    }
    // Opens the research window from the planning panel and runs `inside` while it is up.
    void with_research_window(const std::function<void(frmQRVCP&)>& inside) {
        driver.click(window().imgPButton[7]);
        driver.advance(100);
        driver.call([this, inside] {
            frmQRVCP* research = app.loaded<frmQRVCP>();
            ASSERT_NE(research, nullptr) << "the research window did not open";
            inside(*research);
        });
        driver.run();
        run_for(50);
    }
    // The week's event as the weekly rules leave it, shown as the command points report.
    void show_event(int side, int kind, const std::string& message, const std::string& shown) {
        game.Current_Event = 3;
        core::Week_Event& event = game.Week_Events[3];
        event.Side = static_cast<int16_t>(side);
        event.Kind = static_cast<int16_t>(kind);
        event.Message = message;
        game.Week_Event_Text = shown;
        game.Info_List_Kind = core::kInfoCommandPoints;
        View_Info(game);
        run_for(50);
    }
};

TEST_F(MainWindowBriefings, TheBritishCommandPointsReportOfADirectiveWeek) {
    start(1);
    frmQRV& w = window();
    game.Directive_Target = 5;
    game.Required_Bombers = 150;
    const std::string city = game.Targets[5].Name.trimmed();
    const std::string order = "Bomber Command is directed to attack";
    show_event(core::kBritish, campaign::kEventDirective, order, order);
    EXPECT_TRUE(w.picCPoints.shown_on_screen());
    EXPECT_FALSE(w.lstInfo.Visible());
    EXPECT_EQ(w.lblHeader.Caption(), "  Special Events");
    EXPECT_EQ(w.picInfo.Left(), 314);
    EXPECT_EQ(w.picInfo.Top(), 293);
    EXPECT_EQ(w.Label14.Caption(),
              "Available Command Points: " + core::Str(game.British_Command_Points));
    EXPECT_EQ(w.lblEvent.Caption(), order + " " + city + " tonight with at least  150 bombers!");
    picture(w, "command-points-british");

    click_past_notices(w.imgExit[11]);
    EXPECT_FALSE(w.picInfo.Visible());
    EXPECT_TRUE(w.picPlanning.shown_on_screen());
}

TEST_F(MainWindowBriefings, TheGermanCommandPointsReportOfADaylightLossesWeek) {
    start(2);
    frmQRV& w = window();
    const std::string losses =
        "II./NJG 3 was committed to yesterday's daylight operations and suffered 30% losses. ";
    show_event(core::kGerman, 2, "Daylight operations", losses);
    EXPECT_TRUE(w.picCPoints.shown_on_screen());
    EXPECT_EQ(w.lblEvent.Caption(), losses.substr(0, losses.size() - 1));
    picture(w, "command-points-german");

    // A British event leaves the German report without one.
    show_event(core::kBritish, campaign::kEventDirective, "Directive", "Directive");
    EXPECT_EQ(w.lblEvent.Caption(), "");
    click_past_notices(w.imgExit[11]);
    EXPECT_FALSE(w.picInfo.Visible());
}

TEST_F(MainWindowBriefings, TonightsForecastOpensTheSameTwiceAndCloses) {
    start(1);
    frmQRV& w = window();
    click(w.imgPButton[0]);
    EXPECT_TRUE(w.picIntel.shown_on_screen());
    EXPECT_FALSE(w.picCPoints.Visible());
    EXPECT_FALSE(w.picPlanning.Visible());
    EXPECT_EQ(w.lblHeader.Caption(), " Tonight's Forecast");
    EXPECT_EQ(w.lblWX[5].Caption(), "Illumination: " + core::Str(game.Illumination) + "%");
    EXPECT_EQ(w.lblWX[1].Caption(), "Sunset: " + game.Sunset_Time);
    EXPECT_EQ(w.lblEffects[4].Caption(), Interception_Rating(game.Illumination));
    EXPECT_EQ(w.lblEffects[6].Caption(), game.Landing_Conditions);
    EXPECT_EQ(w.lblLight[2].Width(), Light_Bar_Width(game.Illumination));
    const std::string low = w.lblWX[4].Caption(), bombing = w.lblEffects[5].Caption();
    picture(w, "weather-briefing");

    click(w.imgExit[11]);
    EXPECT_FALSE(w.picInfo.Visible());
    click(w.imgPButton[0]);
    EXPECT_EQ(w.lblWX[4].Caption(), low);
    EXPECT_EQ(w.lblEffects[5].Caption(), bombing);
    click(w.imgExit[11]);
    EXPECT_TRUE(w.picPlanning.shown_on_screen());
}

TEST_F(MainWindowBriefings, TheBritishResearchWindowWithPointsInvestedClosesWithARefund) {
    start(1);
    const int points = game.British_Command_Points;
    ASSERT_GE(points, 2);
    with_research_window([this, points](frmQRVCP& r) {
        EXPECT_EQ(r.Left(), 6300);
        EXPECT_EQ(r.Top(), 4500);
        EXPECT_EQ(r.lblHeader.BackColor(), palette::kOlive);
        driver.click(r.imgMore[4]);
        driver.click(r.imgMore[6]);
        driver.advance(100);
        driver.call([this, &r, points] {
            EXPECT_EQ(game.British_Command_Points, points - 2);
            EXPECT_EQ(r.lblValue[51].Caption(), " 1");
            EXPECT_EQ(r.lblValue[53].Caption(), " 1");
            EXPECT_FALSE(r.imgMore[5].Enabled());
            EXPECT_TRUE(r.imgLess[4].Enabled());
            EXPECT_EQ(window().lblCPoints.Caption(), " Command Points: " + core::Str(points - 2));
            test_support::Window_Picture(app, r, "research-british");
            driver.click(r.imgExit[frmQRVCP::kCloseBox]);
        });
    });
    EXPECT_EQ(app.loaded<frmQRVCP>(), nullptr);
    EXPECT_EQ(game.British_Command_Points, points);
    EXPECT_EQ(game.British_RD_Investment, 0);
}

TEST_F(MainWindowBriefings, TheGermanResearchWindowCompletedWithItsResultLine) {
    start(2);
    const int points = game.German_Command_Points;
    ASSERT_GE(points, 1);
    with_research_window([this, points](frmQRVCP& r) {
        EXPECT_EQ(r.lblHeader.BackColor(), platform::render::kBlack);
        driver.click(r.imgMore[1]);
        driver.call([this] { game.random().script_rolls({1}); });
        driver.click(r.imgButton[frmQRVCP::kComplete]);
        driver.advance(100);
        driver.call([this, &r, points] {
            EXPECT_TRUE(r.lblResults.Visible());
            EXPECT_EQ(r.lblResults.Caption(), "Results:  Combat development was successful!");
            EXPECT_EQ(r.lblResults.ForeColor(), platform::render::rgb(255, 255, 0));
            EXPECT_EQ(r.lblValue[12].ForeColor(), platform::render::rgb(255, 255, 0));
            EXPECT_FALSE(r.Label2.Visible());
            EXPECT_TRUE(r.imgButton[frmQRVCP::kExit].Visible());
            EXPECT_FALSE(r.imgButton[frmQRVCP::kComplete].Visible());
            EXPECT_EQ(game.German_Command_Points, points - 1);
            test_support::Window_Picture(app, r, "research-german");
            driver.click(r.imgButton[frmQRVCP::kExit]);
        });
    });
    EXPECT_EQ(app.loaded<frmQRVCP>(), nullptr);
    EXPECT_EQ(game.German_Command_Points, points - 1);
    EXPECT_EQ(game.German_RD_Investment, 1);
    EXPECT_EQ(game.Research_Level[6], 1);
}

TEST_F(MainWindowBriefings, TheCampaignStatusOfWeekOne) {
    start(1);
    frmQRV& w = window();
    click(w.imgPButton[4]);
    EXPECT_TRUE(w.picVStatus.shown_on_screen());
    EXPECT_EQ(w.lblDate.Caption(),
              "Campaign Status as of " + core::Str(game.Game_Day) + " " + game.Game_Month);
    EXPECT_EQ(w.lblDate2.Caption(), w.lblDate.Caption());
    EXPECT_EQ(w.Label23.Caption(), "Victory Level: Draw");
    EXPECT_EQ(w.Label24.Caption(), "Campaign Summary");
    EXPECT_EQ(w.lblValue[111].Caption(), " 0");
    EXPECT_EQ(w.lblValue[211].Caption(), " 0");
    EXPECT_EQ(w.Label19.BackColor(), palette::kOlive);
    EXPECT_EQ(w.ShpOpns[1].Width(), 758);
    EXPECT_EQ(w.imgExit[12].Left(), 992);
    EXPECT_EQ(game.Result_Page, 1);
    picture(w, "campaign-status");

    click(w.imgExit[12]);
    EXPECT_FALSE(w.picVStatus.Visible());
    EXPECT_TRUE(w.picPlanning.shown_on_screen());
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
