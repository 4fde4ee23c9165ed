// The developer panel's "Play Logger" after a night flown in the real main window: the night's
// journal is played back through the dispatcher, echoed on the network status list at test level
// 0, left as it was, and followed by the weekly turn; once as on the British computer of a game
// by e-mail, which plays a German night back, and once in the game against the computer the
// night was flown in, whose replayed clock must not fly the night again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "night_play_fixture.h"

namespace panels {
namespace {
namespace VARNMOOR_UNITY_ID {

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
    // The night of the fixture flown into week 2's planning, its journal kept.
    std::vector<std::string> fly_the_night() {
        load_fixture(core::kBritish);
        start_night();
        run_until_week(2);
        EXPECT_EQ(game.Current_Week, 2);
        EXPECT_EQ(game.Game_State, core::kStatePlanning);
        EXPECT_GT(game.Replay_Count, 10) << "the night recorded nothing";
        game.Lobby_Messages.clear();
        return game.Replay_List;
    }
    bool replay_refused() {
        const std::vector<std::string>& lines = game.program_log().lines();
        return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("not played back") != std::string::npos;
        });
    }
    int pulses_logged() {
        const std::vector<std::string>& lines = game.turn_log().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("PULSE") != std::string::npos;
        }));
    }
};

TEST_F(PlayLoggerTest, AfterANightPlayLoggerReplaysItsJournalAndTurnsTheWeek) {
    const std::vector<std::string> journal = fly_the_night();
    ASSERT_FALSE(HasFatalFailure());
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
    EXPECT_FALSE(replay_refused()) << "the replay was refused";
}

// In the game against the computer that flew the night, the journal's clock ticks and clock steps
// are replayed as clock and nothing more: no pulse runs, so the campaign turns one week, not one
// for every replayed pulse, and the journal plays back to its end.
TEST_F(PlayLoggerTest, InAGameAgainstTheComputerTheReplayedClockRunsNoPulse) {
    const std::vector<std::string> journal = fly_the_night();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(game.Game_Mode, core::kModeComputer);
    const bool has_clock_steps =
        std::any_of(journal.begin(), journal.end(),
                    [](const std::string& m) { return m.rfind("231", 0) == 0; });
    ASSERT_TRUE(has_clock_steps) << "the journal holds no clock step to replay";
    const int pulses_flown = pulses_logged();
    ASSERT_GT(pulses_flown, 0);

    click(window().cmdPlay);
    driver.run_for(500);

    EXPECT_EQ(pulses_logged(), pulses_flown) << "a replayed clock ran a pulse of its own";
    EXPECT_FALSE(replay_refused()) << "the replay was refused";
    EXPECT_FALSE(game.Replaying_Turn);
    EXPECT_EQ(game.Current_Week, 3) << "the replay did not turn exactly one week";
    EXPECT_EQ(game.Game_State, core::kStatePlanning);
    EXPECT_EQ(game.Game_Mode, core::kModeComputer);
    ASSERT_FALSE(game.Lobby_Messages.empty());
    EXPECT_EQ(game.Lobby_Messages.front(), journal.back())
        << "the journal was not played to its end";
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace panels
