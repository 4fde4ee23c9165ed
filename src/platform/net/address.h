// Network addresses of the session: IPv4 endpoints, the host address a player types, and the
// rule that keeps tests and CI on this machine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::net {

// The port a session listens on and a search asks when the player names none. Unassigned, and
// not the port of any other game service we know of.
inline constexpr std::uint16_t kDefaultPort = 47615;

// IPv4 addresses in host byte order (127.0.0.1 is 0x7F000001).
inline constexpr std::uint32_t kAnyAddress = 0;
inline constexpr std::uint32_t kLoopbackAddress = 0x7F000001;
inline constexpr std::uint32_t kBroadcastAddress = 0xFFFFFFFF;

// One IPv4 address and UDP port. Our transports speak IPv4 only.
struct Endpoint {
    std::uint32_t address = kAnyAddress;
    std::uint16_t port = 0;

    friend bool operator==(const Endpoint&, const Endpoint&) = default;
    friend auto operator<=>(const Endpoint&, const Endpoint&) = default;
};

// "127.0.0.1:47615"; "*:47615" for every address.
std::string to_string(const Endpoint& endpoint);
std::string address_to_string(std::uint32_t address);

// 127.0.0.0/8.
bool is_loopback(std::uint32_t address);
inline bool is_loopback(const Endpoint& endpoint) {
    return is_loopback(endpoint.address);
}

// What a player may type in the host address box: an IPv4 address, an IPv6 address (in
// brackets when a port follows), or a host name, each with an optional ":port".
struct HostAddress {
    enum class Kind { IPv4, IPv6, Name };

    Kind kind = Kind::IPv4;
    std::string host;                   // as typed, without brackets or port
    std::optional<std::uint16_t> port;  // when the text named one
    std::uint32_t ipv4 = 0;             // the address, for Kind::IPv4

    friend bool operator==(const HostAddress&, const HostAddress&) = default;
};

// Parses a typed address, blanks around it ignored. Nothing for an empty text (which means
// "search") or a malformed one; `error`, when given, receives why a non-empty text was refused.
std::optional<HostAddress> parse_host_address(std::string_view text, std::string* error = nullptr);

// True when the environment variable CI is set to anything but an empty text. Then, as in tests
// that ask for it, the session contacts nothing but this machine's loopback addresses.
bool loopback_only_by_environment();

}  // namespace platform::net
