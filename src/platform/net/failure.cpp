#include "platform/net/failure.h"

namespace platform::net {

std::string_view to_string(Failure failure) {
    switch (failure) {
        case Failure::None:
            return "none";
        case Failure::Version:
            return "another protocol version";
        case Failure::Started:
            return "the game has started";
        case Failure::Full:
            return "the session is full";
        case Failure::Password:
            return "wrong password";
        case Failure::Unreachable:
            return "unreachable";
        case Failure::PortInUse:
            return "port in use";
        case Failure::BadAddress:
            return "bad address";
        case Failure::OffLoopback:
            return "not a loopback address";
        case Failure::BadName:
            return "bad name";
        case Failure::TooLarge:
            return "message too large";
        case Failure::WrongState:
            return "not possible now";
        case Failure::NoNetwork:
            return "no network";
    }
    return "unknown";
}

}  // namespace platform::net
