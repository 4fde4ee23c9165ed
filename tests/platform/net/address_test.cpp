// Typed host addresses: what is parsed, what is refused, and where a session would send.
#include "platform/net/address.h"

#include <gtest/gtest.h>

#include "platform/net/recording_transport.h"
#include "platform/net/session.h"

namespace platform::net {
namespace {
namespace VARNMOOR_UNITY_ID {

using Kind = HostAddress::Kind;

TEST(HostAddressTest, ParsesAddressesNamesAndPorts) {
    const struct {
        const char* typed;
        Kind kind;
        const char* host;
        std::optional<std::uint16_t> port;
        std::uint32_t ipv4;
    } cases[] = {
        {"127.0.0.1", Kind::IPv4, "127.0.0.1", std::nullopt, 0x7F000001},
        {"  127.0.0.1:47615 ", Kind::IPv4, "127.0.0.1", 47615, 0x7F000001},
        // The documentation range, parsed only: no test sends there.
        {"192.0.2.33:1", Kind::IPv4, "192.0.2.33", 1, 0xC0000221},
        {"192.0.2.255:65535", Kind::IPv4, "192.0.2.255", 65535, 0xC00002FF},
        {"::1", Kind::IPv6, "::1", std::nullopt, 0},
        {"[::1]", Kind::IPv6, "::1", std::nullopt, 0},
        {"[::1]:5000", Kind::IPv6, "::1", 5000, 0},
        {"2001:db8::7", Kind::IPv6, "2001:db8::7", std::nullopt, 0},
        {"localhost", Kind::Name, "localhost", std::nullopt, 0},
        {"host:2300", Kind::Name, "host", 2300, 0},
        {"war-room.example.org:47615", Kind::Name, "war-room.example.org", 47615, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string why = "stale";
        const auto parsed = parse_host_address(c.typed, &why);
        ASSERT_TRUE(parsed.has_value()) << why;
        EXPECT_TRUE(why.empty());
        EXPECT_EQ(*parsed, (HostAddress{c.kind, c.host, c.port, c.ipv4}));
    }
}

TEST(HostAddressTest, RefusesWhatIsNoAddressAndSaysWhy) {
    for (const char* typed :
         {"300.1.1.1", "1.2.3", "1.2.3.4.5", "127.0.0.1:0", "127.0.0.1:65536",
          "127.0.0.1:", "127.0.0.1:http", ":47615", "[::1", "[::1]5000", "[127.0.0.1]:80", "::g",
          "bad host", "-lead.example", "a..b", "\xA6name"}) {
        SCOPED_TRACE(typed);
        std::string why;
        EXPECT_FALSE(parse_host_address(typed, &why).has_value());
        EXPECT_FALSE(why.empty());
    }
    std::string why = "stale";
    EXPECT_FALSE(parse_host_address("  ", &why).has_value());
    EXPECT_TRUE(why.empty()) << "an empty text means search, and is no error";
}

TEST(HostAddressTest, LoopbackIsTheWhole127Range) {
    EXPECT_TRUE(is_loopback(0x7F000001));
    EXPECT_TRUE(is_loopback(0x7FFFFFFE));
    EXPECT_FALSE(is_loopback(0x80000001));
    EXPECT_FALSE(is_loopback(kAnyAddress));
    EXPECT_FALSE(is_loopback(kBroadcastAddress));
    EXPECT_EQ(to_string(Endpoint{0xC0000221, 80}), "192.0.2.33:80");
    EXPECT_EQ(to_string(Endpoint{kAnyAddress, kDefaultPort}), "*:47615");
}

TEST(HostAddressTest, ASessionResolvesTypedAddressesToEndpoints) {
    SessionOptions options;
    options.loopback_only = true;
    Session session(std::make_unique<RecordingTransport>(), options);
    const struct {
        const char* typed;
        Failure failure;
        Endpoint endpoint;
    } cases[] = {
        {"127.0.0.1", Failure::None, {kLoopbackAddress, 2300}},
        {"127.0.0.1:5000", Failure::None, {kLoopbackAddress, 5000}},
        // Our transport speaks IPv4: this machine's IPv6 loopback is its IPv4 one.
        {"[::1]:5001", Failure::None, {kLoopbackAddress, 5001}},
        {"localhost", Failure::None, {kLoopbackAddress, 2300}},
        {"2001:db8::7", Failure::BadAddress, {}},
        {"192.0.2.4", Failure::OffLoopback, {}},
        {"", Failure::BadAddress, {}},
        {"1.2.3", Failure::BadAddress, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Endpoint endpoint;
        const Outcome outcome = session.resolve(c.typed, 2300, endpoint);
        EXPECT_EQ(outcome.failure, c.failure) << outcome.detail;
        if (outcome) {
            EXPECT_EQ(endpoint, c.endpoint);
        } else {
            EXPECT_FALSE(outcome.detail.empty());
        }
    }
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::net
