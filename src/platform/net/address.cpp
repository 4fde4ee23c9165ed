#include "platform/net/address.h"

#include <arpa/inet.h>

#include <cstdlib>

namespace platform::net {
namespace {

std::string_view trim_address(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool all_digits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

std::optional<std::uint16_t> parse_port(std::string_view text) {
    if (!all_digits(text) || text.size() > 5) return std::nullopt;
    int value = 0;
    for (char c : text) value = value * 10 + (c - '0');
    if (value < 1 || value > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

std::optional<std::uint32_t> parse_ipv4(std::string_view text) {
    const std::string copy(text);
    in_addr address{};
    if (inet_pton(AF_INET, copy.c_str(), &address) != 1) return std::nullopt;
    return ntohl(address.s_addr);
}

bool is_ipv6(std::string_view text) {
    const std::string copy(text);
    in6_addr address{};
    return inet_pton(AF_INET6, copy.c_str(), &address) == 1;
}

// A DNS name: dot-separated labels of letters, digits and inner hyphens.
bool is_host_name(std::string_view text) {
    if (text.empty() || text.size() > 253) return false;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto dot = text.find('.', start);
        const auto label = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') {
            return false;
        }
        for (char c : label) {
            const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                            (c >= '0' && c <= '9') || c == '-';
            if (!ok) return false;
        }
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return true;
}

std::optional<HostAddress> refuse(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

}  // namespace

std::string address_to_string(std::uint32_t address) {
    return std::to_string(address >> 24) + "." + std::to_string((address >> 16) & 0xFF) + "." +
           std::to_string((address >> 8) & 0xFF) + "." + std::to_string(address & 0xFF);
}

std::string to_string(const Endpoint& endpoint) {
    const std::string host =
        endpoint.address == kAnyAddress ? std::string("*") : address_to_string(endpoint.address);
    return host + ":" + std::to_string(endpoint.port);
}

bool is_loopback(std::uint32_t address) {
    return (address >> 24) == 127;
}

std::optional<HostAddress> parse_host_address(std::string_view text, std::string* error) {
    if (error) error->clear();
    text = trim_address(text);
    if (text.empty()) return std::nullopt;

    HostAddress result;
    std::string_view host = text;
    std::string_view port_text;
    bool has_port = false;
    if (text.front() == '[') {
        const auto close = text.find(']');
        if (close == std::string_view::npos) return refuse(error, "no closing bracket");
        host = text.substr(1, close - 1);
        const auto rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return refuse(error, "text after the bracket");
            port_text = rest.substr(1);
            has_port = true;
        }
        if (!is_ipv6(host)) return refuse(error, "not an IPv6 address in brackets");
        result.kind = HostAddress::Kind::IPv6;
    } else if (const auto colons = text.find(':'); colons != std::string_view::npos) {
        if (text.find(':', colons + 1) != std::string_view::npos) {
            // Two or more colons: an IPv6 address, which needs brackets to carry a port.
            if (!is_ipv6(text)) return refuse(error, "not an IPv6 address");
            result.kind = HostAddress::Kind::IPv6;
        } else {
            host = text.substr(0, colons);
            port_text = text.substr(colons + 1);
            has_port = true;
        }
    }
    if (has_port) {
        result.port = parse_port(port_text);
        if (!result.port) return refuse(error, "the port is not a number from 1 to 65535");
    }
    if (result.kind != HostAddress::Kind::IPv6) {
        if (host.empty()) return refuse(error, "no host before the port");
        if (host.find_first_not_of("0123456789.") == std::string_view::npos) {
            const auto ipv4 = parse_ipv4(host);
            if (!ipv4) return refuse(error, "not an IPv4 address");
            result.kind = HostAddress::Kind::IPv4;
            result.ipv4 = *ipv4;
        } else if (is_host_name(host)) {
            result.kind = HostAddress::Kind::Name;
        } else {
            return refuse(error, "not an address or a host name");
        }
    }
    result.host = std::string(host);
    return result;
}

bool loopback_only_by_environment() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && *ci != '\0';
}

}  // namespace platform::net
