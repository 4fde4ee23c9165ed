// Under test, and whenever CI is set, the session contacts nothing but this machine's loopback:
// the recording transport shows every address it was asked to send to.
#include <gtest/gtest.h>

#include "platform/net/recording_transport.h"
#include "platform/net/session.h"
#include "platform/net/session_wire.h"

namespace platform::net {
namespace {
namespace VARNMOOR_UNITY_ID {

constexpr std::uint16_t kVersion = 7;

class LoopbackRuleTest : public ::testing::Test {
protected:
    explicit LoopbackRuleTest(bool loopback_only = true) {
        auto owned = std::make_unique<RecordingTransport>();
        transport = owned.get();
        SessionOptions options;
        options.protocol_version = kVersion;
        options.loopback_only = loopback_only;
        session = std::make_unique<Session>(std::move(owned), options);
    }

    // Polls through the whole search on the recording transport's clock.
    void run_search() {
        for (int step = 0; step < 100 && session->searching(); ++step) {
            transport->advance(50);
            session->poll();
        }
        ASSERT_FALSE(session->searching());
    }

    std::size_t calls_of(TransportCall::Kind kind) const {
        std::size_t count = 0;
        for (const TransportCall& call : transport->calls()) count += call.kind == kind ? 1 : 0;
        return count;
    }

    RecordingTransport* transport = nullptr;  // owned by the session
    std::unique_ptr<Session> session;
};

TEST_F(LoopbackRuleTest, TheSearchUnderTestSendsNothingOffLoopback) {
    ASSERT_TRUE(session->loopback_only());
    ASSERT_TRUE(session->search(""));
    run_search();
    const std::vector<Endpoint> sent_to = transport->destinations();
    // Asked three times, all at 127.0.0.1 on the default port, and no broadcast.
    EXPECT_EQ(sent_to, std::vector<Endpoint>(3, Endpoint{kLoopbackAddress, kDefaultPort}));
    for (const TransportCall& call : transport->calls()) {
        if (call.kind != TransportCall::Kind::Datagram) continue;
        const auto query = wire::decode_query(call.bytes);
        ASSERT_TRUE(query.has_value());
        EXPECT_EQ(query->version, wire::connect_data(kVersion));
    }
}

TEST_F(LoopbackRuleTest, AnAddressOffLoopbackIsRefusedBeforeAnythingIsSent) {
    const struct {
        const char* typed;
        Failure expected;
    } cases[] = {
        {"192.0.2.10", Failure::OffLoopback},
        {"192.0.2.10:47615", Failure::OffLoopback},
        {"0.0.0.0", Failure::OffLoopback},
        // A name lookup would itself leave the machine.
        {"example.com", Failure::OffLoopback},
        {"[2001:db8::1]:5000", Failure::BadAddress},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(session->search(c.typed).failure, c.expected);
        EXPECT_FALSE(session->searching());
    }
    EXPECT_EQ(session->join({0xC000020A, kDefaultPort}, {"Joinnick", "Player", "tamblest"}).failure,
              Failure::OffLoopback);
    EXPECT_TRUE(transport->destinations().empty());
    EXPECT_EQ(calls_of(TransportCall::Kind::Connect), 0u);

    // Loopback in any spelling is asked.
    for (const char* typed : {"127.0.0.1", "localhost:5000", "::1", "[::1]:5001", "127.8.9.10"}) {
        SCOPED_TRACE(typed);
        EXPECT_TRUE(session->search(typed));
    }
    for (const Endpoint& to : transport->destinations())
        EXPECT_TRUE(is_loopback(to)) << to_string(to);
}

TEST_F(LoopbackRuleTest, AHostListensOnLoopbackAndAnswersNobodyElse) {
    HostRequest request{"Hostnick", "Host", "tamblest", kAnyAddress, kDefaultPort};
    request.listen_address = 0xC0000201;  // 192.0.2.1
    EXPECT_EQ(session->host(request).failure, Failure::OffLoopback);
    request.listen_address = kAnyAddress;
    ASSERT_TRUE(session->host(request));
    ASSERT_FALSE(transport->calls().empty());
    EXPECT_EQ(
        transport->calls().back(),
        (TransportCall{TransportCall::Kind::Open, {kLoopbackAddress, kDefaultPort}, 0, 0, {}}));

    const std::string query = wire::encode(wire::Query{wire::connect_data(kVersion), 99});
    transport->push({TransportEvent::Kind::Datagram, 0, 0, {0xC0000209, 5000}, query, {}});
    transport->push({TransportEvent::Kind::Datagram, 0, 0, {kLoopbackAddress, 5000}, query, {}});
    EXPECT_FALSE(session->poll().has_value());
    EXPECT_EQ(transport->destinations(), (std::vector<Endpoint>{{kLoopbackAddress, 5000}}));
}

// Without the rule an empty search also broadcasts; so the rule is what keeps it on loopback.
class NoLoopbackRuleTest : public LoopbackRuleTest {
protected:
    NoLoopbackRuleTest() : LoopbackRuleTest(false) {}
};

TEST_F(NoLoopbackRuleTest, AnEmptySearchInPlayAsksLoopbackFirstThenBroadcasts) {
    if (loopback_only_by_environment()) GTEST_SKIP() << "CI is set: the rule holds regardless";
    ASSERT_FALSE(session->loopback_only());
    ASSERT_TRUE(session->search("", 5000));
    const std::vector<Endpoint> first_round(transport->destinations());
    EXPECT_EQ(first_round,
              (std::vector<Endpoint>{{kLoopbackAddress, 5000}, {kBroadcastAddress, 5000}}));
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::net
