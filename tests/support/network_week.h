// A network week headless: a host and a client joined by a real session (in memory, or ENet on
// 127.0.0.1), a pump that carries every message through the sessions into Receive_Message and
// records the stream, and week 1 planned on both computers through each player's own order
// procedures. For the network week test and its benchmark.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../simulation/night_transcript.h"
#include "campaign_driver.h"
#include "core/game.h"
#include "core/records.h"
#include "map/orders/raid_planner.h"
#include "network/message_parser.h"
#include "network/network_session.h"
#include "panels/logic/flak_and_repair.h"
#include "panels/logic/unit_orders.h"
#include "peer_pair.h"

namespace test_support {

namespace network_week_detail {
namespace util = simulation::testing_util;
namespace net = platform::net;
using network::Network_Of;
using network::NetworkSession;
using network::Parse_Message;
using network::ParsedMessage;
using network::TransportMaker;

// The number that starts a message: its type.
inline int type_of(const std::string& text) {
    ParsedMessage parsed;
    if (Parse_Message(text, parsed)) return -1;
    return parsed.type;
}

// The pair with a record of every message it carried, in order, and a pump that carries until
// everything sent has arrived.
class WeekPair : public PeerPair {
public:
    WeekPair() = default;
    // Over ENet: real time passes between the passes of the pump.
    explicit WeekPair(const TransportMaker& make)
        : PeerPair(make, [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }),
          real_time(true) {}

    // Every message carried: who sent it, its kind and its text, readable.
    std::string stream;
    // The units a strength message (120 to 122) reached the client for since the last check.
    std::set<int> strengths_sent;
    // Messages the client sent by type, for the check that it sends only its player's orders.
    std::vector<int> client_types;

    // Takes what has arrived on each side and hands it on through the session's pump.
    int carry() {
        int handed = 0;
        for (const auto& [game, from] : {std::pair{&client(), "host"}, {&host(), "client"}}) {
            NetworkSession& network = Network_Of(*game);
            for (int taken = 0; taken < 100000; ++taken) {
                std::optional<net::Event> event = network.poll();
                if (!event) break;
                if (event->kind == net::EventKind::Message) {
                    ++handed;
                    note(*game, from, event->message_kind, event->bytes);
                }
                network.handle(*event);
            }
        }
        return handed;
    }

    // Carries until each side has handed on everything the other sent (bounded in passes and,
    // over ENet, in real time).
    void carry_all() {
        const auto start = std::chrono::steady_clock::now();
        for (int pass = 0; pass < 200000; ++pass) {
            carry();
            if (to_client == host_peer.sent.size() && to_host == client_peer.sent.size() &&
                carry() == 0) {
                return;
            }
            if (real_time) {
                if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) break;
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        ADD_FAILURE() << "the link never fell quiet: " << to_client << " of "
                      << host_peer.sent.size() << " to the client, " << to_host << " of "
                      << client_peer.sent.size() << " to the host";
    }

    // The refusals and failed cases either side has logged.
    std::vector<std::string> refusals() {
        std::vector<std::string> found;
        for (core::Game* game : {&host(), &client()}) {
            for (const std::string& line : game->program_log().lines()) {
                if (line.find("Message refused") != std::string::npos ||
                    line.find("ERROR: Process_Message") != std::string::npos) {
                    found.push_back(line);
                }
            }
        }
        return found;
    }

    const bool real_time = false;

private:
    void note(core::Game& game, const char* from, int32_t kind, const std::string& text) {
        stream += std::string(from) + " " + std::to_string(kind) + " " +
                  util::readable(util::masked(text)) + "\n";
        if (&game == &client()) {
            ++to_client;
            const int type = type_of(text);
            if (type >= 120 && type <= 122) {
                ParsedMessage parsed;
                Parse_Message(text, parsed);
                strengths_sent.insert(parsed.number(2));
            }
        } else {
            ++to_host;
            client_types.push_back(type_of(text));
        }
    }

    std::size_t to_client = 0;
    std::size_t to_host = 0;
};

// The week's planning on both computers, each through its own player's order procedures.
inline void Plan_Week(WeekPair& pair) {
    // The British raids of the campaign script, planned in the raid planner.
    core::Game& client = pair.client();
    for (const Scripted_Raid& raid : Weekly_Raids(client)) {
        if (map::Create_Raid(client) != map::Create_Result::Created) break;
        const int slot = client.Current_Mission;
        map::Set_Mission_Type(client, slot, raid.type);
        map::Choose_Target(client, slot, raid.target);
        int linked = 0;
        for (int unit : core::kBritishUnits) {
            if (linked == raid.squadrons) break;
            if (map::Squadron_Eligible(client, unit, slot) &&
                map::Assign_Squadron(client, slot, unit))
                ++linked;
        }
    }
    map::End_MissionPlanning(client);

    // The German orders: two guns more for the first city, a Gruppe moved to a free airfield,
    // another stood down to rest.
    core::Game& host = pair.host();
    host.Selected_Target = static_cast<int16_t>(Nth_Location(host, core::kKindCity, 1));
    panels::imgChangeFlak_Click(host, panels::kAddFlak);
    panels::imgChangeFlak_Click(host, panels::kAddFlak);
    std::vector<int> gruppen;
    for (int unit : core::kGermanUnits) {
        if (core::Unit_Available(host, unit, core::kGerman) &&
            host.Units[unit].Status == core::kStatusAlert) {
            gruppen.push_back(unit);
        }
    }
    ASSERT_GE(gruppen.size(), 2u);
    host.Current_Unit = static_cast<int16_t>(gruppen[0]);
    const std::vector<std::string> free = panels::Free_Airfields(host.state());
    ASSERT_FALSE(free.empty());
    panels::cboAirfield_Click(host, 0, free.front());
    host.Units[gruppen[1]].Status = core::kStatusRest;
    panels::Change_Alert(host, gruppen[1]);
}

inline std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace network_week_detail

using network_week_detail::Lines_Of;
using network_week_detail::Plan_Week;
using network_week_detail::WeekPair;

}  // namespace test_support
