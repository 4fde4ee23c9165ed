#include "platform/net/session_wire.h"

#include <algorithm>
#include <utility>

namespace platform::net::wire {
namespace {

constexpr char kQueryMark = 'Q';
constexpr char kAnswerMark = 'A';
static_assert(kMessageHeaderBytes == 5, "a message packet is a type byte and a 32-bit kind");

class Writer {
public:
    explicit Writer(char first) { m_bytes.push_back(first); }

    void u8(std::uint8_t value) { m_bytes.push_back(static_cast<char>(value)); }
    void u32(std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) u8(static_cast<std::uint8_t>(value >> shift));
    }
    // Names are cut to kMaxNameBytes by their makers before they get here.
    void name(std::string_view text) {
        const std::size_t size = std::min(text.size(), kMaxNameBytes);
        u8(static_cast<std::uint8_t>(size));
        m_bytes.append(text.substr(0, size));
    }
    void rest(std::string_view bytes) { m_bytes.append(bytes); }

    std::string take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};

// Reads big-endian fields; any read past the end makes the whole reader fail.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    std::uint8_t u8() {
        if (m_at + 1 > m_bytes.size()) {
            m_failed = true;
            return 0;
        }
        return static_cast<std::uint8_t>(m_bytes[m_at++]);
    }
    std::uint32_t u32() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = (value << 8) | u8();
        return value;
    }
    std::string name() {
        const std::size_t size = u8();
        if (m_failed || m_at + size > m_bytes.size()) {
            m_failed = true;
            return {};
        }
        std::string text(m_bytes.substr(m_at, size));
        m_at += size;
        return text;
    }
    std::string rest() {
        std::string bytes(m_bytes.substr(std::min(m_at, m_bytes.size())));
        m_at = m_bytes.size();
        return bytes;
    }

    // True when every read fitted.
    bool fitted() const { return !m_failed; }
    // True when every read fitted and nothing is left over.
    bool complete() const { return fitted() && m_at == m_bytes.size(); }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
    bool m_failed = false;
};

Reader body_of(std::string_view packet, PacketType type) {
    if (packet_type(packet) != type) return Reader({});
    return Reader(packet.substr(1));
}

}  // namespace

Failure refusal_of(std::uint32_t goodbye) {
    switch (static_cast<Goodbye>(goodbye)) {
        case Goodbye::Version:
            return Failure::Version;
        case Goodbye::Started:
            return Failure::Started;
        case Goodbye::Full:
            return Failure::Full;
        case Goodbye::Password:
            return Failure::Password;
        case Goodbye::Leave:
        case Goodbye::Protocol:
            break;
    }
    return Failure::Unreachable;
}

std::uint32_t goodbye_for(Failure refusal) {
    switch (refusal) {
        case Failure::Version:
            return static_cast<std::uint32_t>(Goodbye::Version);
        case Failure::Started:
            return static_cast<std::uint32_t>(Goodbye::Started);
        case Failure::Full:
            return static_cast<std::uint32_t>(Goodbye::Full);
        case Failure::Password:
            return static_cast<std::uint32_t>(Goodbye::Password);
        default:
            break;
    }
    return static_cast<std::uint32_t>(Goodbye::Protocol);
}

std::optional<PacketType> packet_type(std::string_view packet) {
    if (packet.empty()) return std::nullopt;
    const auto type = static_cast<std::uint8_t>(packet.front());
    if (type < 1 || type > 3) return std::nullopt;
    return static_cast<PacketType>(type);
}

std::string encode(const Hello& hello) {
    Writer out(static_cast<char>(PacketType::Hello));
    out.name(hello.password);
    out.name(hello.nick);
    out.name(hello.formal_name);
    return out.take();
}

std::string encode(const Welcome& welcome) {
    Writer out(static_cast<char>(PacketType::Welcome));
    out.u32(welcome.your_id);
    out.u8(static_cast<std::uint8_t>(std::min<std::size_t>(welcome.players.size(), 255)));
    for (std::size_t i = 0; i < welcome.players.size() && i < 255; ++i) {
        out.u32(welcome.players[i].id);
        out.name(welcome.players[i].nick);
        out.name(welcome.players[i].formal_name);
    }
    return out.take();
}

std::string encode_message(std::int32_t kind, std::string_view bytes) {
    Writer out(static_cast<char>(PacketType::Message));
    out.u32(static_cast<std::uint32_t>(kind));
    out.rest(bytes);
    return out.take();
}

std::optional<Hello> decode_hello(std::string_view packet) {
    Reader in = body_of(packet, PacketType::Hello);
    Hello hello;
    hello.password = in.name();
    hello.nick = in.name();
    hello.formal_name = in.name();
    if (!in.complete()) return std::nullopt;
    return hello;
}

std::optional<Welcome> decode_welcome(std::string_view packet) {
    Reader in = body_of(packet, PacketType::Welcome);
    Welcome welcome;
    welcome.your_id = in.u32();
    const int count = in.u8();
    for (int i = 0; i < count; ++i) {
        Player player;
        player.id = in.u32();
        player.nick = in.name();
        player.formal_name = in.name();
        welcome.players.push_back(std::move(player));
    }
    if (!in.complete() || welcome.your_id == 0 || welcome.players.empty()) return std::nullopt;
    return welcome;
}

std::optional<Message> decode_message(std::string_view packet) {
    if (packet.size() < kMessageHeaderBytes || packet.size() > kMaxPacketBytes) return std::nullopt;
    Reader in = body_of(packet, PacketType::Message);
    Message message;
    message.kind = static_cast<std::int32_t>(in.u32());
    message.bytes = in.rest();
    if (!in.complete()) return std::nullopt;
    return message;
}

std::string encode(const Query& query) {
    Writer out(kQueryMark);
    out.u32(query.version);
    out.u32(query.nonce);
    return out.take();
}

std::string encode(const Answer& answer) {
    Writer out(kAnswerMark);
    out.u32(answer.version);
    out.u32(answer.nonce);
    out.u32(answer.token);
    out.u8(answer.flags);
    out.u8(answer.player_count);
    out.u8(answer.max_players);
    out.name(answer.name);
    return out.take();
}

std::optional<Query> decode_query(std::string_view datagram) {
    if (datagram.empty() || datagram.front() != kQueryMark) return std::nullopt;
    Reader in(datagram.substr(1));
    Query query;
    query.version = in.u32();
    query.nonce = in.u32();
    if (!in.complete()) return std::nullopt;
    return query;
}

std::optional<Answer> decode_answer(std::string_view datagram) {
    if (datagram.empty() || datagram.front() != kAnswerMark) return std::nullopt;
    Reader in(datagram.substr(1));
    Answer answer;
    answer.version = in.u32();
    answer.nonce = in.u32();
    answer.token = in.u32();
    answer.flags = in.u8();
    answer.player_count = in.u8();
    answer.max_players = in.u8();
    answer.name = in.name();
    // A later version may append fields; what this one knows is read all the same.
    if (!in.fitted()) return std::nullopt;
    return answer;
}

}  // namespace platform::net::wire
