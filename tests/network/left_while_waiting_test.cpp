// A message whose case waits (a sound, a report's pause, the resume's second) while the network
// game is left inside that wait, as the other player's quit, the lost link or this player's own
// "Quit This Game" leaves it: the message was the old game's, and nothing of it reaches the fresh
// game that leaving starts, neither the status list, the moment of the week, the journal, nor a
// message sent.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../support/recording_views.h"
#include "../support/rules_harness.h"
#include "../support/temp_folder.h"
#include "core/event_loop.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/save_game_sample.h"
#include "core/send_message.h"
#include "network/leave_game.h"
#include "network/receive_message.h"
#include "platform/audio/recording_device.h"

namespace network {
namespace {
namespace VARNMOOR_UNITY_ID {

// What the fresh game held the moment the old one was left.
struct At_Leaving {
    std::vector<std::string> lobby;
    std::string net_message;
    std::size_t sent = 0;
    std::size_t view_calls = 0;
};

// An event loop whose first turn leaves the network game, told nothing more by the other
// computer: a turn of a wait inside a message's case.
class LeavingLoop : public core::EventLoop {
public:
    void do_events() override {
        if (game == nullptr || left) return;
        left = true;
        Leave_Network_Game(*game, false);
        at_leaving = {game->Lobby_Messages, game->Net_Message, recorder->sent.size(),
                      recorder->calls.size()};
    }
    int64_t now_ms() const override { return m_now; }
    void wait_ms(int ms) override { m_now += ms; }

    core::Game* game = nullptr;
    test_support::RecordingViews* recorder = nullptr;
    bool left = false;
    At_Leaving at_leaving;

private:
    int64_t m_now = 0;
};

// A mid-campaign network game with sound on, whose waits run the leaving loop.
struct Network_Game_Left {
    explicit Network_Game_Left(int mode)
        : game(test_support::config_of({}, folder, &loop, device)) {
        recorder.install(game);
        loop.game = &game;
        loop.recorder = &recorder;
        core::Fill_Sample_Campaign(game.state(), 9, 6, 12, 3);
        game.Test_Level = 2;
        game.Play_Sound = true;
        game.Game_Speed = 1000;
        game.Game_Mode = static_cast<int16_t>(mode);
        game.Player_Side =
            static_cast<int16_t>(mode == core::kModeHost ? core::kGerman : core::kBritish);
        game.Network_Moment = core::NetworkMoment::Night;
    }

    test_support::TempFolder folder{"left"};
    test_support::RecordingViews recorder;
    platform::audio::RecordingDevice device;
    LeavingLoop loop;
    core::Game game;
};

TEST(LeftWhileWaiting, NothingOfTheMessageReachesTheFreshGame) {
    const struct {
        const char* name;
        int mode;
        int32_t kind;
        std::string text;
    } cases[] = {
        // Sound 9 plays for two seconds before the game goes on.
        {"a sound that waits", core::kModeClient, core::kKindJournalled,
         core::Sound_Effect_Message(9)},
        // At the normal speed a report stays 300 ms before the next one.
        {"a combat report", core::kModeClient, core::kKindJournalled,
         core::Combat_Report_Message("Flak hits raid A")},
        {"the night resumed", core::kModeClient, core::kKindMessage, core::Pause_State_Message(0)},
        // The host sounds the settings accepted, then greets the other player.
        {"the settings accepted", core::kModeHost, core::kKindMessage,
         core::Settings_Accepted_Message()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Network_Game_Left side(c.mode);

        Receive_Message(side.game, c.kind, c.text, "Other");

        ASSERT_TRUE(side.loop.left) << "the case did not wait";
        const At_Leaving& fresh = side.loop.at_leaving;
        EXPECT_EQ(side.game.Game_Mode, core::kModeNone);
        EXPECT_EQ(side.game.Lobby_Messages, fresh.lobby)
            << "a status line went into the fresh game";
        EXPECT_EQ(side.game.Network_Moment, core::NetworkMoment::Setting_Up);
        EXPECT_EQ(side.game.Replay_Count, 0);
        EXPECT_EQ(side.game.Net_Message, fresh.net_message);
        EXPECT_EQ(side.recorder.sent.size(), fresh.sent);
        const std::vector<std::string> after(
            side.recorder.calls.begin() + static_cast<std::ptrdiff_t>(fresh.view_calls),
            side.recorder.calls.end());
        EXPECT_EQ(after, std::vector<std::string>{}) << "the windows heard more of the old game";
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace network
