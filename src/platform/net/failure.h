// Why a session operation failed or a join was refused, with a line for the log.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace platform::net {

enum class Failure {
    None,
    // Refusals a joiner receives, in the order the host checks them.
    Version,      // the other copy speaks another protocol version
    Started,      // the host has started its game: "no new players"
    Full,         // the session already has its two players: "join disabled"
    Password,     // the session's password is another
    Unreachable,  // nobody answered at that address, or the link failed before the answer
    // Failures of this computer's own requests.
    PortInUse,    // another program listens on that port
    BadAddress,   // the address could not be parsed, or is not one of this machine's to listen on
    OffLoopback,  // under test or CI nothing but this machine's loopback is contacted
    BadName,      // a nick, formal name or password that is empty where it may not be, or too long
    TooLarge,     // a message of more than kMaxMessageBytes
    WrongState,   // e.g. a send without a session, or a join while hosting
    NoNetwork,    // the socket could not be made at all
};

std::string_view to_string(Failure failure);

// The outcome of a request: nothing failed, or what did and a line saying why.
struct Outcome {
    Failure failure = Failure::None;
    std::string detail;

    bool ok() const { return failure == Failure::None; }
    explicit operator bool() const { return ok(); }

    static Outcome success() { return {}; }
    static Outcome failed(Failure failure, std::string detail) {
        return {failure, std::move(detail)};
    }
};

}  // namespace platform::net
