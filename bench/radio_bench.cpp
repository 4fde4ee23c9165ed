// A radio line from the joiner to its host over ENet on 127.0.0.1, in the game's own session:
// sent as the radio sends it, carried by both pumps and listed in the host's radio history. The
// time from the send to the line in the host's list, with both sides polled without pause (the
// windowed game adds at most the loop's pump interval; network_smoke measures that).
#include <benchmark/benchmark.h>

#include <string>

#include "core/game.h"
#include "network/network_session.h"
#include "network/radio.h"
#include "network/session_steps.h"

namespace {
namespace VARNMOOR_UNITY_ID {

// Every loop is bounded: a line that has not arrived after this many passes fails the run.
constexpr int kPassLimit = 5'000'000;

// Two games of one process joined over ENet, contacting nothing but 127.0.0.1.
struct RadioPair {
    core::Game host;
    core::Game joiner;

    RadioPair() {
        host.Player_Nick = "Host";
        joiner.Player_Nick = "Joiner";
        for (core::Game* game : {&host, &joiner}) {
            network::NetworkSession& network = network::Network_Of(*game);
            platform::net::SessionOptions options = network.options();
            options.loopback_only = true;
            network.set_options(options);
        }
    }

    bool join() {
        network::Initialize_DirectPlay(host);
        if (!network::Host_Session(host, 0)) return false;
        joiner.Host_IP = "127.0.0.1:" +
                         std::to_string(network::Network_Of(host).session()->local_endpoint().port);
        if (!network::Join_Session(joiner)) return false;
        if (!network::Join_Host(joiner, *network::Network_Of(joiner).address())) return false;
        for (int pass = 0;
             pass < kPassLimit && !(host.Player_Count == 2 && joiner.Player_Count == 2); ++pass) {
            network::Network_Of(joiner).pump_one();
            network::Network_Of(host).pump_one();
        }
        // Radio lines go out in a network game only.
        host.Game_Mode = core::kModeHost;
        joiner.Game_Mode = core::kModeClient;
        return host.Player_Count == 2 && joiner.Player_Count == 2;
    }

    // Sends `text` from the joiner; true once the host lists it.
    bool line(const std::string& text) {
        network::Send_Radio(joiner, text);
        const std::string shown = " From Joiner: " + text;
        for (int pass = 0; pass < kPassLimit; ++pass) {
            network::Network_Of(joiner).pump_one();
            network::Network_Of(host).pump_one();
            const std::vector<std::string> lines = network::Radio_Lines(host.state());
            if (!lines.empty() && lines.front() == shown) return true;
        }
        return false;
    }
};

void BM_RadioLineOverEnetLoopback(benchmark::State& state) {
    RadioPair pair;
    if (!pair.join()) {
        state.SkipWithError("the joiner did not get in");
        return;
    }
    int sent = 0;
    for (auto _ : state) {
        // Each line differs from the one before, so that its arrival shows.
        if (!pair.line("Tally ho " + std::to_string(++sent % 1000))) {
            state.SkipWithError("the line did not arrive");
            break;
        }
    }
    network::Exit_Network(pair.joiner);
    network::Exit_Network(pair.host);
}
BENCHMARK(BM_RadioLineOverEnetLoopback)->Unit(benchmark::kMicrosecond);

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
