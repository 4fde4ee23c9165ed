// A network week headless: a host and a client joined by a real session (in memory, or ENet on
// 127.0.0.1), a pump that carries every message through the sessions into Receive_Message and
// records the stream, and week 1 planned on both computers through each player's own order
// procedures. For the network week test and its benchmark.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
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
#include "core/game_messages.h"
#include "core/records.h"
#include "core/save_game.h"
#include "core/send_message.h"
#include "core/utilities.h"
#include "game/load_game.h"
#include "map/orders/raid_planner.h"
#include "map/orders/raid_selection.h"
#include "network/game_transfer.h"
#include "network/message_parser.h"
#include "network/network_session.h"
#include "panels/logic/flak_and_repair.h"
#include "panels/logic/info_window.h"
#include "panels/logic/replacement_orders.h"
#include "panels/logic/unit_and_raid_panels.h"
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
    // The host plays `host_side_played` (the German side unless said).
    explicit WeekPair(int host_side_played = core::kGerman, Pair_Start start = Pair_Start::Started)
        : PeerPair(host_side_played, start) {}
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

// A new raid planned in the raid planner on the British player's computer: its type, target and
// up to `squadrons` squadrons that may fly it. The slot, or 0 when the planner refuses.
inline int Plan_Raid(core::Game& british, int type, int target, int squadrons) {
    if (british.British_Command_Points < kRaidCommandPoints) return 0;
    if (map::Create_Raid(british) != map::Create_Result::Created) return 0;
    const int slot = british.Current_Mission;
    map::Set_Mission_Type(british, slot, type);
    map::Choose_Target(british, slot, target);
    int linked = 0;
    for (int unit : core::kBritishUnits) {
        if (linked == squadrons) break;
        if (map::Squadron_Eligible(british, unit, slot) &&
            map::Assign_Squadron(british, slot, unit))
            ++linked;
    }
    return slot;
}

// The squadrons flying raid `slot`, in unit order.
inline std::vector<int> Squadrons_Of(const core::Game& game, int slot) {
    std::vector<int> units;
    for (int unit : core::kBritishUnits) {
        if (game.Units[unit].Assigned_Mission == slot) units.push_back(unit);
    }
    return units;
}

// The week's planning on both computers, each through its own player's order procedures. The
// British player plans the raids of the campaign script in the raid planner, moves a waypoint of
// the first and puts its take-off back a pulse, takes one squadron off it and stands another
// down; plans a raid of one squadron and stands that squadron down too (the raid is cleared and
// its points come back); plans a raid and cancels it. The German player adds two guns to the first
// city and takes one away again, moves a Gruppe to a free airfield and stands another down to
// rest.
inline void Plan_Week(WeekPair& pair) {
    core::Game& british = pair.british();
    int first = 0;
    for (const Scripted_Raid& raid : Weekly_Raids(british)) {
        const int slot = Plan_Raid(british, raid.type, raid.target, raid.squadrons);
        if (first == 0) first = slot;
    }
    ASSERT_NE(first, 0) << "no raid was planned";
    core::Mission& raid = british.Missions[first];
    british.Game_State = core::kStateRaidPlanner;
    map::Set_Route_Point(british, first, 12, raid.Waypoint3_X + 13.6F, raid.Waypoint3_Y - 7.3F);
    map::Takeoff_Later(british, first);
    const std::vector<int> squadrons = Squadrons_Of(british, first);
    ASSERT_GE(squadrons.size(), 3u) << "the first raid has too few squadrons";
    map::Remove_Squadron(british, first, squadrons[0]);
    british.Units[squadrons[1]].Status = core::kStatusRest;
    panels::Change_Alert(british, squadrons[1]);

    const int city = Nth_Location(british, core::kKindCity, 2);
    if (const int alone = Plan_Raid(british, core::kMissionMainForce, city, 1)) {
        const std::vector<int> crew = Squadrons_Of(british, alone);
        if (!crew.empty()) {
            british.Units[crew.front()].Status = core::kStatusTraining;
            panels::Change_Alert(british, crew.front());
        }
    }
    if (const int dropped = Plan_Raid(british, core::kMissionMainForce, city, 1)) {
        map::Cancel_Raid(british, dropped);
    }
    british.Current_Mission = static_cast<int16_t>(first);
    map::End_MissionPlanning(british);

    core::Game& german = pair.german();
    german.Selected_Target = static_cast<int16_t>(Nth_Location(german, core::kKindCity, 1));
    panels::imgChangeFlak_Click(german, panels::kAddFlak);
    panels::imgChangeFlak_Click(german, panels::kAddFlak);
    panels::imgChangeFlak_Click(german, panels::kRemoveFlak);
    std::vector<int> gruppen;
    for (int unit : core::kGermanUnits) {
        if (core::Unit_Available(german, unit, core::kGerman) &&
            german.Units[unit].Status == core::kStatusAlert &&
            !core::Has_SingleEngine(german, unit)) {
            gruppen.push_back(unit);
        }
    }
    ASSERT_GE(gruppen.size(), 2u);
    german.Current_Unit = static_cast<int16_t>(gruppen[0]);
    const std::vector<std::string> free = panels::Free_Airfields(german.state());
    ASSERT_FALSE(free.empty());
    panels::cboAirfield_Click(german, 0, free.front());
    german.Units[gruppen[1]].Status = core::kStatusRest;
    panels::Change_Alert(german, gruppen[1]);
}

// The player of `game` busy while the other computer's orders arrive, each through the
// procedure the player's click calls: a city chosen on the map and shown in the information
// panel (another each week, so that it is not always the city an order names), one of the
// player's own units shown with its replacement panel open, and the next raid shown. A case that
// read this player's selection instead of what the message names would show.
inline void Keep_Player_Busy(core::Game& game) {
    int cities = 0;
    for (int t : core::kLocations) cities += game.Targets[t].Kind == core::kKindCity ? 1 : 0;
    if (cities > 0) {
        const int nth = (game.Current_Week * 5 + game.Current_Pulse) % cities + 1;
        game.Selected_Target = static_cast<int16_t>(Nth_Location(game, core::kKindCity, nth));
        panels::City_Info(game);
    }
    for (int unit : core::kUnits) {
        if (!core::Unit_Available(game, unit, game.Player_Side)) continue;
        game.Current_Unit = static_cast<int16_t>(unit);
        panels::Get_Unit(game, unit, 0);
        panels::Open_Replacement_Panel(game, panels::kAddReplacements);
        break;
    }
    map::Next_Raid(game);
}

inline std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace network_week_detail

using network_week_detail::Keep_Player_Busy;
using network_week_detail::Lines_Of;
using network_week_detail::Plan_Raid;
using network_week_detail::Plan_Week;
using network_week_detail::Squadrons_Of;
using network_week_detail::WeekPair;

}  // namespace test_support
