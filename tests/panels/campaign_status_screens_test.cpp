// Pictures of the campaign status for review: a mid-campaign game played by the headless
// campaign driver, its last night's results beside a full chart, and the War Diary viewer the
// results' diary button opens over the main window. Written to $VARNMOOR_SCREENSHOT_DIR when
// that is set; the test checks what a player would see in them.
#include <gtest/gtest.h>

#include <filesystem>

#include "../support/campaign_driver.h"
#include "../support/rules_harness.h"
#include "../support/startup_test_fixture.h"
#include "../support/window_picture.h"
#include "frontend/frm_player_side.h"
#include "frontend/frm_qrv_report.h"
#include "frontend/frm_qrv_title.h"
#include "frontend/frm_settings.h"
#include "panels/logic/campaign_chart.h"
#include "panels/logic/mission_results.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using core::testing_util::StartupTest;
namespace fs = std::filesystem;

// The squadrons are worn down by the script in the weeks after: week 14 still flies three raids.
constexpr int kShownWeek = 15;

class CampaignStatusScreens : public StartupTest {
protected:
    // The main window of a campaign begun as a player does, then given the state of a campaign
    // the driver played to week 15 with its war diary.
    frmQRV& mid_campaign() {
        start();
        leave_title();
        frontend::frmPlayerSide* menu = app.loaded<frontend::frmPlayerSide>();
        EXPECT_NE(menu, nullptr);
        driver.click(menu->imgPOption[1]);
        driver.run_for(100);
        driver.click(menu->imgside[core::kBritish]);
        driver.run_for(100);
        driver.click(menu->imgNGame[0]);
        driver.call([this] { driver.click(app.loaded<frontend::frmGLevel>()->imgButton[0]); });
        driver.run();
        driver.run_for(500);

        test_support::HarnessOptions driven;
        driven.tag = "driven";
        test_support::RulesHarness played(driven);
        test_support::Campaign_Options options;
        options.raids = test_support::Weekly_Raids;
        options.gruppen_per_raid = 1;
        test_support::Start_Driven_Campaign(played.game, options, 1943);
        // Raids fly every week: the week starts with the points its raids cost.
        while (played.game.Current_Week < kShownWeek) {
            const int cost = static_cast<int>(options.raids(played.game).size()) *
                             test_support::kRaidCommandPoints;
            if (played.game.British_Command_Points < cost) {
                played.game.British_Command_Points = static_cast<int16_t>(cost);
            }
            const test_support::Week_Played week = test_support::Play_Week(played.game, options);
            if (week.next_week == week.week) break;
        }
        EXPECT_EQ(played.game.Current_Week, kShownWeek);

        game.state() = played.game.state();
        game.Game_Mode = core::kModeComputer;
        game.Player_Side = core::kBritish;
        game.AI_Side = 0;
        const fs::path diary = played.game.data_folder() / "Data" / "Radio.txt";
        fs::create_directories(game.data_folder() / "Data");
        fs::copy_file(diary, game.data_folder() / "Data" / "Radio.txt",
                      fs::copy_options::overwrite_existing);

        frmQRV& w = *main_window();
        w.Ops_Briefing();
        driver.run_for(100);
        return w;
    }
};

TEST_F(CampaignStatusScreens, ResultsBesideAFullChartAndTheWarDiary) {
    frmQRV& w = mid_campaign();
    ASSERT_GT(game.Raid_Result_Count, 0);
    EXPECT_TRUE(w.picOpsBriefing.Visible());
    EXPECT_NE(w.lblTName2.Caption(), "");
    EXPECT_TRUE(w.imgChange[2].Enabled());
    for (int week = 1; week < kShownWeek; ++week) {
        SCOPED_TRACE(week);
        EXPECT_EQ(w.imgBomb[week].Left(), Week_X(week) - 7);
    }
    EXPECT_EQ(w.imgPBomb.Left(), 770);
    test_support::Window_Picture(app, w, "campaign-status-chart");

    driver.click(w.imgChange[2]);
    driver.run_for(100);
    frontend::frmQRVReport* viewer = app.loaded<frontend::frmQRVReport>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->RichTextBox1.Visible());
    EXPECT_FALSE(viewer->RichTextBox1.Text().empty());
    test_support::Window_Picture(app, w, "war-diary");
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
