// The end of the campaign on the main window: past the last week the planning panel keeps only
// its review buttons, moved up, and no command points are left; before that nothing changes.
#include <gtest/gtest.h>

#include "../support/setup_menu_fixture.h"
#include "panels/main_window_layout.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using frontend::testing_util::SetupMenu;

class EndOfGame : public SetupMenu {
protected:
    panels::frmQRV& window() { return *main_window(); }
};

TEST_F(EndOfGame, OnlyAfterTheLastWeekThePlanningPanelKeepsItsReviewButtons) {
    start_new_campaign(1);
    frmQRV& w = window();
    const struct { int index, top; } review[] = {{1, 56}, {3, 88}, {5, 120}};
    for (int week : {44, 45}) {
        SCOPED_TRACE(week);
        const bool ended = week == 45;
        game.Current_Week = static_cast<int16_t>(week);
        game.Events_CP = 2;
        game.British_Command_Points = 7;
        game.German_Command_Points = 6;
        const int review_top_before = w.imgPButton[1].Top();
        const int campaign_top = w.imgPButton[4].Top();

        w.end_of_game();

        EXPECT_EQ(w.imgExit[3].Visible(), !ended);
        for (int index : {0, 2, 6, 7}) {
            SCOPED_TRACE(index);
            EXPECT_EQ(w.imgPButton[index].Visible(), !ended);
        }
        if (ended) {
            for (const auto& place : review) {
                SCOPED_TRACE(place.index);
                EXPECT_EQ(w.imgPButton[place.index].Top(), place.top);
            }
        } else {
            EXPECT_EQ(w.imgPButton[1].Top(), review_top_before);
        }
        EXPECT_EQ(w.imgPButton[4].Top(), campaign_top);
        EXPECT_EQ(game.Events_CP, ended ? 0 : 2);
        EXPECT_EQ(game.British_Command_Points, ended ? 0 : 7);
        EXPECT_EQ(game.German_Command_Points, ended ? 0 : 6);
        if (ended) {
            EXPECT_EQ(w.lblCPoints.Caption(), " Command Points:  0");
        }
    }
}

// A week-44 game laid out after a campaign has ended plans its last week with every planning
// button back; past week 44 the end's layout stands.
TEST_F(EndOfGame, TheLastWeekLaidOutAfterAnEndedCampaignGetsItsPlanningButtonsBack) {
    start_new_campaign(1);
    frmQRV& w = window();
    game.Test_Level = 1;
    for (int week : {44, 45}) {
        SCOPED_TRACE(week);
        game.Current_Week = 45;
        w.end_of_game();
        ASSERT_FALSE(w.imgPButton[6].Visible());

        game.Current_Week = static_cast<int16_t>(week);
        game.Game_State = core::kStatePlanning;
        Setup_GUI(w);

        const bool planned = week == 44;
        EXPECT_EQ(w.imgExit[3].Visible(), planned);
        for (int index : {0, 2, 6, 7}) {
            SCOPED_TRACE(index);
            EXPECT_EQ(w.imgPButton[index].Visible(), planned);
        }
        if (planned) {
            EXPECT_EQ(w.imgPButton[1].Top(), 120);
        }
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
