// Two programs meet through the host and join windows over ENet on 127.0.0.1: the host opens a
// session, the joiner finds it by address and joins, the radio carries lines both ways, a new
// campaign brings both to planning, and either leaves by its close box or "Quit This Game".
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "../support/game_harness.h"
#include "../support/snapshot_picture.h"
#include "../support/window_picture.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/text.h"
#include "frontend/frm_answer.h"
#include "frontend/frm_player_side.h"
#include "frontend/frm_qrv_commo.h"
#include "frontend/frm_qrv_host.h"
#include "frontend/frm_qrv_join.h"
#include "frontend/frm_settings.h"
#include "network/host_window.h"
#include "network/join_window.h"
#include "network/network_session.h"
#include "network/radio.h"
#include "panels/main_menu.h"

namespace frontend {
namespace {

using test_support::GameHarness;
using test_support::NetworkPair;

constexpr int kHostOption = 2, kJoinOption = 3;
constexpr int kStartSession = 1, kConnect = 1, kJoin = 2, kStartGame = 3, kCloseBox = 0;

// The messages `game` received, oldest first.
std::vector<std::string> received(const core::Game& game) {
    return {game.Lobby_Messages.rbegin(), game.Lobby_Messages.rend()};
}

// Whether `wanted` were received in this order (others may come between).
bool received_in_order(const core::Game& game, const std::vector<std::string>& wanted) {
    const std::vector<std::string> all = received(game);
    auto at = all.begin();
    for (const std::string& text : wanted) {
        at = std::find(at, all.end(), text);
        if (at == all.end()) return false;
        ++at;
    }
    return true;
}

// Answers the question or notice `h` shows next with `word`, keeping `other` running and real
// time passing (ENet's clock) until it comes up, at most `passes` tries; its text goes to
// h.answered.
void answer_next(GameHarness& h, GameHarness& other, const std::string& word, int passes = 3000) {
    h.driver.call([&h, &other, word, passes] {
        frmAnswer* box = h.app.loaded<frmAnswer>();
        if (box == nullptr && passes > 0) {
            other.run_for(2);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            h.driver.advance(2);
            answer_next(h, other, word, passes - 1);
            return;
        }
        ASSERT_NE(box, nullptr) << "no question was asked";
        h.answered.push_back(h.game.Answer_Text);
        for (int i = 0; i <= 3; ++i) {
            if (word == frmAnswer::Button_Word(i)) h.driver.click(box->imgButton[i]);
        }
        h.driver.advance(100);
    });
}

class NetworkWindowsTest : public ::testing::Test {
protected:
    NetworkWindowsTest() {
        pair.host.game.Test_Level = 0;
        pair.client.game.Test_Level = 0;
    }

    // The set-up menu's "host" or "join": the main window's network start opens the window.
    void choose_game_type(GameHarness& h, int option) {
        frmPlayerSide& menu = h.setup_menu();
        // The traces of the network's steps are written below test level 1.
        h.game.Test_Level = 0;
        h.click(menu.imgPOption[option]);
        h.run_for(50);
    }
    // A button of the host or join window: pressed, released, and its action 300 ms later.
    void press_button(GameHarness& h, platform::ui::Control& button) {
        h.click(button);
        h.run_for(350);
    }
    frmQRVHost* host_window() { return pair.host.app.loaded<frmQRVHost>(); }
    frmQRVJoin* join_window() { return pair.client.app.loaded<frmQRVJoin>(); }

    // The host's session open under the nick "Host".
    void open_host_session() {
        choose_game_type(pair.host, kHostOption);
        ASSERT_NE(host_window(), nullptr) << "the network start opened no host window";
        host_window()->txtHostNick.Text("Host");
        press_button(pair.host, host_window()->imgButton[kStartSession]);
        ASSERT_EQ(host_window()->step(), network::Host_Step::Session_Open) << [this] {
            std::string log;
            for (const std::string& line : pair.host.game.program_log().lines()) {
                log += line + "\n";
            }
            return log;
        }();
        ASSERT_TRUE(pair.host.game.Session_Open);
    }
    std::string host_address() {
        const auto port = network::Network_Of(pair.host.game).session()->local_endpoint().port;
        return "127.0.0.1:" + std::to_string(port);
    }
    // The joiner "Joiner" connects by the host's address and sees its session.
    void connect_by_address() {
        choose_game_type(pair.client, kJoinOption);
        ASSERT_NE(join_window(), nullptr) << "the network start opened no join window";
        join_window()->txtNickName.Text("Joiner");
        join_window()->txtIP.Text(host_address());
        press_button(pair.client, join_window()->imgButton[kConnect]);
        ASSERT_TRUE(pair.run_until(
            [this] { return join_window()->step() != network::Join_Step::Searching; }));
        ASSERT_EQ(join_window()->step(), network::Join_Step::Searched);
        ASSERT_EQ(join_window()->lstSessions.ListCount(), 1);
        EXPECT_EQ(join_window()->lstSessions.List(0), "Host");
        EXPECT_TRUE(join_window()->imgButton[kJoin].Enabled()) << "the first session is chosen";
    }
    // Join pressed: both list both players.
    void join() {
        press_button(pair.client, join_window()->imgButton[kJoin]);
        ASSERT_TRUE(pair.run_until([this] {
            return join_window() != nullptr &&
                   join_window()->step() == network::Join_Step::Joined &&
                   pair.host.game.Player_Count == 2;
        }));
        EXPECT_EQ(join_window()->Label8.Caption(), network::kWaitingForHost);
        EXPECT_EQ(pair.client.game.Player_Side, core::kBritish);
    }
    void meet() {
        open_host_session();
        connect_by_address();
        join();
    }

    NetworkPair pair{NetworkPair::OverEnet{}};
};

TEST_F(NetworkWindowsTest, TheHostStartsANewCampaignAndBothReachPlanning) {
    meet();
    EXPECT_EQ(pair.host.game.Lobby_Players, (std::vector<std::string>{"Host", "Joiner"}));
    EXPECT_EQ(host_window()->lblPlayer[1].Caption(), "Host");
    EXPECT_EQ(host_window()->lblPlayer[2].Caption(), "Joiner");
    ASSERT_NE(pair.client.app.loaded<frmQRVCommo>(), nullptr) << "the joiner's radio is shown";

    SCOPED_TRACE("the host's radio comes up once two players are listed");
    pair.host.run_for(1100);
    frmQRVCommo* host_radio = pair.host.app.loaded<frmQRVCommo>();
    ASSERT_NE(host_radio, nullptr);
    EXPECT_TRUE(host_radio->Visible());

    SCOPED_TRACE("a new campaign with the default settings");
    pair.host.click_and_accept_settings(host_window()->imgScenario[1]);
    ASSERT_TRUE(host_window()->imgButton[kStartGame].Enabled());
    press_button(pair.host, host_window()->imgButton[kStartGame]);
    EXPECT_EQ(host_window(), nullptr) << "Start Game unloads the host window";
    ASSERT_TRUE(pair.run_until([this] {
        return pair.client.app.loaded<frmGLevel>() != nullptr && join_window() == nullptr;
    }));
    EXPECT_TRUE(received_in_order(
        pair.client.game, {core::New_Campaign_Message(), core::Set_Side_Message(core::kBritish),
                           core::Session_Message(core::SessionCode::Session_Start)}));
    EXPECT_TRUE(std::any_of(
        pair.client.game.Lobby_Messages.begin(), pair.client.game.Lobby_Messages.end(),
        [](const std::string& text) { return text.rfind("10" + std::string(1, '\xA6'), 0) == 0; }))
        << "the scenario settings arrive";

    SCOPED_TRACE("the joiner accepts the settings");
    pair.client.accept_settings();
    ASSERT_TRUE(pair.run_until([this] {
        return network::Radio_Lines(pair.client.game.state()).size() >= 1 &&
               network::Radio_Lines(pair.host.game.state()).size() >= 1;
    }));
    EXPECT_TRUE(received_in_order(pair.host.game,
                                  {core::Session_Message(core::SessionCode::Settings_Accepted),
                                   core::Ready_To_Play_Message("Joiner")}));
    EXPECT_EQ(network::Radio_Lines(pair.host.game.state()).front(),
              " From Joiner: Ready to Play...");
    EXPECT_EQ(network::Radio_Lines(pair.client.game.state()).front(), " From Host: Let's Play...");

    for (GameHarness* h : {&pair.host, &pair.client}) {
        EXPECT_EQ(h->game.Game_State, core::kStatePlanning);
        EXPECT_EQ(h->game.Current_Week, 1);
    }
    EXPECT_EQ(pair.host.game.Player_Side, core::kGerman);
    EXPECT_EQ(pair.client.game.Player_Side, core::kBritish);

    SCOPED_TRACE("a radio line typed on one computer shows on the other");
    frmQRVCommo* client_radio = pair.client.app.loaded<frmQRVCommo>();
    ASSERT_NE(client_radio, nullptr);
    pair.client.click(client_radio->txtOMsg);
    pair.client.driver.type("Tally ho");
    pair.client.driver.key(13);
    pair.client.run_for(20);
    ASSERT_TRUE(pair.run_until([this] {
        return network::Radio_Lines(pair.host.game.state()).front() == " From Joiner: Tally ho";
    }));
    host_radio = pair.host.app.loaded<frmQRVCommo>();
    ASSERT_NE(host_radio, nullptr);
    EXPECT_EQ(host_radio->lstIMsg.List(0), " From Joiner: Tally ho");
}

// The windows as the players see them once they have met, with the fixed nicks; the joiner's
// address box is emptied, since the host's free port differs from run to run.
TEST_F(NetworkWindowsTest, GoldenPicturesOfTheHostTheJoinerAndTheRadio) {
    meet();
    join_window()->txtIP.Text("");
    SCOPED_TRACE("the radio closed by its close box and shown again from the main menu");
    ASSERT_NE(pair.client.app.loaded<frmQRVCommo>(), nullptr);
    pair.client.click(pair.client.app.loaded<frmQRVCommo>()->imgButton[0]);
    ASSERT_EQ(pair.client.app.loaded<frmQRVCommo>(), nullptr);
    panels::Show_Chat_Window(pair.client.game);
    frmQRVCommo* radio = pair.client.app.loaded<frmQRVCommo>();
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->lstIMsg.List(0), network::kRadioListPrompt);
    pair.client.click(radio->txtOMsg);
    pair.client.driver.type("Good hunting tonight");
    pair.client.driver.key(13);
    pair.client.run_for(20);
    ASSERT_TRUE(pair.run_until(
        [this] { return network::Radio_Lines(pair.host.game.state()).size() == 1; }));
    network::Send_Radio(pair.host.game, "And to you");
    ASSERT_TRUE(pair.run_until(
        [this] { return network::Radio_Lines(pair.client.game.state()).size() == 2; }));
    // The flash is over and the host's radio is up.
    pair.host.run_for(3500);
    pair.client.run_for(3500);

    test_support::Expect_Snapshot(test_support::Window_Area_Picture(pair.host.app, *host_window()),
                                  "network-host-window");
    test_support::Expect_Snapshot(
        test_support::Window_Area_Picture(pair.client.app, *join_window()), "network-join-window");
    test_support::Expect_Snapshot(test_support::Window_Area_Picture(pair.client.app, *radio),
                                  "network-radio");
}

TEST_F(NetworkWindowsTest, TheJoinerLeavesByItsCloseBox) {
    meet();
    pair.client.driver.click(join_window()->imgButton[kCloseBox]);
    answer_next(pair.client, pair.host, "Yes");
    pair.client.run_for(600);
    EXPECT_EQ(pair.client.answered, std::vector<std::string>{network::kQuitSessionQuestion});
    EXPECT_EQ(join_window(), nullptr);
    EXPECT_EQ(pair.client.game.Game_Mode, core::kModeNone);
    EXPECT_NE(pair.client.app.loaded<frmPlayerSide>(), nullptr) << "the set-up menu is back";
    ASSERT_TRUE(pair.run_until([this] { return pair.host.game.Game_Mode == core::kModeNone; }));
    EXPECT_TRUE(
        received_in_order(pair.host.game, {core::Session_Message(core::SessionCode::Leave_Game)}));
    EXPECT_EQ(host_window(), nullptr) << "Quit This Game unloads the host window";
    EXPECT_EQ(pair.host.app.loaded<frmQRVCommo>(), nullptr);
}

TEST_F(NetworkWindowsTest, TheHostLeavesThroughQuitThisGame) {
    meet();
    panels::Quit_This_Game(pair.host.game);
    pair.host.run_for(50);
    EXPECT_EQ(host_window(), nullptr);
    EXPECT_EQ(pair.host.app.loaded<frmQRVCommo>(), nullptr);
    ASSERT_TRUE(pair.run_until([this] { return pair.client.game.Game_Mode == core::kModeNone; }));
    EXPECT_EQ(join_window(), nullptr);
    EXPECT_EQ(pair.client.app.loaded<frmQRVCommo>(), nullptr);
}

TEST_F(NetworkWindowsTest, ASessionThatCannotOpenIsReportedAndStepOneStays) {
    // Another program holds the port the host asks for.
    open_host_session();
    const std::uint16_t taken =
        network::Network_Of(pair.host.game).session()->local_endpoint().port;
    choose_game_type(pair.client, kHostOption);
    frmQRVHost* second = pair.client.app.loaded<frmQRVHost>();
    ASSERT_NE(second, nullptr);
    network::Network_Of(pair.client.game).set_host_port(taken);
    second->txtHostNick.Text("Second");
    pair.client.driver.click(second->imgButton[kStartSession]);
    answer_next(pair.client, pair.host, "OK");
    pair.client.run_for(600);
    ASSERT_EQ(pair.client.answered, std::vector<std::string>{network::kCannotHost});
    EXPECT_EQ(second->step(), network::Host_Step::Setup);
    EXPECT_FALSE(pair.client.game.Session_Open);
    EXPECT_EQ(second->txtHostNick.Text(), "Second") << "what the player typed stays";
    EXPECT_TRUE(second->imgButton[kStartSession].Visible());
}

TEST_F(NetworkWindowsTest, ASearchThatFindsNothingSaysSoAndListsNothing) {
    choose_game_type(pair.client, kJoinOption);
    ASSERT_NE(join_window(), nullptr);
    // Nobody listens on this port of 127.0.0.1.
    join_window()->txtIP.Text("127.0.0.1:9");
    pair.client.driver.click(join_window()->imgButton[kConnect]);
    answer_next(pair.client, pair.host, "OK");
    pair.client.run_for(100);
    EXPECT_EQ(pair.client.answered, std::vector<std::string>{network::kCannotFindHost});
    EXPECT_EQ(join_window()->lstSessions.ListCount(), 0);
    EXPECT_FALSE(join_window()->imgButton[kJoin].Enabled());
    EXPECT_FALSE(join_window()->imgButton[kConnect].Enabled()) << "Connect works once";
}

TEST_F(NetworkWindowsTest, AStartedSessionTakesNoNewPlayers) {
    open_host_session();
    network::Network_Of(pair.host.game).session()->set_started(true);
    connect_by_address();
    pair.client.driver.click(join_window()->imgButton[kJoin]);
    answer_next(pair.client, pair.host, "OK");
    pair.client.run_for(100);
    EXPECT_EQ(pair.client.answered, std::vector<std::string>{network::kNoNewPlayers});
    EXPECT_EQ(join_window()->step(), network::Join_Step::Spent);
}

}  // namespace
}  // namespace frontend
