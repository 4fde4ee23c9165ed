// The developer panel's "Play Logger" after a night flown in the real main window: the night's
// journal is played back through the dispatcher, echoed on the network status list at test level
// 0, left as it was, and followed by the weekly turn. The game is then one by e-mail, as on the
// British computer that plays a German night back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "night_play_fixture.h"

namespace panels {
namespace {

class PlayLoggerTest : public testing_util::NightPlayWindow {
protected:
    PlayLoggerTest() { environment.test_level = 0; }

    void run_until_week(int week) {
        constexpr int64_t kPulseMs = 8000;
        StateOnlyRuns state_only(*this);
        for (int64_t ran = 0; ran < testing_util::kLongestNightMs && game.Current_Week < week;
             ran += kPulseMs) {
            run_for(kPulseMs);
        }
    }
};

TEST_F(PlayLoggerTest, AfterANightPlayLoggerReplaysItsJournalAndTurnsTheWeek) {
    load_fixture(core::kBritish);
    start_night();
    run_until_week(2);
    ASSERT_EQ(game.Current_Week, 2);
    ASSERT_EQ(game.Game_State, core::kStatePlanning);
    const std::vector<std::string> journal = game.Replay_List;
    ASSERT_GT(game.Replay_Count, 10) << "the night recorded nothing";
    game.Lobby_Messages.clear();
    game.Pending_Action = 50;
    // Played back as the British computer of a game by e-mail plays a German night back: the
    // journal's clock drives the night, this computer runs no pulse of its own.
    game.Game_Mode = core::kModeEmail;
    game.AI_Side = 0;

    click(window().cmdPlay);
    driver.run_for(500);

    EXPECT_EQ(game.Pending_Action, 0);
    EXPECT_FALSE(game.Replaying_Turn);
    EXPECT_EQ(game.Current_Week, 3) << "the weekly processing did not follow the replay";
    EXPECT_EQ(game.Game_State, core::kStatePlanning);
    // The night's entries stay as they were; the weekly turn only adds its own diary behind them.
    ASSERT_GE(game.Replay_List.size(), journal.size());
    EXPECT_TRUE(std::equal(journal.begin(), journal.end(), game.Replay_List.begin()))
        << "the replay changed the journal";
    ASSERT_FALSE(game.Lobby_Messages.empty()) << "nothing was echoed at test level 0";
    EXPECT_EQ(game.Lobby_Messages.front(), journal.back());
    EXPECT_EQ(game.program_log().lines().end() -
                  std::find_if(game.program_log().lines().begin(), game.program_log().lines().end(),
                               [](const std::string& line) {
                                   return line.find("not played back") != std::string::npos;
                               }),
              0)
        << "the replay was refused";
}

}  // namespace
}  // namespace panels
