// A constant of a named namespace is file-local as well.
#include "platform/net/port_limit.h"

namespace platform::net {

constexpr int kLimit = 65535;

int port_limit() {
    return kLimit;
}

}  // namespace platform::net
