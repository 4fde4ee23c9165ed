// The session's bytes from the other computer are untrusted: every packet round-trips, and every
// cut or padded one is refused whole.
#include "platform/net/session_wire.h"

#include <gtest/gtest.h>

#include <functional>

namespace platform::net::wire {
namespace {
namespace VARNMOOR_UNITY_ID {

const Hello kHello{"tamblest", "Joinnick", "Player"};
const Welcome kWelcome{2, {{1, "Hostnick", "Host"}, {2, "Joinnick", "Player"}}};
const Answer kAnswer{connect_data(7), 42, 0xDEADBEEF, kFlagJoinDisabled | kFlagStarted, 2, 2,
                     "Hostnick"};

// Every packet shorter or longer by a byte than a good one is refused.
void expect_only_whole(const std::string& good,
                       const std::function<bool(std::string_view)>& decodes) {
    ASSERT_TRUE(decodes(good));
    for (std::size_t size = 0; size < good.size(); ++size) {
        EXPECT_FALSE(decodes(std::string_view(good).substr(0, size))) << "cut to " << size;
    }
    EXPECT_FALSE(decodes(good + "x")) << "one byte too many";
}

TEST(SessionWireTest, PacketsRoundTripAndOnlyWholeOnesAreRead) {
    EXPECT_EQ(decode_hello(encode(kHello)), kHello);
    EXPECT_EQ(decode_welcome(encode(kWelcome)), kWelcome);
    EXPECT_EQ(decode_query(encode(Query{connect_data(7), 9})), (Query{connect_data(7), 9}));
    EXPECT_EQ(decode_answer(encode(kAnswer)), kAnswer);

    expect_only_whole(encode(kHello), [](auto p) { return decode_hello(p).has_value(); });
    expect_only_whole(encode(kWelcome), [](auto p) { return decode_welcome(p).has_value(); });
    expect_only_whole(encode(Query{1, 2}), [](auto p) { return decode_query(p).has_value(); });

    // One type is never read as another.
    EXPECT_FALSE(decode_welcome(encode(kHello)));
    EXPECT_FALSE(decode_hello(encode_message(6, "x")));
    EXPECT_FALSE(decode_query(encode(kAnswer)));
    EXPECT_FALSE(packet_type(std::string(1, '\x04')));
    // A welcome names someone and lists the players.
    EXPECT_FALSE(decode_welcome(encode(Welcome{0, kWelcome.players})));
    EXPECT_FALSE(decode_welcome(encode(Welcome{2, {}})));
}

TEST(SessionWireTest, AMessageCarriesItsKindAndEveryByteUpToTheLimit) {
    const std::string bytes("230\xA6 3\xA6\0\xFF", 9);
    EXPECT_EQ(decode_message(encode_message(-6, bytes)), (Message{-6, bytes}));
    EXPECT_EQ(decode_message(encode_message(6, "")), (Message{6, ""}));
    const std::string largest(kMaxMessageBytes, 'L');
    EXPECT_EQ(decode_message(encode_message(5, largest)), (Message{5, largest}));
    EXPECT_EQ(encode_message(5, largest).size(), kMaxPacketBytes);
    EXPECT_FALSE(decode_message(encode_message(5, largest + "!")));
    EXPECT_FALSE(decode_message(encode_message(5, "x").substr(0, kMessageHeaderBytes - 1)));
}

TEST(SessionWireTest, AnAnswerOfALaterVersionWithMoreFieldsIsStillRead) {
    EXPECT_EQ(decode_answer(encode(kAnswer) + "more"), kAnswer);
    const std::string good = encode(kAnswer);
    for (std::size_t size = 0; size < good.size(); ++size) {
        EXPECT_FALSE(decode_answer(std::string_view(good).substr(0, size))) << "cut to " << size;
    }
}

TEST(SessionWireTest, GoodbyesNameTheRefusalsAndNeverLookLikeATimeout) {
    for (Failure refusal : {Failure::Version, Failure::Started, Failure::Full, Failure::Password}) {
        SCOPED_TRACE(std::string(to_string(refusal)));
        EXPECT_NE(goodbye_for(refusal), 0u);
        EXPECT_EQ(refusal_of(goodbye_for(refusal)), refusal);
    }
    EXPECT_EQ(refusal_of(static_cast<std::uint32_t>(Goodbye::Leave)), Failure::Unreachable);
    EXPECT_EQ(refusal_of(12345), Failure::Unreachable);
    EXPECT_NE(goodbye_for(Failure::None), 0u);
}

}  // namespace VARNMOOR_UNITY_ID
}  // namespace
}  // namespace platform::net::wire
