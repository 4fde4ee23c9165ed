// A host and a client of one network game, joined by a link that carries every message through
// Receive_Message: the British raid planned on the client reaches the host, both leave planning,
// the host flies the night and after every pulse the client shows the same flights and clock;
// nothing either sends is refused, and the week turns on both.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "../simulation/night_transcript.h"
#include "../support/busy_night.h"
#include "../support/campaign_driver.h"
#include "../support/rules_harness.h"
#include "core/data_files.h"
#include "core/game.h"
#include "core/questions.h"
#include "game/night_driver.h"
#include "game/night_start.h"
#include "game/pulse.h"
#include "map/orders/raid_planner.h"
#include "network/receive_message.h"

namespace network {
namespace {

// One end of the link: everything sent waits here until the test hands it on.
class LinkEnd : public test_support::RecordingViews {
public:
    std::deque<std::pair<int32_t, std::string>> outbox;
    void send_to_peer(int32_t kind, const std::string& text) override {
        outbox.emplace_back(kind, text);
    }
};

class NetworkNight : public ::testing::Test {
protected:
    NetworkNight() : host_side(options("host")), client_side(options("client")) {
        set_up(host(), host_link, core::kModeHost, core::kGerman);
        set_up(client(), client_link, core::kModeClient, core::kBritish);
    }

    core::Game& host() { return host_side.game; }
    core::Game& client() { return client_side.game; }

    // Hands on everything waiting, both ways, until nothing waits.
    void deliver() {
        for (int round = 0; round < 100; ++round) {
            auto to_client = std::exchange(host_link.outbox, {});
            auto to_host = std::exchange(client_link.outbox, {});
            if (to_client.empty() && to_host.empty()) return;
            for (const auto& [kind, text] : to_client) {
                stream += "host " + std::to_string(kind) + " " + transcript_line(text) + "\n";
                EXPECT_TRUE(Receive_Message(client(), kind, text, "host")) << text.substr(0, 60);
            }
            for (const auto& [kind, text] : to_host) {
                stream += "client " + std::to_string(kind) + " " + transcript_line(text) + "\n";
                EXPECT_TRUE(Receive_Message(host(), kind, text, "client")) << text.substr(0, 60);
            }
        }
        ADD_FAILURE() << "the link never fell quiet";
    }

    static test_support::HarnessOptions options(const char* tag) {
        test_support::HarnessOptions o;
        o.scripted_answers = true;
        o.tag = tag;
        return o;
    }

    static void set_up(core::Game& game, LinkEnd& link, int mode, int side) {
        core::Data_File_IO(game, core::kLoadAircraftFile);
        game::Start_New_Game(game);
        game.Game_Mode = static_cast<int16_t>(mode);
        game.Player_Side = static_cast<int16_t>(side);
        game.AI_Side = 0;
        game.Test_Level = 2;
        link.install(game);
    }

    static std::string transcript_line(const std::string& text) {
        namespace util = simulation::testing_util;
        return util::readable(util::masked(text));
    }

    // Every message carried, in order: who sent it, its kind and its text.
    std::string stream;
    test_support::RulesHarness host_side;
    test_support::RulesHarness client_side;
    LinkEnd host_link;
    LinkEnd client_link;
};

// The handshake in each order: one night, started on the host and told to the client.
class Handshake : public NetworkNight {
protected:
    void leave_planning(test_support::RulesHarness& side) {
        side.scripted.answers = {core::kAnswerYes};
        game::Exit_Planning(side.game);
    }
    void expect_one_night() {
        // The stream is written readable: the separator as UTF-8.
        const std::string night_begins = "host 6 5\xC2\xA6\n";
        std::size_t starts = 0;
        for (std::size_t at = stream.find(night_begins); at != std::string::npos;
             at = stream.find(night_begins, at + 1)) {
            ++starts;
        }
        EXPECT_EQ(starts, 1u) << stream;
    }
};

TEST_F(Handshake, ClientFirst) {
    leave_planning(client_side);
    deliver();
    leave_planning(host_side);
    deliver();
    expect_one_night();
}

TEST_F(Handshake, HostFirst) {
    leave_planning(host_side);
    deliver();
    leave_planning(client_side);
    deliver();
    expect_one_night();
}

TEST_F(Handshake, BothInOnePass) {
    leave_planning(host_side);
    leave_planning(client_side);
    deliver();
    expect_one_night();
}

TEST_F(NetworkNight, TheClientMirrorsTheHostsNight) {
    // The British player plans a raid on a city with every squadron that may fly it.
    ASSERT_EQ(map::Create_Raid(client()), map::Create_Result::Created);
    const int slot = client().Current_Mission;
    map::Set_Mission_Type(client(), slot, core::kMissionMainForce);
    map::Choose_Target(client(), slot, 3);
    for (int unit : core::kBritishUnits) {
        if (map::Squadron_Eligible(client(), unit, slot))
            map::Assign_Squadron(client(), slot, unit);
    }
    map::End_MissionPlanning(client());
    deliver();
    EXPECT_EQ(host().Missions[slot].Target, 3);
    EXPECT_EQ(host().Missions[slot].Aircraft, client().Missions[slot].Aircraft);
    EXPECT_EQ(host().Missions[slot].Unit_Count, client().Missions[slot].Unit_Count);

    // Both leave planning; the host starts the night.
    client_side.scripted.answers = {core::kAnswerYes};
    game::Exit_Planning(client());
    deliver();
    host_side.scripted.answers = {core::kAnswerYes};
    game::Exit_Planning(host());
    deliver();
    ASSERT_NE(host().Game_State, core::kStatePlanning) << "the host's night did not start";

    // The German player sends two Gruppen against every raid radar plots.
    test_support::Busy_Night_Orders orders(2);
    const game::Pulse_Hook german_orders = [&orders](core::Game& g) {
        g.Game_Speed = test_support::kDriverGameSpeed;
        orders(g);
    };
    const int week = host().Current_Week;
    int raid_flying = 0;
    int sorties_flying = 0;
    for (int events = 0; host().Current_Week == week && events < 5000; ++events) {
        if (game::Run_Timers(host(), 1, german_orders) == 0) break;
        deliver();
        if (host().Current_Week != week) break;
        SCOPED_TRACE("pulse " + std::to_string(host().Current_Pulse));
        EXPECT_EQ(client().Game_Hour, host().Game_Hour);
        EXPECT_EQ(client().Game_Minute, host().Game_Minute);
        EXPECT_EQ(client().Illumination, host().Illumination);
        const core::Mission& h = host().Missions[slot];
        const core::Mission& c = client().Missions[slot];
        if (h.Activity > 0) {
            ++raid_flying;
            EXPECT_EQ(c.X, std::nearbyint(h.X));
            EXPECT_EQ(c.Y, std::nearbyint(h.Y));
        }
        for (int sortie : core::kGermanUnits) {
            const core::Mission& hs = host().Missions[sortie];
            if (hs.Activity <= 0) continue;
            ++sorties_flying;
            EXPECT_EQ(client().Missions[sortie].X, std::nearbyint(hs.X)) << "sortie " << sortie;
            EXPECT_EQ(client().Missions[sortie].Y, std::nearbyint(hs.Y)) << "sortie " << sortie;
        }
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(raid_flying, 0) << "the raid never flew";
    EXPECT_GT(sorties_flying, 0) << "no Gruppe flew";
    EXPECT_EQ(host().Current_Week, week + 1);
    EXPECT_EQ(client().Current_Week, week + 1);
    // The stream is the same every run: a change to what the computers tell each other shows
    // here first.
    namespace util = simulation::testing_util;
    const std::filesystem::path stored =
        std::filesystem::path(VARNMOOR_TEST_DATA) / "network" / "week1_stream.txt";
    if (util::updating()) {
        std::filesystem::create_directories(stored.parent_path());
        std::ofstream(stored, std::ios::binary) << stream;
    }
    EXPECT_TRUE(util::read_file(stored) == stream)
        << "the stream differs from " << stored << " (VARNMOOR_UPDATE_SNAPSHOTS=1 stores it)";

    // The week's results reached the client: every unit as strong as on the host.
    for (int unit : core::kUnits) {
        SCOPED_TRACE("unit " + std::to_string(unit));
        for (int g : core::kGroups) {
            EXPECT_EQ(client().Units[unit].AC_Ready[g], host().Units[unit].AC_Ready[g]);
            EXPECT_EQ(client().Units[unit].AC_In_Repair[g], host().Units[unit].AC_In_Repair[g]);
        }
    }
}

}  // namespace
}  // namespace network
