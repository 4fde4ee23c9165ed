// The automatic computer-against-computer games: the next game set up after a beep and a pause,
// its first night armed, and the night started by the test timer.
#include "game/auto_games.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../support/recording_views.h"
#include "../support/temp_folder.h"
#include "core/data_files.h"
#include "core/event_loop.h"
#include "core/game.h"
#include "core/night_timers.h"
#include "core/records.h"
#include "core/text.h"
#include "platform/audio/recording_device.h"

namespace game {
namespace {
namespace VARNMOOR_UNITY_ID {

// A loop on a virtual clock that counts its beeps and runs `during_wait` at each wait.
class VirtualLoop : public core::EventLoop {
public:
    void do_events() override {}
    int64_t now_ms() const override { return m_now; }
    void wait_ms(int ms) override {
        m_now += ms;
        waited_ms += ms;
        if (during_wait) during_wait();
    }
    void beep(int /*hz*/, int /*ms*/) override { ++beeps; }

    int beeps = 0;
    int64_t waited_ms = 0;
    std::function<void()> during_wait;

private:
    int64_t m_now = 0;
};

// The recorder, with the timers switched in order.
class TimerViews : public test_support::RecordingViews {
public:
    void set_timer(core::NightTimer which, bool on) override { timers.emplace_back(which, on); }
    std::vector<std::pair<core::NightTimer, bool>> timers;
};

// A game of the automatic series in the middle of a night, with its own folder and loop.
class AutoGamesTest : public ::testing::Test {
protected:
    AutoGamesTest() : game(config()) { views.install(game); }

    core::GameConfig config() {
        core::GameConfig c;
        c.data_folder = folder.path();
        c.install_folder = VARNMOOR_GAME_DIR;
        c.event_loop = &loop;
        c.audio_device = &device;
        return c;
    }

    void SetUp() override {
        ASSERT_TRUE(core::Data_File_IO(game, core::kLoadAircraftFile));
        game.Game_Mode = core::kModeHost;
        game.AI_Side = 0;
        game.Game_State = core::kStateNightRunning;
        game.Current_Week = 17;
        for (core::NightTimer timer :
             {core::NightTimer::NewGame, core::NightTimer::Game, core::NightTimer::GameSpeed}) {
            core::Set_Timer(game, timer, true);
        }
        views.calls.clear();
        views.timers.clear();
    }

    test_support::TempFolder folder{"auto_games"};
    VirtualLoop loop;
    platform::audio::RecordingDevice device;
    TimerViews views;
    core::Game game;
};

TEST_F(AutoGamesTest, TheNextGameIsAFreshCampaignOfTheComputerAgainstItself) {
    game::tmrNewGame_Timer(game);

    EXPECT_EQ(loop.beeps, 1);
    EXPECT_GE(loop.waited_ms, 5000);
    EXPECT_FALSE(core::Timer_On(game, core::NightTimer::NewGame));
    EXPECT_FALSE(core::Timer_On(game, core::NightTimer::Game));
    EXPECT_FALSE(core::Timer_On(game, core::NightTimer::GameSpeed));
    EXPECT_TRUE(core::Timer_On(game, core::NightTimer::Test));
    EXPECT_EQ(game.Current_Week, 1);
    EXPECT_EQ(game.Game_State, core::kStatePlanning);
    EXPECT_TRUE(game.Game_Running);
    EXPECT_EQ(game.Game_Mode, core::kModeComputer);
    EXPECT_EQ(game.AI_Side, core::kBothSides);
    EXPECT_EQ(views.of("set_cursor").front(), "0");
}

TEST_F(AutoGamesTest, AGameLoadedDuringThePauseIsLeftAsItIs) {
    loop.during_wait = [this] {
        if (loop.waited_ms >= 1000 && game.AI_Side == 0) {
            game.next_game_generation();
            game.AI_Side = core::kGerman;
        }
    };

    game::tmrNewGame_Timer(game);

    EXPECT_FALSE(core::Timer_On(game, core::NightTimer::Test));
    EXPECT_EQ(game.AI_Side, core::kGerman);
    EXPECT_NE(game.Game_Mode, core::kModeComputer);
}

TEST_F(AutoGamesTest, TheTestTimerStartsTheNightOnce) {
    game.Game_Mode = core::kModeComputer;
    game.AI_Side = core::kBothSides;
    game.Game_State = core::kStatePlanning;
    core::Set_Timer(game, core::NightTimer::Test, true);

    views.timers.clear();

    game::tmrTest_Timer(game);

    // The timer is off before the night starts; a night that ends at once may arm it again.
    ASSERT_FALSE(views.timers.empty());
    EXPECT_EQ(views.timers.front(), std::make_pair(core::NightTimer::Test, false));
    EXPECT_EQ(game.AI_Side, core::kBothSides);
    ASSERT_GE(game.Replay_List.size(), 2u);
    EXPECT_EQ(game.Replay_List[1], "5" + std::string(core::kFieldSeparatorText));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Saved Games" / "AutoSave1.btl"));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace game
