// 5,000 game messages in one burst from a joiner to its host: through the in-memory network
// that the game's tests use, and over ENet on 127.0.0.1.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/enet_transport.h"
#include "platform/net/memory_transport.h"
#include "platform/net/session.h"

namespace {
namespace VARNMOOR_UNITY_ID {

using namespace platform::net;

constexpr int kBurst = 5000;
// Every loop is bounded: a burst that has not arrived after this many passes fails the run.
constexpr int kPassLimit = 5'000'000;

SessionOptions loopback_options() {
    SessionOptions options;
    options.loopback_only = true;
    return options;
}

// A host and a joiner in one process, joined; `tick` lets time pass between two passes.
struct Pair {
    Session host;
    Session joiner;
    std::function<void()> tick;

    Pair(std::unique_ptr<Transport> host_transport, std::unique_ptr<Transport> joiner_transport,
         std::function<void()> tick_function)
        : host(std::move(host_transport), loopback_options()),
          joiner(std::move(joiner_transport), loopback_options()),
          tick(std::move(tick_function)) {}

    bool join() {
        HostRequest request{"Hostnick", "Host", "tamblest", kLoopbackAddress, 0};
        if (!host.host(request)) return false;
        const Endpoint at{kLoopbackAddress, host.local_endpoint().port};
        if (!joiner.join(at, {"Joinnick", "Player", "tamblest"})) return false;
        bool joined = false;
        bool added = false;
        for (int pass = 0; pass < kPassLimit && !(joined && added); ++pass) {
            if (auto event = joiner.poll()) joined = joined || event->kind == EventKind::Joined;
            if (auto event = host.poll()) added = added || event->kind == EventKind::PlayerAdded;
            tick();
        }
        return joined && added;
    }

    // Sends the burst and polls until the host has every message; false if it has not.
    bool burst(const std::vector<std::string>& texts) {
        for (const std::string& text : texts) joiner.send(6, text);
        int received = 0;
        for (int pass = 0; pass < kPassLimit && received < kBurst; ++pass) {
            joiner.poll();
            if (auto event = host.poll(); event && event->kind == EventKind::Message) ++received;
            tick();
        }
        return received == kBurst;
    }

    void leave() {
        joiner.close([this] { host.poll(); });
        host.close();
    }
};

std::vector<std::string> burst_texts() {
    std::vector<std::string> texts;
    for (int i = 0; i < kBurst; ++i)
        texts.push_back("110\xA6 " + std::to_string(i) + "\xA6 .5\xA6");
    return texts;
}

void run(benchmark::State& state, Pair& pair) {
    if (!pair.join()) {
        state.SkipWithError("the joiner did not get in");
        return;
    }
    const std::vector<std::string> texts = burst_texts();
    for (auto _ : state) {
        if (!pair.burst(texts)) {
            state.SkipWithError("the burst did not arrive");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kBurst);
    pair.leave();
}

void BM_BurstInMemory(benchmark::State& state) {
    std::int64_t now = 0;
    MemoryNetwork network([&now] { return now; });
    Pair pair(std::make_unique<MemoryTransport>(network),
              std::make_unique<MemoryTransport>(network), [&now] { ++now; });
    run(state, pair);
}
BENCHMARK(BM_BurstInMemory)->Unit(benchmark::kMillisecond);

void BM_BurstOverEnetLoopback(benchmark::State& state) {
    Pair pair(std::make_unique<EnetTransport>(), std::make_unique<EnetTransport>(), [] {});
    run(state, pair);
}
BENCHMARK(BM_BurstOverEnetLoopback)->Unit(benchmark::kMillisecond);

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
