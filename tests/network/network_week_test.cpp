// A host and a client of one network game play week 1 headless over a real session: the British
// player plans the week's raids on the client with the raid planner, the German player places
// flak, moves a Gruppe and rests another on the host, both leave planning, the host flies the
// night with German orders and the week turns on both. Every message goes through the session
// and the pump into Receive_Message. After every pulse the client shows the host's flights,
// clock and weather; the strengths the host sends arrive whole; after the roll-over the two
// saved games agree but for a few lines, each with its reason; the client sends only its
// player's orders and neither side refuses anything. The stream is stored and compared; the same
// week is played once more over ENet on 127.0.0.1.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../simulation/night_transcript.h"
#include "../support/campaign_driver.h"
#include "../support/network_week.h"
#include "core/game.h"
#include "core/save_game_text.h"
#include "platform/net/enet_transport.h"

namespace network {
namespace {

namespace util = simulation::testing_util;
namespace net = platform::net;
using test_support::Lines_Of;
using test_support::WeekPair;

// What the client shows of the host's night: every flight on the map whose position the host
// has sent (a flight that took off this pulse is sent after it), the clock and the weather.
void Expect_Night_Mirrored(core::Game& host, core::Game& client, std::set<int>& flying) {
    EXPECT_EQ(client.Game_Hour, host.Game_Hour);
    EXPECT_EQ(client.Game_Minute, host.Game_Minute);
    EXPECT_EQ(client.Illumination, host.Illumination);
    EXPECT_EQ(client.High_Clouds, host.High_Clouds);
    EXPECT_EQ(client.Low_Clouds, host.Low_Clouds);
    EXPECT_EQ(client.Moon_Phase, host.Moon_Phase);
    std::set<int> now_flying;
    for (int slot : core::kMissionSlots) {
        const core::Mission& h = host.Missions[slot];
        const core::Mission& c = client.Missions[slot];
        if (h.Activity <= 0) continue;
        now_flying.insert(slot);
        if (!flying.contains(slot)) continue;
        SCOPED_TRACE("mission " + std::to_string(slot));
        EXPECT_EQ(c.X, std::nearbyint(h.X));
        EXPECT_EQ(c.Y, std::nearbyint(h.Y));
        EXPECT_EQ(c.Side, h.Side);
        EXPECT_EQ(c.Mission_Type, h.Mission_Type);
    }
    flying = std::move(now_flying);
}

void Expect_Strengths_Equal(core::Game& host, core::Game& client, int unit) {
    SCOPED_TRACE("unit " + std::to_string(unit));
    for (int g : core::kGroups) {
        EXPECT_EQ(client.Units[unit].AC_Ready[g], host.Units[unit].AC_Ready[g]);
        EXPECT_EQ(client.Units[unit].AC_In_Repair[g], host.Units[unit].AC_In_Repair[g]);
    }
}

// Plays week 1 on the pair, checking as it goes; the stream it carried.
void Play_Network_Week(WeekPair& pair) {
    core::Game& host = pair.host();
    core::Game& client = pair.client();
    test_support::Plan_Week(pair);
    if (::testing::Test::HasFatalFailure()) return;
    pair.carry_all();
    for (int slot : core::kBritishRaids) {
        SCOPED_TRACE("raid " + std::to_string(slot));
        EXPECT_EQ(host.Missions[slot].Mission_Type, client.Missions[slot].Mission_Type);
        EXPECT_EQ(host.Missions[slot].Target, client.Missions[slot].Target);
        EXPECT_EQ(host.Missions[slot].Aircraft, client.Missions[slot].Aircraft);
        EXPECT_EQ(host.Missions[slot].Unit_Count, client.Missions[slot].Unit_Count);
    }
    EXPECT_GT(host.Missions[core::kBritishRaids.first].Mission_Type, 0) << "no raid was planned";
    for (int t : core::kLocations) {
        EXPECT_EQ(client.Targets[t].Flak_Strength, host.Targets[t].Flak_Strength) << "city " << t;
        EXPECT_EQ(client.Targets[t].Based_Unit, host.Targets[t].Based_Unit) << "airfield " << t;
    }
    for (int unit : core::kGermanUnits) {
        EXPECT_EQ(client.Units[unit].Status, host.Units[unit].Status) << "Gruppe " << unit;
        EXPECT_EQ(client.Units[unit].Airfield, host.Units[unit].Airfield) << "Gruppe " << unit;
    }

    // Both leave planning, the client first; the host starts the night.
    pair.client_exits();
    pair.carry_all();
    pair.host_exits();
    pair.carry_all();
    ASSERT_NE(host.Game_State, core::kStatePlanning) << "the host's night did not start";
    ASSERT_NE(client.Game_State, core::kStatePlanning) << "the client's night did not start";
    const std::size_t client_planning_messages = pair.client_types.size();
    std::set<int> flying;

    // The host flies the night with German orders; before each pulse both computers are stepped:
    // the messages carried, the client's own timers run, and the client compared with the host.
    int pulses = 0;
    test_support::Campaign_Options options;
    options.player_side = core::kGerman;
    options.gruppen_per_raid = 2;
    options.before_pulse = [&](core::Game&) {
        pair.carry_all();
        game::Run_Timers(client, 1);
        ++pulses;
        SCOPED_TRACE("pulse " + std::to_string(host.Current_Pulse));
        Expect_Night_Mirrored(host, client, flying);
        for (int unit : pair.strengths_sent) Expect_Strengths_Equal(host, client, unit);
        pair.strengths_sent.clear();
    };
    const test_support::Week_Played played = test_support::Play_Week(host, options);
    pair.carry_all();
    EXPECT_GT(pulses, 20);
    EXPECT_GT(played.sorties, 0) << "no raid flew";
    EXPECT_EQ(played.next_week, played.week + 1);
    EXPECT_EQ(client.Current_Week, host.Current_Week);
    // The client sent its player's planning and the handshake, and at the roll-over its new
    // week's command points; nothing of the host's rules.
    const std::set<int> planning = {0, 40, 41, 42, 43, 44, 45, 46};
    for (std::size_t i = 0; i < pair.client_types.size(); ++i) {
        const int type = pair.client_types[i];
        if (i < client_planning_messages) {
            EXPECT_TRUE(planning.contains(type)) << "the client sent message " << type;
        } else {
            EXPECT_EQ(type, 49) << "the client sent message " << type << " in the night";
        }
    }

    // The roll-over: every unit as strong on the client as on the host, and the saved games equal
    // line for line but for what each computer keeps of its own.
    for (int unit : core::kUnits) Expect_Strengths_Equal(host, client, unit);
    core::GameState host_state = host.state();
    core::GameState client_state = client.state();
    // What the two computers keep apart by design, taken over from the host before comparing.
    const struct {
        const char* what;
        void (*take)(const core::GameState& from, core::GameState& to);
    } kept_apart[] = {
        // The client journals every message it receives, of kind 5 and 6; the host journals the
        // kind-6 messages it sends.
        {"the journal",
         [](const core::GameState& from, core::GameState& to) {
             to.Replay_Count = from.Replay_Count;
             to.Replay_List = from.Replay_List;
         }},
        // The client skips the week's sun times at the roll-over; only the moon, the clouds and
        // the light reach it (220).
        {"sunrise and sunset",
         [](const core::GameState& from, core::GameState& to) {
             to.Sunrise_Time = from.Sunrise_Time;
             to.Sunset_Time = from.Sunset_Time;
         }},
        // The week's summary (160) carries the totals but the client computes only the week's
        // rates from them, not the campaign's.
        {"the campaign's British loss rate",
         [](const core::GameState& from, core::GameState& to) {
             to.British_Loss_Rate = from.British_Loss_Rate;
         }},
        // A raid result (105) carries no week.
        {"the week of each raid result",
         [](const core::GameState& from, core::GameState& to) {
             for (std::size_t r = 1; r < to.Raid_Results.size() && r < from.Raid_Results.size();
                  ++r) {
                 to.Raid_Results[r].Week = from.Raid_Results[r].Week;
             }
         }},
    };
    for (const auto& k : kept_apart) k.take(host_state, client_state);
    const std::vector<std::string> host_lines =
        Lines_Of(core::Game_File_Text(host_state, "Week 2.btl"));
    const std::vector<std::string> client_lines =
        Lines_Of(core::Game_File_Text(client_state, "Week 2.btl"));
    ASSERT_EQ(host_lines.size(), client_lines.size());
    for (std::size_t i = 0; i < host_lines.size(); ++i) {
        EXPECT_EQ(client_lines[i], host_lines[i]) << "line " << i + 1 << " of the saved game";
    }

    EXPECT_EQ(pair.refusals(), std::vector<std::string>{});
}

std::filesystem::path Stored_Stream() {
    return std::filesystem::path(VARNMOOR_TEST_DATA) / "network" / "week1_stream.txt";
}

// The lines of `stream` one side sent, in order.
std::string Sent_By(const std::string& stream, const std::string& side) {
    std::string lines;
    for (const std::string& line : Lines_Of(stream)) {
        if (line.rfind(side + " ", 0) == 0) lines += line + "\n";
    }
    return lines;
}

TEST(NetworkWeek, HostAndClientHoldOneCampaignThroughWeekOne) {
    WeekPair pair;
    Play_Network_Week(pair);

    // The stream is the same every run: a change to what the computers tell each other shows
    // here first.
    const std::filesystem::path stored = Stored_Stream();
    if (util::updating()) {
        std::filesystem::create_directories(stored.parent_path());
        std::ofstream(stored, std::ios::binary) << pair.stream;
    }
    EXPECT_TRUE(util::read_file(stored) == pair.stream)
        << "the stream differs from " << stored << " (VARNMOOR_UPDATE_SNAPSHOTS=1 stores it)";
}

TEST(NetworkWeek, TheSameWeekOverEnetOnLoopback) {
    WeekPair pair([] { return std::make_unique<net::EnetTransport>(); });
    if (::testing::Test::HasFatalFailure()) return;
    Play_Network_Week(pair);

    // What each side sent is what it sent over the in-memory network; only how the two
    // directions interleave may differ.
    const std::string stored = util::read_file(Stored_Stream());
    EXPECT_TRUE(Sent_By(pair.stream, "host") == Sent_By(stored, "host"));
    EXPECT_TRUE(Sent_By(pair.stream, "client") == Sent_By(stored, "client"));
}

}  // namespace
}  // namespace network
