// A saved game resumed over the network as the two programs run it: the host sends a
// late-campaign game over ENet on 127.0.0.1 and the joiner's event loop takes what arrives as the
// program's loop does, one message a pass, drawing its frames as it goes, each frame costing as
// long as the real window's. The game arrives whole, is loaded, and the session stays up.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "../support/memory_link.h"
#include "../support/temp_folder.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/save_game.h"
#include "core/save_game_text.h"
#include "core/send_message.h"
#include "core/text.h"
#include "frontend/application_loop.h"
#include "frontend/network_pump.h"
#include "game/load_game.h"
#include "network/game_transfer.h"
#include "network/network_session.h"
#include "platform/backend/backend.h"
#include "platform/files/text_file.h"
#include "platform/net/enet_transport.h"
#include "platform/render/font.h"
#include "platform/resources/resource_store.h"
#include "platform/ui/application.h"

namespace frontend {
namespace {
namespace VARNMOOR_UNITY_ID {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// What the real window spends on a frame under Xvfb, drawing and showing it.
constexpr int64_t kFrameMs = 10;
// How long the other computer may stay silent: shorter than in play, so that a side that stops
// acknowledging is found lost within the test.
constexpr int64_t kPeerTimeoutMs = 3000;
// The most real time the transfer may take before the test gives up.
constexpr auto kTransferLimit = std::chrono::seconds(60);

int64_t real_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
        .count();
}

// The machine as the program meets it, without input: real time, and a frame that takes
// `frame_ms` to show.
class FrameCostBackend final : public platform::backend::Backend {
public:
    explicit FrameCostBackend(int64_t frame_ms) : m_frame_ms(frame_ms) {}

    int64_t now_ms() override { return real_ms(); }
    bool poll(platform::backend::InputEvent&) override { return false; }
    void wait_until(int64_t until_ms) override {
        // A loop's wait is bounded by the pump's interval while a session is open.
        const int64_t ms = std::clamp<int64_t>(until_ms - real_ms(), 0, 50);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    void present(const platform::render::Bitmap&) override {
        ++frames;
        if (m_frame_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(m_frame_ms));
    }
    void set_cursor(const platform::backend::Cursor&) override {}
    platform::render::Point mouse_position() override { return {0, 0}; }
    void beep(int, int) override {}

    int64_t frames = 0;

private:
    int64_t m_frame_ms;
};

// One copy of the program as far as the network goes: its game on its own window system and
// event loop, with the network pump the main window installs.
struct Program {
    Program(const std::string& tag, int64_t frame_ms) : folder(tag), backend(frame_ms) {
        core::GameConfig config;
        config.data_folder = folder.path();
        config.install_folder = VARNMOOR_GAME_DIR;
        config.event_loop = &loop;
        game = std::make_unique<core::Game>(config);
        pump = std::make_unique<NetworkPump>(app, *game);
    }
    ~Program() {
        pump.reset();
        game.reset();
    }
    bool waiting() const { return pump->waiting(); }

    test_support::TempFolder folder;
    FrameCostBackend backend;
    platform::render::FontCache fonts;
    platform::resources::ResourceStore pictures{VARNMOOR_GAME_DIR};
    platform::ui::Application app{backend, fonts, pictures};
    ApplicationLoop loop{app};
    std::unique_ptr<core::Game> game;
    std::unique_ptr<NetworkPump> pump;
};

std::unique_ptr<platform::net::Transport> enet_transport() {
    platform::net::TransportSettings settings;
    settings.peer_timeout_ms = kPeerTimeoutMs;
    return std::make_unique<platform::net::EnetTransport>(settings);
}

// The largest game a 44-week campaign saved (a network game played by the computer on both
// sides, saved at each week's planning: the largest was week 29's, 380 KB in 8,722 lines, its
// journal holding the night before), with its journal `copies` times over: a legal game of that
// many times the size.
void late_campaign_game(core::Game& into, int copies) {
    const fs::path file = fs::path(VARNMOOR_TEST_DATA) / "network" / "late_campaign.btl";
    EXPECT_TRUE(game::Game_File(into, core::kGameFileLoad, file)) << file;
    const int entries = into.Replay_Count;
    for (int copy = 1; copy < copies; ++copy) {
        for (int entry = 1; entry <= entries; ++entry) {
            const std::string text = into.Replay_List[static_cast<std::size_t>(entry)];
            EXPECT_TRUE(core::Add_Replay_Message(into, text));
        }
    }
}

class NetworkResumeTest : public ::testing::TestWithParam<int> {};

TEST_P(NetworkResumeTest, ALateCampaignGameArrivesWholeWhileTheJoinerDrawsAndTheSessionStays) {
    const int copies = GetParam();
    // The host's frames are not looked at; the joiner's cost what the real window's do.
    Program host("host", 0);
    Program client("client", kFrameMs);
    core::Game& host_game = *host.game;
    core::Game& client_game = *client.game;
    test_support::Use_Transports(host_game, enet_transport);
    test_support::Use_Transports(client_game, enet_transport);
    test_support::Connect_Games(
        host_game, client_game, [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); },
        3000);
    if (HasFatalFailure()) return;
    late_campaign_game(host_game, copies);
    host_game.Game_Mode = core::kModeHost;
    host_game.Player_Side = core::kGerman;
    client_game.Game_Mode = core::kModeClient;
    const std::string name = "Week 44.btl";
    const core::RandomState generator = host_game.random().state();
    const std::string sent = core::Game_File_Text(host_game.state(), name, nullptr, &generator);

    // The host window's Saved Game: the game, then the order to load it, in one handler.
    network::Send_Game_State(host_game, name);
    core::Send_Message(host_game, core::kKindMessage,
                       core::Load_Sent_Game_Message(host_game.Player_Side));

    const fs::path target = client_game.data_folder() / "Saved Games" / name;
    // The joiner has loaded the file that arrived (its path as far as the game keeps it).
    const auto loaded = [&] {
        return client_game.Current_Week == host_game.Current_Week &&
               core::Trim(client_game.Game_File_Path.view()) ==
                   core::Trim(target.string().substr(0, 100));
    };
    const auto lost = [&] {
        return host_game.Game_Mode != core::kModeHost || client_game.Game_Mode != core::kModeClient;
    };
    const auto start = Clock::now();
    client.backend.frames = 0;
    int64_t host_pass = 0;
    // Each program's loop: the joiner's at once while messages wait, the host's at the pump's
    // interval when it has nothing waiting, as its own loop would sleep.
    for (int round = 0;
         round < 2'000'000 && !loaded() && !lost() && Clock::now() - start < kTransferLimit;
         ++round) {
        if (host.waiting() || real_ms() - host_pass >= platform::ui::Application::kPumpIntervalMs) {
            host.app.DoEvents();
            host_pass = real_ms();
        }
        client.app.DoEvents();
        if (!client.waiting()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const int64_t frames_while_arriving = client.backend.frames;
    // The reply that the file arrived reaches the host.
    for (int round = 0; round < 200 && !lost(); ++round) {
        host.app.DoEvents();
        client.app.DoEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    EXPECT_FALSE(lost()) << "the session ended: " << client_game.Answer_Text << " / "
                         << host_game.Answer_Text;
    EXPECT_EQ(host_game.Player_Count, 2);
    EXPECT_EQ(client_game.Player_Count, 2);
    ASSERT_TRUE(loaded()) << "the game did not arrive within the limit";
    EXPECT_TRUE(platform::files::read_file(target).value_or("") == sent)
        << "the file differs from the host's game";
    EXPECT_GT(frames_while_arriving, 1) << "the joiner's window was not drawn while it arrived";
}

// The largest game of a campaign, and one five times its size.
INSTANTIATE_TEST_SUITE_P(Sizes, NetworkResumeTest, ::testing::Values(1, 5),
                         [](const ::testing::TestParamInfo<int>& row) {
                             return row.param == 1 ? std::string("Largest")
                                                   : std::to_string(row.param) + "TimesLarger";
                         });

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend
