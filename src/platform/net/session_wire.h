// The session's own bytes on the wire: the packets between host and joiner, the search's
// question and answer, and the codes carried in ENet's connect and disconnect data. Every
// decoder checks the whole input and returns nothing for anything malformed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/failure.h"
#include "platform/net/transport.h"

namespace platform::net::wire {

// The session's own format; a joiner of another one is refused before anything else.
inline constexpr std::uint16_t kWireVersion = 1;

// The connect data: our format in the high half, the application's protocol version in the low.
constexpr std::uint32_t connect_data(std::uint16_t application_version) {
    return (std::uint32_t{kWireVersion} << 16) | application_version;
}

// Nicks, formal names, passwords and session names are at most this many bytes.
inline constexpr std::size_t kMaxNameBytes = 255;

// Goodbye codes carried by a disconnect. Never 0: ENet reports a timeout as a disconnect with 0.
enum class Goodbye : std::uint32_t {
    Leave = 0x564E0001,  // an orderly leave
    Version,
    Started,
    Full,
    Password,
    Protocol,  // the other end broke the session's format
};

// The refusal a joiner reads from a goodbye before it was welcomed (Unreachable for a leave or
// an unknown code: the host went away).
Failure refusal_of(std::uint32_t goodbye);
std::uint32_t goodbye_for(Failure refusal);

enum class PacketType : std::uint8_t { Hello = 1, Welcome = 2, Message = 3 };

std::optional<PacketType> packet_type(std::string_view packet);

// Joiner to host, first thing once connected.
struct Hello {
    std::string password;
    std::string nick;
    std::string formal_name;

    friend bool operator==(const Hello&, const Hello&) = default;
};

struct Player {
    std::uint32_t id = 0;
    std::string nick;
    std::string formal_name;

    friend bool operator==(const Player&, const Player&) = default;
};

// Host to joiner: the joiner's id and every player, the host first.
struct Welcome {
    std::uint32_t your_id = 0;
    std::vector<Player> players;

    friend bool operator==(const Welcome&, const Welcome&) = default;
};

// Either way: one message of the application.
struct Message {
    std::int32_t kind = 0;
    std::string bytes;

    friend bool operator==(const Message&, const Message&) = default;
};

std::string encode(const Hello& hello);
std::string encode(const Welcome& welcome);
std::string encode_message(std::int32_t kind, std::string_view bytes);

std::optional<Hello> decode_hello(std::string_view packet);
std::optional<Welcome> decode_welcome(std::string_view packet);
std::optional<Message> decode_message(std::string_view packet);

// The search's question, sent as a loose datagram; `nonce` tells this search's answers from an
// earlier one's.
struct Query {
    std::uint32_t version = 0;
    std::uint32_t nonce = 0;

    friend bool operator==(const Query&, const Query&) = default;
};

inline constexpr std::uint8_t kFlagJoinDisabled = 1;
inline constexpr std::uint8_t kFlagStarted = 2;

// A host's answer. `token` names the hosting session, so that one host found by loopback and by
// broadcast is listed once. Fields are laid out so that a host of another version can still be
// read and listed as such.
struct Answer {
    std::uint32_t version = 0;
    std::uint32_t nonce = 0;
    std::uint32_t token = 0;
    std::uint8_t flags = 0;
    std::uint8_t player_count = 0;
    std::uint8_t max_players = 0;
    std::string name;

    friend bool operator==(const Answer&, const Answer&) = default;
};

std::string encode(const Query& query);
std::string encode(const Answer& answer);
std::optional<Query> decode_query(std::string_view datagram);
std::optional<Answer> decode_answer(std::string_view datagram);

}  // namespace platform::net::wire
