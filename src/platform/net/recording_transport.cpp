#include "platform/net/recording_transport.h"

namespace platform::net {
namespace {

constexpr std::uint16_t kRecordedPort = 49152;

const char* name_of(TransportCall::Kind kind) {
    switch (kind) {
        case TransportCall::Kind::Open:
            return "open";
        case TransportCall::Kind::Connect:
            return "connect";
        case TransportCall::Kind::Send:
            return "send";
        case TransportCall::Kind::Datagram:
            return "datagram";
        case TransportCall::Kind::Disconnect:
            return "disconnect";
        case TransportCall::Kind::Drop:
            return "drop";
        case TransportCall::Kind::Close:
            return "close";
    }
    return "?";
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const TransportCall& call) {
    return out << name_of(call.kind) << " to " << to_string(call.to) << " peer " << call.peer
               << " data " << call.data << " bytes " << call.bytes.size();
}

std::vector<Endpoint> RecordingTransport::destinations() const {
    std::vector<Endpoint> result;
    for (const TransportCall& call : m_calls) {
        if (call.kind == TransportCall::Kind::Connect ||
            call.kind == TransportCall::Kind::Datagram) {
            result.push_back(call.to);
        }
    }
    return result;
}

Outcome RecordingTransport::open(const std::optional<Endpoint>& bind, std::size_t) {
    m_bound = bind.value_or(Endpoint{});
    if (m_bound.port == 0) m_bound.port = kRecordedPort;
    m_open = true;
    m_calls.push_back({TransportCall::Kind::Open, m_bound, 0, 0, {}});
    return Outcome::success();
}

std::optional<std::uint32_t> RecordingTransport::resolve(const std::string& name) {
    if (name == "localhost") return kLoopbackAddress;
    return std::nullopt;
}

PeerHandle RecordingTransport::connect(const Endpoint& to, std::uint32_t data) {
    if (!m_open) return 0;
    const PeerHandle handle = m_next_handle++;
    m_calls.push_back({TransportCall::Kind::Connect, to, handle, data, {}});
    return handle;
}

bool RecordingTransport::send(PeerHandle peer, std::string_view bytes) {
    if (!m_open) return false;
    m_calls.push_back({TransportCall::Kind::Send, {}, peer, 0, std::string(bytes)});
    return true;
}

bool RecordingTransport::send_datagram(const Endpoint& to, std::string_view bytes) {
    if (!m_open) return false;
    m_calls.push_back({TransportCall::Kind::Datagram, to, 0, 0, std::string(bytes)});
    return true;
}

void RecordingTransport::disconnect(PeerHandle peer, std::uint32_t code) {
    if (m_open) m_calls.push_back({TransportCall::Kind::Disconnect, {}, peer, code, {}});
}

void RecordingTransport::drop(PeerHandle peer) {
    if (m_open) m_calls.push_back({TransportCall::Kind::Drop, {}, peer, 0, {}});
}

TransportEvent RecordingTransport::service() {
    if (!m_open || m_events.empty()) return {};
    TransportEvent event = std::move(m_events.front());
    m_events.pop_front();
    return event;
}

void RecordingTransport::close(std::int64_t, const std::function<void()>&) {
    if (!m_open) return;
    m_calls.push_back({TransportCall::Kind::Close, {}, 0, 0, {}});
    m_events.clear();
    m_open = false;
}

}  // namespace platform::net
