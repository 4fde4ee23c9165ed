// Wait_Milliseconds on the event loop's clock, the 300 ms pause after a combat report, and the
// game generation a wait reports on.
#include "core/wait.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

#include "../support/game_harness.h"
#include "core/game.h"
#include "core/messages.h"
#include "core/save_game.h"
#include "game/load_game.h"
#include "game/new_game_setup.h"

namespace core {
namespace {
namespace VARNMOOR_UNITY_ID {

// A game on the event loop of the headless window system, with no data folder.
class WaitTest : public ::testing::Test, protected test_support::GameHarness {
protected:
    WaitTest() : GameHarness(test_support::no_data_folder()) {}
};

TEST_F(WaitTest, WaitRunsTheLoopUntilTheTimeHasPassed) {
    const struct {
        double ms;
        int64_t at_least;
    } cases[] = {{0, 0}, {1, 1}, {300, 300}, {12.5, 13}};
    for (const auto& c : cases) {
        const int64_t start = backend.now_ms();
        const int frames = backend.frames_presented();
        Wait_Milliseconds(game, c.ms);
        EXPECT_GE(backend.now_ms() - start, c.at_least) << c.ms;
        EXPECT_GT(backend.frames_presented(), frames) << "no yield for " << c.ms;
    }
}

TEST_F(WaitTest, CallbacksQueuedOnTheLoopRunInsideTheWait) {
    bool ran = false;
    backend.push_callback([&ran] { ran = true; });
    Wait_Milliseconds(game, 50);
    EXPECT_TRUE(ran);
}

// A wait returns only once the clock is strictly past its end: on the virtual clock, the first
// whole millisecond after it, so even a wait of 0 ms lets the clock move on.
TEST_F(WaitTest, AWaitEndsOnTheFirstMillisecondPastItsLength) {
    const struct {
        double ms;
        int64_t lasts;
    } cases[] = {{0, 1}, {0.25, 1}, {1, 2}, {12.5, 13}, {300, 301}, {-5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ms << " ms");
        const int64_t start = backend.now_ms();
        const int frames = backend.frames_presented();
        EXPECT_TRUE(Wait_Milliseconds(game, c.ms));
        EXPECT_EQ(backend.now_ms() - start, c.lasts);
        EXPECT_GT(backend.frames_presented(), frames) << "no yield";
    }
}

// The pause after a report is the 300 ms wait: it ends on the first millisecond past it.
TEST_F(WaitTest, CombatReportPausesOnlyAtTheNormalAndFastSpeeds) {
    const struct {
        int speed;
        int64_t pause;
    } cases[] = {{1000, 301}, {200, 301}, {100, 0}, {10, 0}};
    for (const auto& c : cases) {
        game.Game_Speed = static_cast<int16_t>(c.speed);
        const int64_t start = backend.now_ms();
        game.Message_Text = "report";
        Post_Message(game);
        EXPECT_EQ(backend.now_ms() - start, c.pause) << c.speed;
    }
}

TEST(WaitWithoutLoopTest, ReturnsAtOnce) {
    Game game;
    EXPECT_TRUE(Wait_Milliseconds(game, 300));
    game.Message_Text = "report";
    Post_Message(game);
    EXPECT_EQ(game.Combat_Reports.Items.size(), 1U);
}

// A new game or a load makes the game another one; nothing else does, a failed load included.
TEST(GameGenerationTest, ANewGameOrALoadThatWorkedMakesAnotherGame) {
    test_support::TempFolder folder;
    GameConfig config;
    config.install_folder = VARNMOOR_GAME_DIR;
    Game game(config);
    const auto saved = folder / "week.btl";
    ASSERT_TRUE(Save_Game_File(game, saved));
    std::ofstream(folder / "broken.btl") << "\"not a saved game\"\r\n";

    const struct {
        const char* name;
        std::function<void()> action;
        bool another_game;
    } cases[] = {
        {"a save", [&] { Save_Game_File(game, saved); }, false},
        {"a failed load", [&] { game::Load_Game_File(game, folder / "broken.btl"); }, false},
        {"a missing file", [&] { game::Load_Game_File(game, folder / "none.btl"); }, false},
        {"a load", [&] { game::Load_Game_File(game, saved); }, true},
        {"a new game",
         [&] {
             game::Initialize_Game_Data(game);
             game::Start_New_Game(game);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t before = game.game_generation();
        c.action();
        EXPECT_EQ(game.game_generation() != before, c.another_game);
    }
}

// The player starts a new game or loads one in the middle of a wait: the waiting procedure
// learns that its game is gone.
class WaitAcrossGamesTest : public WaitTest {
protected:
    static GameConfig installed(EventLoop& loop) {
        GameConfig config;
        config.event_loop = &loop;
        config.install_folder = VARNMOOR_GAME_DIR;
        return config;
    }
    Game installed_game{installed(loop)};
};

TEST_F(WaitAcrossGamesTest, AWaitTellsWhetherItsGameIsStillThere) {
    Game& g = installed_game;
    const auto saved = folder / "week.btl";
    ASSERT_TRUE(Save_Game_File(g, saved));
    const struct {
        const char* name;
        std::function<void()> during_the_wait;
        bool same_game;
    } cases[] = {
        {"nothing happens", [] {}, true},
        {"the game is saved", [&] { Save_Game_File(g, saved); }, true},
        {"a new game",
         [&] {
             game::Initialize_Game_Data(g);
             game::Start_New_Game(g);
         },
         false},
        {"a saved game loaded", [&] { game::Load_Game_File(g, saved); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.push_advance(100);
        backend.push_callback(c.during_the_wait);
        const int64_t start = backend.now_ms();
        EXPECT_EQ(Wait_Milliseconds(g, 500), c.same_game);
        EXPECT_EQ(backend.now_ms() - start, 501) << "the wait itself lasts its time";
        EXPECT_TRUE(backend.script_empty());
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace core
