// The two worlds the session tests run in, ENet over 127.0.0.1 and the in-memory network on a
// virtual clock, and a pump that polls sessions side by side with every loop bounded in passes
// and in real time.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/enet_transport.h"
#include "platform/net/memory_transport.h"
#include "platform/net/session.h"

namespace platform::net::testing {

inline constexpr std::int64_t kRealTimeLimitMs = 20000;
inline constexpr int kPassLimit = 400000;

// Where sessions live: how transports are made and how time passes between two passes.
class NetWorld {
public:
    virtual ~NetWorld() = default;
    virtual std::string name() const = 0;
    virtual std::unique_ptr<Transport> transport(const TransportSettings& settings) = 0;
    // Time passes between two passes of a pump: a millisecond of the virtual clock, or a short
    // real sleep when nothing happened.
    virtual void pass(bool idle) = 0;
    // A program's frame between two passes of its loop: `ms` of the world's time go by.
    virtual void frame(std::int64_t ms) = 0;
    virtual std::int64_t now_ms() const = 0;
    // Cuts every link silently, where the world can.
    virtual bool cut() { return false; }
};

class MemoryWorld final : public NetWorld {
public:
    std::string name() const override { return "memory"; }
    std::unique_ptr<Transport> transport(const TransportSettings& settings) override {
        return std::make_unique<MemoryTransport>(m_network, settings);
    }
    void pass(bool) override { ++m_now; }
    void frame(std::int64_t ms) override { m_now += ms; }
    void jump(std::int64_t ms) { m_now += ms; }
    std::int64_t now_ms() const override { return m_now; }
    bool cut() override {
        m_network.cut();
        return true;
    }

private:
    std::int64_t m_now = 1000;
    MemoryNetwork m_network{[this] { return m_now; }};
};

class EnetWorld final : public NetWorld {
public:
    std::string name() const override { return "enet"; }
    std::unique_ptr<Transport> transport(const TransportSettings& settings) override {
        return std::make_unique<EnetTransport>(settings);
    }
    void pass(bool idle) override {
        if (idle) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    void frame(std::int64_t ms) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    std::int64_t now_ms() const override { return steady_milliseconds(); }
};

inline std::unique_ptr<NetWorld> make_world(const std::string& name) {
    if (name == "memory") return std::make_unique<MemoryWorld>();
    return std::make_unique<EnetWorld>();
}

// One session and every event it has given so far.
struct Side {
    Side(NetWorld& world, const TransportSettings& settings, SessionOptions options)
        : session(world.transport(settings), options) {}

    Session session;
    std::vector<Event> events;
    bool paused = false;  // a paused side is not polled: its program has stopped

    std::vector<Event> of(EventKind kind) const {
        std::vector<Event> found;
        for (const Event& event : events) {
            if (event.kind == kind) found.push_back(event);
        }
        return found;
    }
    std::size_t count(EventKind kind) const {
        std::size_t found = 0;
        for (const Event& event : events) found += event.kind == kind ? 1 : 0;
        return found;
    }
    bool has(EventKind kind) const { return count(kind) > 0; }
};

// Polls every side that is not paused once a pass until `done` holds; false when the pass or
// time limit came first.
inline bool pump_until(NetWorld& world, const std::vector<Side*>& sides,
                       const std::function<bool()>& done) {
    const std::int64_t start = steady_milliseconds();
    for (int pass = 0; pass < kPassLimit; ++pass) {
        if (done()) return true;
        if (steady_milliseconds() - start > kRealTimeLimitMs) break;
        bool idle = true;
        for (Side* side : sides) {
            if (side->paused) continue;
            if (auto event = side->session.poll()) {
                side->events.push_back(std::move(*event));
                idle = false;
            }
        }
        world.pass(idle);
    }
    return done();
}

// Polls for `ms` of the world's time.
inline void pump_for(NetWorld& world, const std::vector<Side*>& sides, std::int64_t ms) {
    const std::int64_t until = world.now_ms() + ms;
    pump_until(world, sides, [&] { return world.now_ms() >= until; });
}

}  // namespace platform::net::testing
