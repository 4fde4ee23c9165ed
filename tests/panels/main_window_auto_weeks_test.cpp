// Weeks of the computer's games in the real main window: with the computer on both sides,
// tmrTest starts each night, the night flies the British computer's raids to its end, and the
// weekly turn brings the next week's planning and arms tmrTest again, week after week on the
// virtual clock.
#include <gtest/gtest.h>

#include <string>

#include "../support/setup_menu_fixture.h"
#include "core/night_timers.h"
#include "core/numbers.h"
#include "game/weekly_turn.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

using frontend::testing_util::SetupMenu;

// tmrTest's interval, and a little more for the weekly turn; a night with raids takes longer,
// but never this long.
constexpr int64_t kTestTimerMs = 5000;
constexpr int64_t kWeekMs = kTestTimerMs + 1000;
constexpr int64_t kLongestWeekMs = 3'600'000;

class MainWindowAutoWeeks : public SetupMenu {
protected:
    frmQRV& window() { return *main_window(); }
};

TEST_F(MainWindowAutoWeeks, TmrTestChainsTheComputersWeeksOneAfterTheOther) {
    start_new_campaign(core::kBritish);
    frmQRV& w = window();
    ASSERT_EQ(game.Current_Week, 1);
    game.Game_Mode = core::kModeComputer;
    game.AI_Side = core::kBothSides;
    driver.call([this] { core::Set_Timer(game, core::NightTimer::Test, true); });
    driver.run();
    ASSERT_TRUE(w.tmrTest.armed());

    for (int week = 2; week <= 4; ++week) {
        SCOPED_TRACE("week " + std::to_string(week));
        for (int64_t waited = 0; game.Current_Week < week && waited < kLongestWeekMs;
             waited += kWeekMs) {
            run_for(kWeekMs);
        }
        EXPECT_EQ(game.Current_Week, week);
        EXPECT_EQ(game.Game_State, core::kStatePlanning);
        EXPECT_EQ(game.AI_Side, core::kBothSides);
        const game::Week_Date date = game::Week_Date_Of(week);
        EXPECT_EQ(w.lblDay.Caption(), core::Number_Text(date.day));
        EXPECT_EQ(w.lblMonth.Caption(), date.month);
        EXPECT_EQ(w.lblTime.Caption(), "0900 hrs");
        // Nothing of the night is left running; only the chain's timer waits.
        EXPECT_FALSE(w.tmrGame.armed());
        EXPECT_TRUE(w.tmrTest.armed());
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
