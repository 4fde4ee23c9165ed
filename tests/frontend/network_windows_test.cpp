// Two programs meet through the host and join windows over ENet on 127.0.0.1: the host opens a
// session, the joiner finds it by address and joins, the radio carries lines both ways, a new
// campaign or a saved game brings both to planning, and either leaves by its close box or "Quit
// This Game". Also each refusal of a join, nicks that look like defaults, and the other computer
// falling silent while a question or notice is up.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../support/game_harness.h"
#include "../support/snapshot_picture.h"
#include "../support/window_picture.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/save_game_sample.h"
#include "core/save_game_text.h"
#include "core/text.h"
#include "frontend/frm_answer.h"
#include "frontend/frm_player_side.h"
#include "frontend/frm_qrv_commo.h"
#include "frontend/frm_qrv_host.h"
#include "frontend/frm_qrv_join.h"
#include "frontend/frm_settings.h"
#include "network/game_transfer.h"
#include "network/host_window.h"
#include "network/join_window.h"
#include "network/leave_game.h"
#include "network/network_session.h"
#include "network/radio.h"
#include "network/session_steps.h"
#include "panels/main_menu.h"
#include "panels/main_window/frm_qrv.h"
#include "platform/net/enet_transport.h"
#include "platform/net/session.h"

namespace frontend {
namespace {
namespace VARNMOOR_UNITY_ID {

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

// Types `text` into `h`'s radio and sends it with Enter, as a player does.
void type_on_radio(GameHarness& h, const std::string& text) {
    frmQRVCommo* radio = h.app.loaded<frmQRVCommo>();
    ASSERT_NE(radio, nullptr);
    h.click(radio->txtOMsg);
    h.driver.type(text);
    h.driver.key(13);
    h.run_for(20);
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

// Ends the test program when a test runs past `limit` of real time: a modal window that nobody
// answers keeps the headless loop turning for ever while a session is open.
class HardTimeBound {
public:
    explicit HardTimeBound(std::chrono::seconds limit)
        : m_watch([this, limit] {
              std::unique_lock lock(m_mutex);
              if (m_done.wait_for(lock, limit, [this] { return m_finished; })) return;
              std::cerr << "the test ran past its bound of " << limit.count() << " s\n";
              std::abort();
          }) {}
    ~HardTimeBound() {
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_watch.join();
    }
    HardTimeBound(const HardTimeBound&) = delete;
    HardTimeBound& operator=(const HardTimeBound&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_watch;
};

// Answers the question or notice `text` with `word` once `h` shows it and real time has reached
// `not_before`, keeping `h` running meanwhile (its clock a step behind real time) and nothing
// else: the other program stands still. At most `passes` tries; the text goes to h.answered.
// `then` is queued once the window is answered.
void answer_after(GameHarness& h, const std::string& text, const std::string& word,
                  std::chrono::steady_clock::time_point not_before, std::function<void()> then = {},
                  int passes = 2500) {
    h.driver.call([&h, text, word, not_before, then, passes] {
        frmAnswer* box = h.app.loaded<frmAnswer>();
        const bool shown = box != nullptr && box->Visible() && h.game.Answer_Text == text;
        if ((!shown || std::chrono::steady_clock::now() < not_before) && passes > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            h.driver.advance(2);
            answer_after(h, text, word, not_before, then, passes - 1);
            return;
        }
        ASSERT_TRUE(shown) << "\"" << text << "\" never came up";
        h.answered.push_back(h.game.Answer_Text);
        for (int i = 0; i <= 3; ++i) {
            if (word == frmAnswer::Button_Word(i)) h.driver.click(box->imgButton[i]);
        }
        h.driver.advance(100);
        if (then) then();
    });
}

// A third program that is nothing but a session: it joins the host over ENet on 127.0.0.1,
// serviced whenever the pair's run checks its condition, and once it is in it runs on a thread
// of its own, taking whatever arrives, as another program would: the host never finds it silent
// however long the test keeps the pair busy.
class ThirdComputer {
public:
    ThirdComputer() : m_session(std::make_unique<platform::net::EnetTransport>(), options()) {}
    ~ThirdComputer() {
        m_stop = true;
        if (m_running.joinable()) m_running.join();
    }
    ThirdComputer(const ThirdComputer&) = delete;
    ThirdComputer& operator=(const ThirdComputer&) = delete;

    // Joins the session on 127.0.0.1:`port` as `nick`; true once the host has let it in.
    bool join(NetworkPair& pair, std::uint16_t port, const std::string& nick) {
        const platform::net::JoinRequest request{nick, "Third", network::kSessionPassword};
        if (!m_session.join({platform::net::kLoopbackAddress, port}, request)) return false;
        const bool joined = pair.run_until([this] {
            service();
            return m_session.state() == platform::net::SessionState::Joined;
        });
        // From here the session is the thread's alone.
        if (joined) {
            m_running = std::thread([this] {
                while (!m_stop) {
                    service();
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            });
        }
        return joined;
    }

private:
    void service() {
        for (int event = 0; event < 100 && m_session.poll(); ++event) {
        }
    }

    static platform::net::SessionOptions options() {
        platform::net::SessionOptions options;
        options.protocol_version = network::kProtocolVersion;
        options.loopback_only = true;
        return options;
    }
    platform::net::Session m_session;
    std::atomic<bool> m_stop{false};
    std::thread m_running;
};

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

    // The host's session open under the nick `nick`, with `max_players` typed in its box.
    void open_host_session(const std::string& nick = "Host",
                           const std::string& max_players = network::kDefaultMaxPlayers) {
        choose_game_type(pair.host, kHostOption);
        ASSERT_NE(host_window(), nullptr) << "the network start opened no host window";
        host_window()->txtHostNick.Text(nick);
        host_window()->txtMaxPlayers.Text(max_players);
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
    std::uint16_t host_port() {
        return network::Network_Of(pair.host.game).session()->local_endpoint().port;
    }
    std::string host_address() { return "127.0.0.1:" + std::to_string(host_port()); }
    // The joiner `nick` connects by the host's address and sees the session `host_nick`.
    void connect_by_address(const std::string& nick = "Joiner",
                            const std::string& host_nick = "Host") {
        choose_game_type(pair.client, kJoinOption);
        ASSERT_NE(join_window(), nullptr) << "the network start opened no join window";
        join_window()->txtNickName.Text(nick);
        join_window()->txtIP.Text(host_address());
        press_button(pair.client, join_window()->imgButton[kConnect]);
        ASSERT_TRUE(pair.run_until(
            [this] { return join_window()->step() != network::Join_Step::Searching; }));
        ASSERT_EQ(join_window()->step(), network::Join_Step::Searched);
        ASSERT_EQ(join_window()->lstSessions.ListCount(), 1);
        EXPECT_EQ(join_window()->lstSessions.List(0), host_nick);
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

    // A campaign of `week` in the host's "Saved Games" as `name`, as the saved-game writer
    // writes it; its week's directive names its first city.
    void write_saved_game(const std::string& name, int week) {
        core::GameState state = pair.host.game.state();
        core::Fill_Sample_Campaign(state, week, 2, 10, static_cast<std::uint64_t>(week));
        for (int location : core::kLocations) {
            if (state.Targets[location].Kind != core::kKindCity) continue;
            state.Directive_Target = static_cast<int16_t>(location);
            break;
        }
        const std::filesystem::path path = pair.host.game.data_folder() / "Saved Games" / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << core::Game_File_Text(state, path.string());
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
    EXPECT_TRUE(received_in_order(pair.client.game,
                                  {core::New_Campaign_Message(pair.host.game.Game_Identity),
                                   core::Set_Side_Message(core::kBritish),
                                   core::Session_Message(core::SessionCode::Session_Start)}));
    EXPECT_EQ(pair.client.game.Game_Identity, pair.host.game.Game_Identity)
        << "both computers play one campaign";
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

    SCOPED_TRACE("the joiner plans with no status line: nobody waits on anybody yet");
    const panels::frmQRV& joiner = *pair.client.main_window();
    bool status_shown = false;
    pair.run_until(
        [&] {
            status_shown = status_shown || joiner.lblMPStatus.Visible();
            return false;
        },
        30, 100);
    EXPECT_FALSE(status_shown) << "\"" << joiner.lblMPStatus.Caption() << "\" blinks in planning";
    EXPECT_FALSE(joiner.tmrMPStatus.Enabled());

    for (GameHarness* h : {&pair.host, &pair.client}) {
        EXPECT_EQ(h->game.Game_State, core::kStatePlanning);
        EXPECT_EQ(h->game.Current_Week, 1);
    }
    EXPECT_EQ(pair.host.game.Player_Side, core::kGerman);
    EXPECT_EQ(pair.client.game.Player_Side, core::kBritish);

    SCOPED_TRACE("a radio line typed on one computer shows on the other");
    ASSERT_NO_FATAL_FAILURE(type_on_radio(pair.client, "Tally ho"));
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
    EXPECT_EQ(radio->lstIMsg.visible_rows(), 2) << "the radio's list shows both lines";
    test_support::Expect_Snapshot(test_support::Window_Area_Picture(pair.client.app, *radio),
                                  "network-radio");
}

TEST_F(NetworkWindowsTest, TheHostShowsTheRadioOnceNotAgainWhenAPlayerLeavesAndRejoins) {
    meet();
    pair.host.run_for(1100);
    frmQRVCommo* radio = pair.host.app.loaded<frmQRVCommo>();
    ASSERT_NE(radio, nullptr);
    ASSERT_TRUE(radio->Visible()) << "the second player's arrival shows the host's radio";
    pair.host.click(radio->imgButton[kCloseBox]);
    ASSERT_EQ(pair.host.app.loaded<frmQRVCommo>(), nullptr);

    SCOPED_TRACE("the joiner's program lets go of its session and joins again");
    const std::uint16_t port = host_port();
    network::Clean_Up_DirectPlay(pair.client.game);
    ASSERT_TRUE(pair.run_until([this] { return pair.host.game.Player_Count == 1; }));
    pair.host.run_for(1100);
    EXPECT_EQ(host_window()->lstPlayers.ListCount(), 1);
    network::Initialize_DirectPlay(pair.client.game);
    ASSERT_TRUE(network::Join_Host(pair.client.game, {platform::net::kLoopbackAddress, port}));
    ASSERT_TRUE(pair.run_until([this] { return pair.host.game.Player_Count == 2; }));
    // Two ticks of the player-list timer with both players listed.
    pair.host.run_for(2100);
    EXPECT_EQ(host_window()->lstPlayers.ListCount(), 2);
    EXPECT_EQ(pair.host.app.loaded<frmQRVCommo>(), nullptr) << "the radio came up a second time";
}

// Each way a joiner finds the session closed to it: the notice, and nothing left but the close
// box. A session fills or starts either before the joiner's search (the search already says so)
// or between the search and Join (the host itself refuses).
enum class Closed_By { Third_Player, Start, Other_Version };
struct Refusal {
    const char* name;
    Closed_By cause;
    bool after_search;
    const char* notice;
};
void PrintTo(const Refusal& row, std::ostream* out) {
    *out << row.name;
}
const Refusal kRefusals[] = {
    {"FullWhenSearched", Closed_By::Third_Player, false, network::kJoinDisabled},
    {"FullWhenJoining", Closed_By::Third_Player, true, network::kJoinDisabled},
    {"StartedWhenJoining", Closed_By::Start, true, network::kNoNewPlayers},
    {"AnotherVersion", Closed_By::Other_Version, false, network::kOtherVersion},
};

class NetworkRefusalTest : public NetworkWindowsTest,
                           public ::testing::WithParamInterface<Refusal> {};

TEST_P(NetworkRefusalTest, TheJoinerIsToldWhyAndOnlyTheCloseBoxIsLeft) {
    const Refusal& c = GetParam();
    if (c.cause == Closed_By::Other_Version) {
        // The host's copy speaks another version of the game's protocol.
        network::NetworkSession& network = network::Network_Of(pair.host.game);
        platform::net::SessionOptions options = network.options();
        options.protocol_version = network::kProtocolVersion + 1;
        network.set_options(options);
    }
    open_host_session();
    // The joiner's program started first: its title runs alone for seconds, in which the host,
    // not running, would find a third player who had joined silent.
    pair.client.setup_menu();
    ThirdComputer third;
    const auto close_session = [&] {
        if (c.cause == Closed_By::Third_Player) {
            ASSERT_TRUE(third.join(pair, host_port(), "Third"));
        }
        if (c.cause == Closed_By::Start) {
            network::Network_Of(pair.host.game).session()->set_started(true);
        }
    };
    if (!c.after_search) close_session();
    connect_by_address();
    if (c.after_search) close_session();

    pair.client.driver.click(join_window()->imgButton[kJoin]);
    answer_next(pair.client, pair.host, "OK");
    pair.client.run_for(100);
    EXPECT_EQ(pair.client.answered, std::vector<std::string>{c.notice});
    EXPECT_EQ(join_window()->step(), network::Join_Step::Spent);
    EXPECT_FALSE(join_window()->imgButton[kConnect].Enabled());
    EXPECT_FALSE(join_window()->imgButton[kJoin].Enabled());
    EXPECT_TRUE(join_window()->imgButton[kCloseBox].Visible());
    const std::vector<std::string> players = c.cause == Closed_By::Third_Player
                                                 ? std::vector<std::string>{"Host", "Third"}
                                                 : std::vector<std::string>{"Host"};
    EXPECT_EQ(pair.host.game.Lobby_Players, players) << "the refused joiner is not listed";
}

INSTANTIATE_TEST_SUITE_P(Refusals, NetworkRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& row) {
                             return std::string(row.param.name);
                         });

// A nick that happens to be the formal name the search puts in the join window ("Player") is
// a player like any other, on either side, and the maximum of four in the host's box still
// opens a session of two.
struct Nicks {
    const char* name;
    const char* host;
    const char* joiner;
};
void PrintTo(const Nicks& row, std::ostream* out) {
    *out << row.name;
}
const Nicks kNicks[] = {
    {"JoinerNamedPlayer", "Host", "Player"},
    {"HostNamedPlayer", "Player", "Joiner"},
};

class NetworkNickTest : public NetworkWindowsTest, public ::testing::WithParamInterface<Nicks> {};

TEST_P(NetworkNickTest, TheTypedNicksMeetAndTalk) {
    const Nicks& c = GetParam();
    open_host_session(c.host, "4");
    connect_by_address(c.joiner, c.host);
    join();
    const std::vector<std::string> both{c.host, c.joiner};
    EXPECT_EQ(pair.host.game.Lobby_Players, both);
    EXPECT_EQ(pair.client.game.Lobby_Players, both);
    EXPECT_EQ(pair.client.game.Player_Nick, c.joiner);
    EXPECT_EQ(host_window()->lblPlayer[1].Caption(), c.host);
    EXPECT_EQ(host_window()->lblPlayer[2].Caption(), c.joiner);
    pair.client.run_for(1100);
    ASSERT_EQ(join_window()->lstPlayers.ListCount(), 2);
    EXPECT_EQ(join_window()->lstPlayers.List(1), c.joiner);

    SCOPED_TRACE("a line each way carries its sender's nick");
    ASSERT_NO_FATAL_FAILURE(type_on_radio(pair.client, "Contact"));
    network::Send_Radio(pair.host.game, "Roger");
    ASSERT_TRUE(pair.run_until([this] {
        return !network::Radio_Lines(pair.host.game.state()).empty() &&
               network::Radio_Lines(pair.client.game.state()).size() == 2;
    }));
    EXPECT_EQ(network::Radio_Lines(pair.host.game.state()).front(),
              " From " + std::string(c.joiner) + ": Contact");
    EXPECT_EQ(network::Radio_Lines(pair.client.game.state()).front(),
              " From " + std::string(c.host) + ": Roger");
}

INSTANTIATE_TEST_SUITE_P(Nicks, NetworkNickTest, ::testing::ValuesIn(kNicks),
                         [](const ::testing::TestParamInfo<Nicks>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(NetworkWindowsTest, TheHostSendsASavedGameAndBothReachPlanningInItsWeek) {
    meet();
    // Two names alike in their first hundred characters, and a short one.
    const std::string alike(100, 'W');
    const std::string week_9 = alike + " week 9.btl", week_12 = alike + " week 12.btl";
    write_saved_game(week_9, 9);
    write_saved_game(week_12, 12);
    write_saved_game("Autumn.btl", 5);

    pair.host.click(host_window()->imgScenario[2]);
    platform::ui::ListBox& files = host_window()->File1;
    ASSERT_TRUE(files.Visible());
    ASSERT_EQ(files.ListCount(), 3);
    EXPECT_EQ(files.List(0), "Autumn.btl");
    EXPECT_EQ(files.List(1), week_12) << "a long name is listed whole";
    EXPECT_EQ(files.List(2), week_9);

    SCOPED_TRACE("the week-12 row chosen: the game goes out while the host's settings are up");
    const int row_height = files.row_height();
    pair.host.driver.click_at(files, 10, 2 + row_height + row_height / 2);
    std::string status;
    pair.host.driver.call(
        [this, &status] { status = pair.host.main_window()->lblMPStatus.Caption(); });
    pair.host.accept_settings();
    EXPECT_EQ(status, network::kSendingGameData);
    EXPECT_EQ(pair.host.game.Current_Week, 12) << "the host loaded the row's own file";
    ASSERT_NE(host_window(), nullptr);
    ASSERT_TRUE(host_window()->imgButton[kStartGame].Enabled());

    const std::string sent_name = network::Sendable_Game_File_Name(week_12);
    const std::filesystem::path arrived =
        pair.client.game.data_folder() / "Saved Games" / sent_name;
    ASSERT_TRUE(pair.run_until([&] {
        return pair.client.game.Current_Week == 12 &&
               received_in_order(pair.host.game,
                                 {core::Session_Message(core::SessionCode::Transfer_Done)});
    }));
    EXPECT_TRUE(std::filesystem::exists(arrived));
    EXPECT_TRUE(received_in_order(pair.client.game, {core::Load_Sent_Game_Message(core::kGerman)}));

    SCOPED_TRACE("Start Game: the joiner accepts the settings and both plan week 12");
    press_button(pair.host, host_window()->imgButton[kStartGame]);
    ASSERT_TRUE(pair.run_until([this] { return pair.client.app.loaded<frmGLevel>() != nullptr; }));
    pair.client.accept_settings();
    ASSERT_TRUE(pair.run_until([this] {
        return !network::Radio_Lines(pair.client.game.state()).empty() &&
               !network::Radio_Lines(pair.host.game.state()).empty();
    }));
    for (GameHarness* h : {&pair.host, &pair.client}) {
        EXPECT_EQ(h->game.Game_State, core::kStatePlanning);
        EXPECT_EQ(h->game.Current_Week, 12);
    }
    EXPECT_EQ(pair.host.game.Player_Side, core::kGerman);
    EXPECT_EQ(pair.client.game.Player_Side, core::kBritish);

    SCOPED_TRACE("the British joiner's map marks the week's directive city; the host's does not");
    const int directive = pair.client.game.Directive_Target;
    ASSERT_EQ(pair.client.game.Targets[directive].Kind, core::kKindCity);
    for (GameHarness* h : {&pair.host, &pair.client}) {
        const platform::ui::Picture& icon = h->main_window()->imgTarget[directive].picture();
        const bool marked =
            icon != nullptr &&
            icon == h->app.pictures().file(h->game.install_folder() / "icons" / "city6.bmp");
        EXPECT_EQ(marked, h == &pair.client) << h->game.Player_Nick;
    }
}

// The other computer falls silent while a question or notice is up on this one: the window is
// answered as usual, then the loss is told and the set-up menu comes back; after "Yes" to the
// quit question the game is simply left. The two meet with the usual timeout; once the window
// is up, this side notices a silent peer after 300 ms.
enum class Modal { Quit_Question, Notice };
struct Loss_Under_Modal {
    const char* name;
    bool on_host;
    Modal modal;
    const char* answer;
    bool loss_told;
};
void PrintTo(const Loss_Under_Modal& row, std::ostream* out) {
    *out << row.name;
}
const Loss_Under_Modal kLossesUnderModals[] = {
    {"HostAsksToQuitAndStays", true, Modal::Quit_Question, "No", true},
    {"HostAsksToQuitAndLeaves", true, Modal::Quit_Question, "Yes", false},
    {"HostShowsANotice", true, Modal::Notice, "OK", true},
    {"JoinerAsksToQuitAndStays", false, Modal::Quit_Question, "No", true},
    {"JoinerShowsANotice", false, Modal::Notice, "OK", true},
};

class NetworkLossTest : public NetworkWindowsTest,
                        public ::testing::WithParamInterface<Loss_Under_Modal> {};

TEST_P(NetworkLossTest, ALossWhileAModalWindowIsUpIsToldOnceItIsAnswered) {
    const Loss_Under_Modal& c = GetParam();
    GameHarness& h = c.on_host ? pair.host : pair.client;
    // This side's transport, kept for as long as the pair (and its sessions) lives.
    auto transport = std::make_shared<platform::net::EnetTransport*>(nullptr);
    network::Network_Of(h.game).set_transport_maker([transport] {
        auto made = std::make_unique<platform::net::EnetTransport>();
        *transport = made.get();
        return made;
    });
    meet();
    ASSERT_NE(*transport, nullptr);
    // From here a window left unanswered would keep the loop turning: the test ends by force.
    const HardTimeBound bound(std::chrono::seconds(60));
    h.answered.clear();
    platform::ui::Control& close_box =
        c.on_host ? host_window()->imgButton[kCloseBox] : join_window()->imgButton[kCloseBox];
    const std::string notice = network::kAssignBothSides;
    if (c.modal == Modal::Quit_Question) {
        h.driver.click(close_box);
    } else {
        h.driver.call([&h, notice] { network::Network_Notice(h.game, notice); });
    }
    const std::string first =
        c.modal == Modal::Quit_Question ? std::string(network::kQuitSessionQuestion) : notice;
    const std::string lost = c.on_host ? network::kClientLost : network::kHostLost;
    // Then the loss notice, when it comes, is answered too.
    std::function<void()> then;
    if (c.loss_told) {
        then = [&h, lost] { answer_after(h, lost, "OK", std::chrono::steady_clock::now()); };
    }
    // With the window up, the short timeout; the other program stands still from here, well
    // beyond it, until the window is answered.
    h.driver.call([&h, transport, first, answer = std::string(c.answer), then] {
        platform::net::TransportSettings quick;
        quick.peer_timeout_ms = 300;
        quick.ping_interval_ms = 100;
        (*transport)->set_timeouts(quick);
        answer_after(h, first, answer,
                     std::chrono::steady_clock::now() + std::chrono::milliseconds(1500), then);
    });
    h.run_for(600);

    std::vector<std::string> told{first};
    if (c.loss_told) told.push_back(lost);
    EXPECT_EQ(h.answered, told);
    EXPECT_EQ(h.game.Game_Mode, core::kModeNone);
    EXPECT_EQ(h.app.loaded<frmQRVHost>(), nullptr);
    EXPECT_EQ(h.app.loaded<frmQRVJoin>(), nullptr);
    EXPECT_EQ(h.app.loaded<frmQRVCommo>(), nullptr);
    const frmAnswer* box = h.app.loaded<frmAnswer>();
    EXPECT_TRUE(box == nullptr || !box->Visible()) << "a question is still up";
    const frmPlayerSide* menu = h.app.loaded<frmPlayerSide>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->Visible()) << "the set-up menu is back";
}

INSTANTIATE_TEST_SUITE_P(Losses, NetworkLossTest, ::testing::ValuesIn(kLossesUnderModals),
                         [](const ::testing::TestParamInfo<Loss_Under_Modal>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(NetworkWindowsTest, TheJoinerLeavesByItsCloseBoxAndTheHostIsTold) {
    meet();
    pair.client.driver.click(join_window()->imgButton[kCloseBox]);
    answer_next(pair.client, pair.host, "Yes");
    pair.client.run_for(600);
    EXPECT_EQ(pair.client.answered, std::vector<std::string>{network::kQuitSessionQuestion});
    EXPECT_EQ(join_window(), nullptr);
    EXPECT_EQ(pair.client.game.Game_Mode, core::kModeNone);
    EXPECT_NE(pair.client.app.loaded<frmPlayerSide>(), nullptr) << "the set-up menu is back";
    answer_next(pair.host, pair.client, "OK");
    ASSERT_TRUE(pair.run_until([this] { return pair.host.game.Game_Mode == core::kModeNone; }));
    EXPECT_EQ(pair.host.answered, std::vector<std::string>{network::kClientLeft});
    EXPECT_TRUE(
        received_in_order(pair.host.game, {core::Session_Message(core::SessionCode::Leave_Game)}));
    EXPECT_EQ(host_window(), nullptr) << "Quit This Game unloads the host window";
    EXPECT_EQ(pair.host.app.loaded<frmQRVCommo>(), nullptr);
}

// "Quit This Game" asks first; on "Yes" the joiner is told that the host left, and both are back
// at the set-up menu.
TEST_F(NetworkWindowsTest, TheHostLeavesThroughQuitThisGameAndTheJoinerIsTold) {
    meet();
    pair.host.driver.call([this] { panels::Quit_This_Game(pair.host.game); });
    answer_next(pair.host, pair.client, "Yes");
    pair.host.run_for(600);
    EXPECT_EQ(pair.host.answered,
              std::vector<std::string>{"Are you sure you want to quit this game?"});
    EXPECT_EQ(host_window(), nullptr);
    EXPECT_EQ(pair.host.app.loaded<frmQRVCommo>(), nullptr);
    answer_next(pair.client, pair.host, "OK");
    ASSERT_TRUE(pair.run_until([this] { return pair.client.game.Game_Mode == core::kModeNone; }));
    EXPECT_EQ(pair.client.answered, std::vector<std::string>{network::kHostLeft});
    EXPECT_EQ(join_window(), nullptr);
    EXPECT_EQ(pair.client.app.loaded<frmQRVCommo>(), nullptr);
    const frmPlayerSide* menu = pair.client.app.loaded<frmPlayerSide>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->Visible()) << "the joiner's set-up menu is back";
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

// A test that does not expect the question its game asks (here that the search found nobody)
// fails at once, quoting the question and naming the game's calls that asked it, rather than
// waiting on the window until CTest ends the program.
TEST_F(NetworkWindowsTest, AQuestionTheTestDoesNotAnswerFailsItNamingTheQuestion) {
    choose_game_type(pair.client, kJoinOption);
    ASSERT_NE(join_window(), nullptr);
    join_window()->txtIP.Text("127.0.0.1:9");
    pair.client.driver.click(join_window()->imgButton[kConnect]);
    bool ended = false;
    EXPECT_NONFATAL_FAILURE(
        {
            try {
                pair.run_until([] { return false; });
            } catch (const test_support::UnansweredModal&) {
                ended = true;
            }
        },
        network::kCannotFindHost);
    EXPECT_TRUE(ended) << "the pair ran on";
    const std::string& report = pair.client.unanswered.report();
    EXPECT_NE(report.find("the game \"client\""), std::string::npos) << report;
    EXPECT_NE(report.find("network::Search_Results"), std::string::npos) << report;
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

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace frontend
