// The developer's AI-Off while the computer plays both sides: pressed while either side's turn
// waits, or in the five seconds before the next night starts by itself, it holds. The computer
// plans no further, no night starts without a plan, and the players plan and start the night.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../support/recording_views.h"
#include "../support/rules_harness.h"
#include "core/ai_log.h"
#include "core/data_files.h"
#include "core/event_loop.h"
#include "core/game.h"
#include "core/night_timers.h"
#include "core/text.h"
#include "devtools/logic/developer_actions.h"
#include "game/auto_games.h"
#include "game/new_game_setup.h"
#include "game/night_start.h"

namespace game {
namespace {
namespace VARNMOOR_UNITY_ID {

// A loop on a virtual clock that runs `during_wait` at each slice of a wait: the developer's
// presses while the game waits.
class PressingLoop : public core::EventLoop {
public:
    void do_events() override {}
    int64_t now_ms() const override { return m_now; }
    void wait_ms(int ms) override {
        m_now += ms;
        if (during_wait) during_wait();
    }
    std::function<void()> during_wait;

private:
    int64_t m_now = 0;
};

// A fresh campaign in week 1 that the computer plays on both sides at the developer's level,
// its opponent's log kept in memory.
class ComputerSwitchedOffTest : public ::testing::Test {
protected:
    ComputerSwitchedOffTest() : game(test_support::config_of({}, folder, &loop, device)) {
        views.install(game);
    }

    void SetUp() override {
        ASSERT_TRUE(core::Data_File_IO(game, core::kLoadAircraftFile));
        ASSERT_TRUE(core::Data_File_IO(game, core::kLoadEventsFile));
        Start_New_Game(game);
        game.Game_Mode = core::kModeComputer;
        game.Player_Side = core::kBritish;
        game.AI_Side = core::kBothSides;
        game.Test_Level = 0;
        game.ai_log().open_in_memory();
    }

    // Which sides' turns the computer began.
    std::vector<std::string> turns_begun() {
        std::vector<std::string> sides;
        for (const std::string& line : game.ai_log().lines()) {
            if (line.starts_with("AI PLAYER: ")) sides.push_back(line.substr(11));
        }
        return sides;
    }
    int raids_planned() const {
        return static_cast<int>(
            std::count_if(core::kBritishRaids.begin(), core::kBritishRaids.end(),
                          [this](int slot) { return game.Missions[slot].Mission_Type > 0; }));
    }
    // The night began: its first journal entry says so (a night without raids ends at once).
    bool night_flown() const {
        return game.Replay_Count >= 1 && game.Replay_List.size() > 1 &&
               game.Replay_List[1] == "5" + std::string(core::kFieldSeparatorText);
    }

    test_support::TempFolder folder{"switched_off"};
    PressingLoop loop;
    platform::audio::RecordingDevice device;
    test_support::RecordingViews views;
    core::Game game;
};

// AI-Off pressed while the turn of one side waits.
struct Press_Case {
    const char* name;
    int pressed_in;
    std::vector<std::string> begun;
    bool british_raids;
};

class AIOffDuringATurnTest : public ComputerSwitchedOffTest,
                             public ::testing::WithParamInterface<Press_Case> {};

TEST_P(AIOffDuringATurnTest, StopsTheComputerAndStartsNoNight) {
    const Press_Case& c = GetParam();
    int presses = 0;
    const core::NetworkMoment moment = game.Network_Moment;
    loop.during_wait = [&] {
        if (game.AI_Side == c.pressed_in && presses++ == 0) devtools::Computer_Plays_No_Side(game);
    };

    Start_Execution(game);

    EXPECT_EQ(presses, 1);
    EXPECT_EQ(game.AI_Side, 0) << "the press is not overwritten";
    EXPECT_EQ(turns_begun(), c.begun) << "no side is planned after the press";
    EXPECT_EQ(raids_planned() > 0, c.british_raids);
    EXPECT_FALSE(night_flown());
    EXPECT_EQ(game.Game_State, core::kStatePlanning);
    EXPECT_FALSE(game.Night_Starting);
    EXPECT_EQ(game.Network_Moment, moment) << "still planning";
    EXPECT_FALSE(core::Timer_On(game, core::NightTimer::Time));
    EXPECT_FALSE(core::Timer_On(game, core::NightTimer::Test));

    // The player leaves planning: the night is flown as planned, the computer taking no part.
    loop.during_wait = nullptr;
    const std::size_t lines = game.ai_log().lines().size();
    Start_Execution(game);
    EXPECT_TRUE(night_flown());
    EXPECT_EQ(game.ai_log().lines().size(), lines) << "the computer planned again";
    EXPECT_EQ(game.AI_Side, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, AIOffDuringATurnTest,
    ::testing::Values(Press_Case{"British", core::kBritish, {"BRITISH"}, false},
                      Press_Case{"German", core::kGerman, {"BRITISH", "GERMAN"}, true}),
    [](const ::testing::TestParamInfo<Press_Case>& param) {
        return std::string(param.param.name);
    });

// AI-On pressed during a turn changes nothing of the turn: both sides are planned and the night
// starts.
TEST_F(ComputerSwitchedOffTest, AIOnDuringATurnLetsBothSidesPlan) {
    loop.during_wait = [this] {
        if (game.AI_Side == core::kBritish) devtools::Computer_Plays_Both_Sides(game);
    };

    Start_Execution(game);

    EXPECT_EQ(turns_begun(), (std::vector<std::string>{"BRITISH", "GERMAN"}));
    EXPECT_TRUE(night_flown());
    EXPECT_EQ(game.AI_Side, core::kBothSides);
}

// After the weekly turn the next night waits five seconds on the test timer: AI-Off in them
// stops it, and a tick that comes all the same starts no night.
TEST_F(ComputerSwitchedOffTest, AIOffBeforeTheNightStartsNoNightByItself) {
    core::Set_Timer(game, core::NightTimer::Test, true);

    devtools::Computer_Plays_No_Side(game);

    EXPECT_FALSE(core::Timer_On(game, core::NightTimer::Test));
    tmrTest_Timer(game);
    EXPECT_FALSE(night_flown());
    EXPECT_TRUE(turns_begun().empty());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Saved Games" / "AutoSave1.btl"));

    // With the computer on again, the tick starts the night with both sides planned.
    devtools::Computer_Plays_Both_Sides(game);
    tmrTest_Timer(game);
    EXPECT_EQ(turns_begun(), (std::vector<std::string>{"BRITISH", "GERMAN"}));
    EXPECT_TRUE(night_flown());
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace game
