// Pausing and resuming a night without a window: what the main window is told, the message the
// other computer gets, and the ambience that stops and starts again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_messages.h"
#include "night_fixture.h"
#include "simulation/clock.h"

namespace simulation {
namespace {
namespace VARNMOOR_UNITY_ID {

using testing_util::NightTest;

class PauseTest : public NightTest {};

TEST_F(PauseTest, PauseThenResumeTellsTheWindowAndThePeer) {
    game.Game_Mode = core::kModeHost;
    game.Game_Running = true;
    Pause_Game(game);
    EXPECT_FALSE(game.Game_Running);
    Pause_Game(game);
    EXPECT_TRUE(game.Game_Running);
    EXPECT_EQ(views.of("show_pause"), (std::vector<std::string>{"paused", "running"}));
    const auto pauses = sent_of_type("12");
    ASSERT_EQ(pauses.size(), 2U);
    EXPECT_EQ(pauses[0], (testing_util::Sent{core::kKindMessage, core::Pause_State_Message(1)}));
    EXPECT_EQ(pauses[1], (testing_util::Sent{core::kKindMessage, core::Pause_State_Message(0)}));
    EXPECT_EQ(core::Pause_State_Message(1), testing_util::message({"12", "1"}));
}

TEST_F(PauseTest, ThePauseDisplayBySideGameTypeAndSpeed) {
    struct Case {
        const char* name;
        bool running;
        int side, mode;
        bool german_pause;
        int speed;
        core::Pause_Display expected;
    };
    const Case cases[] = {
        {"resumed",
         true,
         core::kGerman,
         core::kModeHost,
         false,
         200,
         {false, true, true, "Pause Game", "", 0}},
        {"paused, British",
         false,
         core::kBritish,
         core::kModeComputer,
         true,
         1000,
         {true, false, false, "Resume Game", "Game Paused", 255}},
        {"paused, German keeping the maps",
         false,
         core::kGerman,
         core::kModeEmail,
         true,
         100,
         {true, true, true, "Resume Game", "Game Paused", 255}},
        {"paused, German without German_Pause",
         false,
         core::kGerman,
         core::kModeComputer,
         false,
         1000,
         {true, false, false, "Resume Game", "Game Paused", 255}},
        {"paused, network",
         false,
         core::kBritish,
         core::kModeClient,
         true,
         200,
         {true, false, true, "Resume Game", "Pausing Game...", 0x80FFFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::GameState state;
        state.Game_Running = c.running;
        state.Player_Side = static_cast<int16_t>(c.side);
        state.Game_Mode = static_cast<int16_t>(c.mode);
        state.German_Pause = c.german_pause;
        state.Game_Speed = static_cast<int16_t>(c.speed);
        EXPECT_EQ(Pause_Display_Of(state), c.expected);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace simulation
