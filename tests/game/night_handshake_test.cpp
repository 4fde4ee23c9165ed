// The network players' end of planning, on a host and a client joined by a session in memory: who
// waits, what the status line says, and that the night starts once, on the host, whoever finishes
// first.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../support/peer_pair.h"
#include "core/game.h"
#include "core/game_messages.h"
#include "core/scenario_settings.h"
#include "core/send_message.h"
#include "core/sound_effects.h"
#include "core/text.h"
#include "game/night_start.h"

namespace game {
namespace {
namespace VARNMOOR_UNITY_ID {

using core::SessionCode;
using test_support::RecordingPeer;

std::string session(SessionCode code) {
    return core::Session_Message(code);
}
const std::string kSep{core::kFieldSeparatorText};
const std::string kNightBegins = "5" + kSep;

std::string status(const char* caption, int32_t color) {
    return std::string(caption) + " " + std::to_string(color);
}

int count_of(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

class NightHandshakeTest : public ::testing::Test, protected test_support::PeerPair {
protected:
    // Nights started by the host so far, by the messages the night's start sends.
    int host_nights() const { return count_of(host_peer.sent_texts(), kNightBegins); }

    // The handshake's calls on one side's window, in order (what is sent is checked apart).
    static std::vector<std::string> handshake_calls(const RecordingPeer& peer) {
        static const std::vector<std::string> kNames = {
            "enable_planning_panel", "set_network_status", "set_timer", "show_planning_cover"};
        std::vector<std::string> kept;
        for (const std::string& call : peer.calls) {
            const std::string name = call.substr(0, call.find(' '));
            if (std::find(kNames.begin(), kNames.end(), name) != kNames.end()) kept.push_back(call);
        }
        return kept;
    }

    // What the client sends, having finished first, by the end of the week's turn: its
    // readiness, then the intelligence coup when that is the week's event it drew (the host
    // marks it taken), the event and its new week's command points.
    std::vector<std::string> after_the_week_turn() {
        std::vector<std::string> sent = {session(SessionCode::Client_Ready)};
        if (host().Intel_Coup == 1) sent.push_back(core::Intel_Coup_Message());
        sent.push_back(core::Week_Event_Message(client().Current_Event));
        sent.push_back(core::British_CP_Message(client().British_Command_Points));
        return sent;
    }

    void forget_calls() {
        host_peer.calls.clear();
        client_peer.calls.clear();
    }
};

TEST_F(NightHandshakeTest, TheClientFinishingFirstWaitsAndTheHostStartsTheNightItself) {
    client_exits();

    EXPECT_EQ(client_peer.sent, (std::vector<std::pair<int32_t, std::string>>{
                                    {core::kKindMessage, session(SessionCode::Client_Ready)}}));
    EXPECT_EQ(client().Planning_Done, 1);
    EXPECT_EQ(handshake_calls(client_peer),
              (std::vector<std::string>{"enable_planning_panel 0",
                                        "set_network_status " + status(game::kHostStillPlanning,
                                                                       game::kWaitingStatusColor),
                                        "set_timer MPStatus 1", "show_planning_cover"}));
    EXPECT_EQ(client().Game_State, core::kStatePlanning);

    forget_calls();
    ASSERT_EQ(deliver(), 1);
    EXPECT_EQ(host().Planning_Done, 1);
    EXPECT_EQ(handshake_calls(host_peer),
              (std::vector<std::string>{
                  "set_network_status " + status(game::kClientReady, game::kReadyStatusColor),
                  "set_timer MPStatus 1"}));

    host_exits();

    EXPECT_EQ(count_of(host_peer.sent_texts(), session(SessionCode::Host_Ready)), 0);
    EXPECT_EQ(host_nights(), 1);
    EXPECT_EQ(host_peer.of("show_planning_cover").size(), 0u);
    // The night's messages reach the client, which answers only the week's turn, with the week's
    // event it drew (and the intelligence coup, when that is the event) and its new week's
    // command points; the host takes them.
    EXPECT_GT(deliver(), 0);
    const int handed = deliver();
    EXPECT_EQ(handed, host().Intel_Coup == 1 ? 3 : 2);
    deliver_all();
    EXPECT_EQ(client().Current_Week, 2);
    EXPECT_EQ(host().Current_Event, client().Current_Event);
    EXPECT_EQ(client_peer.sent_texts(), after_the_week_turn());
}

TEST_F(NightHandshakeTest, TheHostFinishingFirstWaitsUntilTheClientsBeginExecution) {
    host_exits();

    EXPECT_EQ(host_peer.sent, (std::vector<std::pair<int32_t, std::string>>{
                                  {core::kKindMessage, session(SessionCode::Host_Ready)}}));
    EXPECT_EQ(host().Planning_Done, 2);
    EXPECT_EQ(host().Game_State, core::kStatePlanning);
    EXPECT_EQ(handshake_calls(host_peer),
              (std::vector<std::string>{"set_network_status " + status(game::kClientStillPlanning,
                                                                       game::kWaitingStatusColor),
                                        "set_timer MPStatus 1", "show_planning_cover"}));

    forget_calls();
    ASSERT_EQ(deliver(), 1);
    EXPECT_EQ(client().Planning_Done, 2);
    EXPECT_EQ(handshake_calls(client_peer),
              (std::vector<std::string>{
                  "set_network_status " + status(game::kHostReady, game::kReadyStatusColor),
                  "set_timer MPStatus 1"}));

    forget_calls();
    client_exits();

    EXPECT_EQ(client_peer.sent_texts(),
              (std::vector<std::string>{session(SessionCode::Begin_Execution)}));
    // The client stands by without the cover; its Planning_Done stays the host's.
    EXPECT_EQ(
        handshake_calls(client_peer),
        (std::vector<std::string>{"enable_planning_panel 0", "set_network_status Standby... keep",
                                  "set_timer MPStatus 1"}));
    EXPECT_EQ(client().Planning_Done, 2);
    EXPECT_EQ(host_nights(), 0);

    ASSERT_EQ(deliver(), 1);
    EXPECT_EQ(host_nights(), 1);
    EXPECT_EQ(host().Planning_Done, 0);
}

TEST_F(NightHandshakeTest, BothFinishingAtOnceStartOneNightOnTheHost) {
    host_exits();
    client_exits();
    ASSERT_EQ(host().Planning_Done, 2);
    ASSERT_EQ(client().Planning_Done, 1);

    deliver_all();

    EXPECT_EQ(host_nights(), 1);
    EXPECT_EQ(count_of(host_peer.sent_texts(), session(SessionCode::Night_Autosave)), 1);
    // The client heard the host was ready and sent nothing more: the host's night messages carry
    // it on into the next week, where it sends the week's event and its command points.
    EXPECT_EQ(client().Current_Week, 2);
    EXPECT_EQ(client_peer.sent_texts(), after_the_week_turn());
    EXPECT_EQ(client_peer.of("set_network_status").back(),
              status(game::kHostReady, game::kReadyStatusColor));
    EXPECT_EQ(client().Game_State, core::kStatePlanning);
}

TEST_F(NightHandshakeTest, ALateBeginExecutionStartsNoSecondNight) {
    host_exits();
    deliver();
    client_exits();
    deliver();
    ASSERT_EQ(host_nights(), 1);
    const std::size_t sent = host_peer.sent.size();

    // Once more, as a duplicate would come: after the night, and while it runs.
    game::Receive_Planning_Handshake(host(), SessionCode::Begin_Execution);
    host().Game_State = core::kStateNightRunning;
    host().Planning_Done = 2;
    game::Receive_Planning_Handshake(host(), SessionCode::Begin_Execution);

    EXPECT_EQ(host_peer.sent.size(), sent);
}

TEST_F(NightHandshakeTest, TheHostsNightOpensWithTheClientsSessionMessagesThenNightBegins) {
    host().German_Setup = core::kLevelHistorical;
    host().Current_Week = 2;
    client_exits();
    deliver();
    host_exits();

    // Week 2 is a week of the morale check: the host's judgement of the British plan, made now
    // that both plans are final, comes first.
    const auto& sent = host_peer.sent;
    ASSERT_GE(sent.size(), 5u);
    EXPECT_EQ(sent[0].first, core::kKindMessage);
    EXPECT_EQ(sent[0].second.rfind("150" + kSep, 0), 0u) << sent[0].second;
    EXPECT_EQ(std::vector(sent.begin() + 1, sent.begin() + 5),
              (std::vector<std::pair<int32_t, std::string>>{
                  {core::kKindMessage, "0" + kSep + "5" + kSep},
                  {core::kKindMessage, "0" + kSep + "10" + kSep},
                  {core::kKindMessage, "0" + kSep + "100" + kSep},
                  {core::kKindJournalled, "5" + kSep}}));
}

TEST_F(NightHandshakeTest, AMessageForTheOtherEndChangesNothing) {
    const struct {
        const char* name;
        bool to_host;
        SessionCode code;
    } cases[] = {
        {"Client_Ready on the client", false, SessionCode::Client_Ready},
        {"Host_Ready on the host", true, SessionCode::Host_Ready},
        {"Begin_Execution on the client", false, SessionCode::Begin_Execution},
        {"Begin_Execution on a host not waiting", true, SessionCode::Begin_Execution},
        {"Night_Reset is not the handshake's", true, SessionCode::Night_Reset},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::Game& game = c.to_host ? host() : client();
        RecordingPeer& peer = c.to_host ? host_peer : client_peer;
        peer.calls.clear();

        game::Receive_Planning_Handshake(game, c.code);

        EXPECT_EQ(game.Planning_Done, 0);
        EXPECT_EQ(game.Game_State, core::kStatePlanning);
        EXPECT_TRUE(peer.calls.empty());
    }
}

TEST_F(NightHandshakeTest, TheOthersReadyMessageSounds) {
    for (bool to_host : {true, false}) {
        SCOPED_TRACE(to_host);
        test_support::RulesHarness& side = to_host ? host_side : client_side;
        ASSERT_TRUE(core::Init_DirectSound(side.game));
        side.game.Play_Sound = true;
        side.device.clear_calls();
        core::Play_SFX(side.game, game::kReadySound);
        const auto ready_sound = side.device.calls();
        ASSERT_FALSE(ready_sound.empty());
        side.device.clear_calls();

        game::Receive_Planning_Handshake(
            side.game, to_host ? SessionCode::Client_Ready : SessionCode::Host_Ready);

        EXPECT_EQ(side.device.calls(), ready_sound);
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace game
